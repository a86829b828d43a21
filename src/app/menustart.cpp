/*
 * Starts matches from the main menu, returns to the menu, and shows the account dialog and the
 * deal-counter balloon. Each way into a match must first succeed, through the login dialog or
 * BeginRatedGame, and then goes through startMatch to NewKon. The chosen slot travels in
 * records().PlayerSlot, from which NewKon picks the player's standing, so it has to be set before
 * startMatch. Timer1 is shared with the table: it runs at the menu, and startMatch stops it.
 */
#include "app/menustart.h"

#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/newdeal.h"
#include "engine/dealstate.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/ratedgame.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/club/accountdialog.h"
#include "windows/login/logindialog.h"
#include "words/words.h"

namespace {

// Opens the login dialog for a slot; true when a player was accepted.
bool login(TForm1& form, int slot)
{
    // LoginOk is cleared before the dialog opens, so a dialog left without a login cannot return
    // the true of an earlier one. PlayerSlot keeps the new slot even when the login fails.
    RecordsState& r = form.records();
    r.LoginOk = false;
    r.PlayerSlot = static_cast<std::uint8_t>(slot);
    app::services().sound.PlaySound(QStringLiteral("WOpenFo"));
    ShowLoginDialog(&form, form.state(), form.webServices(), form.records(), form.menu.screen);
    return r.LoginOk;
}

// With MenuShown cleared first, FollowMenuVisibility returns early and cannot start the timer
// again while the table is being built.
void startMatch(TForm1& form)
{
    form.menu.screen.MenuShown = false;
    form.Timer1->stop();
    NewKon(form, false);
}

// Position within a cycle counted from 1: with length 80, deal 80 gives 80 and deal 81 gives 1. An
// n of 0 gives the full length; length must not be 0.
int cycleOf(int n, int length)
{
    const int r = n % length;
    return r == 0 ? length : r;
}

} // namespace

void EnterMainMenu(TForm1& form)
{
    app::setScreen(form.state(), form.session().flow(), app::Screen::Menu);
    form.setMatchMenuItems(false);
    form.ChangeName->setEnabled(false);
    // 20 ms is the menu's rate; NewKon sets 200 ms for the table.
    form.Timer1->setInterval(20);
    ShowMainScreen(form.menu, 0);
    form.Timer1->start();
    form.update();
    FollowMenuVisibility(form);
}

// Works only while the screen is Menu and MenuShown is set. EnterMainMenu calls it last, because
// the timer it has just started must stop again if the window cannot be seen.
void FollowMenuVisibility(TForm1& form)
{
    if (form.session().flow().screen != app::Screen::Menu || !form.menu.screen.MenuShown) return;
    const bool seen = form.isVisible() && !form.isMinimized();
    if (seen && !form.Timer1->isActive()) form.Timer1->start();
    // Past this line the window is unseen and the timer still active. Later calls find it stopped,
    // so the extra tick comes once per hiding.
    if (seen || !form.Timer1->isActive()) return;
    form.Timer1->tick();
    form.Timer1->stop();
}

void StartMemberMatch(TForm1& form, int slot)
{
    // The slot indexes the button and line arrays below, so the range is checked first.
    if (slot < 1 || slot > 5) return;
    app::services().dialogs.TouchEffect(form.menu.Button[static_cast<std::size_t>(slot)]);
    // Slot 5 is the rated game only for a signed-in account outside network mode; otherwise it is
    // a member slot like the others.
    if (slot == 5 && form.session().flow().AccountState >= app::SignedIn && !form.state().NetworkMode) {
        // A rated game of the signed-in account.
        if (form.calls().BeginRatedGame()) {
            // Slot 7 makes NewKon take the standing from the account instead of the club file.
            form.records().PlayerSlot = 7;
            startMatch(form);
        }
        // Also reached when BeginRatedGame fails, so the rated button does not fall through to the
        // member login.
        return;
    }
    // An empty slot does nothing.
    const QByteArray& line = form.menu.screen.ClubDisplayLines[static_cast<std::size_t>(slot)];
    // The byte at index 32 is read, so the line needs at least 33 bytes; '#' there marks an empty
    // slot.
    if (line.size() < 33 || line[32] == '#') return;
    if (login(form, slot)) startMatch(form);
}

void OpenAccount(TForm1& form)
{
    app::GameFlow& f = form.session().flow();
    app::services().sound.PlaySound(QStringLiteral("WOpenFo"));
    // State and nick are copied before the dialog, which may change both; the comparison after it
    // decides whether the menu is redrawn.
    const std::uint8_t state = f.AccountState;
    const QString nick = form.account().User.Nick;
    // The account cannot change while a rated match is booked or played.
    const online::RatedState& rated = form.rated();
    ShowAccountDialog(form.state(), form.webServices(), form.account(), form.accountDialog(),
                      form.accountUiSettings(), &form,
                      {f.AccountState, false, rated.RatedBooked || rated.RatedGameOn});
    ShowAccountLamp(form.menu, f.AccountState);
    if ((state != f.AccountState || nick != form.account().User.Nick) && form.menu.screen.MenuShown)
        ShowMainScreen(form.menu, 0);
}

// Slot 6 has no line in the club file, so NewKon starts its counters and rating from zero.
void StartNewPlayerMatch(TForm1& form)
{
    app::services().dialogs.TouchEffect(form.menu.Button[6]);
    if (login(form, 6)) startMatch(form);
}

QString DealCounterHintText(int lang, HintMode mode, int dealCounter, int ratedSessionDeal, int sessionLength)
{
    const QString br = QStringLiteral("\n\r");
    const QString general =
        UWords::GeneralNumberOfGame[lang] + QLatin1Char(' ') + QString::number(dealCounter);
    if (mode == HintMode::Tournament)
        return general + br + UWords::RoundInSession[lang] + QLatin1Char(' ') +
               QString::number(cycleOf(dealCounter, 16)) + QStringLiteral(" / 16");
    const int cycleDeal = cycleOf(
        mode == HintMode::RatedOrNetwork && ratedSessionDeal > 0 ? ratedSessionDeal : dealCounter, 80);
    QString text = general + br + UWords::RoundInCycle[lang] + QLatin1Char(' ') + QString::number(cycleDeal) +
                   QStringLiteral(" / 80");
    if (mode == HintMode::RatedOrNetwork)
        text += br + UWords::RoundInSession[lang] + QLatin1Char(' ') +
                QString::number(cycleOf(dealCounter, sessionLength)) + QStringLiteral(" / ") +
                QString::number(sessionLength);
    return text;
}

void ShowDealCounterHint(TForm1& form)
{
    const SharedState& s = form.state();
    // In network play a seat with NetRole 2 or more has no deal to describe until the first one
    // has come, so no balloon appears.
    if (s.NetworkMode && s.NetRole >= 2 && s.AwaitFirstDeal) return;
    const app::GameFlow& f = form.session().flow();
    const engine::DealState& d = form.session().deal();
    const engine::PlayMode play = form.session().mode();
    const HintMode mode = play == engine::PlayMode::Tournament ? HintMode::Tournament
                          : play == engine::PlayMode::Single   ? HintMode::Club
                                                               : HintMode::RatedOrNetwork;
    // 0 outside a rated game makes the text count the cycle from DealCounter.
    const int rated = f.AccountState == app::RatedGame ? d.MatchDeals : 0;
    app::services().dialogs.ShowBalloon(
        form.table->ImageKon, UWords::CurrentGame[s.Language],
        DealCounterHintText(s.Language, mode, d.DealCounter, rated, s.DealsPerSession));
}
