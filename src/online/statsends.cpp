/*
 * Builds the fields of the launch and match reports and posts them; a report counts as sent only
 * when a reply came and acknowledges it.
 */
#include "online/statsends.h"

#include "online/replyrules.h"

namespace online {
namespace {

bool acknowledgedSend(WebClient& client, const QString& address, const WebFields& fields)
{
    const auto reply = clubRequest(client, address, WebForm::Raw, fields);
    return reply && acknowledged(*reply);
}

} // namespace

bool StatSendStarts(WebClient& client, const QString& address, int gid, bool first)
{
    return acknowledgedSend(client, address,
                            {{"gid", QString::number(gid)},
                             {"stat1", QStringLiteral("1")},
                             {"stat2", first ? QStringLiteral("1") : QStringLiteral("0")}});
}

bool StatSendCounters(WebClient& client, const QString& address, int gid, const LongInt12& counters)
{
    WebFields fields{{"gid", QString::number(gid)}};
    // The field names count from 1, so counters[0] goes as R1 and counters[11] as R12; counters at
    // zero are sent as well.
    for (std::size_t i = 0; i < counters.size(); ++i)
        fields.append({"R" + QByteArray::number(int(i) + 1), QString::number(counters[i])});
    return acknowledgedSend(client, address, fields);
}

} // namespace online
