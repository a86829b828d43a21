#pragma once
// Upload of the own photo to the club server's photo service, signed in with the member's own
// password (over HTTPS where the server's address is https). The server checks the photo again
// and replaces the served one at once.
#include "online/webclient.h"

#include <QString>

namespace online {

enum class UploadResult { Done, NotAPhoto, BadNick, Failed };

// The most bytes of a photo the service takes; a larger picture of the right size is sent again
// compressed to fit.
inline constexpr qsizetype MaxUploadBytes = 40 * 1024;

// The file must hold a JPEG of 200 x 250 pixels and the nick pass the nick rules. address: the
// photo service (the photo base address, whose GET serves NICK.jpg).
UploadResult uploadPhoto(WebClient& client, const QString& address, const QString& nick,
                         const QString& password, const QString& photoFile);

} // namespace online
