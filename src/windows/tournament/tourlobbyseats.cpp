// The lobby's seat buttons: taking a seat and giving it back, and the two releases of a held
// seat without the player (a broken table connection, the servers reported off). The player
// clears only the own seat: the seats after it belong to their players, and the service refuses
// to clear a seat taken from another connection.
#include "windows/tournament/tourlobby.h"

#include <QLineEdit>

#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/lobbyclient.h"
#include "state/appservices.h"
#include "state/notice.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/tournament/tourlobbyrules.h"
#include "windows/tournament/tourseat.h"
#include "words/words.h"

namespace app {
namespace {

// The four-seat form of the seat requests.
constexpr int FourSeats = 4;

online::TQorClient clearRecord(const QString& sex)
{
    online::TQorClient cleared;
    cleared.Sex = sex;
    return cleared;
}

} // namespace

void TFTour4::TakeOrLeaveSeat(int table, int seat)
{
    TourLobbyState& lobby = m_lobby;
    online::WebClient& client = online::sharedWebClient();
    const QString address = m_services.LobbyUrl;
    const int gid = m_state.GameId;
    if (m_state.TouchEffectButtons)
        services().dialogs.TouchEffect(SeatButtons[std::size_t(table - 1)][std::size_t(seat - 1)]);
    if (lobby.LobbyTable == table && lobby.LobbySeat == seat && seat <= 3) {
        if (online::LeaveOwnSeat(client, address, gid, seat, table) != online::SeatReply::Done) {
            services().sound.PlaySound(QStringLiteral("WWrongs"));
            return;
        }
        lobby.release();
        m_tour.leaveSeat();
        RefreshTables();
        return;
    }
    const online::SeatResult r =
        online::ClientOn(client, address, gid, FourSeats, online::SeatCan::Take, seat, lobby.OwnSeat, table,
                         online::ownPasswordFor(m_account, lobby.OwnSeat.Nick));
    if (r.reply != online::SeatReply::Done) {
        services().sound.PlaySound(QStringLiteral("WWrongs"));
    } else {
        lobby.LobbyTable = static_cast<std::uint8_t>(table);
        lobby.LobbySeat = static_cast<std::uint8_t>(seat);
        const QString typed = Edit1->text().trimmed();
        const QString host = isDeveloper() && !typed.isEmpty() ? typed : lobby.TableServerAddress;
        m_tour.open(host, lobby.BasePort + table, seat, table);
    }
    RefreshTables();
}

void TFTour4::Timer2Timer()
{
    if (!m_tour.netError()) return;
    // Cleared before the notice, so that ticks while it is up do nothing.
    m_tour.clearNetError();
    showNotice(TourWords::ServerConnectionError[m_state.Language]);
    TourLobbyState& lobby = m_lobby;
    if (lobby.holdsSeat()) clearOwnSeat(QStringLiteral("M"));
    m_tour.release();
    lobby.release();
    RefreshTables();
}

void TFTour4::releaseForServerOff()
{
    clearOwnSeat(QStringLiteral("X"));
    // The seat is no longer held: its connection goes too, so that it cannot start a match.
    m_tour.release();
    m_lobby.release();
}

void TFTour4::clearOwnSeat(const QString& sex)
{
    const TourLobbyState& lobby = m_lobby;
    online::ClientOn(online::sharedWebClient(), m_services.LobbyUrl, m_state.GameId, FourSeats,
                     online::SeatCan::Clear, lobby.LobbySeat, clearRecord(sex), lobby.LobbyTable);
}

} // namespace app
