#include "tableleases.h"

#include "storage.h"

#include <QDateTime>

namespace server {

qint64 leaseClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

bool sweepExpiredTables(Storage& storage, qint64 now)
{
    return storage.transaction([&] {
        return storage
                   .change("DELETE FROM lobby_seats WHERE EXISTS (SELECT 1 FROM table_hosts h WHERE "
                           "h.gid = lobby_seats.gid AND h.num = lobby_seats.num AND h.lease_until < ?)",
                           {now})
                   .has_value() &&
               storage.change("DELETE FROM table_hosts WHERE lease_until < ?", {now}).has_value();
    });
}

bool claimTable(Storage& storage, const TableHost& host, qint64 gid, int num, qint64 until)
{
    // One statement, so that of two processes claiming at once the database lets one through.
    const auto claimed = storage.change(
        "INSERT INTO table_hosts (gid, num, process, host, port, lease_until) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (gid, num) DO UPDATE SET process = excluded.process, host = excluded.host, "
        "port = excluded.port, lease_until = excluded.lease_until "
        "WHERE table_hosts.process = excluded.process OR table_hosts.lease_until < ?",
        {gid, num, host.process, host.host, host.basePort + num, until, leaseClock()});
    return claimed && *claimed == 1;
}

bool renewTables(Storage& storage, const QString& process, qint64 until)
{
    return storage.change("UPDATE table_hosts SET lease_until = ? WHERE process = ?", {until, process})
        .has_value();
}

bool releaseTable(Storage& storage, const QString& process, qint64 gid, int num)
{
    return storage
        .change("DELETE FROM table_hosts WHERE gid = ? AND num = ? AND process = ?", {gid, num, process})
        .has_value();
}

bool releaseProcess(Storage& storage, const QString& process)
{
    return storage.transaction([&] {
        return storage
                   .change("DELETE FROM lobby_seats WHERE EXISTS (SELECT 1 FROM table_hosts h WHERE "
                           "h.gid = lobby_seats.gid AND h.num = lobby_seats.num AND h.process = ?)",
                           {process})
                   .has_value() &&
               storage.change("DELETE FROM table_hosts WHERE process = ?", {process}).has_value();
    });
}

} // namespace server
