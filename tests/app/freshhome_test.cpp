// A new installation of the real program against the real bridge-server: its first start counts
// as a unique start on the club's statistics, the settings file then says it was reported, and
// the player has not liked the game yet.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "online/statclient.h"
#include "online/statsends.h"
#include "online/webclient.h"
#include "shared/state.h"
#include "support/serverprocess.h"

namespace {

// Generous: only a hung program waits this long.
constexpr int WaitMs = 60000;

// The start reports itself in the background: the program is closed once `reported` holds.
QByteArray runOnce(QProcess& program, const QProcessEnvironment& env, const std::function<bool()>& reported)
{
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(BRIDGE_PROGRAM), {});
    if (!program.waitForStarted(WaitMs)) return {};
    // The test control answers once the start-up has run.
    program.write("wait Image1\n");
    QByteArray answers;
    while (!answers.contains('\n') && program.waitForReadyRead(WaitMs))
        answers += program.readAllStandardOutput();
    QElapsedTimer clock;
    clock.start();
    while (!reported() && clock.elapsed() < WaitMs)
        QThread::msleep(20);
    program.write("close\n");
    program.waitForFinished(WaitMs);
    return answers + program.readAllStandardOutput();
}

TEST(FreshHome, TheFirstStartCountsAsUniqueAndTheGameMayBeLiked)
{
    EXPECT_FALSE(SharedState{}.FirstStartReported);
    EXPECT_FALSE(SharedState{}.GameLiked);

    servertest::ServerProcess server;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BRIDGE_HOME"), home.path() + QStringLiteral("/bridge"));
    env.insert(QStringLiteral("BRIDGE_SERVER_URL"), server.url(QString()));
    env.insert(QStringLiteral("BRIDGE_TEST_CONTROL"), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString());
    const auto readStats = [&server] {
        return online::StatRead(online::sharedWebClient(), server.url(QStringLiteral("/stat")),
                                online::StatGameCode);
    };
    const auto generalLine = [&home] {
        QFile settings(home.path() + QStringLiteral("/bridge/Bridge.ini"));
        return settings.open(QIODevice::ReadOnly) ? settings.readAll().split('\n').value(1) : QByteArray();
    };
    for (int start = 1; start <= 2; ++start) {
        QProcess program;
        const QByteArray answers = runOnce(program, env, [&] {
            const online::StatReadResult counted = readStats();
            return counted.ok && counted.stat.Stat1 == start && generalLine().size() > 9 &&
                   generalLine()[9] == 'R';
        });
        ASSERT_TRUE(answers.contains("shown Image1")) << answers.toStdString();
    }

    const online::StatReadResult stats = readStats();
    ASSERT_TRUE(stats.ok);
    EXPECT_EQ(stats.stat.Stat1, 2) << "every start";
    EXPECT_EQ(stats.stat.Stat2, 1) << "the first start of this home, once";
    const QByteArray general = generalLine();
    ASSERT_GE(general.size(), 11) << general.toStdString();
    EXPECT_EQ(general[9], 'R');
    EXPECT_NE(general[10], 'L') << "not liked yet";
}

} // namespace
