// One player of a local-network match, for the match tests: the real main window offscreen, as
// host or guest over the real links on 127.0.0.1, playing by itself through the clicks a player
// makes (bidding-box buttons, Button7, card clicks at their layout positions) and the game timer
// ticked by hand. It writes a trace to stdout, one line per event:
//   listening PORT | joined N | deal COUNTER DECK | call SEAT CODE | card SEAT CARD | won SEAT
//   score NS EW | chat PLAYER TEXT | notice TEXT | records CLUB HISTORY ROWS DEALS SCORE | end
// Seats and scores are the table's (South, North, West, East), the same on every machine.
//
// bridge-lanplayer host  NAME SEED DEALS GUESTS MODE [leave]
// bridge-lanplayer guest NAME SEED DEALS PORT   MODE [INJECT]
// MODE: whole, bytes or held (see LanWriteMode); INJECT: cards (a card for another seat and one
// out of turn), garbage (a line that is no message) or longline (a 1 MiB line), once, in the
// first deal; leave: the host leaves the table as soon as the match's last card is down.
// A bidding box still shown during the play, or two boxes at once, is traced as "box ...".
// With BRIDGE_LANPLAYER_SHOT set to a folder, a guest saves a picture of its table once the first
// lead is down, as lanplay-guest-WIDTH.png; BRIDGE_LANPLAYER_LOOK "LANGUAGE SIZE" sets the
// language index and the window size for it.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <tuple>
#include <unistd.h>

#include "app/cardclicks.h"
#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/lantable.h"
#include "app/mainwindow.h"
#include "app/newdeal.h"
#include "app/windowsize.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/scoring.h"
#include "engine/seating.h"
#include "engine/trickplay.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "netplay/lanconnection.h"
#include "netplay/lanlink.h"
#include "quietmusic.h"
#include "records/clubfile.h"
#include "records/history.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/state.h"
#include "view/auctiondisplay.h"
#include "view/flightpacer.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"

using namespace engine;

