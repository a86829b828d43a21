/*
 * Turns each lobby action into one form request over the caller's web client and the reply text
 * into a result value. Replies are cut into tokens, and the take helpers copy them into results
 * that start out with defaults, so a short or damaged reply leaves defaults in place instead of
 * failing. In the token-based reads ok therefore says only that a reply came, not that its fields
 * were filled. Taking, clearing and giving back a seat share one request, ClientOn.
 */
#include "online/lobbyclient.h"

#include "online/recordrows.h"
#include "online/replyrules.h"

namespace online {
namespace {

// The fields of a table row after the skipped token 1, and of a seat record.
constexpr int TableFieldsFrom = 2;
// The stride from one seat to the next within a row. It counts the address, which readSeat skips,
// so it must stay 8 although only seven fields are read.
constexpr int SeatFields = 8;

QString gidText(int gid)
{
    return QString::number(gid);
}

// Leaves the field as it was when the token is missing or is no number, so the caller's default
// survives.
void takeInteger(const QStringList& t, int n, std::int32_t& field)
{
    if (const auto text = tokenAt(t, n))
        if (const auto value = integerToken(*text)) field = *value;
}

void takeText(const QStringList& t, int n, QString& field)
{
    if (const auto text = tokenAt(t, n)) field = *text;
}

// Seven fields of a seat from token `from` on; the eighth, the player's address, is not kept.
void readSeat(const QStringList& t, int from, TQorClient& c)
{
    takeText(t, from, c.Nick);
    takeInteger(t, from + 1, c.Score);
    takeInteger(t, from + 2, c.Kon);
    takeInteger(t, from + 3, c.Rating);
    takeText(t, from + 4, c.Country);
    takeText(t, from + 5, c.City);
    takeText(t, from + 6, c.Sex);
}

// The five table fields sit at tokens 2 to 6, so the seats start at tokens 7, 15, 23 and 31.
TQorTable_4 tableOf(const QString& row)
{
    const QStringList t = tokens(row);
    TQorTable_4 table;
    takeText(t, TableFieldsFrom, table.IP);
    takeInteger(t, TableFieldsFrom + 1, table.Port);
    takeText(t, TableFieldsFrom + 2, table.Free);
    takeInteger(t, TableFieldsFrom + 3, table.R1);
    takeText(t, TableFieldsFrom + 4, table.R2);
    for (int s = 0; s < 4; ++s)
        readSeat(t, TableFieldsFrom + 5 + SeatFields * s, table.seats[std::size_t(s)]);
    return table;
}

const char* rankingField(RankingKind kind)
{
    switch (kind) {
    case RankingKind::Score:
        return "score1";
    case RankingKind::Rating:
        return "rating1";
    case RankingKind::Games:
        return "kon1";
    }
    // Reached only by a value outside the enumeration, which is then ranked by score.
    return "score1";
}

} // namespace

TablesResult ReadTables(WebClient& client, const QString& address, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    const auto reply =
        clubRequest(client, address, WebForm::List, {{"readtable410", gidText(gid)}, {"gid", gidText(gid)}});
    TablesResult result;
    if (!reply) return result;
    result.ok = true;
    // The first row is table 10.
    const QStringList found = rows(*reply, LobbyTableCount);
    // Rows come in descending table order while the array ascends: row 0 goes to tables[9], row 3
    // to tables[6], which is table 7. Tables without a row keep their defaults. The index stays in
    // range only while there are no more than LobbyTableCount rows.
    for (qsizetype i = 0; i < found.size(); ++i)
        result.tables[std::size_t(LobbyTableCount - 1 - i)] = tableOf(found[i]);
    return result;
}

SeatResult ClientOn(WebClient& client, const QString& address, int gid, int kind, SeatCan can, int seat,
                    const TQorClient& player, int table, const QString& password)
{
    // The seat number is part of the field names: kind 4 and seat 2 give "client4on2", "nick2",
    // "score2" and so on.
    const QByteArray s = QByteArray::number(seat);
    // The address field stays in the form the service reads, but carries none: the service
    // takes the connection's own.
    WebFields fields{{"client" + QByteArray::number(kind) + "on" + s, QStringLiteral("0")},
                     {"gid", gidText(gid)},
                     {"num", QString::number(table)},
                     {"can", QString::number(int(can))},
                     {"nick" + s, player.Nick},
                     {"score" + s, QString::number(player.Score)},
                     {"kon" + s, QString::number(player.Kon)},
                     {"rating" + s, QString::number(player.Rating)},
                     {"country" + s, player.Country},
                     {"city" + s, player.City},
                     {"sex" + s, player.Sex},
                     {"ip" + s, QStringLiteral("X")}};
    // Left out altogether, not sent empty, when the caller gives no password, as LeaveOwnSeat
    // does.
    if (!password.isEmpty()) fields.append({"ownpw", password});
    const auto reply = clubRequest(client, address, WebForm::Raw, fields);
    if (!reply) return {};
    // "is" and "ok" are both answers of the service, so found is true for both. Any other word
    // gives the same result as no reply: NoConfirmation with found false.
    switch (statusWord(*reply)) {
    case Status::Is:
        return {SeatReply::Taken, true};
    case Status::Ok:
        return {SeatReply::Done, true};
    default:
        return {};
    }
}

SeatClientResult ReadSeatClient(WebClient& client, const QString& address, int gid, int seat, int table)
{
    const auto reply = clubRequest(client, address, WebForm::List,
                                   {{"readclient" + QByteArray::number(seat), QStringLiteral("0")},
                                    {"gid", gidText(gid)},
                                    {"num", QString::number(table)}});
    SeatClientResult result;
    if (!reply) return result;
    result.ok = true;
    // A single seat's record has no leading token to skip, so its nick is token 1. Without a
    // payload the client keeps the empty nick of SeatClientResult; free() is then false, since it
    // looks for "X".
    if (const auto p = payload(*reply)) readSeat(tokens(*p), 1, result.client);
    return result;
}

ServerInfoResult ReadServerInfo(WebClient& client, const QString& address, int gid)
{
    const auto reply = clubRequest(client, address, WebForm::List,
                                   {{"serverinforead", QStringLiteral("0")}, {"gid", gidText(gid)}});
    ServerInfoResult result;
    if (!reply) return result;
    result.ok = true;
    if (const auto p = payload(*reply)) {
        const QStringList t = tokens(*p);
        // The emptiness test must come before at(0), which needs at least one character. An empty
        // status token leaves 'X'.
        if (const auto status = tokenAt(t, 1); status && !status->isEmpty()) result.status = status->at(0);
        takeText(t, 2, result.welcome);
    }
    return result;
}

TourRatingResult ReadTourRating(WebClient& client, const QString& address, int gid, const QString& nick)
{
    const auto reply =
        clubRequest(client, address, WebForm::Raw,
                    {{"readrating" + QByteArray::number(gid), QStringLiteral("0")}, {"nick", nick}});
    // A reply without a payload gives ok true with the score still at -1, which tells it from a
    // standing that was read.
    TourRatingResult result;
    if (!reply) return result;
    result.ok = true;
    if (const auto p = payload(*reply)) {
        const QStringList t = tokens(*p);
        takeInteger(t, 1, result.score);
        takeInteger(t, 2, result.games);
        takeInteger(t, 3, result.rating);
    }
    return result;
}

RecordsResult ReadTourTopTen(WebClient& client, const QString& address, int gid, RankingKind kind)
{
    // The ranking's letter and the game number are joined into the field name: Rating and gid 5
    // give "top10r5".
    const auto reply =
        clubRequest(client, address, WebForm::List,
                    {{"top10" + QByteArray(1, char(kind)) + QByteArray::number(gid), QStringLiteral("0")},
                     {"nick", QStringLiteral("z")}});
    return recordsOf(reply, gid, TourRankingColumns);
}

PlaceResult ReadPlace(WebClient& client, const QString& address, int gid, int value, RankingKind kind)
{
    const auto reply =
        clubRequest(client, address, WebForm::Raw,
                    {{"place" + QByteArray(1, char(kind)) + QByteArray::number(gid), QStringLiteral("0")},
                     {rankingField(kind), QString::number(value)}});
    // Unlike the token-based reads, this one succeeds only when the reply holds a number; a reply
    // without one counts as a failure with place -1.
    const auto n = reply ? replyNumber(*reply) : std::nullopt;
    return n ? PlaceResult{*n, true} : PlaceResult{-1, false};
}

SeatReply LeaveOwnSeat(WebClient& client, const QString& address, int gid, int seat, int table)
{
    // A default TQorClient already has "X" for nick, country and city and zeros for the numbers;
    // only Sex defaults to "M" and has to be set for a fully cleared seat.
    TQorClient cleared;
    cleared.Sex = QStringLiteral("X");
    return ClientOn(client, address, gid, 4, SeatCan::GiveBack, seat, cleared, table).reply;
}

} // namespace online
