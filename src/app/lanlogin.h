#pragma once
// The login dialog's sockets: the records hooks that listen, connect and close go to the
// program's host and guest links, and what the links report before the match (a guest joined,
// the welcome, a failed connection) goes to the wait window.
class QObject;

namespace app {

// The connections live as long as `context`. Once, from InstallServices.
void InstallLanLogin(QObject& context);

} // namespace app
