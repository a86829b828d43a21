#pragma once
// Fetching the advert list and the advert pictures. Each request goes through a client of its
// own with the time-outs and the size cap of the settings; a picture is taken only when it is a
// PNG within the size limits and decodes whole.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace extras {

struct ExtrasSettings;

// The list as UTF-8 text; nullopt when the request failed.
std::optional<QString> FetchAdvertList(const ExtrasSettings& settings, const QString& url);
// The picture; null when the request failed or the bytes are not a picture within the limits.
QImage FetchAdvertPicture(const ExtrasSettings& settings, const QString& url);
// A PNG of at most MaxPictureSide pixels a side, decoded; null otherwise.
QImage DecodeAdvertPicture(const ExtrasSettings& limits, const QByteArray& bytes);

} // namespace extras
