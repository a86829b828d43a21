#pragma once
// Which table process hosts a lobby table, kept in the database as a lease that the live process
// renews. The lobby and the seat taking treat the seats of a table whose lease ran out as free,
// and sweep them away, so that a table process that died holds no seat for longer than a lease.
#include <QString>

namespace server {

class Storage;

// The clock of the leases: milliseconds since 1970 (the club's machines keep their clocks set).
qint64 leaseClock();

// A table process as the lobby names it to the members.
struct TableHost
{
    QString process; // drawn afresh at every start
    QString host;    // empty: the host each member's request came to
    int basePort = 0;
};

// Deletes the seats of every table whose lease ran out before now, and those leases.
bool sweepExpiredTables(Storage& storage, qint64 now);

// Takes table num of game gid for the host until the time given, or renews its own lease on it.
// False when another process holds a lease on it that still runs (or the database failed).
bool claimTable(Storage& storage, const TableHost& host, qint64 gid, int num, qint64 until);

// Moves every lease of the process on to the time given.
bool renewTables(Storage& storage, const QString& process, qint64 until);

// The table is the process's no more: its match is over or nobody sits there.
bool releaseTable(Storage& storage, const QString& process, qint64 gid, int num);

// The process stops: the seats of its tables are free at once, and its leases gone.
bool releaseProcess(Storage& storage, const QString& process);

} // namespace server
