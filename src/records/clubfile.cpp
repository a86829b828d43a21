/*
 * Keeps the club's members, the list of best cycle scores and their checksums in one small text
 * file. A change reads the file, edits the 17 lines in memory and ends in writeClubLines, which
 * renews the checksums before the lines are stored. The functions that work on ClubLines touch no
 * file, so a result can be worked out completely before anything is written. CheckClubFile belongs
 * before the writers, because it sets the ClubFileLocked flag they obey. Positions given to
 * platform::Copy count from 1, while indexes into a line or into ClubLines count from 0.
 */
#include "records/clubfile.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <algorithm>

#include "platform/parse.h"
#include "platform/textfile.h"
#include "records/notice.h"
#include "records/numbers.h"
#include "records/recordsstate.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr int NameLength = 20;
constexpr int SummedLength = 5 * MemberLineLength + 10 * ListEntryLength + ClubMarkLineLength; // 583
constexpr int FirstListLine = 6;
constexpr int ListEntries = 10;

QString shownText(int language, const WordRow& row)
{
    return row[language];
}

QString quoted(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// The position p runs on across line ends: the first sum takes every character, the second each
// even position, the third each position divisible by 3. For "ABC" (65, 66, 67) the sums are 198,
// 66 and 67. Swapped neighbours therefore change the second sum although the first stays the same.
std::array<int, 3> sums(const ClubLines& lines)
{
    std::array<int, 3> s{0, 0, 0};
    int p = 0;
    for (int i = 0; i < ClubLineCount - 1 && i < lines.size(); ++i) {
        for (const char c : lines[i]) {
            if (++p > SummedLength) return s;
            // Through unsigned char, so that a Cyrillic letter above 127 adds its code and not a
            // negative number.
            const int v = static_cast<unsigned char>(c);
            s[0] += v;
            if (p % 2 == 0) s[1] += v;
            if (p % 3 == 0) s[2] += v;
        }
    }
    return s;
}

int summedLength(const ClubLines& lines)
{
    int n = 0;
    for (int i = 0; i < ClubLineCount - 1 && i < lines.size(); ++i)
        n += static_cast<int>(lines[i].size());
    return n;
}

// Index 36 is the last character of the deals field. buildMemberLine sets the deals flush right,
// so a played line has a digit there and only an unused one has '#'.
bool isEmptySlot(const QByteArray& memberLine)
{
    return memberLine.size() >= 37 && memberLine[36] == '#';
}

// An integer field: digits with blanks in front and an optional minus sign.
std::optional<int> field(const QByteArray& line, int from, int count)
{
    return platform::StrToInt(QString::fromLatin1(platform::Copy(line, from, count)));
}

// The first 17 lines when each has the length of its place; what the writers work on.
std::optional<ClubLines> readForWrite(const QString& path)
{
    std::optional<ClubLines> lines = records::readTextLines(path);
    // Lines after the 17th are dropped here and so vanish from the file with the next write.
    if (!lines || lines->size() < ClubLineCount) return std::nullopt;
    lines->resize(ClubLineCount);
    if (!clubLinesWellShaped(*lines)) return std::nullopt;
    return lines;
}

bool writeClubLines(const SharedState& s, const QString& path, ClubLines lines)
{
    if (s.ClubFileLocked) return false;
    ClubChecksum(lines);
    if (records::writeTextLines(path, lines)) return true;
    showNotice(shownText(s.Language, Qor_1_WordsAll::DiskWriteError));
    return false;
}

bool validMemberLine(const QByteArray& line)
{
    if (line.size() == MemberLineLength) return true;
    qCWarning(lcRecords) << "a member line of" << line.size() << "characters is not entered";
    return false;
}

// Enters the line and publishes the cycle place to the shared state. At a cycle end the list
// and the member line go out in one write, so the file never holds the new list without the
// player's line (and a failed write is reported once).
bool enterAndWrite(SharedState& s, const QString& path, ClubLines lines, const QByteArray& memberLine)
{
    const std::optional<CyclePlace> place = enterClubResult(lines, memberLine, s.CycleComplete);
    if (!place) {
        qCWarning(lcRecords) << "a list score of" << path << "is not a number; the file stays as it is";
        return false;
    }
    // Set before the write, so the place and score can be shown even when the file is locked or
    // the write fails.
    if (s.CycleComplete) {
        s.EndPlace = place->place;
        s.EndScore = place->score;
    }
    return writeClubLines(s, path, std::move(lines));
}

} // namespace

