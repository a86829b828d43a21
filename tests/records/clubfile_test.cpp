/*
 * Checks how the club file is read, verified and rewritten, against a file built here from its
 * layout. The club has 17 lines: five member slots, ten list entries, a mark line, and a last line
 * with the label and three sums over the lines before it. Tests put such a club on disk, often
 * with one thing altered, call the club routines and compare the resulting bytes, the state and
 * the notices. CheckClubFile refuses a file whose sums do not fit, so a test aimed at another rule
 * has to renew the sums after its edit.
 */
#include "records/clubfile.h"

#include <QFileInfo>
#include <QWidget>

#include "platform/textfile.h"
#include "records/clubpassword.h"
#include "records/recordsstate.h"
#include "records/seed.h"
#include "records_fixture.h"

namespace {

// Three sums over the bytes of lines 1-16 computed here, apart from the code under test.
QByteArray sumsByHand(const ClubLines& lines)
{
    // Line ends are left out, so positions run on from one line to the next: 5 x 59 + 10 x 26 + 28
    // = 583 characters.
    QByteArray joined;
    for (int i = 0; i < 16; ++i)
        joined += lines[i];
    int s1 = 0, s2 = 0, s3 = 0;
    // Positions count from 1, not 0: the second sum takes the even ones, the third the multiples
    // of three. Position 6 goes into all three sums, position 1 into the first alone.
    for (int p = 1; p <= joined.size(); ++p) {
        const int v = static_cast<unsigned char>(joined[p - 1]);
        s1 += v;
        s2 += p % 2 == 0 ? v : 0;
        s3 += p % 3 == 0 ? v : 0;
    }
    return QByteArray::number(s1).rightJustified(6, '0') + QByteArray::number(s2).rightJustified(6, '0') +
           QByteArray::number(s3).rightJustified(6, '0');
}

// 37 + 1 + 21 = 59 characters, the length of a member line, with the blank in the same place as
// the one between deals and score.
const QByteArray Empty = QByteArray(37, '#') + ' ' + QByteArray(21, '#');
// "abc" in the older coded form: (code + 996) mod 1000 for "a", "b", "c", " ", " ".
const QByteArray CodedAbc = "093094095028028";

// A member line from its fields: name left-aligned in 20, rating in 10, deals in 7, a blank,
// the cycle score in 6, the password field.
QByteArray member(const char* name, const char* rating, const char* deals, const char* score,
                  const QByteArray& password = QByteArray(15, ' '))
{
    // The widths add up to 20 + 10 + 7 + 1 + 6 + 15 = 59. Justifying pads but does not cut, so a
    // value longer than its field would move all that follows it.
    return QByteArray(name).leftJustified(20, ' ') + QByteArray(rating).rightJustified(10, ' ') +
           QByteArray(deals).rightJustified(7, ' ') + ' ' + QByteArray(score).rightJustified(6, ' ') +
           password;
}

QByteArray entry(const char* name, const char* score)
{
    return QByteArray(name).leftJustified(20, ' ') + QByteArray(score).rightJustified(6, ' ');
}

// A club file from the layout: three members, ten list entries, the bridge mark and label XYZ.
ClubLines handMadeClub()
{
    // Members stand by falling rating and list entries by falling score. The tests of places count
    // on that order, so a changed value here moves their expected slots.
    ClubLines lines{
        member("Anna", "2,500000", "48", "120", CodedAbc),
        member("Boris", "0,750000", "16", "-40", "*0000aaaaaaaaaa"),
        member("Vera", "-1,250000", "32", "0"),
        Empty,
        Empty,
        entry("Anna", "900"),
        entry("Boris", "800"),
        entry("Vera", "700"),
        entry("Anna", "600"),
        entry("Gleb", "500"),
        entry("Vera", "400"),
        entry("Boris", "300"),
        entry("Anna", "200"),
        entry("Gleb", "100"),
        entry("Gleb", "-50"),
        QByteArray("\x8f}") + QByteArray(26, '-'),
    };
    // The sums are taken while the list holds just the 16 lines they cover.
    lines << QByteArray("1#####XYZ#") + sumsByHand(lines);
    return lines;
}

class ClubFile : public RecordsTest
{
  protected:
    void writeClub(const ClubLines& lines, const QString& name = "Bridge.clb")
    {
        writeFile(name, joinLines(lines));
    }
    // The first 17 lines without their line ends.
    ClubLines readClub(const QString& name = "Bridge.clb")
    {
        // Splitting at the line feed leaves the carriage return at the end of each piece, and
        // chopping one character takes it off. The cut at 17 also drops the empty piece after the
        // last line end.
        ClubLines lines = readFile(name).split('\n').mid(0, 17);
        for (QByteArray& l : lines)
            l.chop(1);
        return lines;
    }
    QString clb() const { return path("Bridge.clb"); }
    static QByteArray lineOf(const QByteArray& file, int n) { return file.split('\n')[n - 1].chopped(1); }
};

TEST_F(ClubFile, ChecksumAgainstWorkedExamples)
{
    // 583 '#' (35): S1 = 583 x 35, S2 = 291 x 35, S3 = 194 x 35.
    ClubLines lines;
    for (int i = 0; i < 5; ++i)
        lines << QByteArray(59, '#');
    for (int i = 0; i < 10; ++i)
        lines << QByteArray(26, '#');
    lines << QByteArray(28, '#') << QByteArray("1#####XYZ#");
    ClubChecksum(lines);
    EXPECT_EQ(lines[16], QByteArray("1#####XYZ#"
                                    "020405"
                                    "010185"
                                    "006790"));
    // 'A' (65) at position 2 adds 30 to S1 and S2; 'B' (66) at position 6 adds 31 to all three.
    lines[0][1] = 'A';
    ClubChecksum(lines);
    EXPECT_EQ(lines[16], QByteArray("1#####XYZ#"
                                    "020435"
                                    "010215"
                                    "006790"));
    // The first change is taken back, so that the next sums differ from the plain case by the 'B'
    // alone.
    lines[0][1] = '#';
    lines[0][5] = 'B';
    ClubChecksum(lines);
    EXPECT_EQ(lines[16], QByteArray("1#####XYZ#"
                                    "020436"
                                    "010216"
                                    "006821"));
}

TEST_F(ClubFile, AHandMadeFileIsAccepted)
{
    writeClub(handMadeClub());
    EXPECT_TRUE(clubFileShapeOk(clb()));
    EXPECT_TRUE(CheckClubFile(state, clb(), true, nullptr));
    EXPECT_EQ(state.DistributionLabel, QByteArray("XYZ"));
    EXPECT_FALSE(state.ClubFileLocked);
    EXPECT_FALSE(distributionLabelReserved(recordState, state.DistributionLabel));
    EXPECT_TRUE(notices.isEmpty());
    // The label is compared with the reserved one at the time of the call, so the answer changes
    // here without the file being checked again.
    recordState.ReservedDistributionLabel = "XYZ";
    EXPECT_TRUE(distributionLabelReserved(recordState, state.DistributionLabel));
}

TEST_F(ClubFile, OneChangedByteOfLines1To16MakesItIncorrect)
{
    const ClubLines good = handMadeClub();
    // 43 is the game number that the mark line has to carry: its first byte is 43 + 100 = 143, or
    // 0x8F.
    ASSERT_TRUE(clubLinesCorrect(good, 43));
    for (int line = 0; line < 16; ++line)
        for (int c = 0; c < good[line].size(); ++c) {
            ClubLines bad = good;
            // Flipping the lowest bit moves the byte by exactly one, the smallest change there is.
            // The first sum covers all positions, so it is off by one wherever the byte stands.
            bad[line][c] = static_cast<char>(bad[line][c] ^ 0x01);
            EXPECT_FALSE(clubLinesCorrect(bad, 43)) << "line " << line + 1 << " char " << c + 1;
        }
    // Characters 2-6 and 10 of line 17 are free.
    for (int c : {1, 2, 3, 4, 5, 9}) {
        ClubLines free = good;
        free[16][c] = '!';
        EXPECT_TRUE(clubLinesCorrect(free, 43)) << "char " << c + 1;
    }
    ClubLines otherGame = good;
    otherGame[15][0] = static_cast<char>(44 + 100);
    // With the sums renewed, the wrong game number is the one thing left to refuse. The missing
    // brace below is set apart in the same way.
    ClubChecksum(otherGame);
    EXPECT_FALSE(clubLinesCorrect(otherGame, 43));
    ClubLines noBrace = good;
    noBrace[15][1] = ']';
    ClubChecksum(noBrace);
    EXPECT_FALSE(clubLinesCorrect(noBrace, 43));
}

TEST_F(ClubFile, AMissingFileEndsTheStartWithItsMessage)
{
    QWidget window;
    // The window is shown first, so that finding it hidden afterwards is the work of the check.
    window.show();
    EXPECT_FALSE(CheckClubFile(state, clb(), true, &window));
    EXPECT_TRUE(state.ClubFileMissing);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], "Can`t find the file \"" + clb() + "\"!");
}

