/*
 * Connects the main window to rated play and the statistics service. The rated calls hand the
 * online routines the form's state, account and flow, plus a set of callbacks through which those
 * routines reach dialogs, sound and the menu. The statistics calls need no form, only the shared
 * state and the values to send.
 */
#include "app/ratedcalls.h"

#include <QThread>

#include "app/mainwindow.h"
#include "online/accountrecords.h"
#include "online/ratedgame.h"
#include "online/statsends.h"
#include "online/webclient.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"

namespace app {
namespace {

// The callbacks capture the form by reference, so the returned set must not outlive it.
online::RatedSteps ratedSteps(TForm1& form)
{
    online::RatedSteps steps;
    steps.OpenAccountDialog = [&form](std::uint8_t& state) {
        ShowAccountDialog(form.state(), form.webServices(), form.account(), form.accountDialog(),
                          form.accountUiSettings(), &form, {state, true, false});
    };
    steps.PlaySound = [](const QString& name) { services().sound.PlaySound(name); };
    // Blocks the calling thread for the whole wait, so no window events are handled on it
    // meanwhile.
    steps.Wait = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    steps.Notice = [](const QString& text) { sharedServices().ShowNotice(text, QString(), QString()); };
    steps.Confirm = [&form](const QString& question) {
        return online::ui::uiServices().Confirm(&form, question, form.state().Language);
    };
    steps.RedrawAccount = [&form](std::uint8_t state) {
        ShowAccountLamp(form.menu, state);
        // The lamp is updated in every case, but the menu is redrawn only while it is showing, so
        // a state change during a game does not paint over the table.
        if (form.menu.screen.MenuShown) ShowMainScreen(form.menu, 0);
    };
    return steps;
}

} // namespace

std::optional<double> RatedRating(const GameFlow& flow, const online::AccountData& account)
{
    // An empty result means that no rated game is running, which keeps it distinct from a rating
    // of 0.
    if (flow.AccountState != RatedGame) return std::nullopt;
    return account.Game.Rating;
}

bool SendStarts(const SharedState& state, const ServiceSettings& services, bool first)
{
    // A client local to this call shares nothing with the window's client, which SendCounters
    // uses.
    online::WebClient client(services.StartupTimeouts);
    return online::StatSendStarts(client, state.StatisticsUrl, online::StatGameCode, first);
}

void SendCounters(const SharedState& state, const std::array<int, 12>& counters)
{
    online::LongInt12 values{};
    // Copied element by element into the array type that the statistics call takes; both hold
    // twelve counters.
    std::copy(counters.begin(), counters.end(), values.begin());
    online::StatSendCounters(online::sharedWebClient(), state.StatisticsUrl, online::StatGameCode, values);
}

bool BeginRatedGame(TForm1& form)
{
    return online::BeginRatedGame(form.state(), form.account(), form.rated(),
                                  form.session().flow().AccountState, ratedSteps(form));
}

void PostGameResult(TForm1& form, int score, int cycleScore)
{
    online::PostGameResult(form.state(), form.account(), form.rated(), form.session().flow().AccountState,
                           score, cycleScore, ratedSteps(form));
}

void FinishRatedCycle(TForm1& form)
{
    // The end window opens only when the online step reports true; otherwise the call ends without
    // showing it.
    if (online::FinishRatedCycle(form.state(), form.account(), form.rated(), ratedSteps(form)))
        form.calls().ShowEndGame();
}

} // namespace app
