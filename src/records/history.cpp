/*
 * Writes, checks and lists the numbered match history files. A file is built as text lines: data
 * rows that end in their own checksum, a "$" terminator, then a totals line, and checkFile
 * recomputes those totals from the text when the file is read back. AppendHistory and
 * ListHistoryFiles set the paths in RecordsState themselves; CheckHistoryFile and ReadHistoryRows
 * use the paths set last, so SetHistoryPaths must have run before them. An append rewrites the
 * whole file, because the terminator and totals have to stay last.
 */
#include "records/history.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/parse.h"
#include "platform/textfile.h"
#include "records/notice.h"
#include "records/numbers.h"
#include "records/recordsstate.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr int SummedChars = 99;
constexpr int NameWidth = 51;
// The history's dates never follow the system's locale.
const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// Positions count from 1: "ABC" (65, 66, 67) gives 198, 66 and 67. Bytes are summed as unsigned,
// so 99 of them reach 25245 at most and fit the five digits of a checksum column.
std::array<int, 3> lineSums(const QByteArray& line)
{
    std::array<int, 3> s{0, 0, 0};
    const qsizetype n = std::min<qsizetype>(line.size(), SummedChars);
    for (qsizetype i = 0; i < n; ++i) {
        const int v = static_cast<unsigned char>(line[i]);
        const qsizetype p = i + 1;
        s[0] += v;
        if (p % 2 == 0) s[1] += v;
        if (p % 3 == 0) s[2] += v;
    }
    return s;
}

// The letter and its nine '#' fill characters 90-99 of a row; a kind above 3 is marked as local.
QByteArray kindMark(std::uint8_t ac)
{
    static const char marks[] = {'L', 'A', 'T', 'N'};
    return (ac < 4 ? marks[ac] : 'L') + QByteArray(9, '#');
}

QChar selectorLetter(int selector)
{
    return selector == 1 ? QLatin1Char('N') : QLatin1Char('I');
}

// When valid is false, rows may still hold the data rows read before the check stopped, so test
// valid before using them.
struct FileCheck
{
    bool valid = false;
    QList<QByteArray> rows;
};

FileCheck checkFile(const QString& path)
{
    FileCheck result;
    const std::optional<QList<QByteArray>> lines = records::readTextLines(path);
    if (!lines) return result;
    std::array<qint64, 3> r{0, 0, 0};
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QByteArray& line = (*lines)[i];
        if (line.size() < HistoryRowLength) return result;
        const std::array<int, 3> s = lineSums(line);
        // This runs before the '$' test because the totals cover the terminator row as well. The
        // sums come from characters 1-99; the row's own checksum columns are not compared here.
        for (int k = 0; k < 3; ++k)
            r[static_cast<std::size_t>(k)] += s[static_cast<std::size_t>(k)];
        if (!line.startsWith('$')) {
            result.rows << line;
            continue;
        }
        if (i + 1 >= lines->size()) return result;
        const QByteArray& totals = (*lines)[i + 1];
        if (totals.size() < HistoryTotalsLength) return result;
        for (int k = 0; k < 3; ++k) {
            const auto v = platform::StrToInt(QString::fromLatin1(totals.mid(10 * k, 10)));
            if (!v || *v != r[static_cast<std::size_t>(k)]) return result;
        }
        // Reached only when all three totals agree; lines after the totals line are not looked at.
        result.valid = true;
        return result;
    }
    return result;
}

// Keeps a damaged file under a free ".bad" name; false when it could not be moved.
bool setAside(const QString& path)
{
    QString target = path + QStringLiteral(".bad");
    // Later copies become ".bad2", ".bad3" and so on, since QFile::rename does not overwrite an
    // existing file.
    for (int i = 2; QFileInfo::exists(target); ++i)
        target = path + QStringLiteral(".bad%1").arg(i);
    return QFile::rename(path, target);
}

