#pragma once
// Every message of the local-network game as a value: built here and parsed here, nowhere else.
// Names are the players' four-character names, chat is the typed line; both travel as code page
// 1251 bytes and are QStrings inside.
#include <array>
#include <variant>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "netplay/dealmessage.h"
#include "netplay/moverecord.h"
#include "netplay/parsed.h"

namespace netplay {

constexpr int LanNameLength = 4;
constexpr int LanHelloLength = 19;
constexpr int LanWelcomeLength = 26;
constexpr int LanRosterLength = 25;
constexpr int LanAbortLength = 5;
// What the table's chat box lets a player type.
constexpr int LanChatMaxLength = 15;

// The names of PlayerNumber 1..4 (index 0 = the host).
using LanNames = std::array<QString, 4>;

// Guest to host when its connection opens: "qor", the game id in two digits, "25", "connect1",
// the guest's name.
struct LanHello
{
    int gameId = 0;
    QString name;
    friend bool operator==(const LanHello&, const LanHello&) = default;
};
// Host to the guest that just joined: "connect2+", its PlayerNumber 2..4, the four names.
struct LanWelcome
{
    int playerNumber = 2;
    LanNames names;
    friend bool operator==(const LanWelcome&, const LanWelcome&) = default;
};
// Host to the guests that joined earlier: "connect3+" or "connect4+" (the players now at the
// table, 3 or 4), the four names.
struct LanRoster
{
    int playerCount = 3;
    LanNames names;
    friend bool operator==(const LanRoster&, const LanRoster&) = default;
};
// "s", the sender's PlayerNumber digit, the line. The protocol has no end mark for it: a chat
// line is whatever its read holds.
struct LanChat
{
    int sender = 1;
    QString text;
    friend bool operator==(const LanChat&, const LanChat&) = default;
};
// "abort": host to guests, a player left the running match.
struct LanAbort
{
    friend bool operator==(const LanAbort&, const LanAbort&) = default;
};

using LanMessage = std::variant<LanHello, LanWelcome, LanRoster, Deal, LanChat, Move, LanAbort>;

// The text without control characters: a peer's name or chat line could otherwise move the
// panel's lines, hide a name or end a message early.
QString withoutControls(const QString& text);

// Names lose their control characters and are fitted to four bytes (cut or padded with blanks); a chat line
// is cut to LanChatMaxLength characters after its control characters are gone.
QByteArray buildLan(const LanMessage& message);
// Exactly one whole message (see LanSplitter for a stream). The sender and game id fields are
// given as read: the caller checks them against the connection and its own game.
Parsed<LanMessage> parseLan(QByteArrayView bytes);

} // namespace netplay
