#pragma once
// The main window's side of the news and chat signs: the checks against the club's server, the
// news sign's click, and the calendar timer's polls.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/http.h"

struct MainScreenControls;
struct ServiceSettings;
class TForm1;

namespace app {

// The news list of the club's server, and the count of the chat table of the records service;
// nothing when the request failed. Each makes its own request, for a worker thread, with what
// the window thread copied of the service settings.
std::optional<QString> FetchNewsList(const platform::HttpTimeouts& timeouts,
                                     const QByteArray& scrambledAddress);
std::optional<int> FetchChatCount(const platform::HttpTimeouts& timeouts, const QString& recordsAddress);
// The main screen's news and chat checks: the request on a worker thread of the window, then the
// answer against "QorNewsQor.ini" or "QorChatQor.ini" in the parent folder on the window thread.
void InstallNewsChatChecks(TForm1& form);
// The news sign's click: the news is marked as seen, the news page opens in the browser and the
// sign goes out.
void OpenNews(MainScreenControls& c, const ServiceSettings& webServices);
// One calendar timer tick: the news poll every third tick on the menu, the chat poll every 90th;
// new chat messages ring "WToMenK" and call onNewChat when the answer comes.
void NewsChatPoll(MainScreenControls& c, const std::function<void()>& onNewChat);

} // namespace app
