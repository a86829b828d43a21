#include "app/newschatcalls.h"

#include "app/services.h"
#include "online/recordsclient.h"
#include "online/webclient.h"
#include "platform/http.h"
#include "platform/linkopener.h"
#include "platform/paths.h"
#include "shared/scrambler.h"
#include "shared/servicesettings.h"
#include "shared/state.h"
#include "view/mainscreen.h"
#include "view/newschat.h"

namespace app {
namespace {

QString plainAddress(const QByteArray& scrambled)
{
    return QString::fromLatin1(DecodeText(scrambled, serviceSettings().ServiceAddressKey));
}

} // namespace

bool CheckNewsOnServer()
{
    platform::HttpClient http(serviceSettings().Timeouts);
    const platform::HttpResult reply = http.get(plainAddress(serviceSettings().NewsListAddress));
    std::optional<QString> list;
    if (reply.ok) list = QString::fromUtf8(reply.body);
    return CheckNews(newsChat(), platform::parentDir(), list);
}

bool CheckChatOnServer()
{
    const online::RecordsResult r = online::ReadRecords(
        online::sharedWebClient(), plainAddress(shared().WorldTopTenAddress.toLatin1()), online::ChatTable);
    std::optional<int> count;
    if (r.ok) count = r.rows[0].Score;
    return CheckChat(newsChat(), platform::parentDir(), count);
}

void OpenNews(MainScreenControls& c)
{
    NewsChatState& n = newsChat();
    SaveNewsSeen(n, platform::parentDir());
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    platform::openWebLink(plainAddress(serviceSettings().NewsPageAddress));
    n.NewsPending = false;
    ShowNewsChatSigns(c, false, n.ChatPending);
}

void NewsChatPoll()
{
    NewsChatState& n = newsChat();
    const bool menu = mainScreen().MenuShown;
    const NewsChatPolls due = NewsChatPollsDue(++n.PollTicks, n, menu);
    MainScreenServices& screen = mainScreenServices();
    if (due.news) {
        n.NewsPending = screen.CheckNews();
        screen.ShowNewsChatSigns();
    }
    if (!due.chat) return;
    n.ChatPending = screen.CheckChat();
    if (menu) screen.ShowNewsChatSigns();
    if (n.ChatPending) services().sound.PlaySound(QStringLiteral("WToMenK"));
}

} // namespace app
