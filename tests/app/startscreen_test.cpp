// The first start against a club server that accepts connections and never answers: the real
// program on a virtual X screen (Xvfb) answers the test control at once, and its title is on the
// screen within a few seconds, the picture the program itself makes of its window.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <mutex>

#include "standins/http_standin.h"
#include "xscreen.h"

namespace {

constexpr QSize ScreenSize(1024, 768);
// Far more than a start takes, far less than the half minute a start waiting on the server took.
constexpr int FewSecondsMs = 15000;
XScreen* theScreen = nullptr;

// The program on the virtual screen with a fresh home, its club at serverPort, under the test
// control.
QProcessEnvironment programEnvironment(const QTemporaryDir& home, quint16 serverPort)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), theScreen->display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("BRIDGE_HOME"), home.path() + QStringLiteral("/bridge"));
    env.insert(QStringLiteral("BRIDGE_SERVER_URL"), QStringLiteral("http://127.0.0.1:%1").arg(serverPort));
    env.insert(QStringLiteral("BRIDGE_TEST_CONTROL"), QStringLiteral("1"));
    return env;
}

TEST(StartScreen, ASilentServerLeavesTheTitleOnTheScreenAtOnce)
{
    ASSERT_NE(theScreen, nullptr) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    // Connections are taken and never answered.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home, silent.serverPort()));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(BRIDGE_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(FewSecondsMs));
    const auto command = [&](const QByteArray& line) {
        program.write(line + '\n');
        while (!program.canReadLine())
            if (!program.waitForReadyRead(std::max<qint64>(1, FewSecondsMs - clock.elapsed())))
                return QByteArray();
        return program.readLine().trimmed();
    };
    EXPECT_EQ(command("wait Form1"), "shown Form1") << "after " << clock.elapsed() << " ms";
    // The screen under the window's middle lights up.
    const QRect middle(ScreenSize.width() / 2 - 200, ScreenSize.height() / 2 - 150, 400, 300);
    QImage screen;
    while (clock.elapsed() < FewSecondsMs) {
        screen = theScreen->grab();
        if (LitShare(screen, middle) > 0.5) break;
        QThread::msleep(20);
    }
    EXPECT_GT(LitShare(screen, middle), 0.5)
        << "the screen is still black after " << clock.elapsed() << " ms";
    // What is there is the window's own picture of its title.
    const QString own = home.filePath(QStringLiteral("own.png"));
    screen = theScreen->grab();
    EXPECT_EQ(command("grab " + own.toUtf8()), "grabbed");
    const QImage window(own);
    ASSERT_FALSE(window.isNull());
    const QPoint corner((ScreenSize.width() - window.width()) / 2,
                        (ScreenSize.height() - window.height()) / 2);
    int same = 0, all = 0;
    for (int y = 0; y < window.height(); y += 7)
        for (int x = 0; x < window.width(); x += 7, ++all) {
            const QColor a = window.pixelColor(x, y), b = screen.pixelColor(corner + QPoint(x, y));
            same += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) <
                    48;
        }
    EXPECT_GT(same, all * 7 / 10) << same << " of " << all << " points as the window draws them";
    program.kill();
    program.waitForFinished();
}

// The start's requests wait on a server that reads them and never answers; closing the window
// ends them, so the program is gone at once instead of after their time-outs (15 s for the
// account and news requests).
TEST(StartScreen, TheCloseDoesNotWaitForStalledRequests)
{
    ASSERT_NE(theScreen, nullptr) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    std::promise<void> asked;
    std::once_flag first;
    standins::HttpStandIn stalling([&](const standins::HttpRequest&) {
        std::call_once(first, [&] { asked.set_value(); });
        return standins::HttpReply::stalled();
    });
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home, stalling.port()));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(BRIDGE_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(FewSecondsMs));
    ASSERT_EQ(asked.get_future().wait_for(std::chrono::milliseconds(FewSecondsMs)), std::future_status::ready)
        << "the program asked its club nothing";
    program.write("close\n");
    // Far more than a close takes, far less than the requests' time-out.
    const bool gone = program.waitForFinished(5000);
    EXPECT_TRUE(gone) << "the closed program still waits on the server";
    if (gone) {
        EXPECT_EQ(program.exitCode(), 0);
    }
    program.kill();
    program.waitForFinished();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    XScreen screen(ScreenSize);
    if (!screen.display().isEmpty()) {
        screen.connect(argc, argv);
        theScreen = &screen;
    }
    return RUN_ALL_TESTS();
}
