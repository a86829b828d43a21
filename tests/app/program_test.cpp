// The real program in a process of its own, driven through its test control: it ends when its
// window is closed at any moment of a match, a start that fails exits non-zero, and its pictures
// show the open windows.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <set>

#include "records/history.h"
#include "records/recordsstate.h"
#include "records/statfile.h"
#include "state/state.h"
#include "support/programprocess.h"

namespace {

using programtest::WaitMs;

class Program : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env = programtest::programEnvironment(m_dir.path() + QStringLiteral("/bridge"),
                                                QStringLiteral("http://127.0.0.1:9"));
    }
    void start() { ASSERT_TRUE(m_program.start(m_env)); }
    QByteArray command(const QByteArray& line) { return m_program.command(line); }
    // Title, menu and a new player's login, up to the table.
    void logInNewPlayer()
    {
        ASSERT_EQ(command("click Image1"), "clicked Image1");
        ASSERT_EQ(command("wait Button6"), "shown Button6");
        ASSERT_EQ(command("click Button6"), "clicked Button6");
        ASSERT_EQ(command("wait FormPassword"), "shown FormPassword");
        for (const char* edit : {"Edit1 Tester", "Edit2 abc", "Edit3 abc"})
            ASSERT_EQ(command(QByteArray("type ") + edit), "typed " + QByteArray(edit).split(' ')[0]);
        ASSERT_EQ(command("click Button1"), "clicked Button1");
        ASSERT_EQ(command("wait Button7"), "shown Button7");
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    programtest::ProgramProcess m_program;
};

// Title, menu, a new player's login, the table and "To Begin": the bidding box is open, and the
// close is asked and answered Yes.
TEST_F(Program, ClosingTheWindowDuringTheAuctionEndsTheProgram)
{
    start();
    ASSERT_NO_FATAL_FAILURE(logInNewPlayer());
    ASSERT_EQ(command("click Button7"), "clicked Button7");
    ASSERT_EQ(command("wait FormTorg"), "shown FormTorg");
    ASSERT_EQ(command("close"), "closing");
    // A game is on: the player is asked first.
    ASSERT_EQ(command("wait FormLeave"), "shown FormLeave");
    ASSERT_EQ(command("click ButtonYes"), "clicked ButtonYes");
    ASSERT_TRUE(m_program.waitForFinished()) << "the program still runs";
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
    EXPECT_TRUE(m_program.waitForFinished());
}

