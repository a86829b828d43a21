/*
 * Moves a deal from auction to score in small steps, driven by the timer and two table buttons. A
 * tick looks at the screen first and then at the deal's GamePhase, and does at most one thing at
 * the table: a computer call, a computer card or the scoring. Calls made in the bidding box arrive
 * through its signals instead, and closing the box starts the play. The functions share the
 * session's DealState, whose DealStage and GamePhase decide what a tick or a press of Button7
 * means.
 */
#include "app/gameloop.h"

#include "app/applycursors.h"
#include "app/endmatch.h"
#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/newdeal.h"
#include "app/startup.h"
#include "app/tablesession.h"
#include "engine/auction.h"
#include "engine/computerbid.h"
#include "engine/dealstate.h"
#include "engine/observer.h"
#include "engine/scoring.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/splash.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/auctionshow.h"
#include "view/cardshow.h"
#include "view/dealshow.h"
#include "view/mainscreen.h"
#include "view/tabledraw.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"
#include "words/words.h"

using namespace engine;

namespace {

// 6. A passed-out deal: the hands open and the buttons for what comes next.
void passedOut(TForm1& form, DealState& d)
{
    TableView& t = *form.table;
    // With the timer stopped, no tick draws or plays while the open hands are shown; nextDeal goes
    // on from here.
    form.Timer1->stop();
    t.Button7->setText(UWords::NextGame[form.state().Language]);
    const PassedOutButtons buttons = form.session().passedOutButtons();
    t.Button7->setEnabled(buttons.NextGameEnabled);
    t.Button8->setEnabled(buttons.ExitToMenuEnabled);
    DealHands(d);
    for (int p = 1; p <= 4; ++p)
        t.DrawHand(static_cast<Position>(p), true);
    // Set directly to the scored phase: the tick runs scoreDeal only at PhaseDealOver, so a
    // passed-out deal skips it, and Button7 now leads to nextDeal.
    d.GamePhase = PhaseDealScored;
    RefreshSeatPlates(*form.table);
    d.MayLeave = buttons.MayLeave;
}

void computerCall(TForm1& form, DealState& d)
{
    // The caller's position is read from the phase before NextCaller moves the deal on.
    // TorgRefresh then yields the latest call, and that is the one sent and shown.
    ComputerBid(d, callingPosition(d.GamePhase));
    NextCaller(d);
    const AuctionRefreshed refreshed = TorgRefresh(d);
    SendCall(form, refreshed.latest);
    ShowAuctionRefreshed(form.observer(), d, refreshed);
    RefreshSeatPlates(*form.table);
}

void computerCard(TForm1& form, DealState& d, Position p)
{
    // The computer thinks under the busy cursor of the set; its progress bar goes with the
    // frame's redraw.
    const int slot = [&] {
        // The scope ends with the lambda, so the busy cursor is gone before the frame is redrawn
        // and the card is played.
        const ScreenCursorScope busy(form.state(), CursorKind::Busy);
        return form.chooser().ChooseCard(d, p, form.random(), form.observer());
    }();
    DrawKonFrame(*form.table, true);
    PlayTableCard(form, p, slot, true);
    // The next free slot being 5 means four cards lie in the trick, so it is complete and can be
    // offered for gathering.
    if (d.NextTrickSlot == 5) OfferGather(form);
    RefreshSeatPlates(*form.table);
}

void scoreDeal(TForm1& form, DealState& d)
{
    ScoreSettings settings;
    settings.Mode = form.session().mode();
    settings.TourSeat = form.session().seating().TourSeat;
    settings.ShowCardsAtEnd = form.state().ShowCardsAtEnd;
    ShowDealScored(form.observer(), d, ScoreDeal(d, settings));
}

// Button7 on a dealt table: the bidding box opens, and the others open theirs.
void openAuction(TForm1& form)
{
    OpenBiddingBox(form);
    TableSession& session = form.session();
    // Sent here and not in OpenBiddingBox, so a guest whose box opens at the host's word does not
    // send the message on.
    session.send(netplay::OpenAuction{session.sender()});
}

void gatherTrick(TForm1& form)
{
    GatherFinishedTrick(form);
    form.session().send(netplay::GatherTrick{form.session().sender()});
    RestoreFormCursor(form);
}

void nextDeal(TForm1& form)
{
    // Where the server deals, this only asks for the next deal: the timer keeps running and no new
    // deal is made here.
    if (form.session().asksServerForNextDeal()) {
        form.session().sendTour(netplay::TourNextDeal{});
        return;
    }
    form.Timer1->stop();
    NewKon(form, true);
}

} // namespace

void OpenBiddingBox(TForm1& form)
{
    TableView& t = *form.table;
    TableSession& session = form.session();
    // GameButton7 tests for stage 1 before anything else; leaving that stage here keeps a later
    // press from opening a second box.
    session.deal().DealStage = 2;
    t.Button7->setEnabled(false);
    t.Button7->setText(QStringLiteral("Ok"));
    // The box is a child of the form, which is how CloseBiddingBox finds it.
    auto* box = new TFormTorg(form.state(), session.deal(), form.observer(), &form);
    box->setSeating(session.seating());
    QObject::connect(box, &TFormTorg::callMade, [&form](CallCode call) { SendCall(form, call); });
    QObject::connect(box, &TFormTorg::auctionClosed, [&form, &session] {
        // The close goes out before play begins here, so no card sent from this machine can
        // precede it.
        session.send(netplay::CloseAuction{session.sender()});
        StartPlay(form);
    });
    box->show();
    form.Timer1->start();
}

