/*
 * Sends one deal's counters as form fields and turns the service's list of sums back into the same
 * R1-first order. A missing reply and an unreadable one both come back with ok false.
 */
#include "online/dealstatclient.h"

#include "online/replyrules.h"

namespace online {

bool StatSend(WebClient& client, const QString& address, int gid, const DealStatCounters& counters)
{
    WebFields fields{{"gid", QString::number(gid)}};
    for (std::size_t k = 0; k < counters.size(); ++k)
        fields.append({"R" + QByteArray::number(qsizetype(k + 1)), QString::number(counters[k])});
    const auto reply = clubRequest(client, address, WebForm::Raw, fields);
    return reply && acknowledged(*reply);
}

DealStatResult DealStatReply(const QString& reply)
{
    DealStatResult r;
    const auto text = payload(reply, QLatin1Char('*'));
    if (!text) return r;
    const QStringList values = text->split(QLatin1Char(' '));
    // Values past the fortieth are not looked at, and a shorter list still succeeds. With "5 x 7"
    // the second token ends the reading: element 0 keeps 5, the rest stay 0 and ok stays false.
    for (qsizetype k = 0; k < values.size() && k < qsizetype(r.counters.size()); ++k) {
        const auto value = integerToken(values[k]);
        if (!value) return r;
        r.counters[std::size_t(k)] = *value;
    }
    r.ok = true;
    return r;
}

DealStatResult StatGetGlobal(WebClient& client, const QString& address, int gid)
{
    client.setReadTimeout(WebClient::ShortReadMs);
    const auto reply = clubRequest(client, address, WebForm::Raw, {{"gid", QString::number(gid)}});
    return reply ? DealStatReply(*reply) : DealStatResult{};
}

} // namespace online
