#include "dealstatservice.h"

#include "counters.h"

#include <limits>

namespace server {
namespace {

constexpr const char* Scope = "deal";
constexpr int Counters = 40;
constexpr qint64 MaxGid = std::numeric_limits<qint32>::max();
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
    const auto gid = form.integer("gid", 0, MaxGid);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    QList<qint64> increments;
    for (int i = 1; i <= Counters; ++i) {
        const QByteArray name = QByteArray("R") + QByteArray::number(i);
        const auto v = form.has(name) ? form.integer(name, 0, MaxIncrement) : std::optional<qint64>(0);
        if (!v) return reply::refused(QStringLiteral("R%1 out of range").arg(i));
        increments.append(*v);
    }
    return addCounters(m_storage, Scope, *gid, increments) ? reply::acknowledged() : reply::notAcknowledged();
}

Reply DealStatService::statGetGlobal(const Form& form)
{
    const auto gid = form.integer("gid", 0, MaxGid);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    const QList<qint64> values = readCounters(m_storage, Scope, *gid, Counters);
    if (values.isEmpty()) return reply::word("no", 500);
    QStringList row;
    for (qint64 v : values)
        row.append(QString::number(v));
    return reply::rows({row});
}

} // namespace server
