#include "online/statclient.h"

#include "online/replyrules.h"

namespace online {
namespace {

bool acknowledgedSend(WebClient& client, const QString& address, const WebFields& fields)
{
    const auto reply = clubRequest(client, address, WebForm::Raw, fields);
    return reply && acknowledged(*reply);
}

QString gidText(int gid)
{
    return QString::number(gid);
}

} // namespace

StatResult statOfReply(const QString& reply, int gid)
{
    StatResult result;
    TQorStat& s = result.stat;
    s.GID = gid;
    const QStringList found = rows(reply, 1);
    if (found.isEmpty()) {
        result.ok = true;
        return result;
    }
    const QStringList t = tokens(found.first());
    // Tokens 1-3, 5-16 and 17 are numbers; 4 and 18 texts. A missing token leaves its field.
    const auto number = [&](int n, std::int32_t& field) {
        const auto text = tokenAt(t, n);
        if (!text) return true;
        const auto value = integerToken(*text);
        if (value) field = *value;
        return value.has_value();
    };
    if (!number(1, s.Stat1) || !number(2, s.Stat2) || !number(3, s.Stat3)) return result;
    if (const auto text = tokenAt(t, 4)) s.Stat4 = *text;
    for (int i = 0; i < 12; ++i)
        if (!number(5 + i, s.StatX[std::size_t(i)])) return result;
    if (!number(17, s.StatY)) return result;
    if (const auto text = tokenAt(t, 18)) s.StatZ = *text;
    result.ok = true;
    return result;
}

StatResult StatRead(WebClient& client, const QString& address, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    const auto reply = clubRequest(client, address, WebForm::List, {{"gid", gidText(gid)}});
    if (!reply) {
        StatResult failed;
        failed.stat.GID = gid;
        return failed;
    }
    return statOfReply(*reply, gid);
}

bool StatSendStarts(WebClient& client, const QString& address, int gid, bool first)
{
    return acknowledgedSend(client, address,
                            {{"gid", gidText(gid)},
                             {"stat1", QStringLiteral("1")},
                             {"stat2", first ? QStringLiteral("1") : QStringLiteral("0")}});
}

bool StatSendLike(WebClient& client, const QString& address, int gid, const QString& nick)
{
    return acknowledgedSend(client, address,
                            {{"gid", gidText(gid)}, {"stat3", QStringLiteral("1")}, {"stat4", nick}});
}

bool StatSendCounters(WebClient& client, const QString& address, int gid, const LongInt12& counters)
{
    WebFields fields{{"gid", gidText(gid)}};
    for (std::size_t i = 0; i < counters.size(); ++i)
        fields.append({"R" + QByteArray::number(int(i) + 1), QString::number(counters[i])});
    return acknowledgedSend(client, address, fields);
}

} // namespace online