// A whole 16-deal match through the real window by clicks alone, as a player makes them: the
// title, "New Player" and the login, then at every deal "To Begin", a pass whenever the player is
// to call, "Ok" on the closed auction, a click at each card until one may be played (from the
// own hand and from a dummy on top), "Ok" at each trick and "Next game"; after the sixteenth deal
// "Exit to menu". The records then hold the match: the player's line with 16 deals in the club
// file, one history row and the statistics of every deal that was played.
TEST_F(Program, AWholeMatchPlayedByClicksAloneIsRecorded)
{
    // A first start writes the settings; the cards then go to the table without their flight,
    // which only takes time here.
    start();
    EXPECT_EQ(command("wait Form1"), "shown Form1");
    EXPECT_EQ(command("close"), "closing");
    ASSERT_TRUE(m_program.waitForFinished());
    QFile ini(m_dir.path() + QStringLiteral("/bridge/Bridge.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
    QList<QByteArray> lines = ini.readAll().split('\n');
    ASSERT_GT(lines.size(), 2);
    ASSERT_GT(lines[1].size(), 3);
    lines[1][3] = '0'; // the flying cards off
    ini.seek(0);
    ini.write(lines.join('\n'));
    ini.close();
    start();
    ASSERT_NO_FATAL_FAILURE(logInNewPlayer());
    // Either look's button of the bidding box.
    const auto clickEither = [this](const QByteArray& plain, const QByteArray& skinned) {
        return command("click " + plain).startsWith("clicked") ||
               command("click " + skinned).startsWith("clicked");
    };
    int cardsPlayed = 0;
    QElapsedTimer clock;
    clock.start();
    // The deals that came to be played (all four passing ends a deal at once, unplayed).
    std::set<int> played;
    bool left = false;
    while (!left) {
        ASSERT_LT(clock.elapsed(), 20 * WaitMs) << "the match does not move on";
        const QList<QByteArray> w = command("state").split(' ');
        ASSERT_GE(w.size(), 13) << w.join(' ').constData();
        ASSERT_EQ(w[1], "table");
        const int phase = w[3].toInt(), deals = w[5].toInt(), plays = w[9].toInt();
        const bool button7 = w[7] == "on", auctionOver = w[11] == "over";
        if (phase == 6 || (phase >= 11 && phase <= 25)) played.insert(deals);
        if (phase == 30 && deals == 16) {
            EXPECT_EQ(command("click Button8"), "clicked Button8");
            left = true;
        } else if (button7) {
            EXPECT_EQ(command("click Button7"), "clicked Button7");
        } else if (phase == 4 && !auctionOver) {
            clickEither("BitBtn00", "QorBtn00");
        } else if (auctionOver && phase <= 5) {
            clickEither("BitBtnOk", "QorBtnOk");
        } else if (plays != 0) {
            // Each card in turn until the window takes one: one that does not follow suit stays.
            const QByteArray hand = "ImageCards" + QByteArray::number(plays);
            for (const QByteArray& x : w.value(13).split(',')) {
                EXPECT_EQ(command("click " + hand + ' ' + x + " 40"), "clicked " + hand);
                if (command("state").split(' ').value(3).toInt() != phase) {
                    ++cardsPlayed;
                    break;
                }
            }
        } else {
            // The computer's turn: a moment for it before the next look.
            QThread::msleep(2);
        }
    }
    EXPECT_EQ(command("wait Button6"), "shown Button6") << "back on the menu";
    EXPECT_EQ(command("close"), "closing");
    ASSERT_TRUE(m_program.waitForFinished());
    EXPECT_GT(cardsPlayed, 16 * 13 / 4) << "the player played his cards";

    // The club file: the player's line with the 16 deals.
    const QString home = m_dir.path() + QStringLiteral("/bridge/");
    QFile club(home + QStringLiteral("Bridge.clb"));
    ASSERT_TRUE(club.open(QIODevice::ReadOnly));
    QByteArray line;
    for (const QByteArray& l : club.readAll().split('\n'))
        if (l.startsWith("Tester")) line = l;
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.mid(30, 7).trimmed(), "16") << line.constData();
    // One history row, and the statistics of the 16 deals.
    SharedState state;
    RecordsState records;
    state.ProgramDir = home;
    qputenv("BRIDGE_HOME", home.toUtf8());
    SetHistoryPaths(records, state, 0);
    int rows = 0;
    QString date;
    EXPECT_TRUE(CheckHistoryFile(records, 1, rows, date));
    EXPECT_EQ(rows, 1);
    const records::StatFileContent stats = records::readStatFile(records::statFilePath());
    EXPECT_EQ(stats.state, records::StatFileState::Valid);
    EXPECT_FALSE(played.empty());
    EXPECT_EQ(stats.counters[3] + stats.counters[6] + stats.counters[9], int(played.size()));
    qunsetenv("BRIDGE_HOME");
}

// Nothing shipped to seed the program folder from: the missing file's notice, then exit 1.
TEST_F(Program, AStartWithoutItsRecordFilesExitsNonZero)
{
    const QString nothingShipped = m_dir.path() + QStringLiteral("/nothing-shipped");
    ASSERT_TRUE(QDir().mkpath(nothingShipped));
    m_env.insert(QStringLiteral("BRIDGE_DATA_DIR"), nothingShipped);
    start();
    ASSERT_EQ(command("accept"), "accepted");
    ASSERT_TRUE(m_program.waitForFinished()) << "the program still runs";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 1);
}

} // namespace
