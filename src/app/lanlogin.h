#pragma once
// The login dialog's sockets: the records hooks that listen, connect and close go to the
// main window's host and guest links, and what the links report before the match (a guest joined,
// the welcome, a failed connection) goes to the wait window.
struct SharedState;
class QObject;
namespace netplay {
class LanHost;
class LanGuest;
} // namespace netplay

namespace app {

// The connections live as long as `context`, which outlives neither link. Once, from
// InstallServices.
void InstallLanLogin(const SharedState& state, QObject& context, netplay::LanHost& host,
                     netplay::LanGuest& guest);

} // namespace app
