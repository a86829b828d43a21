#pragma once
// Summed counters of one scope and game id, numbered from 1; shared by the statistics and the
// deal-statistics services. Adding is one statement per counter, so concurrent sends all count.
#include <QList>
#include <QString>

namespace server {

class Storage;

bool addCounters(Storage& storage, const char* scope, qint64 gid, const QList<qint64>& increments);
// count values, 0 where nothing was added yet; empty when the read failed.
QList<qint64> readCounters(Storage& storage, const char* scope, qint64 gid, int count);

} // namespace server
