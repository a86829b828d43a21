/*
 * Keeps nine running counters in a text file, guarded by a checksum over their digits. An update
 * reads the file, adds the increments and writes all ten lines anew, even when the old content was
 * missing or damaged, and returns the state it found. Recording a deal updates the file first,
 * then hands the increments to the upload whether or not the write succeeded.
 */
#include "records/statfile.h"

#include <QFile>
#include <limits>

#include "platform/cp1251.h"
#include "platform/parse.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "records/services.h"

namespace records {

namespace {

// A counter line: a non-negative decimal integer.
std::optional<int> counterOf(const QByteArray& line)
{
    const std::optional<int> v = platform::StrToInt(platform::fromCp1251(line));
    if (!v || *v < 0) return std::nullopt;
    return v;
}

int saturatingAdd(int a, int b)
{
    // Added in 64 bits because an int overflow is undefined: 2147483647 + 1 stays 2147483647.
    // Neither argument is negative here, so only the upper limit is checked.
    const long long sum = static_cast<long long>(a) + b;
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

} // namespace

std::int32_t StatChecksum(QByteArrayView text)
{
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::uint32_t b = static_cast<unsigned char>(text[i]);
        const int k = static_cast<int>(i % 32);
        // An index that is a multiple of 32 is handled apart, as shifting 32 bits by 32 is
        // undefined. For "12" the sum is 0x31 ^ (0x32 << 1) = 0x55, or 85.
        sum ^= k == 0 ? b : (b << k) | (b >> (32 - k));
    }
    return static_cast<std::int32_t>(sum);
}

QString statFilePath()
{
    return platform::programDir() + QStringLiteral("Bridge.sta");
}

StatFileContent readStatFile(const QString& path)
{
    StatFileContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return content;

    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);

    // The last line end leaves an empty eleventh element after the split, hence at least ten and
    // not exactly ten.
    bool intact = lines.size() >= 10;
    QByteArray joined;
    for (int line = 1; line <= 9 && line <= lines.size(); ++line) {
        joined += lines[line - 1];
        const std::optional<int> v = counterOf(lines[line - 1]);
        // Readable counters are kept even when the file turns out damaged, so an update goes on
        // from them.
        content.counters[line] = v.value_or(0);
        intact = intact && v.has_value();
    }
    const std::optional<int> stored =
        lines.size() >= 10 ? platform::StrToInt(platform::fromCp1251(lines[9])) : std::nullopt;
    intact = intact && stored && *stored == StatChecksum(joined);
    content.state = intact ? StatFileState::Valid : StatFileState::Damaged;
    return content;
}

bool StatFileCheck(const QString& path)
{
    return readStatFile(path).state == StatFileState::Valid;
}

bool writeStatFile(const QString& path, const StatCounters& counters)
{
    QByteArray joined, text;
    for (int c : counters) {
        const QByteArray line = QByteArray::number(c);
        // Joined without the line ends, as readStatFile strips them before it computes the
        // checksum.
        joined += line;
        text += line + "\r\n";
    }
    text += QByteArray::number(StatChecksum(joined)) + "\r\n";

    return replaceFile(path, text);
}

StatUpdate UpdateStatFile(const QString& path, const engine::StatIncrements& increments)
{
    const StatFileContent content = readStatFile(path);
    StatUpdate update;
    update.before = content.state;
    update.counters = content.counters;
    for (int line = 1; line <= 9; ++line)
        update.counters[line] =
            saturatingAdd(update.counters[line], increments[line] > 0 ? increments[line] : 0);
    update.written = writeStatFile(path, update.counters);
    return update;
}

StatRecord statRecordOf(const engine::StatIncrements& increments)
{
    StatRecord r{};
    for (int line = 1; line <= 9; ++line)
        r[line] = increments[line];
    return r;
}

StatUpdate RecordDealStatistics(const engine::StatIncrements& increments)
{
    const StatUpdate update = UpdateStatFile(statFilePath(), increments);
    services().StatSend(statRecordOf(increments));
    return update;
}

bool statWarningDue()
{
    static bool shown = false;
    const bool due = !shown;
    shown = true;
    return due;
}

} // namespace records
