// Local-network matches of real main windows, one process per player (the game's state is
// program-wide), on 127.0.0.1: each player plays by itself and writes a trace of the deals, calls,
// cards, trick winners, scores and chat lines it saw (see lanplayer.cpp); the traces must agree.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Bounds on the waits for the players; a run takes a few seconds.
constexpr int StartMs = 20000;
constexpr int RunMs = 120000;
constexpr int Deals = 3;
constexpr int Seed = 7;

struct PlayerRun
{
    QString name;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray out;

    // Reads until a line starting with `prefix` has come, the process ended, or the bound. The
    // bound is on the clock: a busy player answers every read at once.
    bool waitFor(const QByteArray& prefix, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!hasLine(prefix)) {
            if (clock.elapsed() > ms || process->state() == QProcess::NotRunning) {
                out += process->readAllStandardOutput();
                return hasLine(prefix);
            }
            process->waitForReadyRead(100);
            out += process->readAllStandardOutput();
        }
        return true;
    }
    bool hasLine(const QByteArray& prefix) const
    {
        return out.startsWith(prefix) || out.contains("\n" + prefix);
    }
    QList<QByteArray> lines(const QByteArray& prefix) const
    {
        QList<QByteArray> r;
        for (const QByteArray& l : out.split('\n'))
            if (l.startsWith(prefix)) r << l;
        return r;
    }
    // The table's events: everything but the chat, the joining and this machine's records.
    QByteArray moves() const
    {
        QByteArray r;
        for (const QByteArray& l : out.split('\n'))
            if (l.startsWith("deal") || l.startsWith("call") || l.startsWith("card") || l.startsWith("won") ||
                l.startsWith("score"))
                r += l + '\n';
        return r;
    }
};

class LanMatchTest : public ::testing::Test
{
  protected:
    // The host and its guests, each with a BRIDGE_HOME of its own; inject goes to the first guest,
    // hostInject to the host.
    void start(int guests, const QString& mode, const QString& inject = {}, int deals = Deals,
               const QString& hostInject = {})
    {
        m_deals = deals;
        ASSERT_TRUE(m_dir.isValid());
        const QStringList names{QStringLiteral("Host"), QStringLiteral("Ann"), QStringLiteral("Bob"),
                                QStringLiteral("Cid")};
        for (int k = 0; k <= guests; ++k) {
            PlayerRun& run = m_runs.emplace_back();
            run.name = names[k];
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BRIDGE_HOME"), m_dir.path() + QLatin1Char('/') + run.name);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            run.process->setProcessEnvironment(env);
            run.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList args{k == 0 ? QStringLiteral("host") : QStringLiteral("guest"),
                             run.name,
                             QString::number(Seed),
                             QString::number(deals),
                             k == 0 ? QString::number(guests) : m_port,
                             mode};
            if (k == 1 && !inject.isEmpty()) args << inject;
            if (k == 0 && !hostInject.isEmpty()) args << hostInject;
            run.process->start(QStringLiteral(LANPLAYER), args);
            if (k == 0) {
                ASSERT_TRUE(run.waitFor("listening", StartMs)) << run.out.constData();
                m_port = QString::fromLatin1(run.lines("listening").first().mid(10));
            }
        }
    }
    // Waits until every player has written its end, then lets them all go. One bound holds for
    // all the players: a match that stalls fails once, not once per player; a player that never
    // ended is left to TearDown.
    void finish()
    {
        const QDeadlineTimer deadline(RunMs);
        bool ended = true;
        for (PlayerRun& run : m_runs)
            if (run.name != m_killed && !run.waitFor("end", int(deadline.remainingTime()))) {
                ADD_FAILURE() << run.name.toStdString() << " did not end\n" << run.out.constData();
                ended = false;
            }
        if (!ended) return;
        for (PlayerRun& run : m_runs) {
            run.process->closeWriteChannel();
            EXPECT_TRUE(run.process->waitForFinished(StartMs)) << run.name.toStdString();
            if (run.name == m_killed) continue;
            EXPECT_EQ(run.process->exitStatus(), QProcess::NormalExit) << run.name.toStdString();
            EXPECT_EQ(run.process->exitCode(), 0) << run.name.toStdString();
        }
    }
    void TearDown() override
    {
        for (PlayerRun& run : m_runs)
            if (run.process->state() != QProcess::NotRunning) {
                run.process->kill();
                run.process->waitForFinished(StartMs);
            }
    }
    // Every player saw the same deals, calls, cards, trick winners and scores, and each deal's
    // chat line of every other player.
    void expectTheSameMatch()
    {
        const QByteArray moves = m_runs[0].moves();
        EXPECT_EQ(m_runs[0].lines("score").size(), m_deals);
        for (const PlayerRun& run : m_runs) {
            EXPECT_EQ(run.moves(), moves) << run.name.toStdString();
            EXPECT_EQ(run.lines("box"), QList<QByteArray>{}) << run.name.toStdString();
            for (const PlayerRun& other : m_runs)
                for (int deal = 1; deal <= m_deals && other.name != run.name; ++deal)
                    EXPECT_TRUE(
                        run.out.contains(QStringLiteral(" %1 hi %2\n").arg(other.name).arg(deal).toLatin1()))
                        << run.name.toStdString() << " missed " << other.name.toStdString()
                        << "'s line of deal " << deal;
        }
    }

