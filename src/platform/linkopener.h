#pragma once
// Opening links in the user's browser or mail program. Only http and https addresses open as
// web links, and only mailto as the mail link: any other text is refused. What opens a checked
// link is platform::services().OpenLink (platform/services.h); tests put a recorder there.
#include <QString>

namespace platform {

// An absolute http or https address with a host.
bool isWebLink(const QString& text);

// False, with nothing opened, for any other text or when the desktop cannot open it.
bool openWebLink(const QString& text);
// The address is a mail address or a mailto: link.
bool openMailLink(const QString& address);

} // namespace platform
