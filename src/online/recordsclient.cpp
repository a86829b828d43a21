#include "online/recordsclient.h"

#include "online/accountclient.h"
#include "online/replyrules.h"

namespace online {
namespace {

PlaceResult placeReply(const std::optional<QString>& reply)
{
    const auto n = reply ? replyNumber(*reply) : std::nullopt;
    return n ? PlaceResult{*n, true} : PlaceResult{};
}

// The rows of a reply over the defaults; a token that is no number stops the filling.
RecordsResult recordsOf(const std::optional<QString>& reply, int gid)
{
    RecordsResult result;
    for (TQorRecord& row : result.rows)
        row.GID = gid;
    if (!reply) return result;
    result.ok = true;
    const QStringList found = rows(*reply, int(result.rows.size()));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QStringList t = tokens(found[i]);
        TQorRecord& row = result.rows[std::size_t(i)];
        for (auto [n, field] : {std::pair{1, &TQorRecord::Place}, std::pair{3, &TQorRecord::Score}}) {
            const auto text = tokenAt(t, n);
            if (!text) continue;
            const auto value = integerToken(*text);
            if (!value) return result;
            row.*field = *value;
        }
        const std::pair<int, QString TQorRecord::*> texts[] = {
            {4, &TQorRecord::Nick}, {5, &TQorRecord::Country}, {6, &TQorRecord::City}, {7, &TQorRecord::R07},
            {8, &TQorRecord::R08},  {9, &TQorRecord::R09},     {10, &TQorRecord::R10}};
        for (const auto& [n, field] : texts)
            if (const auto v = tokenAt(t, n)) row.*field = *v;
    }
    return result;
}

} // namespace

PlaceResult ReadGameCount(WebClient& client, const QString& address, int gid)
{
    return placeReply(clubRequest(client, address, WebForm::List, {{"rgid", QString::number(gid)}}));
}

RecordsResult ReadRecords(WebClient& client, const QString& address, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    return recordsOf(clubRequest(client, address, WebForm::List, {{"gid", QString::number(gid)}}), gid);
}

RecordsResult ReadOwnRecords(WebClient& client, const QString& address, const QString& nick,
                             const QString& city, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    return recordsOf(clubRequest(client, address, WebForm::Raw,
                                 {{"gid", QString::number(gid)}, {"nick", nick}, {"city", city}}),
                     gid);
}

PlaceResult SubmitRecord(WebClient& client, const QString& address, const QString& nick, const QString& city,
                         const QString& country, const QString& r7, int score, int gid, const QString& r9,
                         const QString& r10)
{
    return placeReply(clubRequest(client, address, WebForm::Raw,
                                  {{"gid", QString::number(gid)},
                                   {"nick", nick},
                                   {"city", city},
                                   {"country", country},
                                   {"score", QString::number(score)},
                                   {"R7", r7},
                                   {"R8", QString::fromLatin1(RecordVersion)},
                                   {"R9", r9},
                                   {"R10", r10 + QLatin1Char('*')}}));
}

} // namespace online
