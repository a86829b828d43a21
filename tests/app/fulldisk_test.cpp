// Every writer of the program on a disk that takes none or only some of its bytes: in a child
// process whose file size limit cuts the writes (no root needed) and, as root, on a small full
// tmpfs. Each writer must report the failure as its caller expects and leave every file of the
// program folder and the folder above it byte for byte as it was, with no temporary beside.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <set>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "extras/addons.h"
#include "extras/extrassettings.h"
#include "extras/radio.h"
#include "online/userfile.h"
#include "platform/http.h"
#include "records/clubfile.h"
#include "records/history.h"
#include "records/recordsstate.h"
#include "records/seed.h"
#include "records/settingsfile.h"
#include "records/statfile.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/filetree.h"
#include "support/serverprocess.h"
#include "view/gifstream.h"
#include "view/newschat.h"
#include "words/words.h"

namespace {

// The file that fills a disk; the trees leave it out.
constexpr char FillerName[] = "filler";

qint64 largestChange(const FileTree& before, const FileTree& after)
{
    qint64 size = 0;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            size = std::max(size, qint64(it.value().bytes.size()));
    return size;
}

// Fills the file system of `root` until it takes no byte more.
void fillUp(const QString& root)
{
    QFile f(QDir(root).filePath(QLatin1String(FillerName)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    while (f.write(block) == block.size()) {
    }
    while (f.write("f", 1) == 1) {
    }
}

// A writer of the program, the change it makes and how its caller hears of a failure.
struct Writer
{
    const char* name;
    std::function<bool()> write; // true when it says the file was written
    QString notice;              // the notice a failure shows; empty when it shows none
};

// What a writer did, as the child reports it in its exit status.
struct Outcome
{
    bool wrote = false;
    bool noticed = false;  // some notice was shown
    bool expected = false; // the writer's own notice was among them
};

QStringList& shownNotices()
{
    static QStringList notices;
    return notices;
}

Outcome runWriter(const Writer& writer)
{
    shownNotices().clear();
    Outcome o;
    o.wrote = writer.write();
    o.noticed = !shownNotices().isEmpty();
    o.expected = !writer.notice.isEmpty() && shownNotices().contains(writer.notice);
    return o;
}

int statusOf(const Outcome& o)
{
    return int(o.wrote) | int(o.noticed) << 1 | int(o.expected) << 2;
}

// Runs the writer in a child whose files cannot grow past `limit` bytes (none: no limit).
Outcome runLimited(const Writer& writer, std::optional<rlim_t> limit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        if (limit) {
            const rlimit cap{*limit, *limit};
            if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(100);
        }
        ::_exit(statusOf(runWriter(writer)));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 7) {
        ADD_FAILURE() << writer.name << ": the child did not end normally (" << status << ")";
        return {};
    }
    const int code = WEXITSTATUS(status);
    return {bool(code & 1), bool(code & 2), bool(code & 4)};
}

// Checks what a failed write reported; the files are checked by the caller.
void expectReportedFailure(const Writer& writer, const Outcome& o, const std::string& where)
{
    EXPECT_FALSE(o.wrote) << writer.name << where << ": reported as written";
    if (writer.notice.isEmpty())
        EXPECT_FALSE(o.noticed) << writer.name << where << ": a notice where its caller shows none";
    else
        EXPECT_TRUE(o.expected) << writer.name << where << ": no \"" << writer.notice.toStdString() << "\"";
}

class FullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The downloads come from the real club server, whose files are newer than the old ones.
        m_services.AddonBaseUrl = m_server.url(QStringLiteral("/addons/"));
        m_extras.RadioListAddress = m_server.url(QStringLiteral("/addons/QorRadio.rad"));
        m_server.putFile(QStringLiteral("addons/QorRadio.rad"), stationList(4));
        m_state.ProgramDir = home();
        sharedServices().ShowNotice = [](const QString& line1, const QString&, const QString&) {
            shownNotices() << line1;
        };
        layOldFiles();
        m_old = treeOf(root(), {FillerName});
    }
    void TearDown() override { sharedServices() = SharedServices{}; }

    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    QString home() const { return root() + QStringLiteral("home/"); }