TEST_F(ClubFile, AnIncorrectFileEndsTheStartWithItsMessage)
{
    ClubLines lines = handMadeClub();
    // 'V' becomes 'W' and the sums are not renewed, so the first sum in the file is one too small.
    lines[2][0] = 'W';
    writeClub(lines);
    QWidget window;
    window.show();
    EXPECT_FALSE(CheckClubFile(state, clb(), true, &window));
    EXPECT_TRUE(state.ClubFileIncorrect);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], "The incorrect file \"" + clb() + "\"!");

    // A failed shape check of the title screen makes even a correct file incorrect.
    resetState();
    writeClub(handMadeClub());
    // The flag is set by hand, as the shape check is a separate step. The file itself is correct
    // here, so the refusal comes from the flag.
    state.ClubFileDamaged = true;
    EXPECT_FALSE(CheckClubFile(state, clb(), true, nullptr));
}

TEST_F(ClubFile, AnEighteenthLine)
{
    ClubLines lines = handMadeClub();
    lines << "one line more";
    writeClub(lines, "Bridge.clb");
    writeClub(lines, "Bridge.net");
    EXPECT_FALSE(clubFileShapeOk(clb()));
    EXPECT_TRUE(CheckClubFile(state, path("Bridge.net"), true, nullptr));
}

