/*
 * Downloads members' photos and decodes them as JPEG. LoadAvatar takes the path from slot to
 * address, download, decoding and storing, while decodePhoto serves bytes already at hand.
 */
#include "online/avatar.h"

#include "online/accountrecords.h"
#include "platform/cp1251.h"
#include "platform/http.h"

#include <QBuffer>
#include <QImageReader>

namespace online {

std::optional<QImage> decodePhoto(const QByteArray& bytes)
{
    // The buffer needs no open call, as QImageReader opens a closed device itself.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    // The dimensions come from the header, so a picture of another size is refused before its
    // pixels are decoded. Unreadable bytes give an invalid size and fail the same test.
    if (reader.size() != QSize(PhotoWidth, PhotoHeight)) return std::nullopt;
    QImage picture = reader.read();
    // A good header does not rule out a failed decoding, which gives a null picture.
    if (picture.isNull() || picture.size() != QSize(PhotoWidth, PhotoHeight)) return std::nullopt;
    return picture;
}

QString photoAddress(const QString& baseAddress, const QString& nick)
{
    // The escapes stand for code page 1251 bytes, not UTF-8: a Cyrillic capital A becomes %C0.
    return baseAddress + QString::fromLatin1(platform::toCp1251(nick).toPercentEncoding()) +
           QStringLiteral(".jpg");
}

std::optional<QImage> fetchPhoto(const QString& baseAddress, const QString& nick)
{
    // A photo is a few dozen kilobytes; nothing near a megabyte is one.
    platform::HttpClient http;
    http.setMaxBodyBytes(1024 * 1024);
    const platform::HttpResult result = http.get(photoAddress(baseAddress, nick));
    if (!result.ok) return std::nullopt;
    QBuffer buffer;
    buffer.setData(result.body);
    QImageReader reader(&buffer, "jpeg");
    QImage picture = reader.read();
    if (picture.isNull()) return std::nullopt;
    return picture;
}

bool LoadAvatar(const QString& baseAddress, PhotoSlots& photos, const QString& nick, int slot)
{
    QImage* picture = photos.slot(slot);
    // Tested before the fetch, so a number without a slot costs no request.
    if (!picture) return true;
    const auto fetched = fetchPhoto(baseAddress, nick);
    if (!fetched) return false;
    *picture = *fetched;
    return true;
}

} // namespace online