    // One old version of every file the writers replace: the program folder with its records,
    // and the folder above it with the account file, the radio's files and the news markers.
    void layOldFiles()
    {
        ASSERT_TRUE(seedProgramDir(home(), QStringLiteral(FRESH_RECORDS)));
        ASSERT_TRUE(replaceClubMember(m_state, home() + "Bridge.clb", 6, "Tester", memberLine(1.5, 16)));
        ASSERT_TRUE(SaveOptions(m_state));
        records::StatCounters counters{};
        counters[1] = 120;
        ASSERT_TRUE(records::writeStatFile(home() + "Bridge.sta", counters));
        ASSERT_TRUE(AppendHistory(m_records, m_state, 1, {HisStr{"Tester", 16, 1230, 1.5, 0}}, 0));
        ASSERT_TRUE(online::WriteUserFile(root() + "QorUser.qor", "Alex", "secret"));
        // The radio is usable when its pack and a list lie there; the pack is not read here.
        for (const char* name : {extras::RadioListName, extras::RadioServerListName, extras::RadioPackName}) {
            QFile old(root() + QLatin1String(name));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(stationList(1)) > 0);
        }
        extras::RadioSettingsStore radio(root(), m_extras);
        TRadio settings;
        radio.Load(settings, false);
        ASSERT_TRUE(radio.Save(settings));
        NewsChatState n;
        n.LatestNewsNumber = 41;
        n.ChatServerCount = 7;
        ASSERT_TRUE(SaveNewsSeen(n, root()) && SaveChatSeen(n, root()));
        ASSERT_TRUE(QDir().mkpath(home() + "GIFGame") && recordGif(2));
        ASSERT_TRUE(QDir().mkpath(root() + "newhome"));
    }

    static QByteArray memberLine(double rating, int deals)
    {
        return buildMemberLine("Tester", rating, deals, 0, QByteArray(15, ' '));
    }
    static QByteArray stationList(int stations)
    {
        QByteArray list = "# stations\r\n";
        for (int i = 1; i <= stations; ++i)
            list += "USA#USA000" + QByteArray::number(i) + "#Jazz#USA#http://j.example/" +
                    QByteArray::number(i) + "#\r\n";
        return list;
    }
    bool recordGif(int frames) const
    {
        GifStream gif;
        if (!gif.open(home() + "GIFGame", QSize(16, 16))) return false;
        for (int i = 0; i < frames; ++i) {
            QImage frame(16, 16, QImage::Format_RGB32);
            frame.fill(QColor::fromHsv(40 * i, 200, 200));
            if (!gif.add(frame, 100)) return false;
        }
        return gif.finish(home() + "GIFGame/Game.gif", 200);
    }

    // Each writer with a change to make, as the program calls it.
    std::vector<Writer> writers()
    {
        const int lang = m_state.Language;
        const QString top = root(), program = home();
        return {
            {"club member line",
             [=, this] {
                 return replaceClubMember(m_state, program + "Bridge.clb", 1, "Tester", memberLine(2.25, 32));
             },
             Qor_1_WordsAll::DiskWriteError[lang]},
            {"statistics update",
             [=] {
                 engine::StatIncrements deal{};
                 deal[1] = 450;
                 deal[3] = 1;
                 return records::UpdateStatFile(program + "Bridge.sta", deal).written;
             },
             {}},
            {"settings save",
             [this] {
                 m_state.DeckIndex = 7;
                 return SaveOptions(m_state);
             },
             Qor_1_WordsAll::CantSaveOptions[lang]},
            {"history append",
             [this] {
                 return AppendHistory(m_records, m_state, 1, {HisStr{"Tester", 32, -200, 2.25, 0}}, 0);
             },
             Qor_1_WordsAll::CantSaveHistory[lang]},
            {"account file",
             [=] { return online::WriteUserFile(top + "QorUser.qor", "Alexandra", "secret"); },
             {}},
            {"radio settings",
             [=, this] {
                 extras::RadioSettingsStore radio(top, m_extras);
                 TRadio settings;
                 radio.Load(settings, false);
                 settings.Volume = 90;
                 return radio.Save(settings);
             },
             {}},
            {"news marker",
             [=] {
                 NewsChatState n;
                 n.LatestNewsNumber = 12345;
                 return SaveNewsSeen(n, top);
             },
             {}},
            {"chat marker",
             [=] {
                 NewsChatState n;
                 n.ChatServerCount = 9876;
                 n.ChatOpenOnNew = true;
                 return SaveChatSeen(n, top);
             },
             {}},
            {"seeded records",
             [=] { return seedProgramDir(top + "newhome", QStringLiteral(FRESH_RECORDS)); },
             {}},
            {"add-on download",
             [this] {
                 platform::HttpClient client({2000, 20000});
                 return addons::DownloadAddonFile(m_services, 5, m_state.ProgramDir, client) ==
                        addons::DownloadResult::Done;
             },
             {}},
            {"radio's station list from the server",
             [=, this] {
                 extras::RadioSettingsStore radio(top, m_extras);
                 TRadio settings;
                 radio.Load(settings, true);
                 return settings.CanUse;
             },
             {}},
            {"game recording", [this] { return recordGif(6); }, {}},
        };
    }

    FileTree m_old;
    EnvGuard m_noBus{"DBUS_SESSION_BUS_ADDRESS", QByteArray()}; // no desktop keyring: the key file
    QTemporaryDir m_dir;
    SharedState m_state;
    RecordsState m_records;
    ServiceSettings m_services;
    extras::ExtrasSettings m_extras{m_services};
    servertest::ServerProcess m_server;
};