void SendCall(TForm1& form, CallCode call)
{
    // None stands for no call; computerCall passes on whatever the refresh reports, so the test
    // belongs here.
    if (call != CallCode::None) form.session().send(netplay::CallMove{call, form.session().sender()});
}

bool PlayTableCard(TForm1& form, Position p, int slot, bool chosenHere)
{
    DealState& d = form.session().deal();
    const std::optional<CardPlayed> played = PlayCard(d, p, slot);
    if (!played) return false;
    // With chosenHere false the card is only taken and shown, which keeps a card received from
    // another machine from being sent out again.
    if (chosenHere) form.session().send(netplay::CardMove{slot, form.session().sender()});
    ShowCardPlayed(form.observer(), d, *played);
    return true;
}

void CloseBiddingBox(TForm1& form)
{
    // Marked before close() runs, so the boxes close with the flag already set; with no box open,
    // only the flag changes.
    form.session().deal().CanClose = true;
    for (auto* box : form.findChildren<TFormTorg*>())
        box->close();
}

void StartPlay(TForm1& form)
{
    // 6-7.
    DealState& d = form.session().deal();
    // No contract at the end of the auction means that everybody passed, so there is no lead to
    // wait for.
    if (d.Contract == CallCode::None) {
        passedOut(form, d);
        return;
    }
    FirstLead(d);
    RefreshSeatPlates(*form.table);
}

void OfferGather(TForm1& form)
{
    if (!form.session().showsFullTrick()) {
        form.table->Button7->setEnabled(true);
        return;
    }
    // In network play everybody sees the full trick for a moment first.
    form.Timer1->pause(FullTrickPauseMs, [&form] {
        // The phase is tested again because the trick may have been gathered during the 2000 ms;
        // enabling the button then would offer a gather that is already done.
        if (form.session().deal().GamePhase == PhaseTrickComplete) form.table->Button7->setEnabled(true);
    });
}

void GatherFinishedTrick(TForm1& form)
{
    GatherTrickShown(form.observer(), form.session().deal());
    RefreshSeatPlates(*form.table);
}

void GameLoopTick(TForm1& form)
{
    DealState& d = form.session().deal();
    // 1-2. The screen decides what the tick draws.
    switch (form.session().flow().screen) {
    case app::Screen::Title:
        DrawTitleFrame(form, 1);
        return;
    case app::Screen::Menu:
        if (form.menu.screen.MenuShown) ShowMainScreen(form.menu, 1);
        if (form.state().CloseServerPending) {
            // Cleared before the call, so one request closes the sockets once and not again at the
            // next tick.
            form.state().CloseServerPending = false;
            form.calls().CloseSockets();
        }
        return;
    case app::Screen::Table:
        break;
    }
    // 3-4.
    if (!d.GameRunning) return;
    // From the start of play a tick comes every 300 ms, which spaces the computer's cards at least
    // that far apart.
    if (playStarted(d.GamePhase)) form.Timer1->setInterval(300);

    // 5. One computer call.
    if (form.session().computerCallsNow()) {
        computerCall(form, d);
        return;
    }
    // 8. One computer card.
    if (const Position p = playingPosition(d.GamePhase); p != Position::None) {
        // If the seat to play is not the computer's, the tick still ends here and the deal waits
        // for a card from elsewhere.
        if (form.session().computerPlaysNow(p)) computerCard(form, d, p);
        return;
    }
    // 9. All tricks played.
    if (d.GamePhase == PhaseDealOver) scoreDeal(form, d);
}

void GameButton7(TForm1& form)
{
    DealState& d = form.session().deal();
    app::services().dialogs.TouchEffect(form.table->Button7);
    if (d.DealStage == 1)
        openAuction(form);
    else if (d.GamePhase == PhaseTrickComplete)
        gatherTrick(form);
    else if (d.GamePhase == PhaseDealScored)
        nextDeal(form);
}

void GameButton8(TForm1& form)
{
    DealState& d = form.session().deal();
    if (!d.MayLeave) return;
    app::services().dialogs.TouchEffect(form.table->Button8);
    // The first two entries get the balance and the last two its negative: a balance of 120 is
    // sent as 120, 120, -120, -120.
    if (form.session().reportsMatchResult())
        form.session().sendTour(
            netplay::TourResults{{d.MatchBalance, d.MatchBalance, -d.MatchBalance, -d.MatchBalance}});
    EndMatch(form, d.MatchBalance, d.MatchDeals, QString());
    // Asked before TourGame is reset, so the answer still describes the match just ended.
    const bool tournament = form.session().atTournamentTable();
    form.session().flow().TourGame = 0;
    // After a tournament match the lobby opens again.
    if (tournament) form.calls().ShowTournamentLobby(&form);
}
