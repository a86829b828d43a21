#pragma once
// /addons/NAME and /photos/NICK.jpg: files served from a folder. A name from a request never
// becomes a path: an add-on name must be a plain file name, and a nick is percent-encoded into
// the photo's file name.
#include "reply.h"

namespace server {

// Nothing when the name is no plain file name (letters, digits, '.', '-', '_'; no leading '.').
std::optional<QString> addonFileName(const QString& name);
// The photo file of a nick (its code page 1251 bytes percent-encoded) + ".jpg".
QString photoFileName(const QString& nick);
// A nick from the decoded request path: UTF-8 when the bytes are valid UTF-8, else code page 1251.
QString nickFromPath(const QByteArray& bytes);

// 404 when the file is missing or too large to serve.
Reply fileReply(const QString& folder, const std::optional<QString>& fileName, const QByteArray& contentType);

} // namespace server
