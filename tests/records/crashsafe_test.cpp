// A writer process is killed at random moments while it rewrites every record file, each between
// two versions, through the program's own routines. After each kill every file must be whole:
// one version or the other byte for byte, accepted by its own check, and the start-up clean-up
// must leave nothing beside the record files.
#include <QDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/random.h"
#include "platform/textfile.h"
#include "records/clubfile.h"
#include "records/history.h"
#include "records/recordsstate.h"
#include "records/settingsfile.h"
#include "records/staletemps.h"
#include "records/statfile.h"
#include "records_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Kills = 400;
constexpr auto TimeCap = std::chrono::seconds(150); // a bound on the run, not a check
constexpr std::uint64_t DelaySeed = 20260501;
constexpr int WriterRounds = 100000; // a writer never outlives a broken parent for long
const std::array<HisStr, 4> HistoryRow{HisStr{"Tester", 16, 1230, 1.5, 0}};
const QDateTime HistoryTime(QDate(2026, 5, 1), QTime(12, 0));

// A record file, how the program writes version 0 or 1 of it, and the program's own check of
// the file on disk, which must also read it as that version.
struct Record
{
    QString name;
    std::function<bool(int version)> write;
    std::function<bool(int version)> accepted;
    std::array<QByteArray, 2> versions{};
    std::array<int, 2> seen{}; // kills after which it was the old version, the new one
    int current = 0;
};

QByteArray readWhole(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// A club without members: five free slots, ten list entries, the game's mark.
ClubLines emptyClub(int gameId)
{
    ClubLines lines(MemberSlots, EmptyMemberLine());
    for (int i = 1; i <= 10; ++i)
        lines << ("Robot " + QByteArray::number(i)).leftJustified(20, ' ') +
                     QByteArray::number(1100 - 100 * i).rightJustified(6, ' ');
    lines << (QByteArray(1, static_cast<char>(gameId + 100)) + '}').leftJustified(ClubMarkLineLength, '#');
    lines << "0#####STD#";
    ClubChecksum(lines);
    return lines;
}

// The check runs on copies of the state, so the writers' state stays as it was.
template <class Check> bool checkedOnCopies(SharedState& state, RecordsState& recordState, Check check)
{
    const SharedState keptShared = state;
    const RecordsState keptRecords = recordState;
    const bool ok = check();
    state = keptShared;
    recordState = keptRecords;
    return ok;
}

// The child: rewrites every file to its other version, round after round, until it is killed.
[[noreturn]] void writeUntilKilled(std::vector<Record>& records, int readyFd, pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const char ready = 1;
    if (::getppid() != parent || ::write(readyFd, &ready, 1) != 1) ::_exit(3);
    for (int round = 0; round < WriterRounds; ++round)
        for (Record& r : records) {
            r.current ^= 1;
            if (!r.write(r.current)) ::_exit(4);
        }
    ::_exit(0);
}

class CrashSafeWrites : public RecordsTest
{
  protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        state.ProgramDir = path("home/");
        ASSERT_TRUE(QDir().mkpath(state.ProgramDir));
        ASSERT_TRUE(records::writeTextLines(recordPath("Bridge.clb"), emptyClub(state.GameId)));
        ASSERT_TRUE(AppendHistory(recordState, state, 1, HistoryRow, 0, HistoryTime)); // the one-row version
        // The settings as a complete file gives them, so that every version passes the reader.
        applySettingsDefaults(state);
        state.WorldTopTenAddress = QString::fromLatin1(services.DefaultWorldTopTenAddress);
        state.StatisticsAddress = QString::fromLatin1(services.DefaultStatisticsAddress);
        state.Nick = QStringLiteral("Anna");
        state.Country = QStringLiteral("1-007");
        state.City = QStringLiteral("Lyon");
        state.Sex = QStringLiteral("W");
    }

    QString recordPath(const QString& name) const { return state.ProgramDir + name; }

    std::vector<Record> records()
    {
        const QString club = recordPath("Bridge.clb");
        const QString settings = recordPath("Bridge.ini");
        const QString stat = recordPath("Bridge.sta");
        const std::array<QByteArray, 2> member{buildMemberLine("Tester", 1.5, 16, 0, QByteArray(15, ' ')),
                                               buildMemberLine("Tester", 2.5, 32, 0, QByteArray(15, ' '))};
        const std::array<int, 2> deck{3, 7};
        // The history only grows: the one-row version goes back through the same write the
        // appending uses.
        const QString history = historyFilePath(recordState, 1);
        const QByteArray oneRow = readWhole(history);

        return {
            {"Bridge.clb",
             [=, this](int v) { return replaceClubMember(state, club, 1, "Tester", member[v]); },
             [=, this](int) {
                 return checkedOnCopies(state, recordState,
                                        [&] { return CheckClubFile(state, club, false, nullptr); });
             }},
            {"History/" + QFileInfo(history).fileName(),
             [=, this](int v) {
                 return v ? AppendHistory(recordState, state, 1, HistoryRow, 0, HistoryTime)
                          : records::replaceFile(history, oneRow);
             },
             [=, this](int v) {
                 int rows = 0;
                 QString date;
                 return CheckHistoryFile(recordState, 1, rows, date) && rows == v + 1;
             }},
            {"Bridge.ini",
             [=, this](int v) {
                 state.DeckIndex = deck[v];
                 return SaveOptions(state);
             },
             [=, this](int v) {
                 return checkedOnCopies(state, recordState, [&] {
                     const auto lines = records::readTextLines(settings);
                     Settings s;
                     if (!lines || !parseSettingsLines(*lines, services, s)) return false;
                     LoadOptions(services, state);
                     return state.DeckIndex == deck[v];
                 });
             }},
            {"Bridge.sta",
             [=, this](int v) {
                 records::StatCounters counters{};
                 counters[1] = 10 + v;
                 return records::writeStatFile(stat, counters);
             },
             [=, this](int v) {
                 const records::StatFileContent content = records::readStatFile(stat);
                 return content.state == records::StatFileState::Valid && content.counters[1] == 10 + v;
             }},
        };
    }
};

