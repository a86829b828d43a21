#include "app/newschatcalls.h"

#include "app/mainwindow.h"
#include "online/recordsclient.h"
#include "online/webclient.h"
#include "platform/backgroundwork.h"
#include "platform/http.h"
#include "platform/linkopener.h"
#include "platform/paths.h"
#include "platform/scrambler.h"
#include "state/appservices.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/newschat.h"

namespace app {
namespace {

QString plainAddress(const QByteArray& scrambled)
{
    return QString::fromLatin1(DecodeText(scrambled, serviceSettings().ServiceAddressKey));
}

} // namespace

std::optional<QString> FetchNewsList()
{
    platform::HttpClient http(serviceSettings().Timeouts);
    const platform::HttpResult reply = http.get(plainAddress(serviceSettings().NewsListAddress));
    if (!reply.ok) return std::nullopt;
    return QString::fromUtf8(reply.body);
}

std::optional<int> FetchChatCount(const QString& recordsAddress)
{
    online::WebClient client(serviceSettings().Timeouts);
    const online::RecordsResult r = online::ReadRecords(client, recordsAddress, online::ChatTable);
    if (!r.ok) return std::nullopt;
    return r.rows[0].Score;
}

void InstallNewsChatChecks(TForm1& form)
{
    MainScreenServices& screen = mainScreenServices();
    screen.CheckNews = [&form](const MainScreenServices::CheckDone& done) {
        form.background().run(FetchNewsList, [&form, done](const std::optional<QString>& list) {
            done(CheckNews(form.menu.newsChat, platform::parentDir(), list));
        });
    };
    screen.CheckChat = [&form](const MainScreenServices::CheckDone& done) {
        form.background().run(
            [address = plainAddress(form.state().WorldTopTenAddress.toLatin1())] {
                return FetchChatCount(address);
            },
            [&form, done](std::optional<int> count) {
                done(CheckChat(form.menu.newsChat, platform::parentDir(), count));
            });
    };
}

void OpenNews(MainScreenControls& c)
{
    NewsChatState& n = c.newsChat;
    SaveNewsSeen(n, platform::parentDir());
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    platform::openWebLink(plainAddress(serviceSettings().NewsPageAddress));
    n.NewsPending = false;
    ShowNewsChatSigns(c, false, n.ChatPending);
}

void NewsChatPoll(MainScreenControls& c, const std::function<void()>& onNewChat)
{
    NewsChatState& n = c.newsChat;
    const NewsChatPolls due = NewsChatPollsDue(++n.PollTicks, n, c.screen.MenuShown);
    MainScreenServices& screen = mainScreenServices();
    if (due.news)
        screen.CheckNews([&c](bool pending) {
            c.newsChat.NewsPending = pending;
            if (c.screen.MenuShown) mainScreenServices().ShowNewsChatSigns();
        });
    if (!due.chat) return;
    screen.CheckChat([&c, onNewChat](bool pending) {
        c.newsChat.ChatPending = pending;
        if (c.screen.MenuShown) mainScreenServices().ShowNewsChatSigns();
        if (!pending) return;
        services().sound.PlaySound(QStringLiteral("WToMenK"));
        onNewChat();
    });
}

} // namespace app
