/*
 * Joins the host and guest links of a network game to the window's one deal state. A move from
 * either link ends in TakeTableMove, which picks the engine and view calls by the kind of move;
 * chat and a broken match have shared handlers too, while whole deals reach a guest only. Machines
 * name each other by PlayerNumber, and each turns that number into its own screen position. A
 * guest must be welcomed before a roster reaches it, since the welcome stores the number used for
 * that turning.
 */
#include "app/lantable.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/gameloop.h"
#include "app/gametimer.h"
#include "app/hiddenhandskey.h"
#include "app/mainwindow.h"
#include "app/menustart.h"
#include "app/newdeal.h"
#include "engine/auction.h"
#include "engine/moverules.h"
#include "engine/observer.h"
#include "engine/scoring.h"
#include "engine/seating.h"
#include "engine/trickplay.h"
#include "look/qorcardsbutton.h"
#include "platform/numeric.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/notice.h"
#include "state/state.h"
#include "view/auctionshow.h"
#include "view/mainscreen.h"
#include "view/tabledraw.h"
#include "view/tableview.h"
#include "words/words.h"

using namespace engine;
using namespace netplay;

namespace app {
namespace {

// PlayerNumber 1..4 sits South, North, West, East.
constexpr Seat PlayerSeat[5] = {Seat::None, Seat::South, Seat::North, Seat::West, Seat::East};

// SeatNames by screen position from the names in PlayerNumber order.
void seatNames(SharedState& state, const LanNames& names, int localPlayer)
{
    // Players and positions count from 1 and both arrays from 0, so each index loses one. On the
    // machine of PlayerNumber 2, names[1] is the local player and goes to the entry of the bottom
    // position.
    for (int player = 1; player <= 4; ++player)
        state.SeatNames[static_cast<std::size_t>(toInt(PositionOfPlayer(player, localPlayer)) - 1)] =
            names[static_cast<std::size_t>(player - 1)];
}

// Plays a received call for the seat that is due. A call refused by AddCall changes neither the
// turn nor the display; an accepted one passes the turn first, so the auction and the name plates
// are refreshed from the new state.
void takeCall(TForm1& form, CallCode call)
{
    DealState& d = form.session().deal();
    if (!AddCall(d, SeatToCall(d), call)) return;
    NextCaller(d);
    ShowAuctionRefreshed(form.observer(), d, TorgRefresh(d));
    RefreshSeatPlates(*form.table);
}

void takeCard(TForm1& form, int slot)
{
    DealState& d = form.session().deal();
    if (!PlayTableCard(form, playingPosition(d.GamePhase), slot, false)) return;
    // NextTrickSlot is 5 once four cards of the trick are down. Only the machine that leads the
    // table offers the gathering; another one gathers when a GatherTrick move arrives.
    if (d.NextTrickSlot == 5 && form.session().leadsTheTable()) OfferGather(form);
    RefreshSeatPlates(*form.table);
}

} // namespace

void TakeTableMove(TForm1& form, const Move& move)
{
    DealState& d = form.session().deal();
    d.DealStage = 2;
    form.Timer1->start();
    if (const auto* call = std::get_if<CallMove>(&move))
        takeCall(form, call->call);
    else if (const auto* card = std::get_if<CardMove>(&move))
        takeCard(form, card->slot);
    else if (std::holds_alternative<OpenAuction>(move))
        OpenBiddingBox(form);
    else if (std::holds_alternative<CloseAuction>(move)) {
        d.GamePhase = PhaseAuctionClosed;
        CloseBiddingBox(form);
        StartPlay(form);
    } else if (std::holds_alternative<GatherTrick>(move))
        GatherFinishedTrick(form);
}

namespace {

void takeDeal(TForm1& form, const Deal& deal)
{
    DealState& d = form.session().deal();
    // A deal played to its end here is scored before the next one takes its place.
    if (d.GamePhase == PhaseDealOver) GameLoopTick(form);
    d.DeckCards = deal.deck;
    for (int p = 1; p <= 4; ++p) {
        d.Hands[p].fill(NoCard);
        d.HandMarks[p].fill(PlayedMark);
    }
    form.menu.screen.MenuShown = false;
    // Read before the next line clears the flag: the awaited first deal passes true on, and later
    // ones pass false until the flag is set again.
    form.session().flow().SkipDealCount = form.state().AwaitFirstDeal;
    form.state().AwaitFirstDeal = false;
    NewKon(form, true);
}

void showChat(TForm1& form, int player, const QString& text)
{
    services().sound.PlaySound(QStringLiteral("WToMenK"));
    form.table->AddMemoLine(player, QStringLiteral("s") + text);
}

// True when the counter is a positive multiple of DealsPerMatch and no hand holds a card. Zero
// needs its own test because its remainder is 0 too and would pass for a finished match.
bool lastDealPlayedOut(const DealState& d)
{
    if (d.DealCounter <= 0 || platform::mod(d.DealCounter, DealsPerMatch) != 0) return false;
    for (const std::uint8_t left : d.CardsLeft)
        if (left != 0) return false;
    return true;
}

// A player left a running match: everybody goes back to the main menu. Nothing is written to
// the record files for a match that did not end.
void matchBroken(TForm1& form)
{
    TableView& t = *form.table;
    t.Edit1->setEnabled(false);
    t.BitBtn1->setEnabled(false);
    DealState& d = form.session().deal();
    if (form.session().flow().screen != Screen::Table || !d.GameRunning) return;
    // After the match's last deal the players leave one by one, each writing its records.
    if (d.GamePhase == PhaseDealScored && d.MayLeave) return;
    // The host may leave as soon as the match's last card is down, before its gathering of the
    // last trick reached this machine: the match is finished here, not broken.
    if (lastDealPlayedOut(d)) {
        // Two separate tests, not an else: gathering the trick can bring the phase to
        // PhaseDealOver, and the tick then scores the deal in the same call.
        if (d.GamePhase == PhaseTrickComplete) GatherFinishedTrick(form);
        if (d.GamePhase == PhaseDealOver) GameLoopTick(form);
        return;
    }
    // Cleared before the notice, so a second report of the same loss, such as aborted followed by
    // disconnected, returns at the test above instead of ending the match twice.
    d.GameRunning = false;
    services().sound.PlaySound(QStringLiteral("WWrongs"));
    CloseBiddingBox(form);
    const int lang = form.state().Language;
    showNotice(UWords::OnePlayerLeft[lang], UWords::PressOkForMenu[lang]);
    t.HideTable();
    form.menu.screen.MenuShown = true;
    EnterMainMenu(form);
    form.calls().StartMusic();
}

void installHost(TForm1& form)
{
    LanHost& host = form.lanHost();
    host.setMoveGate(
        [&form](int player, const Move& m) { return MoveDueFrom(form.session().deal(), player, m); });
    QObject::connect(&host, &LanHost::guestJoined, &form, [&form](int player, const LanNames& names) {
        form.state().NetRole = 1;
        // Guests have the numbers from 2 up, so players 2, 3 and 4 store 0, 1 and 2 here.
        form.state().GuestCount = player - 2;
        seatNames(form.state(), names, 1);
    });
    QObject::connect(&host, &LanHost::moveReceived, &form,
                     [&form](int, const Move& m) { TakeTableMove(form, m); });
    QObject::connect(&host, &LanHost::chatReceived, &form,
                     [&form](int player, const QString& text) { showChat(form, player, text); });
    QObject::connect(&host, &LanHost::guestLeft, &form, [&form](int) {
        // The others hear of it at once; the listening socket closes at the menu.
        form.lanHost().relay(100, buildLan(LanAbort{}));
        form.state().CloseServerPending = true;
        matchBroken(form);
    });
}

void installGuest(TForm1& form)
{
    LanGuest& guest = form.lanGuest();
    QObject::connect(&guest, &LanGuest::welcomed, &form, [&form](int player, const LanNames& names) {
        form.state().NetRole = static_cast<std::uint8_t>(player);
        form.state().GuestCount = player - 2;
        form.session().deal().LocalPlayer = static_cast<std::uint8_t>(player);
        seatNames(form.state(), names, player);
    });
    QObject::connect(&guest, &LanGuest::rosterChanged, &form, [&form](int count, const LanNames& names) {
        form.state().GuestCount = count - 2;
        // The roster signal brings no number for this machine, so the names are turned by the
        // NetRole that the welcome stored.
        seatNames(form.state(), names, form.state().NetRole);
    });
    QObject::connect(&guest, &LanGuest::dealReceived, &form,
                     [&form](const Deal& deal) { takeDeal(form, deal); });
    QObject::connect(&guest, &LanGuest::moveReceived, &form,
                     [&form](const Move& m) { TakeTableMove(form, m); });
    QObject::connect(&guest, &LanGuest::chatReceived, &form,
                     [&form](int player, const QString& text) { showChat(form, player, text); });
    const auto broken = [&form] {
        form.lanGuest().close();
        matchBroken(form);
    };
    QObject::connect(&guest, &LanGuest::aborted, &form, broken);
    QObject::connect(&guest, &LanGuest::disconnected, &form, broken);
}

} // namespace

// The seat table is indexed without a check, so player must be 1 to 4; entry 0 is Seat::None.
// Players 1 and 2 sit South and North and are partners, as are 3 and 4.
Position PositionOfPlayer(int player, int localPlayer)
{
    return PositionOfSeat(PlayerSeat[player], localPlayer);
}

bool MoveDueFrom(const DealState& d, int player, const Move& move)
{
    // The host's table is turned to PlayerNumber 1.
    const Position from = PositionOfPlayer(player, 1);
    if (const auto* call = std::get_if<CallMove>(&move)) return CallLegalNow(d, from, call->call);
    if (const auto* card = std::get_if<CardMove>(&move)) return CardLegalNow(d, from, card->slot);
    // Every kind of move other than a call or a card is refused, so a guest cannot open or close
    // the auction or gather a trick for the table.
    return false;
}

void InstallLanTable(TForm1& form)
{
    installHost(form);
    installGuest(form);
    new HiddenHandsKey(form.state(), form.webServices(), *form.table);
}

void RelayLanText(TForm1& form, const QByteArray& text)
{
    // With NetRole 0 neither branch applies and the text goes nowhere.
    if (form.state().NetRole == 1)
        form.lanHost().relay(1, text);
    else if (form.state().NetRole >= 2)
        form.lanGuest().send(text);
}

void SendLanDeal(TForm1& form, const QByteArray& message)
{
    form.lanHost().markDealt();
    form.lanHost().relay(100, message);
}

void CloseLanSockets(TForm1& form)
{
    form.lanHost().close();
    form.lanGuest().close();
}

} // namespace app