QByteArray EmptyMemberLine()
{
    return QByteArray(37, '#') + ' ' + QByteArray(21, '#');
}

QByteArray buildMemberLine(const QByteArray& name, double rating, int deals, int cycleScore,
                           const QByteArray& passwordField)
{
    // The widths must add up to MemberLineLength: 20 + 10 + 7 + 1 + 6 + 15 = 59, which leaves the
    // rating exactly ten characters, as in "-99.990000". The clamps keep a large value from
    // pushing the later fields out of place.
    return name.left(NameLength).leftJustified(NameLength, ' ') +
           FormatFixed6(std::clamp(rating, -99.99, 99.99)) + PadInt(std::clamp(deals, 0, 9999999), 7, ' ') +
           ' ' + PadInt(std::clamp(cycleScore, -99999, 999999), 6, ' ') +
           passwordField.left(15).leftJustified(15, ' ');
}

std::optional<double> memberRating(const QByteArray& memberLine)
{
    QByteArray text = platform::Copy(memberLine, 21, 10);
    // Accepts a file written with a decimal comma: " 12,500000" becomes " 12.500000" before it is
    // parsed. Only the first such character is replaced, so a field of '#' still holds other '#'
    // and is no number.
    const auto separator = std::find_if(
        text.begin(), text.end(), [](char c) { return !(c >= '0' && c <= '9') && c != ' ' && c != '-'; });
    if (separator != text.end()) *separator = '.';
    return platform::StrToFloat(QString::fromLatin1(text));
}

bool clubLinesWellShaped(const ClubLines& lines)
{
    if (lines.size() != ClubLineCount) return false;
    for (int i = 0; i < ClubLineCount; ++i) {
        const int want = i < 5 ? MemberLineLength : i < 15 ? ListEntryLength : ClubMarkLineLength;
        if (lines[i].size() != want) return false;
    }
    return true;
}

void ClubChecksum(ClubLines& lines)
{
    while (lines.size() < ClubLineCount)
        lines.append(QByteArray());
    const std::array<int, 3> s = sums(lines);
    QByteArray& last = lines[ClubLineCount - 1];
    // The first ten characters survive each rewrite; the distribution label lies among them. The
    // old sums behind them are cut off before the new ones are added.
    last = last.left(10).leftJustified(10, ' ');
    // The largest possible sum is 583 * 255 = 148665, so six digits hold any of them; 48213 is
    // stored as "048213".
    for (const int v : s)
        last += QByteArray::number(v).rightJustified(6, '0');
}

bool clubLinesCorrect(const ClubLines& lines, int gameId)
{
    if (lines.size() < ClubLineCount || summedLength(lines) < SummedLength) return false;
    const QByteArray& last = lines[ClubLineCount - 1];
    const std::array<int, 3> s = sums(lines);
    for (int k = 0; k < 3; ++k) {
        // The three sums start at characters 11, 17 and 23. A cut-off or non-numeric one makes the
        // file incorrect.
        const QByteArray stored = platform::Copy(last, 11 + 6 * k, 6);
        const auto v = stored.size() == 6 ? platform::StrToInt(QString::fromLatin1(stored)) : std::nullopt;
        if (!v || *v != s[static_cast<std::size_t>(k)]) return false;
    }
    const QByteArray& mark = lines[ClubLineCount - 2];
    // The mark's first byte is the game id plus 100, so id 3 would need byte 103. A file of
    // another game fails here even when its sums are right.
    return mark.size() >= 2 && static_cast<unsigned char>(mark[0]) == gameId + 100 && mark[1] == '}';
}

bool clubFileShapeOk(const QString& path)
{
    const std::optional<ClubLines> lines = records::readTextLines(path);
    return lines && clubLinesWellShaped(*lines);
}