    QTemporaryDir m_dir;
    std::vector<PlayerRun> m_runs;
    QString m_port, m_killed;
    int m_deals = Deals;
};

// The same match whole, with every message in single bytes, and with messages held and merged.
TEST_F(LanMatchTest, FourPlayersPlayTheSameDealsHoweverTheBytesAreSplit)
{
    QByteArray reference;
    for (const char* mode : {"whole", "bytes", "held"}) {
        SCOPED_TRACE(mode);
        m_runs.clear();
        start(3, QString::fromLatin1(mode));
        finish();
        expectTheSameMatch();
        if (reference.isEmpty()) reference = m_runs[0].moves();
        EXPECT_EQ(m_runs[0].moves(), reference);
    }
    EXPECT_TRUE(reference.contains("card")) << "the deals were played";
}

// A whole match: the same scores everywhere, and at its end every player writes its row of the
// network club file and of the history, each passing its own check.
TEST_F(LanMatchTest, FourPlayersPlayAWholeMatchAndEachWritesItsRecords)
{
    constexpr int MatchDeals = 16;
    start(3, QStringLiteral("whole"), {}, MatchDeals);
    finish();
    expectTheSameMatch();
    for (const PlayerRun& run : m_runs) {
        const QList<QByteArray> records = run.lines("records");
        ASSERT_EQ(records.size(), 1) << run.name.toStdString();
        EXPECT_TRUE(records.first().startsWith("records ok ok 1 16 ")) << records.first().constData();
    }
}

// A host with one guest plays the two opponents itself.
TEST_F(LanMatchTest, AHostAndOneGuestPlayWithTheComputerInTwoSeats)
{
    start(1, QStringLiteral("whole"));
    finish();
    expectTheSameMatch();
}

// Cards from a guest that is not due are dropped: the match is the one played without them.
TEST_F(LanMatchTest, CardsOfAGuestThatIsNotDueAreDropped)
{
    start(3, QStringLiteral("whole"));
    finish();
    const QByteArray clean = m_runs[0].moves();
    m_runs.clear();
    start(3, QStringLiteral("whole"), QStringLiteral("cards"));
    finish();
    EXPECT_TRUE(m_runs[1].hasLine("injected"));
    expectTheSameMatch();
    EXPECT_EQ(m_runs[0].moves(), clean);
}

// A guest that is killed breaks the match: the others are told and go back to the menu, and
// every record file passes its check.
TEST_F(LanMatchTest, AKilledGuestEndsTheMatchForTheOthersAndNoRecordIsDamaged)
{
    start(3, QStringLiteral("whole"));
    // Mid-deal: the second deal is under way on the host.
    ASSERT_TRUE(m_runs[0].waitFor("deal 2", RunMs));
    ASSERT_TRUE(m_runs[1].waitFor("deal 2", RunMs));
    m_killed = m_runs[1].name;
    ::kill(static_cast<pid_t>(m_runs[1].process->processId()), SIGKILL);
    finish();
    for (std::size_t k = 0; k < m_runs.size(); ++k) {
        if (k == 1) continue;
        const PlayerRun& run = m_runs[k];
        EXPECT_EQ(run.lines("records"), QList<QByteArray>{"records ok ok 0 -1 0"}) << run.name.toStdString();
        EXPECT_LT(run.lines("score").size(), Deals) << run.name.toStdString();
        EXPECT_TRUE(run.hasLine("notice One of player has interrupted game!"))
            << run.name.toStdString() << run.out.constData();
    }
}

// A line from a guest that is no message, or longer than any message, is dropped: the match is
// the one played without it, on every machine.
TEST_F(LanMatchTest, AStrayLineOfAGuestLeavesTheMatchRunning)
{
    start(3, QStringLiteral("whole"));
    finish();
    const QByteArray clean = m_runs[0].moves();
    for (const char* inject : {"garbage", "longline"}) {
        SCOPED_TRACE(inject);
        m_runs.clear();
        start(3, QStringLiteral("whole"), QString::fromLatin1(inject));
        finish();
        EXPECT_TRUE(m_runs[1].hasLine("injected"));
        expectTheSameMatch();
        EXPECT_EQ(m_runs[0].moves(), clean);
        for (const PlayerRun& run : m_runs)
            EXPECT_FALSE(run.hasLine("notice")) << run.name.toStdString() << run.out.constData();
    }
}

// The host leaves the moment the match's last card is down: the guest's match is finished, not
// interrupted, and the guest writes its records.
TEST_F(LanMatchTest, AHostThatLeavesAtTheLastCardLeavesTheGuestsMatchFinished)
{
    constexpr int MatchDeals = 16;
    start(1, QStringLiteral("whole"), {}, MatchDeals, QStringLiteral("leave"));
    finish();
    ASSERT_TRUE(m_runs[0].hasLine("left"));
    for (const PlayerRun& run : m_runs) {
        EXPECT_FALSE(run.hasLine("notice")) << run.name.toStdString() << run.out.constData();
        EXPECT_EQ(run.lines("score").size(), MatchDeals) << run.name.toStdString();
        const QList<QByteArray> records = run.lines("records");
        ASSERT_EQ(records.size(), 1) << run.name.toStdString();
        EXPECT_TRUE(records.first().startsWith("records ok ok 1 16 ")) << records.first().constData();
    }
}

} // namespace
