#pragma once
// The history of played matches: numbered files "History/Bridge_I0001.hst" .. 9999 in
// ProgramDir, each of at most 840 rows of 114 characters, closed by a terminator row and a
// totals line that guard it against editing.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

struct RecordsState;
struct SharedState;

// One history row as the end of a match hands it over.
struct HisStr
{
    QByteArray HName;    // the player, or the table's names joined by "/"
    int HKon = 0;        // deals of the match
    int HRes = 0;        // result in points
    double HRei = 0;     // rating after the match
    std::uint8_t Ac = 0; // 0 local, 1 rated account game, 2 tournament, 3 network game
};

constexpr int HistoryRowLength = 114;
constexpr int HistoryTotalsLength = 30;
constexpr int HistoryRowLimit = 840;
constexpr int HistoryFileLimit = 9999;

// L1, L2, L3 over characters 1-99 (all, even, every third position), five digits each.
QByteArray LineChecksum(const QByteArray& line);

// A data row of 114 characters written at `when`; every field is held within its width.
QByteArray historyRow(const HisStr& row, const QDateTime& when);
// "$", the game's mark, "}", '#' to character 99, then its checksum.
QByteArray historyTerminator(int gameId);
// T1, T2, T3: the three checksum columns summed over the rows given, ten digits each.
QByteArray historyTotals(const QList<QByteArray>& rows);

// Sets the history folder and file stem of RecordsState from ProgramDir and the club file's
// name (selector 1 gives "_N").
void SetHistoryPaths(RecordsState& r, const SharedState& s, int selector);
QString historyFilePath(const RecordsState& r, int number);

// True when file `number` carries a valid terminator and totals; gives its data rows and its
// date (dd.mm.yyyy).
bool CheckHistoryFile(const RecordsState& r, int number, int& rows, QString& date);

// Appends the rows (1..4) to the first file that is missing, damaged or not full. A damaged
// file is first renamed aside to ".bad" and kept. "Cann`t save history!" when nothing could be
// written, in the player's language.
bool AppendHistory(RecordsState& r, const SharedState& s, int count, const std::array<HisStr, 4>& rows,
                   int selector, const QDateTime& now = QDateTime::currentDateTime());

struct HistoryFileEntry
{
    int number = 0;
    int rows = 0;
    QString date;
    QString label;        // "File I0001 31.12.2026", or "File I0002 damaged" in the language
    bool damaged = false; // failed its check: listed, never read into the grid
};

// Every history file in number order, gaps passed over; a file that fails its check is listed
// as damaged and left as it is.
QList<HistoryFileEntry> ListHistoryFiles(RecordsState& r, const SharedState& s, int selector);

// The data rows of file `number` of the paths set last, only when the whole file passes its
// check; nullopt for a missing or damaged file, so that no half of a file is ever shown.
std::optional<QList<QByteArray>> ReadHistoryRows(const RecordsState& r, int number);
