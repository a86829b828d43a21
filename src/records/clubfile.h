#pragma once
// "Bridge.clb" (single play) and "Bridge.net" (network play): 17 fixed lines of code page 1251.
// Lines 1-5 are the members by rating (59 characters), lines 6-15 the ten best cycle scores
// (26), line 16 the game mark and line 17 a label with three checksums over lines 1-16 (28 each).
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QObject;
struct RecordsState;
struct SharedState;

using ClubLines = QList<QByteArray>;

constexpr int ClubLineCount = 17;
constexpr int MemberLineLength = 59;
constexpr int ListEntryLength = 26;
constexpr int ClubMarkLineLength = 28;
constexpr int MemberSlots = 5;

// 37 '#', a space, 21 '#'.
QByteArray EmptyMemberLine();

// A member line with every field held within its width: the name cut or padded to 20, the
// rating within -99.99..99.99, the deals within 0..9999999, the cycle score within
// -99999..999999, the password field cut or padded to 15.
QByteArray buildMemberLine(const QByteArray& name, double rating, int deals, int cycleScore,
                           const QByteArray& passwordField);

// The rating of characters 21-30; the first character that is not a digit, blank or minus sign
// is the decimal separator. Nothing when it is not a number.
std::optional<double> memberRating(const QByteArray& memberLine);

// True for 17 lines of the lengths 59, 26 and 28.
bool clubLinesWellShaped(const ClubLines& lines);

// Puts S1, S2 and S3 of lines 1-16 into characters 11-28 of line 17.
void ClubChecksum(ClubLines& lines);

// True when line 17 holds the sums of lines 1-16 and line 16 begins with the game's mark.
bool clubLinesCorrect(const ClubLines& lines, int gameId);

// The title screen's check of "Bridge.clb": exactly 17 lines of the right lengths.
bool clubFileShapeOk(const QString& path);

// The club records file of a play mode in the program folder: network play keeps its own.
QString clubFilePath(const SharedState& s, bool network);
// The one of the play mode now.
QString clubFilePath(const SharedState& s);

// The start-up check; shows its message and closes the main window when the file is missing or
// incorrect. Sets the club-file flags and the distribution label of `s`.
bool CheckClubFile(SharedState& s, const QString& path, bool report, QObject* mainWindow);

// True when the label (of the file checked last) is the reserved label of the maker's build.
bool distributionLabelReserved(const RecordsState& r, const QByteArray& distributionLabel);

// A member line's fields as they stand, blanks and '#' kept: the name (characters 1-20), the
// rating (21-30), the deals (31-37), the cycle score (39-44) and the password field (45-59).
// A short line gives short or empty fields.
struct MemberFields
{
    QByteArray name, rating, deals, score, password;
};
MemberFields memberFields(const QByteArray& memberLine);

// A list line's fields: the name (characters 1-20) and the cycle score (21-26).
struct ListEntryFields
{
    QByteArray name, score;
};
ListEntryFields listEntryFields(const QByteArray& listLine);

// Every line of the file as it stands, read through the size-capped line reader; nothing when
// the file cannot be read.
std::optional<ClubLines> readClubLines(const QString& path);

// The slot's member line (1..5); empty when the file or the line is missing.
QByteArray ReadClubMemberLine(int slot, const QString& path);

// The password field of the slot's member line; empty when the file or the line is missing.
QByteArray ReadClubPassword(int slot, const QString& path);

// In memory: the slot of the member line to replace. The slot itself when its name matches
// (or no name is given), else the first member of that name, else 0.
int findClubMember(const ClubLines& lines, int slot, const QByteArray& memberName);

// In memory: removes member 1..5; line 5 becomes empty.
void removeClubMemberLine(ClubLines& lines, int slot);

// Where a cycle score enters the list.
struct CyclePlace
{
    int place = 0; // 0 outside the ten, else 1..10
    int score = 0;
};

// In memory: enters the member line. At a cycle end its score goes into the list first and its
// cycle score becomes 0. Nothing (and the lines unchanged) when a list score is not a number.
std::optional<CyclePlace> enterClubResult(ClubLines& lines, QByteArray memberLine, bool cycleEnd);

// The three writers leave a write-protected file (ClubFileLocked of `s`) as it is and tell a
// failed write in the player's language.
// Removes member 1..5 from the file (found again by name when one is given); any other slot
// leaves the file untouched.
bool DeleteClubMember(const SharedState& s, const QString& path, int slot, const QByteArray& memberName = {});

// Enters a member line into the file; at a cycle end (CycleComplete) also its cycle score into
// the list, with the place and score in EndPlace and EndScore.
bool AddClubResult(SharedState& s, const QByteArray& memberLine, const QString& path);

// The end of a match in one write: the player's old line (slot, found again by name) gives way
// to the new line; a failed write leaves the file as it was. The place as AddClubResult sets it.
bool replaceClubMember(SharedState& s, const QString& path, int slot, const QByteArray& memberName,
                       const QByteArray& memberLine);
