#include "app/gameloop.h"

#include <QApplication>
#include <QThread>

#include "app/applycursors.h"
#include "app/endmatch.h"
#include "app/form1.h"
#include "app/gameflow.h"
#include "app/gametimer.h"
#include "app/newkon.h"
#include "app/services.h"
#include "app/startup.h"
#include "engine/auction.h"
#include "engine/computerbid.h"
#include "engine/dealstate.h"
#include "engine/scoring.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "engine/ui/formtorg.h"
#include "records/recordsstate.h"
#include "shared/picturebox.h"
#include "shared/qorcardsbutton.h"
#include "shared/splash.h"
#include "shared/state.h"
#include "shared/words.h"
#include "view/mainscreen.h"
#include "view/tabledraw.h"
#include "view/tableview.h"

using namespace engine;

namespace {

bool singlePlay()
{
    return !shared().NetworkMode;
}
bool hostWithOneGuest()
{
    return shared().NetworkMode && shared().NetRole == 1 && shared().GuestCount == 0;
}

PlayMode playMode()
{
    if (app::flow().TourGame) return PlayMode::Tournament;
    if (app::flow().AccountState == app::RatedGame) return PlayMode::Rated;
    if (shared().NetworkMode) return shared().NetRole == 1 ? PlayMode::LanHost : PlayMode::LanGuest;
    return PlayMode::Single;
}

// 6. A passed-out deal: the hands open and the buttons for what comes next.
void passedOut(TForm1& form, DealState& d)
{
    TableView& t = *form.table;
    form.Timer1->stop();
    t.Button7->setText(UWords::NextGame[shared().Language]);
    const app::GameFlow& f = app::flow();
    const bool at16 = d.DealCounter % 16 == 0;
    if (f.AccountState <= app::SignedIn && !f.TourGame) {
        if (singlePlay()) {
            t.Button7->setEnabled(d.DealCounter % CycleDeals != 0);
            t.Button8->setEnabled(true);
        } else {
            t.Button7->setEnabled(!at16 && shared().NetRole == 1);
            t.Button8->setEnabled(at16);
        }
    }
    if (f.TourGame) {
        t.Button7->setEnabled(!at16 && f.TourSeat == 1);
        t.Button8->setEnabled(at16 && f.TourSeat == 1);
    }
    if (f.AccountState == app::RatedGame) {
        t.Button7->setEnabled(!at16);
        t.Button8->setEnabled(at16);
    }
    DealHands(d);
    for (int p = 1; p <= 4; ++p)
        t.DrawHand(static_cast<Position>(p), true);
    d.GamePhase = PhaseDealScored;
    RefreshSeatPlates(*form.table);
    d.MayLeave = f.TourGame ? at16 : (singlePlay() || at16);
}

void computerCard(TForm1& form, DealState& d, Position p)
{
    // The computer thinks with the wait cursor; its progress bar goes with the frame's redraw.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int slot = form.chooser().ChooseCard(d, p, form.random());
    QApplication::restoreOverrideCursor();
    DrawKonFrame(*form.table, true);
    PlayCard(d, p, slot, true);
    if (d.NextTrickSlot == 5) {
        // In network play the others see the full trick for a moment.
        if (shared().NetworkMode) QThread::msleep(2000);
        form.table->Button7->setEnabled(true);
    }
}

} // namespace

bool ComputerCallsNow(const DealState& d)
{
    if (app::flow().TourGame || d.AuctionOver) return false;
    if (singlePlay()) return d.GamePhase >= 1 && d.GamePhase <= 3;
    return hostWithOneGuest() && (d.GamePhase == 1 || d.GamePhase == 3);
}

bool ComputerPlaysNow(const DealState& d, Position p)
{
    if (app::flow().TourGame) return false;
    if (singlePlay())
        return p == Position::Left || p == Position::Right ||
               (p == Position::Top && d.DummyPosition != Position::Top) ||
               (p == Position::Bottom && d.DeclarerPosition == Position::Top);
    return hostWithOneGuest() && (p == Position::Left || p == Position::Right);
}