// N of a name "<stem>NNNN.hst" (four ASCII digits), else 0.
int fileNumber(const QString& name, const QString& stemName)
{
    const QLatin1String extension(".hst");
    // The exact length is tested first, so the four digits can be sliced without running past the
    // end. "0000" also comes out as 0, which callers take as no history file.
    if (name.size() != stemName.size() + 4 + extension.size() || !name.startsWith(stemName) ||
        !name.endsWith(extension))
        return 0;
    int n = 0;
    for (const QChar c : QStringView(name).sliced(stemName.size(), 4)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

QString fileDate(const QString& path)
{
    // This is the day the file was last modified, not a date read from its rows.
    return QFileInfo(path).lastModified().toString(DateFormat);
}

} // namespace

QByteArray LineChecksum(const QByteArray& line)
{
    QByteArray out;
    for (const int v : lineSums(line))
        out += QByteArray::number(v).rightJustified(5, '0');
    return out;
}

QByteArray historyRow(const HisStr& row, const QDateTime& when)
{
    // The widths 5 + 10 + 51 + 3 + 10 + 10 + 10 make the 99 characters the checksum covers. The
    // number helpers never cut a long text, so each value is clamped to what fits: "-999999,99"
    // and "9999999,99" both take exactly ten characters. One wider field would shift every column
    // after it.
    QByteArray line = when.time().toString(QStringLiteral("hh:mm")).toLatin1().rightJustified(5, ' ', true) +
                      when.date().toString(DateFormat).toLatin1().rightJustified(10, ' ', true) +
                      row.HName.left(NameWidth).leftJustified(NameWidth, ' ') +
                      PadInt(std::clamp(row.HKon, -99, 999), 3, ' ') +
                      PadInt(std::clamp(row.HRes, -999999999, 999999999), 10, ' ') +
                      FormatFixed2(10, std::clamp(row.HRei, -999999.99, 9999999.99)) + kindMark(row.Ac);
    return line + LineChecksum(line);
}

QByteArray historyTerminator(int gameId)
{
    // A gameId of 1 gives byte 101, so the line begins "$e}".
    QByteArray line = QByteArray("$") + static_cast<char>(gameId + 100) + '}';
    line = line.leftJustified(SummedChars, '#');
    return line + LineChecksum(line);
}

QByteArray historyTotals(const QList<QByteArray>& rows)
{
    std::array<qint64, 3> t{0, 0, 0};
    // Reads the three checksum columns at offsets 99, 104 and 109. The rows passed in must include
    // the terminator, or the result will not match what checkFile adds up.
    for (const QByteArray& row : rows)
        for (int k = 0; k < 3; ++k)
            t[static_cast<std::size_t>(k)] += row.mid(SummedChars + 5 * k, 5).toLongLong();
    QByteArray out;
    for (const qint64 v : t)
        out += QByteArray::number(v).rightJustified(10, '0');
    return out;
}

void SetHistoryPaths(RecordsState& r, const SharedState& s, int selector)
{
    r.HistoryFolder = s.ProgramDir + QStringLiteral("History");
    // Dropping four characters removes the extension: "Bridge.clb" with selector 0 leads to the
    // stem "Bridge_I". ProgramDir has to end in a slash, as "History" is joined straight to it.
    QString stemName = s.ClubFileName;
    stemName.chop(4);
    r.HistoryStem =
        r.HistoryFolder + QLatin1Char('/') + stemName + QLatin1Char('_') + selectorLetter(selector);
}

QString historyFilePath(const RecordsState& r, int number)
{
    return r.HistoryStem + QStringLiteral("%1.hst").arg(number, 4, 10, QLatin1Char('0'));
}

bool CheckHistoryFile(const RecordsState& r, int number, int& rows, QString& date)
{
    const QString path = historyFilePath(r, number);
    const FileCheck check = checkFile(path);
    // Set even when the check fails, then counting just the rows read up to that point.
    rows = static_cast<int>(check.rows.size());
    date = check.valid ? fileDate(path) : QString();
    return check.valid;
}

bool AppendHistory(RecordsState& r, const SharedState& s, int count, const std::array<HisStr, 4>& rows,
                   int selector, const QDateTime& now)
{
    SetHistoryPaths(r, s, selector);
    const auto failed = [&s] {
        showNotice(Qor_1_WordsAll::CantSaveHistory[s.Language]);
        return false;
    };

    // The first number that is missing, damaged (kept aside) or not full yet.
    QString path;
    QList<QByteArray> kept;
    for (int n = 1; n <= HistoryFileLimit && path.isEmpty(); ++n) {
        const QString candidate = historyFilePath(r, n);
        if (!QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
        // A file that exists but cannot be read also counts as damaged here.
        FileCheck check = checkFile(candidate);
        // A full file, or a damaged one that cannot be renamed, leaves path empty and the search
        // moves on to the next number.
        if (check.valid && check.rows.size() < HistoryRowLimit) {
            path = candidate;
            kept = std::move(check.rows);
        } else if (!check.valid && setAside(candidate)) {
            qCWarning(lcRecords) << "damaged history file set aside:" << candidate;
            path = candidate;
        }
    }
    if (path.isEmpty()) return failed();

    // The check sums characters 1-99 of each row, the totals line its checksum columns: a kept
    // row whose columns were edited gets its own checksum back, or the file written would fail.
    QList<QByteArray> lines = kept;
    for (QByteArray& line : lines)
        line.replace(SummedChars, 15, LineChecksum(line));
    for (int i = 0; i < std::clamp(count, 0, 4); ++i)
        lines << historyRow(rows[static_cast<std::size_t>(i)], now);
    // The terminator must be in the list before the totals are taken, because checkFile sums it
    // too.
    lines << historyTerminator(s.GameId);
    lines << historyTotals(lines);
    if (!QDir().mkpath(r.HistoryFolder) || !records::writeTextLines(path, lines)) return failed();
    return true;
}

QList<HistoryFileEntry> ListHistoryFiles(RecordsState& r, const SharedState& s, int selector)
{
    SetHistoryPaths(r, s, selector);
    const QString stemName = QFileInfo(r.HistoryStem).fileName();
    QList<int> numbers;
    // No name filter: a listing's filter is a pattern compiled for every listing.
    for (QDirIterator files(r.HistoryFolder, QDir::Files); files.hasNext();) {
        files.next();
        const int n = fileNumber(files.fileName(), stemName);
        if (n >= 1 && n <= HistoryFileLimit) numbers << n;
    }
    // A directory iterator promises no order, so the numbers are sorted here.
    std::sort(numbers.begin(), numbers.end());

    QList<HistoryFileEntry> entries;
    for (const int n : numbers) {
        HistoryFileEntry e;
        e.number = n;
        e.damaged = !CheckHistoryFile(r, n, e.rows, e.date);
        const QString name =
            QStringLiteral("File %1%2").arg(selectorLetter(selector)).arg(n, 4, 10, QLatin1Char('0'));
        e.label = name + QLatin1Char(' ') + (e.damaged ? UWords::HistoryDamaged[s.Language] : e.date);
        // The check may have counted rows before it failed; a damaged entry reports none of them.
        if (e.damaged) e.rows = 0;
        entries << e;
    }
    return entries;
}

std::optional<QList<QByteArray>> ReadHistoryRows(const RecordsState& r, int number)
{
    FileCheck check = checkFile(historyFilePath(r, number));
    if (!check.valid) return std::nullopt;
    return std::move(check.rows);
}
