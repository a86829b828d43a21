#include "dealstatservice.h"

#include "counters.h"

namespace server {
namespace {

constexpr const char* Scope = "deal";
constexpr int Counters = 40;
// One deal scores a few thousand points at most.
constexpr qint64 MaxIncrement = 100000;

} // namespace

DealStatService::DealStatService(Storage& storage) : m_storage(storage) {}

QList<FormRoute> DealStatService::routes()
{
    return {
        {"StatSend", hasAll({"gid", "R1"}), [this](const Request& r) { return statSend(r.form); }},
        {"StatGetGlobal", [](const Form& f) { return f.has("gid") && f.fields.size() == 1; },
         [this](const Request& r) { return statGetGlobal(r.form); }},
    };
}

// Counters the sender leaves out count 0; a negative or oversized one refuses the whole deal.
Reply DealStatService::statSend(const Form& form)
{
    return addFormCounters(m_storage, Scope, form, {"R", Counters, 0, MaxIncrement, true});
}

Reply DealStatService::statGetGlobal(const Form& form)
{
    const auto gid = gameIdOf(form);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    const QList<qint64> values = readCounters(m_storage, Scope, *gid, Counters);
    if (values.isEmpty()) return reply::word("no", 500);
    QStringList row;
    for (qint64 v : values)
        row.append(QString::number(v));
    return reply::rows({row});
}

} // namespace server
