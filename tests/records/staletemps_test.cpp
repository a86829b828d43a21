/*
 * Plants leftover save copies beside names that only resemble them, runs
 * removeStaleSaveTemporaries and checks both the count it returns and which paths survive. The
 * tables feed both checks, since the loop that writes the files also sums the expected count. One
 * overload takes the program state with a list of record names, the other a list of folders with
 * name patterns.
 */
#include "records/staletemps.h"

#include <QFileInfo>

#include "records_fixture.h"

namespace {

// No history name is listed here, yet the History copies must go too; the call finds those through
// state.
const QStringList RecordNames{"Bridge.clb", "Bridge.net", "Bridge.ini", "Bridge.sta"};

struct NameCase
{
    const char* path; // inside ProgramDir
    bool removed;
};

// QSaveFile's copies of the record files go; everything that only looks like one stays.
const NameCase Cases[] = {
    {"Bridge.clb.eBeuKM", true},
    {"Bridge.net.QWERTY", true},
    {"Bridge.ini.abcdef", true},
    {"Bridge.sta.ZyXwVu", true},
    {"History/Bridge_I0001.hst.eBeuKM", true},
    {"History/Bridge_N9999.hst.kLmNoP", true},
    {"Bridge.clb", false},
    {"Bridge.ini.eBeuK", false},   // five letters
    {"Bridge.ini.eBeuKMx", false}, // seven
    {"Bridge.ini.eBe1KM", false},  // a digit
    {"Bridge.inixeBeuKM", false},  // no dot
    {"Other.ini.eBeuKM", false},
    {"Bridge.hst.eBeuKM", false},
    {"Bridge_I0001.hst.eBeuKM", false}, // a history name outside History
    {"History/Bridge.ini.eBeuKM", false},
    {"History/Bridge_I0001.hst", false},
    {"History/Bridge_I0001.hst.bad", false},
    {"History/Bridge_I001.hst.eBeuKM", false},
    {"History/Bridge_X0001.hst.eBeuKM", false},
    {"History/Other_I0001.hst.eBeuKM", false},
};

class StaleTemporaries : public RecordsTest
{
};

TEST_F(StaleTemporaries, OnlyTheSaveCopiesOfRecordFilesAreRemoved)
{
    int expected = 0;
    for (const NameCase& c : Cases) {
        writeFile(c.path, "x");
        // A bool adds 0 or 1, so the table itself gives the count: six of its rows are true.
        expected += c.removed;
    }
    // The name would match, being a record name, a dot and six letters, so only its being a folder
    // keeps it. It is left out of expected.
    QDir().mkpath(path("Bridge.net.AbCdEf")); // a folder, whatever its name

    EXPECT_EQ(removeStaleSaveTemporaries(state, RecordNames), expected);
    // The count alone could hide one wrong removal balanced by one wrong keep, so each path is
    // looked at.
    for (const NameCase& c : Cases)
        EXPECT_EQ(QFileInfo::exists(path(c.path)), !c.removed) << c.path;
    EXPECT_TRUE(QFileInfo(path("Bridge.net.AbCdEf")).isDir());
}

TEST_F(StaleTemporaries, TheNamesFollowTheClubFileName)
{
    // History names take the stem of the club file: with Club.clb the copy of Club_I0001.hst goes
    // and that of Bridge_I0001.hst stays.
    state.ClubFileName = "Club.clb";
    writeFile("History/Club_I0001.hst.eBeuKM", "x");
    writeFile("History/Bridge_I0001.hst.eBeuKM", "x");
    EXPECT_EQ(removeStaleSaveTemporaries(state, {"Club.clb"}), 1);
    EXPECT_FALSE(QFileInfo::exists(path("History/Club_I0001.hst.eBeuKM")));
    EXPECT_TRUE(QFileInfo::exists(path("History/Bridge_I0001.hst.eBeuKM")));
}

TEST_F(StaleTemporaries, MissingFoldersRemoveNothing)
{
    state.ProgramDir = path("absent/");
    EXPECT_EQ(removeStaleSaveTemporaries(state, RecordNames), 0);
    EXPECT_EQ(removeStaleSaveTemporaries(QList<ReplacedFiles>{{path("absent"), exactNames({"a.ini"})}}), 0);
}

// Other places, by exact names (their dots taken as dots) or by patterns of whole names; each
// place's names hold only in its own folder.
TEST_F(StaleTemporaries, EachPlaceLosesOnlyItsOwnFilesTemporaries)
{
    const NameCase cases[] = {
        {"up/Qor.ini.eBeuKM", true},    {"up/Pack(1).dll.QWERTY", true}, {"up/Qor.ini", false},
        {"up/QorXini.eBeuKM", false}, // the dot is not any character
        {"up/Pack1.dll.QWERTY", false}, {"up/Qor.ini.x.eBeuKM", false},  {"up/Deal.bmp.abcdef", false},
        {"pics/Deal.bmp.abcdef", true}, {"pics/.bmp.abcdef", true},      {"pics/Deal.bmp", false},
        {"pics/Qor.ini.eBeuKM", false}, {"pics/a.b.bmp.abcdef", false},
    };
    int expected = 0;
    for (const NameCase& c : cases) {
        writeFile(c.path, "x");
        expected += c.removed;
    }
    // The bmp pattern allows an empty stem but no dot in it, so .bmp.abcdef goes and
    // a.b.bmp.abcdef stays. The third place has neither folder nor names and adds nothing to the
    // four expected.
    const QList<ReplacedFiles> places{{path("up"), exactNames({"Qor.ini", "Pack(1).dll"})},
                                      {path("pics"), {QStringLiteral("[^.]*\\.bmp")}},
                                      {path("none"), {}}};
    EXPECT_EQ(removeStaleSaveTemporaries(places), expected);
    for (const NameCase& c : cases)
        EXPECT_EQ(QFileInfo::exists(path(c.path)), !c.removed) << c.path;
}

} // namespace