// The table of limits: nothing at all, a few bytes, and all but the last byte of the new file.
TEST_F(FullDisk, AWriteCutShortLeavesEveryFileAsItWasAndSaysSo)
{
    for (const Writer& writer : writers()) {
        // Without a limit the writer succeeds and changes its file: the size that must not fit.
        const Outcome unlimited = runLimited(writer, std::nullopt);
        EXPECT_TRUE(unlimited.wrote && !unlimited.noticed) << writer.name << " fails without a limit";
        const FileTree written = treeOf(root(), {FillerName});
        const qint64 newSize = largestChange(m_old, written);
        ASSERT_GT(newSize, 1) << writer.name << " changed nothing";
        ASSERT_TRUE(restoreTree(root(), m_old));

        std::set<rlim_t> limits{0, 3, rlim_t(newSize - 1)};
        for (const rlim_t limit : limits) {
            if (qint64(limit) >= newSize) continue;
            const std::string where = " with a limit of " + std::to_string(limit) + " bytes";
            expectReportedFailure(writer, runLimited(writer, limit), where);
            const FileTree after = treeOf(root(), {FillerName});
            EXPECT_TRUE(after == m_old) << writer.name << where << ": " << treeDifferences(m_old, after);
            ASSERT_TRUE(restoreTree(root(), m_old));
        }
    }
}

// As root, the same on a 200 KiB tmpfs filled to the last byte, in a mount namespace of the
// child's own; elsewhere the test is skipped.
TEST_F(FullDisk, AFullFileSystemLeavesEveryFileAsItWasAndSaysSo)
{
    constexpr int CannotMount = 77;
    const std::vector<Writer> all = writers();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(root()).constData(), "tmpfs", 0, "size=200k") != 0)
            ::_exit(CannotMount);
        for (const Writer& writer : all) {
            if (!restoreTree(root(), m_old)) {
                ADD_FAILURE() << "the old files do not fit on the tmpfs";
                break;
            }
            fillUp(root());
            expectReportedFailure(writer, runWriter(writer), " on a full disk");
            const FileTree after = treeOf(root(), {FillerName});
            EXPECT_TRUE(after == m_old)
                << writer.name << " on a full disk: " << treeDifferences(m_old, after);
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == CannotMount) GTEST_SKIP() << "no small tmpfs can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failures are printed above";
    EXPECT_TRUE(treeOf(root(), {FillerName}) == m_old) << "the files under the tmpfs were touched";
}

} // namespace
