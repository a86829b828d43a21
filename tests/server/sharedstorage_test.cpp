// Several bridge-server processes on one database, as a club that outgrows one process runs
// them: they start together on a new database, and the numbers and places they hand out stay
// right when posts race through two of them. On one SQLite file always; on a new PostgreSQL
// database beside $BRIDGE_TEST_DATABASE_URL when it is set.
#include "platform/http.h"
#include "support/newdatabase.h"
#include "support/serverprocess.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

constexpr int StartMs = 60000;

// A server process on a data folder or a database that others share; started at once, waited
// for apart, so that many can start together.
class SharedServer
{
  public:
    SharedServer(const QString& dataDir, const QString& database)
    {
        QStringList args{"--data", dataDir, "--http-port", "0", "--table-port", "0", "--listen", "127.0.0.1"};
        if (!database.isEmpty()) args << "--database" << database;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(BRIDGE_SERVER_BINARY), args);
    }

    ~SharedServer()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        ::kill(pid_t(m_process.processId()), SIGTERM);
        EXPECT_TRUE(m_process.waitForFinished(StartMs));
        EXPECT_EQ(m_process.exitCode(), 0);
    }

    // True once the server says it takes requests; false when it ended or said nothing in time.
    bool waitListening()
    {
        static const QRegularExpression listening(QStringLiteral("listening http=(\\d+)"));
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + StartMs;
        while (m_port == 0 && QDateTime::currentMSecsSinceEpoch() < deadline &&
               m_process.waitForReadyRead(int(deadline - QDateTime::currentMSecsSinceEpoch()))) {
            m_out += m_process.readAllStandardOutput();
            const auto m = listening.match(QString::fromLatin1(m_out));
            if (m.hasMatch()) m_port = m.captured(1).toInt();
        }
        return m_port != 0;
    }

    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

  private:
    QProcess m_process;
    QByteArray m_out;
    int m_port = 0;
};

// The bodies of posts sent all at once, each from a thread and a connection of its own.
QList<QByteArray> postAtOnce(const QList<QPair<QString, platform::FormFields>>& posts)
{
    QList<QByteArray> bodies(posts.size());
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < posts.size(); ++i)
        threads.emplace_back([&, i] {
            platform::HttpClient client(platform::HttpTimeouts{5000, 60000});
            bodies[i] = client.postForm(posts[i].first, posts[i].second).body;
        });
    for (std::thread& t : threads)
        t.join();
    return bodies;
}

platform::FormFields row(int gid, int score)
{
    return {{"gid", QByteArray::number(gid)},
            {"nick", "racer"},
            {"city", "Oslo"},
            {"country", "1-035"},
            {"score", QByteArray::number(score)},
            {"R7", "M"},
            {"R8", "5.7f"},
            {"R9", "#"},
            {"R10", "go*"}};
}

// Whether the places (of distinct scores) could have come from the rows stored one after the
// other. The row stored last has one more than the better rows of all as its place; of two rows
// that have, the worse came last, since the better one counts in its place. Take it away, repeat.
bool placesOfOneOrder(QList<QPair<int, int>> scoreAndPlace)
{
    std::sort(scoreAndPlace.begin(), scoreAndPlace.end());
    while (!scoreAndPlace.isEmpty()) {
        qsizetype last = 0;
        const qsizetype rows = scoreAndPlace.size();
        while (last < rows && scoreAndPlace[last].second != rows - last) // the better ones follow it
            ++last;
        if (last == rows) return false;
        scoreAndPlace.removeAt(last);
    }
    return true;
}

TEST(SharedStorage, TenProcessesStartTogetherOnANewDatabase)
{
    servertest::NewDatabase database;
    std::vector<std::unique_ptr<SharedServer>> servers;
    for (int i = 0; i < 10; ++i)
        servers.push_back(std::make_unique<SharedServer>(database.dataDir(), database.url()));
    for (auto& server : servers)
        EXPECT_TRUE(server->waitListening());
    // Each answers from the one schema.
    platform::HttpClient client(platform::HttpTimeouts{5000, 60000});
    for (auto& server : servers)
        EXPECT_EQ(client.postForm(server->url("/records"), {{"rgid", "43"}}).body, "$0");
}

TEST(SharedStorage, PostsThroughTwoProcessesGetDistinctNumbersAndPlacesOfOneOrder)
{
    servertest::NewDatabase database;
    SharedServer a(database.dataDir(), database.url()), b(database.dataDir(), database.url());
    ASSERT_TRUE(a.waitListening());
    ASSERT_TRUE(b.waitListening());

    QList<QPair<QString, platform::FormFields>> chat, scores;
    for (int i = 0; i < 20; ++i) {
        chat.append({(i % 2 ? a : b).url("/records"), row(100, 1)});
        scores.append({(i % 2 ? a : b).url("/records"), row(43, 1000 - 37 * (i * 7 % 20))});
    }
    QSet<QByteArray> numbers;
    for (const QByteArray& body : postAtOnce(chat))
        numbers.insert(body);
    EXPECT_EQ(numbers.size(), 20);
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(numbers.contains("$" + QByteArray::number(n))) << n;

    QList<QPair<int, int>> placed;
    const QList<QByteArray> bodies = postAtOnce(scores);
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        ASSERT_TRUE(bodies[i].startsWith('$')) << bodies[i].constData();
        placed.append({scores[i].second[4].second.toInt(), bodies[i].mid(1).toInt()});
    }
    QString shown;
    for (const auto& [score, place] : placed)
        shown += QStringLiteral(" %1:%2").arg(score).arg(place);
    EXPECT_TRUE(placesOfOneOrder(placed)) << shown.toStdString();
}

} // namespace
