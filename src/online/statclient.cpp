/*
 * Reads a game's totals and sends a like. StatRead fetches the reply and StatReadReply fills the
 * record token by token, stopping at the first bad integer. A failed request gives ok false, a
 * reply without a row gives ok true with zeros, and both results carry the game id.
 */
#include "online/statclient.h"

#include "online/replyrules.h"

namespace online {
namespace {

// Token n as an integer into the field; false when the token is there but is no integer.
bool takeInteger(const QStringList& t, int n, std::int32_t& field)
{
    const auto text = tokenAt(t, n);
    // An index past the end of the list leaves the field at its value and is no failure; a token
    // that is present but empty is one.
    if (!text) return true;
    const auto value = integerToken(*text);
    if (value) field = *value;
    return value.has_value();
}

void takeText(const QStringList& t, int n, QString& field)
{
    if (const auto text = tokenAt(t, n)) field = *text;
}

} // namespace

StatReadResult StatReadReply(const QString& reply, int gid)
{
    StatReadResult r;
    TQorStat& s = r.stat;
    s.GID = gid;
    const QStringList found = rows(reply, 1);
    if (found.isEmpty()) {
        r.ok = true;
        return r;
    }
    const QStringList t = tokens(found.first());
    if (!takeInteger(t, 1, s.Stat1) || !takeInteger(t, 2, s.Stat2) || !takeInteger(t, 3, s.Stat3)) return r;
    takeText(t, 4, s.Stat4);
    // Tokens 5 to 16 hold the counters: k = 0 takes token 5 and k = 11 takes token 16, which is
    // why StatY follows at 17.
    for (int k = 0; k < int(s.StatX.size()); ++k)
        if (!takeInteger(t, 5 + k, s.StatX[std::size_t(k)])) return r;
    if (!takeInteger(t, 17, s.StatY)) return r;
    takeText(t, 18, s.StatZ);
    r.ok = true;
    return r;
}

StatReadResult StatRead(WebClient& client, const QString& address, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    const auto reply = clubRequest(client, address, WebForm::List, {{"gid", QString::number(gid)}});
    if (!reply) {
        StatReadResult failed;
        failed.stat.GID = gid;
        return failed;
    }
    return StatReadReply(*reply, gid);
}

bool StatSendLike(WebClient& client, const QString& address, int gid, int like, const QString& nick,
                  const QString& password)
{
    WebFields fields{{"gid", QString::number(gid)}, {"stat3", QString::number(like)}, {"stat4", nick}};
    if (!password.isEmpty()) fields.append({"ownpw", password});
    const auto reply = clubRequest(client, address, WebForm::Raw, fields);
    return reply && acknowledged(*reply);
}

} // namespace online
