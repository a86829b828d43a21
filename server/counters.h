#pragma once
// Summed counters of one scope and game id, numbered from 1; shared by the statistics and the
// deal-statistics services. Adding is one statement per counter, so concurrent sends all count.
#include "form.h"
#include "reply.h"

#include <QList>
#include <QString>
#include <optional>

namespace server {

class Storage;

// firstIndex: the number under which increments[0] is kept.
bool addCounters(Storage& storage, const char* scope, qint64 gid, const QList<qint64>& increments,
                 int firstIndex = 1);
// count values, 0 where nothing was added yet; empty when the read failed.
QList<qint64> readCounters(Storage& storage, const char* scope, qint64 gid, int count);

// The "gid" field of a statistics form: a non-negative 32-bit game id.
std::optional<qint64> gameIdOf(const Form& form);

// The numbered fields of a counters send: stem1..stemN, each within [min, max].
struct CounterForm
{
    const char* stem;
    int count;
    qint64 min, max;
    bool missingCountsZero; // a field left out adds 0; else it refuses the send
    int firstIndex = 1;     // the number under which stem1 is kept
};

// The shape every counters send is answered in: a bad game id or field refuses the whole send,
// otherwise "$ok#" once all of them are added.
Reply addFormCounters(Storage& storage, const char* scope, const Form& form, const CounterForm& shape);

} // namespace server