TEST_F(ClubFile, AWriteProtectedFileIsPlayedOnButNeverWritten)
{
    writeClub(handMadeClub());
    QFile::setPermissions(clb(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_TRUE(CheckClubFile(state, clb(), true, nullptr));
    EXPECT_TRUE(state.ClubFileLocked);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], "The file \"" + clb() +
                              "\" has incorrect attributes!\nThe work of the program will be incorrect!");
    const QByteArray before = readFile("Bridge.clb");
    EXPECT_FALSE(DeleteClubMember(state, clb(), 1));
    // Slot, name and line length are all in order, so the lost write permission is what stops this
    // call.
    EXPECT_FALSE(replaceClubMember(state, clb(), 1, "Anna", buildMemberLine("Anna", 3.0, 64, 0, CodedAbc)));
    EXPECT_EQ(readFile("Bridge.clb"), before);
    // Gives the write permission back, so that no read-only file is left behind by the test.
    QFile::setPermissions(clb(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ClubFile, DeleteMember)
{
    const ClubLines start = handMadeClub();
    struct Case
    {
        int slot;
        // Start lines are counted from 1 so that 0 is free to mean an empty slot. With slot 2
        // deleted, {1, 3, 0, 0, 0} reads: Anna stays, Vera moves up to slot 2, the rest are empty.
        std::array<int, 5> members; // which start line each slot holds after; 0 an empty slot
    };
    const Case cases[] = {
        {1, {2, 3, 0, 0, 0}},
        {2, {1, 3, 0, 0, 0}},
        {3, {1, 2, 0, 0, 0}},
        {5, {1, 2, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each deletion rewrites the file, so each case begins again from the full club. Slot 5 is
        // empty already: deleting it succeeds and moves nobody.
        writeClub(start);
        ASSERT_TRUE(DeleteClubMember(state, clb(), c.slot)) << c.slot;
        const ClubLines after = readClub();
        for (int k = 0; k < 5; ++k) {
            const int from = c.members[static_cast<std::size_t>(k)];
            EXPECT_EQ(after[k], from ? start[from - 1] : Empty) << c.slot << " " << k;
        }
        EXPECT_TRUE(clubLinesCorrect(readClub(), 43));
    }
    // Slots of a new player, a rated game or a tournament leave the file as it was.
    writeClub(start);
    const QByteArray before = readFile("Bridge.clb");
    for (int slot : {0, 6, 7, 8})
        EXPECT_FALSE(DeleteClubMember(state, clb(), slot));
    EXPECT_EQ(readFile("Bridge.clb"), before);
}

TEST_F(ClubFile, ANewPlayerTakesThePlaceOfTheLowestOfFive)
{
    ClubLines lines = handMadeClub();
    // Both free slots are filled, so a newcomer has to push someone out. Dima stands below Vera in
    // spite of his higher rating, which shows below that the lines are not sorted anew.
    lines[3] = member("Dima", "0,100000", "16", "5");
    lines[4] = member("Egor", "-2,000000", "16", "-90");
    writeClub(lines);
    // Rated between Boris and Dima: Egor drops out.
    ASSERT_TRUE(AddClubResult(state, buildMemberLine("Fedor", 0.5, 16, 25, "               "), clb()));
    const QByteArray file = readFile("Bridge.clb");
    EXPECT_EQ(lineOf(file, 3), member("Fedor", "0,500000", "16", "25"));
    EXPECT_EQ(lineOf(file, 4), member("Vera", "-1,250000", "32", "0"));
    // Fedor, at 0.5, goes in above the first lower rating, Vera's -1.25. She and Dima each move
    // down one slot with their lines unchanged, and the fifth line is lost.
    EXPECT_EQ(lineOf(file, 5), lines[3]);
    // Lowest of all: it goes in at place 5 again.
    ASSERT_TRUE(AddClubResult(state, buildMemberLine("Gleb", -5.0, 16, 0, "               "), clb()));
    EXPECT_TRUE(lineOf(readFile("Bridge.clb"), 5).startsWith("Gleb "));
}

TEST_F(ClubFile, AnEqualRatingGoesAboveTheOlderLine)
{
    writeClub(handMadeClub());
    // 0.75 equals Boris's rating, so the newcomer stops at his line and he moves down from 2 to 3.
    ASSERT_TRUE(AddClubResult(state, buildMemberLine("Zoya", 0.75, 8, 0, "               "), clb()));
    const QByteArray file = readFile("Bridge.clb");
    EXPECT_TRUE(lineOf(file, 2).startsWith("Zoya "));
    EXPECT_TRUE(lineOf(file, 3).startsWith("Boris "));
}

TEST_F(ClubFile, CycleEndEntersTheList)
{
    struct Case
    {
        int score;
        int place;
    };
    // Equal to an entry goes above it; below all ten stays out of the list.
    for (const Case& c : {Case{700, 3}, Case{1000, 1}, Case{-50, 10}, Case{-51, 0}}) {
        resetState();
        writeClub(handMadeClub());
        // This flag makes the replacement enter the score in the list. Without it the list keeps
        // its entries, as the count of Vera's name in a later test shows.
        state.CycleComplete = true;
        ASSERT_TRUE(replaceClubMember(state, clb(), 2, "Boris",
                                      buildMemberLine("Boris", 0.9, 80, c.score, CodedAbc)));
        EXPECT_EQ(state.EndPlace, c.place) << c.score;
        EXPECT_EQ(state.EndScore, c.score);
        const QByteArray file = readFile("Bridge.clb");
        const ClubLines start = handMadeClub();
        if (c.place) {
            EXPECT_EQ(lineOf(file, 5 + c.place), entry("Boris", QByteArray::number(c.score)));
            EXPECT_EQ(lineOf(file, 15), c.place == 10 ? entry("Boris", "-50") : start[13]);
        } else {
            for (int i = 6; i <= 15; ++i)
                EXPECT_EQ(lineOf(file, i), start[i - 1]);
        }
        // The member line starts its new cycle at zero.
        EXPECT_EQ(lineOf(file, 2), member("Boris", "0,900000", "80", "0", CodedAbc));
        EXPECT_TRUE(clubLinesCorrect(readClub(), 43));
    }
}

TEST_F(ClubFile, AListScoreThatIsNoNumberLeavesTheFile)
{
    ClubLines lines = handMadeClub();
    lines[9] = entry("Gleb", "5x0");
    // The sums are made to fit the altered entry, so the file is correct in that respect and the
    // score "5x0" is the reason for the refusal.
    lines[16] = QByteArray("1#####XYZ#") + sumsByHand(lines);
    writeClub(lines);
    const QByteArray before = readFile("Bridge.clb");
    state.CycleComplete = true;
    // 999 beats the first entry, 900, and would take place 1 before "5x0" is reached. The refusal
    // shows that an unreadable score counts even when it lies below the place found.
    EXPECT_FALSE(AddClubResult(state, buildMemberLine("Anna", 3.0, 80, 999, CodedAbc), clb()));
    EXPECT_FALSE(replaceClubMember(state, clb(), 1, "Anna", buildMemberLine("Anna", 3.0, 80, 999, CodedAbc)));
    EXPECT_EQ(readFile("Bridge.clb"), before);
}

// The end of a match finds the player's line by name when the lines have moved since.
TEST_F(ClubFile, ReplaceFindsTheMemberByName)
{
    writeClub(handMadeClub());
    // Vera was in slot 3 at the start of her match; a tie since put Zoya above her.
    ASSERT_TRUE(AddClubResult(state, buildMemberLine("Zoya", 0.75, 8, 0, "               "), clb()));
    // Slot 3 now holds Boris. Going by the slot alone would delete him and leave Vera's old line
    // standing beside her new one.
    ASSERT_TRUE(
        replaceClubMember(state, clb(), 3, "Vera", buildMemberLine("Vera", 5.0, 48, 10, "               ")));
    const QByteArray file = readFile("Bridge.clb");
    EXPECT_TRUE(lineOf(file, 1).startsWith("Vera "));
    EXPECT_TRUE(lineOf(file, 2).startsWith("Anna "));
    EXPECT_TRUE(lineOf(file, 3).startsWith("Zoya "));
    EXPECT_TRUE(lineOf(file, 4).startsWith("Boris "));
    EXPECT_EQ(lineOf(file, 5), Empty);
    EXPECT_EQ(file.count("Vera                "), 3); // the line and her two list entries

    // A name that is no longer there removes nobody.
    ASSERT_TRUE(replaceClubMember(state, clb(), 2, "Nobody",
                                  buildMemberLine("Nobody", -9.0, 16, 0, "               ")));
    const QByteArray after = readFile("Bridge.clb");
    for (const char* name : {"Vera ", "Anna ", "Zoya ", "Boris ", "Nobody "})
        EXPECT_TRUE(after.contains(name)) << name;
}

TEST_F(ClubFile, RoundTripIsByteExact)
{
    const ClubLines start = handMadeClub();
    writeClub(start);
    // A member line read back and written again changes nothing.
    ASSERT_TRUE(replaceClubMember(state, clb(), 1, "Anna", start[0]));
    EXPECT_EQ(readFile("Bridge.clb"), joinLines(start));
}

TEST_F(ClubFile, MemberLinesNeverOutgrowTheirFields)
{
    const QByteArray line =
        buildMemberLine(QByteArray(30, 'N'), 500.0, 123456789, 12345678, QByteArray(20, 'p'));
    ASSERT_EQ(line.size(), MemberLineLength);
    // Text is cut to its field and numbers are held at the largest value that fits: 500.0 becomes
    // 99,99 and nine digits of deals become 9999999.
    EXPECT_EQ(line, QByteArray(20, 'N') + " 99,990000" + "9999999" + " " + "999999" + QByteArray(15, 'p'));
    // The minus sign takes up one of the six score characters, so the lower limit is -99999, one
    // digit shorter than the upper. Deals below zero become 0.
    EXPECT_EQ(buildMemberLine("X", -500.0, -3, -1234567, ""), member("X", "-99,990000", "0", "-99999"));
    // A line of another length is never written.
    writeClub(handMadeClub());
    const QByteArray before = readFile("Bridge.clb");
    // 60 here and 58 below are one more and one less than the 59 characters of a member line.
    EXPECT_FALSE(AddClubResult(state, QByteArray(60, 'x'), clb()));
    EXPECT_FALSE(replaceClubMember(state, clb(), 1, "Anna", QByteArray(58, 'x')));
    EXPECT_EQ(readFile("Bridge.clb"), before);
}

TEST_F(ClubFile, DamagedFilesAreReportedNeverACrash)
{
    const QByteArray good = joinLines(handMadeClub());
    struct Case
    {
        QByteArray bytes;
        bool checkPasses; // the sums and the mark alone; the title screen's shape check is apart
    };
    const Case cases[] = {
        {"", false},
        {"\r\n", false},
        {good.left(300), false},
        {good.left(good.size() - 30), false},
        {QByteArray(good).replace("\r\n", "\n"), true},
        {QByteArray(good).replace("\r\n", "\r"), false},
        {QByteArray(good).replace("Anna ", "Anna  "), false},
        {QByteArray(5000, '\xff'), false},
        {QByteArray(good).replace(QByteArray(26, '-'), QByteArray(40, '-')), true}, // past character 583
        {QByteArray(100, '\0'), false},
        {QByteArray(good).replace("1#####XYZ#", "1#"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        resetState();
        // The bytes go to disk as they are, since joining lines again would put back the line ends
        // that some cases spoil.
        writeFile("Bridge.clb", c.bytes);
        // The shape is taken before the calls below, because they may rewrite the file.
        const bool shaped = clubFileShapeOk(clb());
        EXPECT_EQ(CheckClubFile(state, clb(), true, nullptr), c.checkPasses);
        // The results are not looked at: it is enough that each call comes back, whatever the
        // bytes are.
        for (int slot = 1; slot <= 5; ++slot)
            ReadClubPassword(slot, clb());
        DeleteClubMember(state, clb(), 2);
        AddClubResult(state, buildMemberLine("Anna", 1.0, 1, 1, CodedAbc), clb());
        // The writing routines go by the shape, so a file that fails it must keep its bytes
        // through both calls.
        if (!shaped) {
            EXPECT_EQ(readFile("Bridge.clb"), c.bytes);
        }
    }
}

TEST_F(ClubFile, ReadPassword)
{
    writeClub(handMadeClub());
    EXPECT_EQ(ReadClubPassword(1, clb()), CodedAbc);
    EXPECT_EQ(ReadClubPassword(2, clb()), QByteArray("*0000aaaaaaaaaa"));
    // An empty slot gives its filler as it stands, so a caller must tell '#' characters from a
    // password.
    EXPECT_EQ(ReadClubPassword(4, clb()), QByteArray(15, '#'));
    // Slot 6 would be the first list entry, which has no password field. It gives nothing, the
    // same answer as a missing file.
    EXPECT_TRUE(ReadClubPassword(6, clb()).isEmpty());
    EXPECT_TRUE(ReadClubPassword(1, path("none.clb")).isEmpty());
}

TEST_F(ClubFile, MemberAndListFieldsAsTheyStand)
{
    writeClub(handMadeClub());
    struct Case
    {
        int slot;
        QByteArray name, rating, deals, score, password;
    };
    // Fields keep their padding. The blank between deals and score belongs to neither, which is
    // why slot 4 shows '#' alone although its line contains a blank.
    const Case cases[] = {
        {1, "Anna", "  2,500000", "     48", "   120", CodedAbc},
        {3, "Vera", " -1,250000", "     32", "     0", QByteArray(15, ' ')},
        {4, QByteArray(20, '#'), QByteArray(10, '#'), QByteArray(7, '#'), QByteArray(6, '#'),
         QByteArray(15, '#')},
        {6, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const MemberFields f = memberFields(ReadClubMemberLine(c.slot, clb()));
        EXPECT_EQ(f.name, c.name.isEmpty() ? c.name : c.name.leftJustified(20, ' '));
        EXPECT_EQ(f.rating, c.rating);
        EXPECT_EQ(f.deals, c.deals);
        EXPECT_EQ(f.score, c.score);
        EXPECT_EQ(f.password, c.password);
    }
    const std::optional<ClubLines> lines = readClubLines(clb());
    ASSERT_TRUE(lines);
    const ListEntryFields first = listEntryFields((*lines)[5]);
    EXPECT_EQ(first.name, QByteArray("Anna").leftJustified(20, ' '));
    EXPECT_EQ(first.score, QByteArray("   900"));
}

TEST_F(ClubFile, AFileOverTheSizeCapGivesNoMemberLines)
{
    ClubLines lines = handMadeClub();
    // The added line is as long as the cap by itself, so the club in front of it takes the file
    // over, whatever the cap is.
    lines << QByteArray(records::MaxRecordFileBytes, '#');
    writeClub(lines);
    EXPECT_FALSE(readClubLines(clb()));
    EXPECT_TRUE(ReadClubMemberLine(1, clb()).isEmpty());
    EXPECT_TRUE(ReadClubMemberLine(1, path("none.clb")).isEmpty());
}

TEST_F(ClubFile, PasswordDigestsAndTheOlderCodedForm)
{
    const QByteArray field = EncodeClubPassword("abc");
    // The digest form fills the same 15 characters as the older one, so both fit a member line.
    // The leading '*' tells them apart, as the coded form is all digits.
    ASSERT_EQ(field.size(), ClubPasswordFieldLength);
    EXPECT_EQ(field[0], '*');
    EXPECT_EQ(field.mid(1).toLower(), field.mid(1));
    EXPECT_TRUE(clubPasswordMatches("abc", field));
    EXPECT_TRUE(clubPasswordMatches("abc  ", field)); // padded to five either way
    EXPECT_FALSE(clubPasswordMatches("abd", field));
    EXPECT_FALSE(clubPasswordMatches("", field));
    EXPECT_FALSE(clubPasswordMatches("abc", "*0000aaaaaaaaaa"));
    // Characters past the fifth are not used.
    EXPECT_TRUE(clubPasswordMatches("secretX", EncodeClubPassword("secre")));
    // An empty password is five blanks.
    EXPECT_TRUE(clubPasswordMatches("", EncodeClubPassword("")));

    EXPECT_TRUE(clubPasswordMatches("abc", CodedAbc));
    EXPECT_FALSE(clubPasswordMatches("abd", CodedAbc));
    // The last group, 029, stands for '!' (33 + 996 = 1029) instead of a blank, so the padding is
    // compared as well.
    EXPECT_FALSE(clubPasswordMatches("abc", "093094095028029"));
    EXPECT_FALSE(clubPasswordMatches("abc", "12345"));

    // A coded member gets a digest at the next write of his line.
    writeClub(handMadeClub());
    const QByteArray typed = "abc";
    ASSERT_TRUE(clubPasswordMatches(typed, ReadClubPassword(1, clb())));
    // The line is stored with the password field it is given. The change of form comes from
    // passing a digest of the typed password in place of the old field.
    ASSERT_TRUE(replaceClubMember(state, clb(), 1, "Anna",
                                  buildMemberLine("Anna", 2.6, 64, 130, EncodeClubPassword(typed))));
    // At 2.6 Anna is still rated highest, so her new line is in slot 1 again.
    const QByteArray stored = ReadClubPassword(1, clb());
    EXPECT_EQ(stored[0], '*');
    EXPECT_TRUE(clubPasswordMatches(typed, stored));
    EXPECT_FALSE(clubPasswordMatches("abx", stored));
}

TEST_F(ClubFile, FirstRunSeedsTheProgramFolderWithFreshFiles)
{
    // The folder is not made here, so the seeding has to create it. The closing slash is needed,
    // as file names are joined straight on to it.
    const QString home = path("home/bridge/");
    ASSERT_TRUE(seedProgramDir(home));
    for (const char* name : {"Bridge.clb", "Bridge.net"}) {
        const QString file = home + name;
        EXPECT_TRUE(clubFileShapeOk(file)) << name;
        EXPECT_TRUE(CheckClubFile(state, file, true, nullptr)) << name;
    }
    EXPECT_TRUE(notices.isEmpty());
}

// A folder made beforehand (empty, or with some files) gets what it lacks; a file that is there
// stays as it is, even a damaged one.
TEST_F(ClubFile, AnExistingFolderGetsTheFilesItLacksAndKeepsTheOthers)
{
    const QString home = path("home/bridge/");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(seedProgramDir(home));
    EXPECT_TRUE(clubFileShapeOk(home + "Bridge.clb"));
    EXPECT_TRUE(clubFileShapeOk(home + "Bridge.net"));

    // One file is taken away and the other spoiled, so a single call has to do both: bring back
    // the first and leave the second alone.
    QFile::remove(home + "Bridge.net");
    writeFile("home/bridge/Bridge.clb", "mine\r\n");
    ASSERT_TRUE(seedProgramDir(home));
    EXPECT_TRUE(clubFileShapeOk(home + "Bridge.net"));
    EXPECT_EQ(readFile("home/bridge/Bridge.clb"), QByteArray("mine\r\n"));
}

// Without the shipped files nothing can be seeded, and the seed says so.
TEST_F(ClubFile, ASeedWithoutTheShippedFilesFails)
{
    const QString home = path("home/bridge/");
    // The second argument names the folder the shipped files are taken from; this one does not
    // exist.
    EXPECT_FALSE(seedProgramDir(home, path("nothing-shipped/")));
    EXPECT_FALSE(QFileInfo::exists(home + "Bridge.clb"));
}

} // namespace
