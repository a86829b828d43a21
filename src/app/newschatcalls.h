#pragma once
// The main window's side of the news and chat signs: the checks against the club's server, the
// news sign's click, and the calendar timer's polls.
struct MainScreenControls;

namespace app {

// The news list of the club's server against "QorNewsQor.ini" in the parent folder.
bool CheckNewsOnServer();
// The count of the chat table of the records service against "QorChatQor.ini".
bool CheckChatOnServer();
// The news sign's click: the news is marked as seen, the news page opens in the browser and the
// sign goes out.
void OpenNews(MainScreenControls& c);
// One calendar timer tick: the news poll every third tick on the menu, the chat poll every 90th;
// new chat messages ring "WToMenK".
void NewsChatPoll();

} // namespace app
