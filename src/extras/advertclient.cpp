#include "extras/advertclient.h"

#include <QBuffer>
#include <QImageReader>

#include "extras/extrassettings.h"
#include "platform/http.h"

namespace extras {
namespace {

// A fresh client for every request, so that nothing of one advert carries to the next.
std::optional<QByteArray> fetch(const ExtrasSettings& settings, const QString& url, qint64 maxBytes)
{
    platform::HttpClient client(settings.Timeouts);
    client.setMaxBodyBytes(maxBytes);
    const platform::HttpResult reply = client.get(url);
    if (!reply.ok) return std::nullopt;
    return reply.body;
}

} // namespace

std::optional<QString> FetchAdvertList(const ExtrasSettings& settings, const QString& url)
{
    const std::optional<QByteArray> body = fetch(settings, url, settings.MaxListBytes);
    if (!body) return std::nullopt;
    return QString::fromUtf8(*body);
}

QImage FetchAdvertPicture(const ExtrasSettings& settings, const QString& url)
{
    const std::optional<QByteArray> body = fetch(settings, url, settings.MaxPictureBytes);
    return body ? DecodeAdvertPicture(settings, *body) : QImage();
}

QImage DecodeAdvertPicture(const ExtrasSettings& limits, const QByteArray& bytes)
{
    if (bytes.size() > limits.MaxPictureBytes) return {};
    // The reader takes any format it knows whatever it is told, so the signature decides.
    static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(PngSignature)) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(16);
    const auto withinLimits = [&limits](const QSize& size) {
        return size.isValid() && size.width() <= limits.MaxPictureSide &&
               size.height() <= limits.MaxPictureSide;
    };
    // The header's size refuses a large picture before it is decoded; the decoded one is what
    // the dialog draws, so it is checked again.
    if (!withinLimits(reader.size())) return {};
    QImage picture;
    if (!reader.read(&picture) || !withinLimits(picture.size())) return {};
    return picture;
}

} // namespace extras
