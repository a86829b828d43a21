// The real program in a process of its own, driven through its test control: it ends when its
// window is closed at any moment of a match, a start that fails exits non-zero, and its pictures
// show the open windows.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Generous: only a hung program waits this long.
constexpr int WaitMs = 60000;

class Program : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BRIDGE_HOME"), m_dir.path() + QStringLiteral("/bridge"));
        env.insert(QStringLiteral("BRIDGE_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));
        env.insert(QStringLiteral("BRIDGE_TEST_CONTROL"), QStringLiteral("1"));
        m_env = env;
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
    }
    void start()
    {
        m_program.setProcessEnvironment(m_env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(BRIDGE_PROGRAM), {});
        ASSERT_TRUE(m_program.waitForStarted(WaitMs));
    }
    // Sends one command and reads its answer; nothing when none came in time. The tests assert on
    // each answer: a program that stopped answering ends the test at once.
    QByteArray command(const QByteArray& line)
    {
        m_program.write(line + '\n');
        while (!m_program.canReadLine())
            if (!m_program.waitForReadyRead(WaitMs)) return {};
        return m_program.readLine().trimmed();
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QProcess m_program;
};

// Title, menu, a new player's login, the table and "To Begin": the bidding box is open, and the
// close is asked and answered Yes.
TEST_F(Program, ClosingTheWindowDuringTheAuctionEndsTheProgram)
{
    start();
    ASSERT_EQ(command("click Image1"), "clicked Image1");
    ASSERT_EQ(command("wait Button6"), "shown Button6");
    ASSERT_EQ(command("click Button6"), "clicked Button6");
    ASSERT_EQ(command("wait FormPassword"), "shown FormPassword");
    for (const char* edit : {"Edit1 Tester", "Edit2 abc", "Edit3 abc"})
        ASSERT_EQ(command(QByteArray("type ") + edit), "typed " + QByteArray(edit).split(' ')[0]);
    ASSERT_EQ(command("click Button1"), "clicked Button1");
    ASSERT_EQ(command("wait Button7"), "shown Button7");
    ASSERT_EQ(command("click Button7"), "clicked Button7");
    ASSERT_EQ(command("wait FormTorg"), "shown FormTorg");
    ASSERT_EQ(command("close"), "closing");
    // A game is on: the player is asked first.
    ASSERT_EQ(command("wait FormLeave"), "shown FormLeave");
    ASSERT_EQ(command("click ButtonYes"), "clicked ButtonYes");
    ASSERT_TRUE(m_program.waitForFinished(WaitMs)) << "the program still runs";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0);
}

// The pictures show what the player sees: the modal window opened from the popup menu over the
// main window, then the popup menu itself.
TEST_F(Program, ItsPicturesShowTheOpenDialogAndThePopupMenu)
{
    start();
    ASSERT_EQ(command("click Image1"), "clicked Image1");
    ASSERT_EQ(command("wait Button6"), "shown Button6");
    const QString menuScreen = m_dir.filePath(QStringLiteral("menu.png"));
    const QString dialog = m_dir.filePath(QStringLiteral("dialog.png"));
    const QString popup = m_dir.filePath(QStringLiteral("popup.png"));
    ASSERT_EQ(command("grab " + menuScreen.toUtf8()), "grabbed");
    ASSERT_EQ(command("click Book"), "clicked Book");
    ASSERT_EQ(command("wait FormStat"), "shown FormStat");
    ASSERT_EQ(command("grab " + dialog.toUtf8()), "grabbed");
    ASSERT_EQ(command("accept"), "accepted");
    ASSERT_EQ(command("menu"), "menu");
    ASSERT_EQ(command("grab " + popup.toUtf8()), "grabbed");
    const QImage before(menuScreen), withDialog(dialog), withPopup(popup);
    ASSERT_FALSE(before.isNull());
    EXPECT_GE(withDialog.width(), before.width());
    EXPECT_GE(withDialog.height(), before.height());
    // Both stand in the middle of the main window, over the still list of the club's members.
    const QRect middle(before.rect().center(), QSize(60, 40));
    EXPECT_NE(withDialog.copy(middle), before.copy(middle)) << "the dialog is missing";
    EXPECT_EQ(withPopup.size(), before.size());
    EXPECT_NE(withPopup.copy(middle), before.copy(middle)) << "the popup menu is missing";
    ASSERT_EQ(command("close"), "closing");
    EXPECT_TRUE(m_program.waitForFinished(WaitMs));
}

// Nothing shipped to seed the program folder from: the missing file's notice, then exit 1.
TEST_F(Program, AStartWithoutItsRecordFilesExitsNonZero)
{
    const QString nothingShipped = m_dir.path() + QStringLiteral("/nothing-shipped");
    ASSERT_TRUE(QDir().mkpath(nothingShipped));
    m_env.insert(QStringLiteral("BRIDGE_DATA_DIR"), nothingShipped);
    start();
    ASSERT_EQ(command("accept"), "accepted");
    ASSERT_TRUE(m_program.waitForFinished(WaitMs)) << "the program still runs";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 1);
}

} // namespace
