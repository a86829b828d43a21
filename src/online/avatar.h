#pragma once
// Members' photos: a 200 x 250 JPEG per nick under the photo address.
#include <QImage>
#include <QString>
#include <optional>

namespace online {

class PhotoSlots;

constexpr int PhotoWidth = 200;
constexpr int PhotoHeight = 250;

// The picture when the bytes are a JPEG of exactly 200 x 250 pixels.
std::optional<QImage> decodePhoto(const QByteArray& bytes);
// The photo address of a nick: the base address, the nick percent-encoded, ".jpg".
QString photoAddress(const QString& baseAddress, const QString& nick);
// Fetches a nick's photo with a client of its own (default settings, no user agent); nothing on
// any failure or when the bytes are no JPEG.
std::optional<QImage> fetchPhoto(const QString& baseAddress, const QString& nick);
// Into photo slot 1, 2, 3 or 11-14 of the account's photos, from under the base address; a slot
// that names none changes nothing and still succeeds; a failure leaves the slot's picture.
bool LoadAvatar(const QString& baseAddress, PhotoSlots& photos, const QString& nick, int slot);

} // namespace online
