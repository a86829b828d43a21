#pragma once
// Opening links in the user's browser or mail program. Only http and https addresses open as
// web links, and only mailto as the mail link: any other text is refused. The opener is a seam:
// tests install a recorder in place of the desktop services.
#include <functional>

#include <QString>

class QUrl;

namespace platform {

// An absolute http or https address with a host.
bool isWebLink(const QString& text);

// False, with nothing opened, for any other text or when the desktop cannot open it.
bool openWebLink(const QString& text);
// The address is a mail address or a mailto: link.
bool openMailLink(const QString& address);

using LinkOpener = std::function<bool(const QUrl&)>;
// An empty opener puts the desktop services back.
void setLinkOpener(LinkOpener opener);

} // namespace platform