namespace {

// A match that has not ended by then has hung; the player gives up.
constexpr qint64 GiveUpMs = 100000;

void line(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

struct Options
{
    bool host = false;
    QString name;
    std::uint64_t seed = 1;
    int deals = 1;
    int guests = 3;
    quint16 port = 0;
    netplay::LanWriteMode mode = netplay::LanWriteMode::Whole;
    QString inject;
};

std::optional<Options> parseOptions(const QStringList& args)
{
    if (args.size() < 7) return std::nullopt;
    Options o;
    o.host = args[1] == QStringLiteral("host");
    o.name = args[2];
    o.seed = args[3].toULongLong();
    o.deals = args[4].toInt();
    if (o.host)
        o.guests = args[5].toInt();
    else
        o.port = static_cast<quint16>(args[5].toUInt());
    o.mode = args[6] == QStringLiteral("bytes")  ? netplay::LanWriteMode::ByteByByte
             : args[6] == QStringLiteral("held") ? netplay::LanWriteMode::Held
                                                 : netplay::LanWriteMode::Whole;
    if (args.size() > 7) o.inject = args[7];
    return o;
}

QString seatText(const DealState& d, Position p)
{
    return QString::number(toInt(SeatOfPosition(p, d.LocalPlayer)));
}

class Player
{
  public:
    Player(TForm1& form, const Options& options) : m_form(form), m_options(options) {}

    // One step of the player: a click when one is due, else a tick of the game timer.
    // False once the player is done.
    bool step();
    // Whether the last step changed the table; a player that did nothing waits for the others.
    bool busy() const { return m_busy; }
    // After the last deal: a chat line of another player not yet seen.
    bool chatsPending() const;
    void watchLinks();

  private:
    bool click();
    bool clickCall(TFormTorg& box);
    bool clickCard();
    void trace();
    void traceDealStart();
    void traceDealEnd();
    void injectOnce();
    void leaveAtTheLastCard();
    void checkBiddingBoxes();
    void shootOnce();
    void checkRecords();

    TForm1& m_form;
    const Options& m_options;
    bool m_tableSeen = false;
    int m_dealTraced = 0, m_scoredTraced = 0, m_slotSeen = 1, m_callsSeen = 0;
    bool m_injected = false;
    bool m_left = false;
    bool m_shot = false;
    int m_boxTraced = 0;
    bool m_busy = false;
    bool m_played = false;
    int m_chatsSeen = 0;
};

// Moves that arrive together are traced one by one, each after the table took it.
void Player::watchLinks()
{
    const auto chat = [this](int player, const QString& text) {
        ++m_chatsSeen;
        line(QStringLiteral("chat %1 %2").arg(player).arg(text));
    };
    QObject::connect(&m_form.lanHost(), &netplay::LanHost::chatReceived, chat);
    QObject::connect(&m_form.lanGuest(), &netplay::LanGuest::chatReceived, chat);
    QObject::connect(&m_form.lanHost(), &netplay::LanHost::moveReceived, [this] { trace(); });
    QObject::connect(&m_form.lanGuest(), &netplay::LanGuest::moveReceived, [this] { trace(); });
    QObject::connect(&m_form.lanGuest(), &netplay::LanGuest::dealReceived, [this] { trace(); });
}

bool Player::chatsPending() const
{
    return m_played && m_chatsSeen < (m_form.state().GuestCount + 1) * m_dealTraced;
}

bool Player::step()
{
    DealState& d = m_form.session().deal();
    const bool atTable = m_form.session().flow().screen == app::Screen::Table;
    m_tableSeen = m_tableSeen || atTable;
    if (m_tableSeen && !atTable) {
        checkRecords();
        return false;
    }
    if (!atTable) return true;
    trace();
    checkBiddingBoxes();
    leaveAtTheLastCard();
    shootOnce();
    if (d.GamePhase == PhaseDealScored && d.DealCounter >= m_options.deals) {
        // The match's end: leave when the table lets this player go; a shorter run stops here.
        m_played = true;
        if (m_form.table->Button8->isEnabled() && d.MayLeave) {
            m_form.table->Button8->click();
            return true;
        }
        if (d.DealCounter % DealsPerMatch != 0) return false;
    }
    const auto fingerprint = [&d] {
        return std::tuple(d.DealCounter, d.DealStage, d.GamePhase, d.NextTrickSlot, d.TrickNumber,
                          d.AuctionOver);
    };
    const auto before = fingerprint();
    m_busy = click();
    if (!m_busy) m_form.Timer1->tick();
    trace();
    m_busy = m_busy || fingerprint() != before;
    return true;
}

bool Player::click()
{
    DealState& d = m_form.session().deal();
    TableView& t = *m_form.table;
    auto* box = dynamic_cast<TFormTorg*>(currentAuctionDisplay());
    if (box && box->isVisible()) {
        if (d.AuctionOver && d.GamePhase <= phaseToCall(Position::Bottom)) {
            QAbstractButton* ok = box->plainSet().ok;
            if (!ok->isEnabled()) return false;
            ok->click();
            return true;
        }
        if (clickCall(*box)) return true;
    }
    if (t.Button7->isVisible() && t.Button7->isEnabled()) {
        t.Button7->click();
        return true;
    }
    return clickCard();
}

// The lowest bid while nobody has bid, so that every deal is played; else pass.
bool Player::clickCall(TFormTorg& box)
{
    DealState& d = m_form.session().deal();
    if (!LocalCallsNow(m_form.session().seating(), d)) return false;
    CallCode call = CallCode::Pass;
    if (TorgMaxBid(d) == CallCode::None)
        for (int c = 1; c <= BidCount && call == CallCode::Pass; ++c)
            if (CallAllowed(d, static_cast<CallCode>(c))) call = static_cast<CallCode>(c);
    const TFormTorg::ButtonSet& set = box.plainSet();
    QAbstractButton* button =
        call == CallCode::Pass ? set.pass : set.bid[static_cast<std::size_t>(toInt(call))];
    if (!button->isEnabled()) return false;
    button->click();
    return true;
}

// The first card that follows suit, clicked at the left strip of its picture.
bool Player::clickCard()
{
    DealState& d = m_form.session().deal();
    const Position p = playingPosition(d.GamePhase);
    if (p == Position::None) return false;
    if (!m_form.session().localPlaysNow(p)) {
        injectOnce();
        return false;
    }
    int slot = 1;
    while (slot <= HandSize && (d.Hands[p][slot].isEmpty() || FollowSuitBroken(d, p, slot)))
        ++slot;
    if (slot > HandSize) return false;
    ReleaseCardInput();
    TableView& t = *m_form.table;
    const QPoint at(t.handCardX(p)[static_cast<std::size_t>(slot)] + 2, 10);
    QTest::mouseClick(t.ImageCards[toInt(p)], Qt::LeftButton, {}, at);
    return true;
}

// While another seat is to play: a card sent as that seat's and one of this guest's own, both
// out of turn; or a message that is no message at all.
void Player::injectOnce()
{
    if (m_injected || m_options.inject.isEmpty() || m_options.host) return;
    m_injected = true;
    const DealState& d = m_form.session().deal();
    const int self = m_form.state().NetRole;
    int due = 1;
    while (due < 4 && app::PositionOfPlayer(due, self) != CardsPlayedBy(d, playingPosition(d.GamePhase)))
        ++due;
    netplay::LanGuest& guest = m_form.lanGuest();
    if (m_options.inject == QStringLiteral("garbage")) {
        guest.send("zzgarbage");
    } else if (m_options.inject == QStringLiteral("longline")) {
        guest.send(QByteArray(1024 * 1024, 'z'));
    } else {
        guest.send(netplay::buildLan(netplay::LanMessage{netplay::Move{netplay::CardMove{1, due}}}));
        guest.send(netplay::buildLan(netplay::LanMessage{netplay::Move{netplay::CardMove{2, self}}}));
    }
    line(QStringLiteral("injected %1").arg(m_options.inject));
}

// The box closes with the auction, on a guest at the host's word, and only one is ever shown.
void Player::checkBiddingBoxes()
{
    const DealState& d = m_form.session().deal();
    int shown = 0;
    for (const TFormTorg* box : m_form.findChildren<TFormTorg*>())
        if (box->isVisible()) ++shown;
    const bool wrong = shown > 1 || (shown == 1 && playStarted(d.GamePhase));
    if (!wrong || m_boxTraced == d.DealCounter) return;
    m_boxTraced = d.DealCounter;
    line(QStringLiteral("box %1 shown in phase %2 of deal %3")
             .arg(shown)
             .arg(engine::toInt(d.GamePhase))
             .arg(d.DealCounter));
}

void Player::shootOnce()
{
    const QString folder = qEnvironmentVariable("BRIDGE_LANPLAYER_SHOT");
    const DealState& d = m_form.session().deal();
    if (m_shot || folder.isEmpty() || m_options.host || !playStarted(d.GamePhase) || d.NextTrickSlot < 2)
        return;
    m_shot = true;
    const QString file = QStringLiteral("%1/lanplay-guest-%2.png").arg(folder).arg(m_form.width());
    line(QStringLiteral("shot %1 %2").arg(file, m_form.grab().save(file) ? "written" : "failed"));
}

// The host goes the moment the match's last card is down, before it gathers the last trick.
void Player::leaveAtTheLastCard()
{
    const DealState& d = m_form.session().deal();
    if (m_left || !m_options.host || m_options.inject != QStringLiteral("leave")) return;
    if (d.DealCounter < m_options.deals || d.GamePhase != PhaseTrickComplete) return;
    for (const std::uint8_t left : d.CardsLeft)
        if (left != 0) return;
    m_left = true;
    line(QStringLiteral("left"));
    m_form.lanHost().close();
}

void Player::trace()
{
    DealState& d = m_form.session().deal();
    if (m_form.session().waitsForHostDeal()) return;
    if (d.DealStage >= 1 && d.DealCounter != m_dealTraced && d.GamePhase != PhaseDealScored) traceDealStart();
    // The calls so far, by seat and round.
    int n = 0;
    for (int round = 1; round <= AuctionRounds; ++round)
        for (const Seat seat : {Seat::West, Seat::North, Seat::East, Seat::South})
            if (d.Torg[seat][round] != CallCode::None && ++n > m_callsSeen) {
                line(QStringLiteral("call %1 %2").arg(toInt(seat)).arg(toInt(d.Torg[seat][round])));
                m_callsSeen = n;
            }
    if (d.NextTrickSlot < m_slotSeen) m_slotSeen = 1;
    for (; m_slotSeen < d.NextTrickSlot; ++m_slotSeen) {
        const Position p = nextPosition(d.TrickOpener, m_slotSeen - 1);
        line(QStringLiteral("card %1 %2").arg(seatText(d, p)).arg(d.TrickCards[m_slotSeen].index()));
        if (m_slotSeen == 4) line(QStringLiteral("won %1").arg(seatText(d, d.TrickLeader)));
    }
    if (d.GamePhase == PhaseDealScored && m_scoredTraced != d.DealCounter) traceDealEnd();
}

void Player::traceDealStart()
{
    DealState& d = m_form.session().deal();
    // The score of a deal that the next one replaced before this player saw it.
    if (m_dealTraced != 0 && m_scoredTraced != m_dealTraced) traceDealEnd();
    m_dealTraced = d.DealCounter;
    m_callsSeen = 0;
    m_slotSeen = 1;
    QStringList deck;
    for (int k = 1; k <= DeckSize; ++k)
        deck << QString::number(d.DeckCards[k].index());
    line(QStringLiteral("deal %1 %2").arg(d.DealCounter).arg(deck.join(QLatin1Char(','))));
    const QString text = QStringLiteral("%1 hi %2").arg(m_options.name).arg(d.DealCounter);
    m_form.calls().RelayText(
        netplay::buildLan(netplay::LanChat{static_cast<int>(m_form.state().NetRole), text}));
}

void Player::traceDealEnd()
{
    DealState& d = m_form.session().deal();
    m_scoredTraced = m_dealTraced;
    // Screen side 2 is this machine's own: North and South on the host and its partner.
    const bool northSouth = m_form.state().NetRole <= 2;
    const int own = d.SideScore[2], other = d.SideScore[1];
    line(QStringLiteral("score %1 %2").arg(northSouth ? own : other).arg(northSouth ? other : own));
}

void Player::checkRecords()
{
    const SharedState& s = m_form.state();
    const QString club = s.ProgramDir + s.NetClubFileName;
    bool clubOk = clubFileShapeOk(club) && clubFileShapeOk(s.ProgramDir + s.ClubFileName);
    int deals = -1, score = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const QByteArray member = ReadClubMemberLine(slot, club);
        if (!member.startsWith(m_options.name.toLatin1())) continue;
        const MemberStanding m = ParseMemberLine(member);
        deals = m.dealCounter;
        score = m.cycleScoreBase;
    }
    SetHistoryPaths(m_form.records(), s, 0);
    int rows = 0;
    QString date;
    // No history at all is right for a match that did not end.
    const bool historyOk = !QFileInfo::exists(historyFilePath(m_form.records(), 1)) ||
                           CheckHistoryFile(m_form.records(), 1, rows, date);
    line(QStringLiteral("records %1 %2 %3 %4 %5")
             .arg(clubOk ? "ok" : "bad", historyOk ? "ok" : "bad")
             .arg(rows)
             .arg(deals)
             .arg(score));
}

// The login dialog's part: the network club, the player's name, the link.
bool join(TForm1& form, const Options& o)
{
    SharedState& s = form.state();
    s.NetworkMode = true;
    s.PlayerName = o.name.toLatin1().leftJustified(20, ' ');
    form.records().PlayerSlot = 6;
    const QString name4 = o.name.left(4);
    QElapsedTimer clock;
    clock.start();
    const auto startMatch = [&form] {
        form.menu.screen.MenuShown = false;
        form.Timer1->stop();
        NewKon(form, false);
    };
    if (o.host) {
        netplay::LanHost& host = form.lanHost();
        if (host.listen(0, name4, s.GameId) != netplay::ListenResult::Listening) return false;
        s.NetRole = 1;
        line(QStringLiteral("listening %1").arg(host.port()));
        while (host.guestCount() < o.guests && clock.elapsed() < GiveUpMs) {
            netplay::flushHeldLanWrites();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (host.guestCount() < o.guests) return false;
        line(QStringLiteral("joined %1").arg(host.guestCount()));
        startMatch();
        return true;
    }
    // The wait for the host's first deal begins as soon as the host has welcomed this guest.
    s.AwaitFirstDeal = true;
    netplay::LanGuest& guest = form.lanGuest();
    QObject::connect(&guest, &netplay::LanGuest::welcomed, &form,
                     [startMatch](int player, const netplay::LanNames&) {
                         line(QStringLiteral("joined %1").arg(player));
                         startMatch();
                     });
    guest.connectTo(QStringLiteral("127.0.0.1"), o.port, name4, s.GameId);
    while (guest.playerNumber() == 0 && clock.elapsed() < GiveUpMs) {
        // A held hello goes out while the guest waits for its welcome.
        netplay::flushHeldLanWrites();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return guest.playerNumber() != 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::optional<Options> options = parseOptions(app.arguments());
    if (!options) {
        std::fputs("usage: bridge-lanplayer host|guest NAME SEED DEALS GUESTS|PORT MODE [INJECT]\n", stderr);
        return 2;
    }
    netplay::setLanWriteMode(options->mode);

    SharedState state;
    TForm1 form(state);
    app::InstallServices(form);
    form.setCalls(std::make_unique<QuietMusicCalls>(form));
    form.Timer1->setManual(true);
    form.setRandomSeed(options->seed);
    form.show();
    for (int i = 0; i < 200 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    if (!form.startupDone()) return 3;
    // Quiet and quick: no sounds, notices into the trace, no flights, pauses without waiting, one
    // search thread of its own.
    app::services().sound.PlaySound = [](const QString&) {};
    sharedServices().ShowNotice = [](const QString& a, const QString&, const QString&) {
        line(QStringLiteral("notice ") + a);
    };
    state.FlyCardsOn = false;
    state.MusicOn = false;
    static_cast<SleepingPacer&>(form.pacer()).setSleeping(false);
    form.setSearchThreads(1);
    setCardInputGrace(0);
    form.Image1Click();
    form.Timer1->tick();

    if (const QStringList look = qEnvironmentVariable("BRIDGE_LANPLAYER_LOOK").split(u' ');
        look.size() == 2) {
        state.Language = static_cast<std::uint8_t>(look[0].toInt());
        state.WindowSizeMode = static_cast<std::uint8_t>(look[1].toInt());
        screenSize() = [] { return QSize(1920, 1200); };
        ApplyWindowSize(form);
    }

    Player player(form, *options);
    player.watchLinks();
    if (!join(form, *options)) return 4;
    // A short wake-up bounds the wait of an idle player while the timer is ticked by hand.
    QTimer wake;
    wake.start(5);
    QElapsedTimer clock;
    clock.start();
    while (player.step()) {
        if (clock.elapsed() > GiveUpMs) {
            line(QStringLiteral("gave up"));
            return 5;
        }
        // Held messages go out when this player has nothing more to do and waits for the others.
        if (player.busy()) {
            QCoreApplication::processEvents();
            continue;
        }
        netplay::flushHeldLanWrites();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    netplay::flushHeldLanWrites();
    while (player.chatsPending() && clock.elapsed() < GiveUpMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    line(QStringLiteral("end"));
    // Everybody stays connected until the test has seen every player's end, so that nobody's
    // leaving cuts another's run short; the event loop goes on meanwhile, so that what is still
    // written reaches the others.
    QEventLoop untilStdinCloses;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&untilStdinCloses] {
        char buffer[64];
        if (::read(0, buffer, sizeof buffer) <= 0) untilStdinCloses.quit();
    });
    untilStdinCloses.exec();
    return 0;
}
