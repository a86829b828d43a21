/*
 * Builds the form fields of each records request, sends them through clubRequest and reads the
 * reply either as one number or as a table of rows. Both table reads set the client's short read
 * time-out first; the count and the submission do not touch it.
 */
#include "online/recordsclient.h"

#include "online/accountclient.h"
#include "online/recordrows.h"
#include "online/replyrules.h"

namespace online {
namespace {

// No reply and a reply without a number both come back as value 0 with ok false, so only ok tells
// them from a real 0.
PlaceResult placeReply(const std::optional<QString>& reply)
{
    const auto n = reply ? replyNumber(*reply) : std::nullopt;
    return n ? PlaceResult{*n, true} : PlaceResult{};
}

} // namespace

PlaceResult ReadGameCount(WebClient& client, const QString& address, int gid)
{
    return placeReply(clubRequest(client, address, WebForm::List, {{"rgid", QString::number(gid)}}));
}

RecordsResult ReadRecords(WebClient& client, const QString& address, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    return recordsOf(clubRequest(client, address, WebForm::List, {{"gid", QString::number(gid)}}), gid,
                     RecordsServiceColumns);
}

RecordsResult ReadOwnRecords(WebClient& client, const QString& address, const QString& nick,
                             const QString& city, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    return recordsOf(clubRequest(client, address, WebForm::Raw,
                                 {{"gid", QString::number(gid)}, {"nick", nick}, {"city", city}}),
                     gid, RecordsServiceColumns);
}

PlaceResult SubmitRecord(WebClient& client, const QString& address, const QString& nick, const QString& city,
                         const QString& country, const QString& r7, int score, int gid, const QString& r9,
                         const QString& r10, const QString& password)
{
    // R10 gets a '*' appended, the mark at which rows() ends a row; the default R10 of TQorRecord
    // ends the same way.
    WebFields fields{{"gid", QString::number(gid)},
                     {"nick", nick},
                     {"city", city},
                     {"country", country},
                     {"score", QString::number(score)},
                     {"R7", r7},
                     {"R8", QString::fromLatin1(RecordVersion)},
                     {"R9", r9},
                     {"R10", r10 + QLatin1Char('*')}};
    // Without a password the ownpw field is left out altogether rather than sent empty.
    if (!password.isEmpty()) fields.append({"ownpw", password});
    return placeReply(clubRequest(client, address, WebForm::Raw, fields));
}

} // namespace online
