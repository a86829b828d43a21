// A new installation of the real program against the real bridge-server: its first start counts
// as a unique start on the club's statistics, the settings file then says it was reported, and
// the player has not liked the game yet.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "online/statclient.h"
#include "online/statsends.h"
#include "online/webclient.h"
#include "state/state.h"
#include "support/programprocess.h"
#include "support/serverprocess.h"

namespace {

// The start reports itself in the background: the program is closed once `reported` holds.
QByteArray runOnce(const QProcessEnvironment& env, const std::function<bool()>& reported)
{
    programtest::ProgramProcess program;
    if (!program.start(env)) return {};
    // The test control answers once the start-up has run.
    const QByteArray shown = program.command("wait Image1");
    QElapsedTimer clock;
    clock.start();
    while (!reported() && clock.elapsed() < programtest::WaitMs)
        QThread::msleep(20);
    const QByteArray closing = program.command("close");
    program.waitForFinished();
    return shown + '\n' + closing;
}

TEST(FreshHome, TheFirstStartCountsAsUniqueAndTheGameMayBeLiked)
{
    EXPECT_FALSE(SharedState{}.FirstStartReported);
    EXPECT_FALSE(SharedState{}.GameLiked);

    servertest::ServerProcess server;
    QTemporaryDir home;
    QProcessEnvironment env =
        programtest::programEnvironment(home.path() + QStringLiteral("/bridge"), server.url(QString()));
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
        const QByteArray answers = runOnce(env, [&] {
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
