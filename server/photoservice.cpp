#include "photoservice.h"

#include "credentials.h"
#include "filefolder.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QSaveFile>

namespace server {
namespace {

constexpr int PhotoWidth = 200;
constexpr int PhotoHeight = 250;

} // namespace

bool acceptablePhoto(const QByteArray& bytes)
{
    // A whole JPEG ends with its end-of-image mark; the reader would take a cut one, greyed.
    if (bytes.size() > MaxPhotoBytes || !bytes.endsWith("\xFF\xD9")) return false;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    if (reader.size() != QSize(PhotoWidth, PhotoHeight)) return false;
    const QImage picture = reader.read();
    return !picture.isNull() && picture.size() == QSize(PhotoWidth, PhotoHeight);
}

PhotoService::PhotoService(Credentials& credentials, QString photoFolder)
    : m_credentials(credentials), m_folder(std::move(photoFolder))
{
}

QList<FormRoute> PhotoService::routes()
{
    return {{"PhotoSave", hasAll({"labelphotosave", "nick", "pw", "photo"}),
             [this](const Request& r) { return savePhoto(r); }}};
}

// Only the signed-in member's own nick; the file name is the nick's percent-encoded form, never a
// path the request shapes.
Reply PhotoService::savePhoto(const Request& request)
{
    const Form& form = request.form;
    const QString nick = form.value("nick");
    if (!m_credentials.signedIn(nick, form.value("pw"), request.remoteAddress)) return reply::notSignedIn();
    const auto decoded = QByteArray::fromBase64Encoding(form.value("photo").toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !acceptablePhoto(*decoded)) return reply::word("no");
    if (!QDir().mkpath(m_folder)) return reply::word("no", 500);
    QSaveFile file(QDir(m_folder).filePath(photoFileName(nick)));
    if (!file.open(QIODevice::WriteOnly) || file.write(*decoded) != decoded.decoded.size() || !file.commit())
        return reply::word("no", 500);
    return reply::word("ok");
}

} // namespace server
