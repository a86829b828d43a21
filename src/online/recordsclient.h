#pragma once
// The records service: the world score tables and the games chat.
#include "online/webclient.h"

#include <QString>
#include <array>
#include <cstdint>

namespace online {

// The "gid" of a table.
enum TableGid : int { ScoreTable = 43, AndroidScoreTable = 143, RatedTable = 343, ChatTable = 100 };

struct TQorRecord
{
    std::int32_t RID = 0;
    std::int32_t GID = 0;
    std::int32_t Score = 0;
    QString Nick = QStringLiteral("#"), Country = QStringLiteral("#"), City = QStringLiteral("#");
    QString R07 = QStringLiteral("#"), R08 = QStringLiteral("#"), R09 = QStringLiteral("#");
    QString R10 = QStringLiteral("#*");
    std::int32_t Place = 0;
};

struct RecordsResult
{
    bool ok = false;                 // a reply came
    std::array<TQorRecord, 10> rows; // defaults where nothing was read
};

struct PlaceResult
{
    int value = 0;
    bool ok = false;
};

// The version text a submitted row carries.
inline constexpr const char* RecordVersion = "5.7f";

PlaceResult ReadGameCount(WebClient& client, const QString& address, int gid);
RecordsResult ReadRecords(WebClient& client, const QString& address, int gid);
RecordsResult ReadOwnRecords(WebClient& client, const QString& address, const QString& nick,
                             const QString& city, int gid);
// password: the account's own when the nick is an account ("ownpw"; none for a guest).
PlaceResult SubmitRecord(WebClient& client, const QString& address, const QString& nick, const QString& city,
                         const QString& country, const QString& r7, int score, int gid, const QString& r9,
                         const QString& r10, const QString& password = QString());

} // namespace online
