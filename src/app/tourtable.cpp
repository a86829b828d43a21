/*
 * Plays one seat of a tournament match. Frames from the table connection change the shared deal
 * and the table's widgets, and a move, sent or received, restarts the countdown for the position
 * that is due next. The first deal after a connection also loads the seat names; later ones only
 * count on. A match ends in state Over, either by the match-over frame or through breakOff, and
 * from then on moves and ticks are ignored. The own seat number in the session's flow turns seats
 * into screen positions, so it must be set before a deal arrives.
 */
#include "app/tourtable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/gameloop.h"
#include "app/gametimer.h"
#include "app/lantable.h"
#include "app/mainwindow.h"
#include "app/newdeal.h"
#include "engine/trickplay.h"
#include "look/qorcardsbutton.h"
#include "netplay/tourlink.h"
#include "online/lobbyclient.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/notice.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/tournament/tourlobbyrules.h"
#include "words/words.h"

using namespace engine;
using namespace netplay;

namespace app {
namespace {

// The profile slot of a tournament match.
constexpr std::uint8_t TournamentSlot = 8;
// A tick of the countdown.
constexpr int CountdownTickMs = 1000;
// From 7 seconds left the countdown sounds its hurry.
constexpr int HurrySeconds = 7;

} // namespace

Position CountdownPositionFor(const DealState& d, int ownSeat)
{
    const Position seat1 = PositionOfPlayer(1, ownSeat);
    // In a calling phase the caller is due until the auction is over; then it is seat 1's turn to
    // close it.
    if (const Position p = callingPosition(d.GamePhase); p != Position::None)
        return d.AuctionOver ? seat1 : p;
    // With the auction closed, a contract makes the player after the declarer due, while a
    // passed-out deal goes back to seat 1.
    if (d.GamePhase == PhaseAuctionClosed)
        return d.Contract == CallCode::None ? seat1 : nextPosition(d.DeclarerPosition);
    // The position in turn is not always the one who must act, so CardsPlayedBy names the hand
    // whose time runs.
    if (const Position p = playingPosition(d.GamePhase); p != Position::None) return CardsPlayedBy(d, p);
    return seat1;
}

TourTable::TourTable(TForm1& form)
    : TourSeat(&form), m_form(form), m_link(new TourLink(this)),
      m_timer(new GameTimer(this, [this] { tick(); }))
{
    m_timer->setInterval(CountdownTickMs);
    // Zeroing the count makes the next deal the first of a match, which loads the names and
    // reports itself as first in dealArrived.
    connect(m_link, &TourLink::connected, this, [this] {
        m_state = TourState::Connected;
        m_dealsInMatch = 0;
    });
    connect(m_link, &TourLink::frameReceived, this, &TourTable::receive);
    connect(m_link, &TourLink::failed, this, [this] { m_netError = true; });
    // A lost connection is only announced during a running match: with the menu shown or the match
    // over, the chat controls are disabled and nothing more happens.
    connect(m_link, &TourLink::disconnected, this, [this] {
        TableView& t = *m_form.table;
        t.Edit1->setEnabled(false);
        t.BitBtn1->setEnabled(false);
        m_link->close();
        if (m_form.menu.screen.MenuShown || m_state == TourState::Over) return;
        breakOff(QString(), UWords::TourLostServer[m_form.state().Language], QString());
    });
}

void TourTable::open(const QString& host, int port, int seat, int table)
{
    m_state = TourState::Connecting;
    m_table = table;
    m_netError = false;
    m_form.session().flow().TourSeat = static_cast<std::uint8_t>(seat);
    m_link->open(host, port, seat);
}

void TourTable::leaveSeat()
{
    // The server has to hear of the leaving before the link closes; release() closes without this
    // message.
    send(buildTourFrame({TourLeaveSeat{}, m_form.session().flow().TourSeat}));
    m_link->close();
    m_state = TourState::Idle;
}

void TourTable::release()
{
    m_link->close();
    m_state = TourState::Idle;
}

void TourTable::send(const QByteArray& frame)
{
    m_link->send(frame);
    // The deal takes a move after its announcement: the countdown follows once it has.
    if (frame.startsWith('h')) QTimer::singleShot(0, this, [this] { moved(); });
}

void TourTable::receive(const TourFrame& frame)
{
    const int lang = m_form.state().Language;
    if (const auto* chat = std::get_if<TourChat>(&frame.message)) {
        services().sound.PlaySound(QStringLiteral("WToMenK"));
        m_form.table->AddMemoLine(frame.seat, QStringLiteral("s") + chat->text);
    } else if (const auto* deal = std::get_if<Deal>(&frame.message)) {
        takeDeal(*deal);
    } else if (const auto* move = std::get_if<Move>(&frame.message)) {
        // A move that arrives away from the tournament table must not reach the deal of another
        // game.
        if (!m_form.session().atTournamentTable()) return;
        TakeTableMove(m_form, *move);
        moved();
    } else if (std::holds_alternative<TourMatchOver>(frame.message)) {
        TableView& t = *m_form.table;
        // The link stays open here, and state Over keeps a later disconnect from showing the
        // lost-server notice.
        m_state = TourState::Over;
        m_form.session().deal().MayLeave = true;
        t.Button8->setEnabled(true);
        t.Edit1->setEnabled(false);
        t.BitBtn1->setEnabled(false);
        stopCountdown();
    } else if (const auto* left = std::get_if<TourPlayerLeft>(&frame.message)) {
        // Once the match is over, a player leaving is no interruption and must not replace the
        // result.
        if (m_state == TourState::Over) return;
        breakOff(QStringLiteral("WWrongs"),
                 UWords::TourPlayer[lang] + u' ' + seatName(left->seat) + u' ' +
                     UWords::TourInterrupted[lang],
                 UWords::TourYouWon[lang]);
    } else if (std::holds_alternative<TourTimeUp>(frame.message)) {
        if (m_state == TourState::Over) return;
        breakOff(QStringLiteral("WKoGutX"),
                 UWords::TourPlayerTimeUp[lang] + u' ' + seatName(frame.seat) + u' ' +
                     UWords::TourTimeIsUp[lang],
                 UWords::TourYouWon[lang]);
    }
}

void TourTable::takeDeal(const Deal& deal)
{
    GameFlow& f = m_form.session().flow();
    DealState& d = m_form.session().deal();
    const int own = f.TourSeat;
    // The own seat fixes the screen position of all four hands, so without a seat from 1 to 4 the
    // deal is dropped before anything changes.
    if (own < 1 || own > 4) return;
    // A deal played to its end here is scored before the next one takes its place.
    if (d.GamePhase == PhaseDealOver) GameLoopTick(m_form);
    f.TourGame = 1;
    // Seat s holds deck positions 13(4 - s) + 1 .. 13(5 - s).
    d.LocalPlayer = static_cast<std::uint8_t>(own);
    d.DeckCards = deal.deck;
    for (int seat = 1; seat <= 4; ++seat) {
        const Position p = PositionOfPlayer(seat, own);
        for (int slot = 1; slot <= HandSize; ++slot) {
            // Seat 1 reads from 13 * 3 + 1 = 40 to 52, seat 4 from 1 to 13.
            d.Hands[p][slot] = deal.deck[HandSize * (4 - seat) + slot];
            d.HandMarks[p][slot] = 0;
        }
    }
    d.CardsLeft.fill(HandSize);
    // Kept before the count goes up below, since dealArrived needs it at the end.
    const bool first = m_dealsInMatch == 0;
    if (first) loadSeatNames();
    // The seat is the match's now, no longer the lobby's.
    m_form.tourLobby().release();
    m_form.menu.screen.MenuShown = false;
    m_form.records().PlayerSlot = TournamentSlot;
    NewKon(m_form, m_dealsInMatch != 0);
    ++m_dealsInMatch;
    // Seat 1 opens each deal. The timer is started here because startCountdown only sets values,
    // and an earlier stopCountdown may have stopped it.
    startCountdown(PositionOfPlayer(1, own));
    m_timer->start();
    emit dealArrived(first);
}

void TourTable::moved()
{
    // The call queued by send() can arrive after the match has ended, and must not show a
    // countdown again.
    if (m_state == TourState::Over || !m_form.session().atTournamentTable()) return;
    startCountdown(CountdownPositionFor(m_form.session().deal(), m_form.session().flow().TourSeat));
}

void TourTable::tick()
{
    if (!m_form.session().atTournamentTable() || m_state == TourState::Over) return;
    // The count stops at 0, so for another player the display stays there until a move or that
    // player's time-up frame comes.
    if (m_countdown >= 1) --m_countdown;
    m_form.table->ShowTurnTimer(toInt(m_position), m_countdown);
    if (m_position != Position::Bottom) return;
    // From 26 the first tick gives 25: the values 25 to 8 play the first sound, 7 to 1 the second,
    // and 0 is silent.
    if (m_countdown >= 1)
        services().sound.PlaySound(m_countdown > HurrySeconds ? QStringLiteral("STimerA")
                                                              : QStringLiteral("STimerB"));
    // At 0 the frame has to go out before breakOff, which closes the link.
    if (m_countdown > 0) return;
    // Only the own time is acted on; another player's arrives as "T".
    send(buildTourFrame({TourTimeUp{}, m_form.session().flow().TourSeat}));
    const int lang = m_form.state().Language;
    breakOff(QStringLiteral("WWrongs"), UWords::TourYourTimeIsUp[lang], UWords::TourYouLose[lang]);
}

void TourTable::breakOff(const QString& sound, const QString& line1, const QString& line2)
{
    TableView& t = *m_form.table;
    DealState& d = m_form.session().deal();
    // Set before the link closes, so that a disconnected signal from it finds the match over and
    // does not break off a second time.
    m_state = TourState::Over;
    stopCountdown();
    if (!sound.isEmpty()) services().sound.PlaySound(sound);
    CloseBiddingBox(m_form);
    m_link->close();
    d.MayLeave = true;
    d.GamePhase = PhaseDealScored;
    t.Button7->setEnabled(false);
    t.Button8->setText(UWords::ExitToMenu[m_form.state().Language]);
    t.Button8->setEnabled(true);
    // The notice comes last, when the table already stands in its final state with the way to the
    // menu open.
    showNotice(line1, line2);
}

void TourTable::startCountdown(Position p)
{
    m_form.table->ClearTurnTimers(4);
    // Each move gets the full time; nothing is carried over from the one before.
    m_countdown = MoveSeconds;
    m_position = p;
}

void TourTable::stopCountdown()
{
    m_form.table->ClearTurnTimers(4);
    m_timer->stop();
}

// The names come from the lobby, which holds the four seats until the match ends.
void TourTable::loadSeatNames()
{
    online::WebClient& client = online::sharedWebClient();
    for (int seat = 1; seat <= 4; ++seat) {
        const online::SeatClientResult r = online::ReadSeatClient(client, m_form.webServices().LobbyUrl,
                                                                  m_form.state().GameId, seat, m_table);
        const auto p =
            static_cast<std::size_t>(toInt(PositionOfPlayer(seat, m_form.session().flow().TourSeat)) - 1);
        // Names are stored by screen position less one, so the own name, at Bottom (4), goes to
        // index 3. A failed read leaves an empty name instead of one from an earlier match.
        m_form.state().SeatNames[p] = r.ok ? r.client.Nick : QString();
    }
}

QString TourTable::seatName(int seat) const
{
    // Without a valid seat or an own seat there is no position to look up, and the notice gets an
    // empty name.
    if (seat < 1 || seat > 4 || m_form.session().flow().TourSeat < 1) return QString();
    return m_form.state().SeatNames[static_cast<std::size_t>(
        toInt(PositionOfPlayer(seat, m_form.session().flow().TourSeat)) - 1)];
}

void InstallTourTable(TForm1& form)
{
    // The form owns the table as its child, which is also how tourTable finds it.
    new TourTable(form);
}

// InstallTourTable must have run for this form before the first call, since the result of the
// search is dereferenced directly.
TourTable& tourTable(TForm1& form)
{
    return *form.findChild<TourTable*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace app
