/*
 * Asks the club's server for news and new chat messages without holding up the window, and keeps
 * the two signs in step with the answers. InstallNewsChatChecks puts the two checks into the
 * shared main screen services, and NewsChatPoll calls them from there, so the installation must
 * come before the first poll that is due. Requests run on a worker thread; their answers come back
 * to the window thread, which alone touches the controls.
 */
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

// Addresses stay scrambled in the settings and are decoded just before a request or a link needs
// them.
QString plainAddress(const QByteArray& scrambled)
{
    return QString::fromLatin1(DecodeText(scrambled, ServiceSettings::ServiceAddressKey));
}

} // namespace

// No value means the request failed; an empty list that was received comes back as an empty
// string, so the two can be told apart.
std::optional<QString> FetchNewsList(const platform::HttpTimeouts& timeouts,
                                     const QByteArray& scrambledAddress)
{
    platform::HttpClient http(timeouts);
    const platform::HttpResult reply = http.get(plainAddress(scrambledAddress));
    if (!reply.ok) return std::nullopt;
    return QString::fromUtf8(reply.body);
}

std::optional<int> FetchChatCount(const platform::HttpTimeouts& timeouts, const QString& recordsAddress)
{
    online::WebClient client(timeouts);
    const online::RecordsResult r = online::ReadRecords(client, recordsAddress, online::ChatTable);
    if (!r.ok) return std::nullopt;
    // The chat count is held in the Score field of the first row.
    return r.rows[0].Score;
}

void InstallNewsChatChecks(TForm1& form)
{
    MainScreenServices& screen = mainScreenServices();
    screen.CheckNews = [&form](const MainScreenServices::CheckDone& done) {
        const ServiceSettings& services = form.webServices();
        // The worker gets copies of the timeouts and the address and does not touch the form. The
        // second function runs on the window thread and may use form.menu.
        form.background().run(
            [timeouts = services.Timeouts, address = services.NewsListAddress] {
                return FetchNewsList(timeouts, address);
            },
            [&form, done](const std::optional<QString>& list) {
                done(CheckNews(form.menu.newsChat, platform::parentDir(), list));
            });
    };
    screen.CheckChat = [&form](const MainScreenServices::CheckDone& done) {
        // The capture list is evaluated on the window thread, so the form's state is read and the
        // address decoded before the worker starts.
        form.background().run(
            [timeouts = form.webServices().Timeouts,
             address = plainAddress(form.state().WorldTopTenAddress.toLatin1())] {
                return FetchChatCount(timeouts, address);
            },
            [&form, done](std::optional<int> count) {
                done(CheckChat(form.menu.newsChat, platform::parentDir(), count));
            });
    };
}

void OpenNews(MainScreenControls& c, const ServiceSettings& webServices)
{
    NewsChatState& n = c.newsChat;
    SaveNewsSeen(n, platform::parentDir());
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    platform::openWebLink(plainAddress(webServices.NewsPageAddress));
    n.NewsPending = false;
    // Only the news sign goes out; the chat sign keeps its state.
    ShowNewsChatSigns(c, false, n.ChatPending);
}

void NewsChatPoll(MainScreenControls& c, const std::function<void()>& onNewChat)
{
    NewsChatState& n = c.newsChat;
    // The counter is raised before the test, so the first tick counts as 1.
    const NewsChatPolls due = NewsChatPollsDue(++n.PollTicks, n, c.screen.MenuShown);
    MainScreenServices& screen = mainScreenServices();
    if (due.news)
        screen.CheckNews([&c](bool pending) {
            // The result is kept even when the menu has gone in the meantime; only the drawing
            // depends on MenuShown.
            c.newsChat.NewsPending = pending;
            if (c.screen.MenuShown) mainScreenServices().ShowNewsChatSigns();
        });
    if (!due.chat) return;
    // The answer comes after this function has returned. onNewChat is therefore copied, while the
    // controls are held by reference and must outlive the check.
    screen.CheckChat([&c, onNewChat](bool pending) {
        c.newsChat.ChatPending = pending;
        if (c.screen.MenuShown) mainScreenServices().ShowNewsChatSigns();
        if (!pending) return;
        services().sound.PlaySound(QStringLiteral("WToMenK"));
        onNewChat();
    });
}

} // namespace app
