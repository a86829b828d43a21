#include "online/photoupload.h"

#include "online/avatar.h"
#include "online/nickrules.h"
#include "online/replyrules.h"
#include "platform/cp1251.h"

#include <QBuffer>
#include <QFile>

namespace online {
namespace {

// The photo's bytes as they travel: the file itself when it fits, else the same picture saved
// again at the best quality that fits.
std::optional<QByteArray> fittingBytes(const QByteArray& file, const QImage& picture)
{
    if (file.size() <= MaxUploadBytes) return file;
    for (int quality = 90; quality >= 30; quality -= 10) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (picture.save(&buffer, "jpeg", quality) && bytes.size() <= MaxUploadBytes) return bytes;
    }
    return std::nullopt;
}

} // namespace

UploadResult uploadPhoto(WebClient& client, const QString& address, const QString& nick,
                         const QString& password, const QString& photoFile)
{
    if (CheckAccountField(nick, 1) != 3) return UploadResult::BadNick;
    QFile file(photoFile);
    if (!file.open(QIODevice::ReadOnly)) return UploadResult::NotAPhoto;
    // A photo is small; a file far beyond one is no photo.
    const QByteArray bytes = file.read(4 * 1024 * 1024);
    const std::optional<QImage> picture = decodePhoto(bytes);
    if (!picture) return UploadResult::NotAPhoto;
    const std::optional<QByteArray> sent = fittingBytes(bytes, *picture);
    if (!sent) return UploadResult::NotAPhoto;
    // The fields percent-encoded, so that base64's '+' and '/' arrive as sent; declared as plain
    // bytes, since the service's HTTP library takes form-typed bodies of a few kilobytes only.
    const platform::FormFields fields{{"nick", platform::toCp1251(nick)},
                                      {"pw", platform::toCp1251(password)},
                                      {"labelphotosave", "0"},
                                      {"photo", sent->toBase64()}};
    const platform::HttpResult result = client.postBytes(address, platform::formEncode(fields));
    return result.ok && statusWord(platform::fromCp1251(result.body)) == Status::Ok ? UploadResult::Done
                                                                                    : UploadResult::Failed;
}

} // namespace online
