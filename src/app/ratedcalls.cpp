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
#include "windows/club/worldtopteninput.h"

namespace app {
namespace {

online::RatedSteps ratedSteps(TForm1& form)
{
    online::RatedSteps steps;
    steps.OpenAccountDialog = [&form](std::uint8_t& state) {
        ShowAccountDialog(&form, {state, true, false});
    };
    steps.PlaySound = [](const QString& name) { services().sound.PlaySound(name); };
    steps.Wait = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    steps.Notice = [](const QString& text) { sharedServices().ShowNotice(text, QString(), QString()); };
    steps.Confirm = [&form](const QString& question) {
        return online::ui::uiServices().Confirm(&form, question);
    };
    steps.RedrawAccount = [&form](std::uint8_t state) {
        ShowAccountLamp(form.menu, state);
        if (mainScreen().MenuShown) ShowMainScreen(form.menu, 0);
    };
    return steps;
}

} // namespace

std::optional<double> RatedRating(const GameFlow& flow)
{
    if (flow.AccountState != RatedGame) return std::nullopt;
    return online::account().Game.Rating;
}

void InstallRatedServices(TForm1& form)
{
    OnlineServices& online = services().online;
    // On a worker thread of the start-up, with a web client of its own and the start-up's short
    // time-outs.
    online.StatSendStarts = [](bool first) {
        online::WebClient client(serviceSettings().StartupTimeouts);
        return online::StatSendStarts(client, shared().StatisticsUrl, online::StatGameCode, first);
    };
    online.StatSendCounters = [](const std::array<int, 12>& counters) {
        online::LongInt12 values{};
        std::copy(counters.begin(), counters.end(), values.begin());
        online::StatSendCounters(online::sharedWebClient(), shared().StatisticsUrl, online::StatGameCode,
                                 values);
    };
    online.BeginRatedGame = [&form] {
        return online::BeginRatedGame(form.session().flow().AccountState, ratedSteps(form));
    };
    online.PostGameResult = [&form](int score, int cycleScore) {
        online::PostGameResult(form.session().flow().AccountState, score, cycleScore, ratedSteps(form));
    };
    online.FinishRatedCycle = [&form] {
        if (online::FinishRatedCycle(ratedSteps(form))) services().dialogs.ShowEndGame();
    };
    online.ShowServerWrite = [&form](int cycleScore) { ShowServerWrite(&form, cycleScore); };
}

} // namespace app