TEST_F(CrashSafeWrites, EveryKillLeavesEachFileWholeAndNoStrayCopy)
{
    std::vector<Record> files = records();
    QStringList names;
    for (const Record& r : files)
        if (!r.name.contains(QLatin1Char('/'))) names << qPrintable(r.name);

    // Both versions of each file as the routines write them, twice over to show they repeat;
    // the time of a round sets the window the kills fall in.
    const Clock::time_point measureStart = Clock::now();
    for (Record& r : files) {
        for (int pass = 0; pass < 2; ++pass)
            for (int v : {0, 1}) {
                ASSERT_TRUE(r.write(v)) << qPrintable(r.name);
                const QByteArray bytes = readWhole(recordPath(r.name));
                if (pass == 0) r.versions[v] = bytes;
                EXPECT_EQ(bytes, r.versions[v]) << qPrintable(r.name);
                EXPECT_TRUE(r.accepted(v)) << qPrintable(r.name);
            }
        EXPECT_NE(r.versions[0], r.versions[1]) << qPrintable(r.name);
        r.current = 1;
    }
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - measureStart) / 4;
    const int window = std::max(100, static_cast<int>(2 * round.count()));
    const QStringList topEntries = entriesOf(state.ProgramDir);
    const QStringList historyEntries = entriesOf(recordState.HistoryFolder);
    ASSERT_EQ(topEntries, (QStringList{"Bridge.clb", "Bridge.ini", "Bridge.sta", "History"}));

    engine::Random delays(DelaySeed);
    int kills = 0, strayCopies = 0;
    for (const Clock::time_point start = Clock::now(); kills < Kills && Clock::now() - start < TimeCap;
         ++kills) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            writeUntilKilled(files, ready[1], parent);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(delays.below(window)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped: " << status;

        for (Record& r : files) {
            const QByteArray bytes = readWhole(recordPath(r.name));
            const int v = bytes == r.versions[0] ? 0 : bytes == r.versions[1] ? 1 : -1;
            ASSERT_NE(v, -1) << qPrintable(r.name) << " after kill " << kills << ": " << bytes.size()
                             << " bytes";
            ASSERT_TRUE(r.accepted(v)) << qPrintable(r.name) << " after kill " << kills;
            ++r.seen[v == r.current ? 0 : 1];
            r.current = v;
        }
        strayCopies += removeStaleSaveTemporaries(state, names);
        ASSERT_EQ(entriesOf(state.ProgramDir), topEntries) << "after kill " << kills;
        ASSERT_EQ(entriesOf(recordState.HistoryFolder), historyEntries) << "after kill " << kills;
    }

    std::printf("%d kills in a window of %d us, %d stray copies removed\n", kills, window, strayCopies);
    for (const Record& r : files)
        std::printf("  %s: old/new %d/%d\n", qPrintable(r.name), r.seen[0], r.seen[1]);
    RecordProperty("kills", kills);
    RecordProperty("stray_copies", strayCopies);
}

} // namespace
