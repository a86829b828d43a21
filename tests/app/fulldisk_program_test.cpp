// The real program started on a disk that takes no byte: it starts, says what it could not
// save, and leaves every file as it was; the next start on a sound disk finds every record.
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "records/clubfile.h"
#include "records/history.h"
#include "records/recordsstate.h"
#include "records/seed.h"
#include "records/statfile.h"
#include "state/state.h"
#include "support/filetree.h"
#include "support/programprocess.h"

namespace {

class ProgramOnFullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(world() + "bridge") && QDir().mkpath(m_dir.filePath("user")));
        // The club refuses at once: nothing leaves the machine and no test reaches the default server.
        QProcessEnvironment env = programtest::programEnvironment(home(), "http://127.0.0.1:9");
        // The desktop's own files (fonts, caches) are kept away from the player's home.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"})
            env.insert(name, m_dir.filePath("user"));
        m_env = env;
    }
    // The program folder and the folder above it, where the shared files lie.
    QString world() const { return m_dir.filePath("world") + QLatin1Char('/'); }
    QString home() const { return world() + "bridge/"; }

    // A player's records: a member line, a history row and the statistics of a deal.
    void layRecords()
    {
        m_state.ProgramDir = home();
        ASSERT_TRUE(seedProgramDir(home(), QStringLiteral(FRESH_RECORDS)));
        ASSERT_TRUE(replaceClubMember(m_state, home() + "Bridge.clb", 6, "Tester",
                                      buildMemberLine("Tester", 1.5, 16, 0, QByteArray(15, ' '))));
        ASSERT_TRUE(AppendHistory(m_records, m_state, 1, {HisStr{"Tester", 16, 1230, 1.5, 0}}, 0));
        records::StatCounters counters{};
        counters[1] = 120;
        counters[3] = 1;
        ASSERT_TRUE(records::writeStatFile(home() + "Bridge.sta", counters));
    }

    // Starts the program; with a limit its files cannot grow past that many bytes.
    void start(std::optional<rlim_t> limit = std::nullopt)
    {
        ASSERT_TRUE(m_program.start(m_env, [limit] {
            if (!limit) return;
            ::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
            const rlimit cap{*limit, *limit};
            ::setrlimit(RLIMIT_FSIZE, &cap);
        }));
    }
    QByteArray command(const QByteArray& line) { return m_program.command(line); }
    // Past the title to the menu, as the player does.
    void openMenu()
    {
        EXPECT_EQ(command("click Image1"), "clicked Image1");
        EXPECT_EQ(command("wait Button6"), "shown Button6");
    }
    void expectCleanExit()
    {
        ASSERT_TRUE(m_program.waitForFinished()) << "the program still runs";
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0);
    }
    // The notice shown now says this; it is closed.
    void expectNotice(const QByteArray& text, const char* when)
    {
        EXPECT_EQ(command("text"), "text " + text) << when;
        EXPECT_EQ(command("accept"), "accepted") << when;
    }

    QTemporaryDir m_dir;
    SharedState m_state;
    RecordsState m_records;
    QProcessEnvironment m_env;
    programtest::ProgramProcess m_program;
};

TEST_F(ProgramOnFullDisk, StartsSaysWhatItCouldNotSaveAndKeepsEveryFile)
{
    layRecords();
    // A first start on a sound disk writes the settings and the shared files.
    start();
    openMenu();
    EXPECT_EQ(command("close"), "closing");
    expectCleanExit();
    const FileTree before = treeOf(world());
    ASSERT_TRUE(before.contains("bridge/Bridge.ini"));

    // The disk takes nothing: the settings are refused at start and again at the close, and
    // the title tune cannot be laid out for its player.
    start(0);
    // The settings are saved once the configuration page has answered, the tune is laid out at
    // once: the two notices come in either order, and the second may open over the first, so
    // each is read and closed in one step.
    QList<QByteArray> atStart{command("take"), command("take")};
    std::sort(atStart.begin(), atStart.end());
    EXPECT_EQ(atStart, (QList<QByteArray>{"took Can`t create music file!", "took Can`t save options!"}));
    openMenu();
    EXPECT_EQ(command("close"), "closing");
    expectNotice("Can`t save options!", "at the close");
    expectCleanExit();
    const FileTree after = treeOf(world());
    EXPECT_TRUE(after == before) << treeDifferences(before, after);

    // A sound disk again: the program starts on the records it had, which it leaves as they were.
    start();
    openMenu();
    EXPECT_EQ(command("close"), "closing");
    expectCleanExit();
    const FileTree again = treeOf(world());
    for (const QString record :
         {"bridge/Bridge.clb", "bridge/Bridge.net", "bridge/Bridge.sta", "bridge/History/Bridge_I0001.hst"}) {
        ASSERT_TRUE(before.contains(record)) << qPrintable(record);
        EXPECT_TRUE(again.value(record) == before.value(record)) << qPrintable(record);
    }
}

} // namespace