void GameLoopTick(TForm1& form)
{
    DealState& d = deal();
    // 1-2. The screen decides what the tick draws.
    switch (app::flow().screen) {
    case app::Screen::Title:
        DrawTitleFrame(form, 1);
        return;
    case app::Screen::Menu:
        if (mainScreen().MenuShown) ShowMainScreen(form.menu, 1);
        if (shared().CloseServerPending) {
            shared().CloseServerPending = false;
            app::services().net.CloseSockets();
        }
        return;
    case app::Screen::Table:
        break;
    }
    // 3-4.
    if (!d.GameRunning) return;
    if (d.GamePhase >= 11) form.Timer1->setInterval(300);

    // 5. One computer call.
    if (d.GamePhase >= 1 && d.GamePhase <= 4 && ComputerCallsNow(d)) {
        const auto p = static_cast<Position>(d.GamePhase);
        ComputerBid(d, p);
        d.GamePhase = static_cast<std::uint8_t>(d.GamePhase + 1);
        TorgRefresh(d, true);
        RefreshSeatPlates(*form.table);
        return;
    }
    // 6-7. The auction closed.
    if (d.GamePhase == PhaseAuctionClosed) {
        if (d.Contract == CallCode::None) {
            passedOut(form, d);
            return;
        }
        d.GamePhase = static_cast<std::uint8_t>(toInt(d.DeclarerPosition) + 11);
        if (d.GamePhase == 15) d.GamePhase = 11;
        d.TrickLeader = static_cast<Position>(d.GamePhase - 10);
        d.TrickOpener = d.TrickLeader;
        RefreshSeatPlates(*form.table);
        return;
    }
    // 8. One computer card.
    if (d.GamePhase >= 11 && d.GamePhase <= 14) {
        const auto p = static_cast<Position>(d.GamePhase - 10);
        if (ComputerPlaysNow(d, p)) {
            computerCard(form, d, p);
            RefreshSeatPlates(*form.table);
        }
        return;
    }
    // 9. All tricks played.
    if (d.GamePhase == PhaseDealOver) {
        ScoreSettings settings;
        settings.Mode = playMode();
        settings.TourSeat = app::flow().TourSeat;
        settings.ShowCardsAtEnd = recordsState().ShowCardsAtEnd;
        ScoreDeal(d, settings);
    }
}

void GameButton7(TForm1& form)
{
    DealState& d = deal();
    TableView& t = *form.table;
    app::services().dialogs.TouchEffect(t.Button7);
    if (d.DealStage == 1) {
        d.DealStage = 2;
        t.Button7->setEnabled(false);
        t.Button7->setText(QStringLiteral("Ok"));
        auto* box = new TFormTorg(&form);
        box->setTourSeat(app::flow().TourGame ? app::flow().TourSeat : 0);
        QObject::connect(box, &TFormTorg::auctionClosed, [] {
            const QByteArray close = "hclos" + QByteArray::number(shared().NetRole);
            if (app::flow().TourGame)
                app::services().net.SendTourFrame(close);
            else
                app::services().net.RelayText(close);
        });
        box->show();
        form.Timer1->start();
        const QByteArray show = "hshow" + QByteArray::number(shared().NetRole);
        if (app::flow().TourGame)
            app::services().net.SendTourFrame(show);
        else
            app::services().net.RelayText(show);
        return;
    }
    if (d.GamePhase == PhaseTrickComplete) {
        NextTrick(d);
        RefreshSeatPlates(*form.table);
        const QByteArray slit = "hslit" + QByteArray::number(shared().NetRole);
        if (app::flow().TourGame)
            app::services().net.SendTourFrame(slit);
        else
            app::services().net.RelayText(slit);
        RestoreFormCursor(form);
        return;
    }
    if (d.GamePhase == PhaseDealScored) {
        if (app::flow().TourGame) {
            app::services().net.SendTourFrame("bnext");
            return;
        }
        form.Timer1->stop();
        NewKon(form, true);
    }
}

void GameButton8(TForm1& form)
{
    DealState& d = deal();
    if (!d.MayLeave) return;
    app::services().dialogs.TouchEffect(form.table->Button8);
    if (app::flow().TourGame && app::flow().TourSeat == 1) {
        const auto result = [](int v) { return QByteArray::number(v).rightJustified(7, ' '); };
        app::services().net.SendTourFrame("o" + result(d.MatchBalance) + result(d.MatchBalance) +
                                          result(-d.MatchBalance) + result(-d.MatchBalance));
    }
    EndMatch(form, d.MatchBalance, d.MatchDeals, QString());
    app::flow().TourGame = 0;
}
