#pragma once
// The statistics file "Bridge.sta" of single play: nine counters (points gained, points lost
// and deals, for contracts declared by West or East, by North and by South, seen from
// North-South), then a checksum line. Every scored deal of single play adds to it.
#include <QByteArrayView>
#include <QString>
#include <cstdint>

#include "engine/dealresult.h"

namespace records {

// The counters by their line numbers 1..9.
using StatCounters = engine::OneBased<int, 9>;
// R1..R40 as the deal-statistics service takes them; R10..R40 are always 0 here.
using StatRecord = engine::OneBased<int, 40>;

// The 32-bit XOR of each byte rotated left by its index mod 32, as a signed integer.
std::int32_t StatChecksum(QByteArrayView text);

// programDir() + "Bridge.sta".
QString statFilePath();

enum class StatFileState { Valid, Missing, Damaged };

struct StatFileContent
{
    StatCounters counters{}; // a line that is missing or not a number counts 0
    StatFileState state = StatFileState::Missing;
};

// Reads the nine counters and checks line 10 against them.
StatFileContent readStatFile(const QString& path);

// Whether the file opens and its checksum line matches its nine counter lines.
bool StatFileCheck(const QString& path);

// Writes the nine counters and their checksum line, replacing the file whole.
bool writeStatFile(const QString& path, const StatCounters& counters);

struct StatUpdate
{
    StatFileState before = StatFileState::Valid; // what was found; not Valid means report it
    bool written = false;
    StatCounters counters{};
};

// Adds one deal's increments to the file. A missing, short or garbled file does not stop the
// deal: the counters that cannot be read start again from 0 and the file is written afresh.
StatUpdate UpdateStatFile(const QString& path, const engine::StatIncrements& increments);

// What records::services().StatSend (records/services.h) uploads for a deal.
StatRecord statRecordOf(const engine::StatIncrements& increments);

// What ScoreDeal's statistics step does in single play: update the file in the program folder,
// then hand the increments to the upload.
StatUpdate RecordDealStatistics(const engine::StatIncrements& increments);

// "Statistics file is invalid!" is shown at most once per run: true the first time only.
bool statWarningDue();

} // namespace records