QString clubFilePath(const SharedState& s, bool network)
{
    return s.ProgramDir + (network ? s.NetClubFileName : s.ClubFileName);
}

QString clubFilePath(const SharedState& s)
{
    return clubFilePath(s, s.NetworkMode);
}

// Returns at the first failure. The window is asked to close even when report is false, since
// report governs the notices only. The missing and incorrect flags are set here but never cleared.
bool CheckClubFile(SharedState& s, const QString& path, bool report, QObject* mainWindow)
{
    const auto fail = [&](const WordRow& row) {
        if (report)
            showNotice(shownText(s.Language, row) + QLatin1Char(' ') + quoted(path) + QLatin1Char('!'));
        // The window's own close slot: the records know no widget.
        if (mainWindow) QMetaObject::invokeMethod(mainWindow, "close", Qt::DirectConnection);
        return false;
    };
    if (!QFileInfo::exists(path)) {
        s.ClubFileMissing = true;
        return fail(UWords::CantFindTheFile);
    }
    std::optional<ClubLines> lines;
    // A file already flagged as damaged is not read again and takes the same path as one with
    // wrong sums.
    if (!s.ClubFileDamaged) lines = records::readTextLines(path);
    if (!lines || !clubLinesCorrect(*lines, s.GameId)) {
        s.ClubFileIncorrect = true;
        return fail(Qor_1_WordsAll::IncorrectClubFile);
    }
    s.DistributionLabel = platform::Copy((*lines)[ClubLineCount - 1], 7, 3);

    // A write-protected file is played on but never rewritten.
    s.ClubFileLocked = !(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    if (s.ClubFileLocked && report)
        showNotice(shownText(s.Language, Qor_1_WordsAll::ClubFileAttrHead) + QLatin1Char(' ') + quoted(path) +
                       QLatin1Char(' ') + shownText(s.Language, Qor_1_WordsAll::ClubFileAttrTail),
                   shownText(s.Language, Qor_1_WordsAll::ClubFileAttrWarning));
    return true;
}

bool distributionLabelReserved(const RecordsState& r, const QByteArray& distributionLabel)
{
    return distributionLabel == r.ReservedDistributionLabel;
}

MemberFields memberFields(const QByteArray& memberLine)
{
    using platform::Copy;
    return {Copy(memberLine, 1, NameLength), Copy(memberLine, 21, 10), Copy(memberLine, 31, 7),
            Copy(memberLine, 39, 6), Copy(memberLine, 45, 15)};
}

ListEntryFields listEntryFields(const QByteArray& listLine)
{
    return {platform::Copy(listLine, 1, NameLength), platform::Copy(listLine, 21, 6)};
}

std::optional<ClubLines> readClubLines(const QString& path)
{
    return records::readTextLines(path);
}

QByteArray ReadClubMemberLine(int slot, const QString& path)
{
    if (slot < 1 || slot > MemberSlots) return {};
    const std::optional<ClubLines> lines = readClubLines(path);
    if (!lines || lines->size() < slot) return {};
    return (*lines)[slot - 1];
}

QByteArray ReadClubPassword(int slot, const QString& path)
{
    return memberFields(ReadClubMemberLine(slot, path)).password;
}

// The given slot is tried first, so of two members with the same name the chosen one is found. The
// search by name covers a table that was re-sorted since the slot was picked. Unused slots never
// match a name, but without a name the slot is returned even if it is unused.
int findClubMember(const ClubLines& lines, int slot, const QByteArray& memberName)
{
    if (slot < 1 || slot > MemberSlots || lines.size() < MemberSlots) return 0;
    const QByteArray name = memberName.left(NameLength).leftJustified(NameLength, ' ');
    const auto holds = [&](int k) {
        const QByteArray& line = lines[k - 1];
        return !isEmptySlot(line) && line.left(NameLength) == name;
    };
    if (memberName.isEmpty() || holds(slot)) return slot;
    for (int k = 1; k <= MemberSlots; ++k)
        if (holds(k)) return k;
    return 0;
}

void removeClubMemberLine(ClubLines& lines, int slot)
{
    if (slot < 1 || slot > MemberSlots || lines.size() < MemberSlots) return;
    for (int k = slot; k < MemberSlots; ++k)
        lines[k - 1] = lines[k];
    lines[MemberSlots - 1] = EmptyMemberLine();
}

std::optional<CyclePlace> enterClubResult(ClubLines& lines, QByteArray memberLine, bool cycleEnd)
{
    if (lines.size() < ClubLineCount || memberLine.size() != MemberLineLength) return std::nullopt;
    // All edits go to a copy, so a return halfway leaves the caller's lines as they were.
    ClubLines out = lines;
    CyclePlace result;
    if (cycleEnd) {
        const std::optional<int> score = field(memberLine, 39, 6);
        if (!score) return std::nullopt;
        int entered = 0;
        for (int i = FirstListLine; i < FirstListLine + ListEntries; ++i) {
            const std::optional<int> entry = field(out[i - 1], 21, 6);
            if (!entry) return std::nullopt;
            // The loop goes on after the place is found so that every list score is still checked.
            // With scores 900, 700, 500 and a new 500, entered is 8 and the place 3: a new score
            // goes above an equal older one.
            if (!entered && *entry <= *score) entered = i;
        }
        if (entered) {
            // Runs from the bottom up, so each line is copied before it is overwritten. The tenth
            // entry drops out.
            for (int i = FirstListLine + ListEntries - 1; i > entered; --i)
                out[i - 1] = out[i - 2];
            // Name and score, 20 + 6 characters, give exactly ListEntryLength. This must come
            // before the score in the member line is reset below.
            out[entered - 1] = memberLine.left(NameLength) + memberLine.mid(38, 6);
            result.place = entered - FirstListLine + 1;
        }
        result.score = *score;
        memberLine.replace(38, 6, "     0");
    }

    // The lowest member makes room; the line goes above the first equal or lower rating.
    out[MemberSlots - 1] = EmptyMemberLine();
    const double rating = memberRating(memberLine).value_or(0.0);
    int k = 1;
    // Stops at slot 5 at the latest, so the new line gets in even with the lowest rating. With
    // ratings 12, 8, 5, 3, 1 and a new 5, k is 3, the old 5 and 3 move down and the 1 is gone.
    for (; k < MemberSlots; ++k) {
        const QByteArray& line = out[k - 1];
        if (isEmptySlot(line)) break;
        const double other = line.size() > 20 && line[20] != '#' ? memberRating(line).value_or(0.0) : 0.0;
        if (rating >= other) break;
    }
    for (int j = MemberSlots; j > k; --j)
        out[j - 1] = out[j - 2];
    out[k - 1] = memberLine;
    lines = std::move(out);
    return result;
}

bool DeleteClubMember(const SharedState& s, const QString& path, int slot, const QByteArray& memberName)
{
    if (slot < 1 || slot > MemberSlots) return false;
    std::optional<ClubLines> lines = readForWrite(path);
    if (!lines) return false;
    const int k = findClubMember(*lines, slot, memberName);
    if (!k) return false;
    removeClubMemberLine(*lines, k);
    return writeClubLines(s, path, std::move(*lines));
}

// Does not look for an older line of the same name; for a player already in the table
// replaceClubMember is the one to use.
bool AddClubResult(SharedState& s, const QByteArray& memberLine, const QString& path)
{
    if (!validMemberLine(memberLine)) return false;
    std::optional<ClubLines> lines = readForWrite(path);
    return lines && enterAndWrite(s, path, std::move(*lines), memberLine);
}

bool replaceClubMember(SharedState& s, const QString& path, int slot, const QByteArray& memberName,
                       const QByteArray& memberLine)
{
    if (!validMemberLine(memberLine)) return false;
    std::optional<ClubLines> lines = readForWrite(path);
    if (!lines) return false;
    // Removing the old line first leaves slot 5 unused, so entering the new line pushes nobody
    // out. When the old line is not found, the new one is entered as for a new member, and a full
    // table loses its fifth.
    if (const int k = findClubMember(*lines, slot, memberName)) removeClubMemberLine(*lines, k);
    return enterAndWrite(s, path, std::move(*lines), memberLine);
}
