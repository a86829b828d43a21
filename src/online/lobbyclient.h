#pragma once
// The tournament lobby's requests: the ten four-seat tables, taking and giving back a seat, one
// seat's player, the server status, the own tournament standing, the rankings and a place in
// them. Blocking, over the shared web client; results are values, no message is shown here.
// No player's address is kept: the server decides who may sit where by the connection itself.
#include "online/recordsclient.h"
#include "online/webclient.h"

#include <QString>
#include <array>
#include <cstdint>

namespace online {

// The player in one seat; "X" texts mark a free seat.
struct TQorClient
{
    QString Nick = QStringLiteral("X");
    std::int32_t Score = 0;
    std::int32_t Kon = 0;
    std::int32_t Rating = 0;
    QString Country = QStringLiteral("X");
    QString City = QStringLiteral("X");
    QString Sex = QStringLiteral("M");

    bool free() const { return Nick == u"X"; }
};

struct TQorTable_4
{
    QString IP = QStringLiteral("0.0.0.0"); // the table server's address
    std::int32_t Port = 0;
    QString Free = QStringLiteral("X");
    std::int32_t R1 = 0;
    QString R2 = QStringLiteral("X");
    std::array<TQorClient, 4> seats;
};

constexpr int LobbyTableCount = 10;

struct TablesResult
{
    bool ok = false;
    std::array<TQorTable_4, LobbyTableCount> tables; // tables[0] is table 1
};

// "can" of a seat request: clear a seat, take it, give the own seat back.
enum class SeatCan : int { Clear = 0, Take = 1, GiveBack = 2 };
// 0 done ("ok"), 1 no confirmation, 2 the seat is taken ("is").
enum class SeatReply : int { Done = 0, NoConfirmation = 1, Taken = 2 };

struct SeatResult
{
    SeatReply reply = SeatReply::NoConfirmation;
    bool found = false; // "ok" or "is" came
};

struct SeatClientResult
{
    bool ok = false;
    TQorClient client{QString(), 0, 0, 0, QString(), QString(), QStringLiteral("M")};
};

struct ServerInfoResult
{
    bool ok = false;
    QChar status = QLatin1Char('X'); // "Y": the table servers are on
    QString welcome;                 // as sent, "_" for blanks
};

struct TourRatingResult
{
    bool ok = false;
    std::int32_t score = -1;
    std::int32_t games = 0;
    std::int32_t rating = 0;
};

// The ranking kinds: score, rating, games.
enum class RankingKind : char { Score = 's', Rating = 'r', Games = 'k' };

TablesResult ReadTables(WebClient& client, const QString& address, int gid);
// kind 4 is the four-seat form of the request. Taking a seat needs the account's password
// ("ownpw"); giving one back or clearing it goes by the address the seat was taken from.
SeatResult ClientOn(WebClient& client, const QString& address, int gid, int kind, SeatCan can, int seat,
                    const TQorClient& player, int table, const QString& password = QString());
SeatClientResult ReadSeatClient(WebClient& client, const QString& address, int gid, int seat, int table);
ServerInfoResult ReadServerInfo(WebClient& client, const QString& address, int gid);
TourRatingResult ReadTourRating(WebClient& client, const QString& address, int gid, const QString& nick);
RecordsResult ReadTourTopTen(WebClient& client, const QString& address, int gid, RankingKind kind);
PlaceResult ReadPlace(WebClient& client, const QString& address, int gid, int value, RankingKind kind);

// Giving the own seat back clears that seat only; the seats after it are their players' own.
SeatReply LeaveOwnSeat(WebClient& client, const QString& address, int gid, int seat, int table);

} // namespace online
