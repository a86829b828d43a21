/*
 * Joins the login dialog to the network links in both directions. The dialog's requests go through
 * the records hooks to the host or guest link, and the links' signals come back to the wait
 * window, if there is one.
 */
#include "app/lanlogin.h"

#include "netplay/lanlink.h"
#include "records/services.h"
#include "state/state.h"
#include "windows/login/waitwindow.h"

namespace app {
namespace {

records::ListenFailure failureOf(netplay::ListenResult result)
{
    switch (result) {
    case netplay::ListenResult::Listening:
        return records::ListenFailure::None;
    case netplay::ListenResult::PortInUse:
        return records::ListenFailure::PortInUse;
    case netplay::ListenResult::NoPermission:
        return records::ListenFailure::NoPermission;
    // Any other result counts as a failure, so a value added to ListenResult is not taken for
    // success.
    default:
        return records::ListenFailure::Other;
    }
}

// The wait window is made by the program block after the hooks are in.
template <typename Step> void onWaitWindow(Step step)
{
    // Without a wait window the report is dropped.
    if (TFormWait* wait = FormWait()) step(*wait);
}

} // namespace

void InstallLanLogin(const SharedState& state, QObject& context, netplay::LanHost& host,
                     netplay::LanGuest& guest)
{
    records::Services& hooks = records::services();
    hooks.LanListen = [&state, &host](quint16 port, const QString& name) {
        // The state is held by reference, so GameId is the one valid when listening starts; the
        // connect hook does the same.
        return failureOf(host.listen(port, name, state.GameId));
    };
    hooks.LanConnect = [&state, &guest](const QString& address, quint16 port, const QString& name) {
        guest.connectTo(address, port, name, state.GameId);
    };
    // Both links are closed, so the caller need not know whether this machine was host or guest.
    hooks.LanClose = [&host, &guest] {
        host.close();
        guest.close();
    };
    QObject::connect(&host, &netplay::LanHost::guestJoined, &context, [](int player) {
        // The number shown is the player number less two: player 4 gives 2.
        onWaitWindow([player](TFormWait& w) { w.ShowGuestCount(player - 2); });
    });
    QObject::connect(&guest, &netplay::LanGuest::welcomed, &context,
                     [] { onWaitWindow([](TFormWait& w) { w.Welcomed(); }); });
    QObject::connect(&guest, &netplay::LanGuest::connectionFailed, &context,
                     [] { onWaitWindow([](TFormWait& w) { w.ConnectionFailed(); }); });
}

} // namespace app
