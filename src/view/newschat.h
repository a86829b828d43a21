#pragma once
// The news and chat signs of the main screen. Two marker files in the parent folder, shared with
// the maker's other games, remember the last news number and chat message count the player has
// seen; a check compares them with what the server reports, and the signs show what is new.
#include <QString>
#include <optional>

struct MainScreenControls;

struct NewsChatState
{
    int LatestNewsNumber = 0;
    int ChatServerCount = 0;
    int ChatSeenCount = 0;
    bool ChatLastAtBottom = false;
    bool ChatOpenOnNew = false;
    bool NewsPending = false;
    bool ChatPending = false;
    // Calendar timer ticks counted for the news and chat polls.
    int PollTicks = 0;
};

inline constexpr const char* NewsMarkerFile = "QorNewsQor.ini";
inline constexpr const char* ChatMarkerFile = "QorChatQor.ini";

// The number in the five characters after the first "QorNews" of a news list; nothing when the
// key is missing or they are not a number.
std::optional<int> NewsNumberOf(const QString& list);

// The news check. list: the fetched news list, nothing when the fetch failed. True when its
// number is above the one seen. A failed fetch or a list without a number keeps the seen number
// as the latest, so that marking the news as seen never stores 0 over it.
bool CheckNews(NewsChatState& n, const QString& folder, const std::optional<QString>& list);
// The chat check. serverCount: the message count of the chat table, nothing when the read
// failed (the seen count then stands as the server's). Creates the marker file with "1", "0",
// "0" when it is missing and reads the chat window's two options from it.
bool CheckChat(NewsChatState& n, const QString& folder, std::optional<int> serverCount);
// The marker files rewritten whole; false when they could not be written (tried twice).
bool SaveNewsSeen(const NewsChatState& n, const QString& folder);
bool SaveChatSeen(const NewsChatState& n, const QString& folder);

// Which checks a calendar timer tick (counted from 1) runs: the news every third tick while no
// news is waiting and the menu is shown, the chat every 90th tick while no chat is waiting.
struct NewsChatPolls
{
    bool news = false;
    bool chat = false;
};
NewsChatPolls NewsChatPollsDue(int tick, const NewsChatState& n, bool menuShown);

// The two signs: small flashing lamps below a scale of 1.6, shown only when their news is
// waiting; from 1.6 a shelf with both pictures and both lamps, each flashing when its news waits.
void ShowNewsChatSigns(MainScreenControls& c, bool news, bool chat);
