// The statistics windows against a real bridge-server: the local and global deal statistics and
// the world statistics with its like, in both looks; and with the server stopped.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/dealstatclient.h"
#include "online/statclient.h"
#include "online/webclient.h"
#include "records/statfile.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/serverprocess.h"
#include "windows/club/accountlook.h"
#include "windows/statistics/statgrid.h"
#include "windows/statistics/statwindow.h"
#include "windows/statistics/worldstatwindow.h"

namespace {

// Each test gets its own server process, game id and temporary home folder, so the exact figures
// checked below come only from what that test sends or writes. The windows are handed `state`,
// `services` and `account`, and tests change these before building a window.
class StatWindows : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // QTemporaryDir::path() has no closing slash, so one is added here. The settings file name
        // set next must stay the one settingsWritten() looks for.
        state.ProgramDir = m_home.path() + QLatin1Char('/');
        state.SettingsFileName = QStringLiteral("Bridge.ini");
        state.StatisticsUrl = server.url("/stat");
        state.GameCode = gid;
        state.Language = 0;
        state.TouchEffectButtons = false;
        state.SoundOn = false;
        state.SkinnedDialogs = false;
        state.PlainCaptionStyle = 2;
        state.GameLiked = false;
        // "Incognito" is the nick at which a like first asks for a name. Another nick, such as
        // "Lucie" below, is sent without a question.
        state.Nick = QStringLiteral("Incognito");
        services.DealStatisticsUrl = server.url("/dealstat");
        // StatGlobalView is a global that outlives the windows. It is reset before and after each
        // test, or a test that ends in the global view would make the next one open there.
        StatGlobalView = 0;
    }
    void TearDown() override
    {
        online::ui::uiServices() = online::ui::UiServices{};
        StatGlobalView = 0;
    }

    QString statFile() const { return records::statFilePath(); }
    // The home folder starts empty, so the file's existence shows that the program wrote its
    // settings during the test.
    bool settingsWritten() const { return QFile::exists(m_home.filePath(QStringLiteral("Bridge.ini"))); }

    // Answers each nick box that opens with the next text (empty: Cancel), counting the boxes.
    void answerNickBoxes(std::deque<QString> answers)
    {
        m_answers = std::move(answers);
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // An answered box can still be the active one at the next tick, so the mark set on it
            // keeps it from taking a second answer or being counted twice.
            if (!box || box->objectName() != u"NickBox" || box->property("answered").toBool()) {
                if (m_answers.empty()) timer->deleteLater();
                return;
            }
            box->setProperty("answered", true);
            ++nickBoxes;
            // Read before the answer is typed in, so this records the text the box itself offered.
            boxTexts.push_back(box->textValue());
            const QString answer = m_answers.front();
            m_answers.pop_front();
            if (answer.isEmpty()) {
                box->reject();
            } else {
                box->setTextValue(answer);
                box->accept();
            }
        });
        timer->start();
    }

    servertest::ServerProcess server;
    int gid = servertest::uniqueGid();
    int nickBoxes = 0;
    QStringList boxTexts;
    // The program's state and the account the windows are handed.
    SharedState state;
    ServiceSettings services;
    online::AccountData account;

  private:
    QTemporaryDir m_home;
    EnvGuard m_homeEnv{"BRIDGE_HOME", m_home.path().toUtf8()};
    std::deque<QString> m_answers;
};

online::DealStatCounters dealOf(int line, int points)
{
    online::DealStatCounters c{};
    c[std::size_t(line - 1)] = points;
    c[std::size_t((line - 1) / 3 * 3 + 2)] = 1;
    return c;
}

// Comparing the result with StatSummary() checks the number of rows as well as their text.
QStringList column(const StatGrid& grid, int c)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << grid.cell(c, row);
    return texts;
}

TEST(StatSummary, TotalsAndShares)
{
    struct Case
    {
        // Three groups of won points, lost points and games, for W-E, N and S.
        std::array<int, 9> figures;
        // All games, the sum of the balances, then each group's share with the sign of its
        // balance. In the second case the games are 4 + 3 + 2 = 9 and the balance is 300 - 100 + 0
        // = 200, while the shares are taken of the absolute sum, 400. In the third, +300 and -300
        // sum to zero, and the shares are 0% although the absolute sum is 600.
        const char* totals[5];
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {"0", "0", "0%", "0%", "0%"}},
        // W-E +300, N -100, S 0: shares of 400.
        {{500, 200, 4, 100, 200, 3, 70, 70, 2}, {"9", "200", "75% +", "25% -", "0%"}},
        // Balances that cancel give 0% everywhere.
        {{300, 0, 1, 0, 300, 1, 0, 0, 0}, {"2", "0", "0%", "0%", "0%"}},
        // 1/8 = 12.5% rounds to even: 12; 7/8 = 87.5%: 88.
        {{100, 0, 1, 0, 0, 0, 0, 700, 1}, {"2", "-600", "12% +", "0%", "88% -"}},
    };
    for (const Case& c : cases) {
        const QStringList shown = StatSummary(c.figures);
        // Nine figures and five totals. A wrong size has to stop the test here, before the loops
        // index the list.
        ASSERT_EQ(shown.size(), 14);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(shown[k], QString::number(c.figures[std::size_t(k)]));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(shown[9 + k], QString::fromLatin1(c.totals[k])) << k;
    }
}

TEST_F(StatWindows, LocalThenGlobalDealStatistics)
{
    records::StatCounters counters{};
    const int lines[9] = {500, 200, 4, 100, 200, 3, 70, 70, 2};
    // The file's counters are numbered from 1 and the array from 0; slot 0 keeps its zero.
    for (int k = 1; k <= 9; ++k)
        counters[k] = lines[k - 1];
    ASSERT_TRUE(records::writeStatFile(statFile(), counters));
    online::WebClient other;
    // Two deals in different groups, so the global view must add them up: 420 with one game for N,
    // 50 lost with one game for S.
    ASSERT_TRUE(online::StatSend(other, server.url("/dealstat"), gid, dealOf(4, 420)));
    ASSERT_TRUE(online::StatSend(other, server.url("/dealstat"), gid, dealOf(8, 50)));

    TFormStat form(state, services);
    form.show();
    // Lets the events queued by show() run before the cells are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(form.SG->cell(0, 0), QStringLiteral("Played W-E (Your win):"));
    EXPECT_EQ(form.SG->cell(0, 13), QStringLiteral("Games of S:"));
    EXPECT_EQ(column(*form.SG, 1), StatSummary({500, 200, 4, 100, 200, 3, 70, 70, 2}));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Show global statistics"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Global statistics starting with version 5.4"));

    form.Button2->click();
    EXPECT_EQ(StatGlobalView, 1);
    // The click has already fetched the figures when it returns. They replace the local ones: the
    // 500 of W-E is gone, not added to.
    EXPECT_EQ(column(*form.SG, 1), StatSummary({0, 0, 0, 420, 0, 1, 0, 50, 1}));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Show local statistics"));

    // The view is kept for the next opening within the run.
    form.close();
    // StatGlobalView is still 1, so this window starts with the server's figures, and its button
    // leads back to the file's.
    TFormStat again(state, services);
    again.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.SG->cell(1, 3), QStringLiteral("420"));
    again.Button2->click();
    EXPECT_EQ(again.SG->cell(1, 0), QStringLiteral("500"));
}

TEST_F(StatWindows, DealStatisticsWithTheServerStopped)
{
    // No file: zeros in the local view.
    server.kill();
    // Makes the window open straight in the global view, which needs the stopped server.
    StatGlobalView = 1;
    state.Language = 1;
    // Started before the constructor, so the limit of 5000 ms covers building the window, showing
    // it and its first events.
    QElapsedTimer clock;
    clock.start();
    TFormStat form(state, services);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 3000 + 2000);
    EXPECT_EQ(form.SG->cell(1, 0), QStringLiteral("No Connect"));
    // Only the first cell carries the message. The other eight figures, the games and the balance
    // read 0, and the shares from row 11 on read 0%.
    for (int row = 1; row < 11; ++row)
        EXPECT_EQ(form.SG->cell(1, row), QStringLiteral("0")) << row;
    EXPECT_EQ(form.SG->cell(1, 11), QStringLiteral("0%"));
    EXPECT_EQ(form.Button2->text(), QString::fromUtf8("Показать локальную статистику"));
    form.Button2->click();
    EXPECT_EQ(column(*form.SG, 1), StatSummary({}));
    // Looking at missing statistics must not create the file.
    EXPECT_FALSE(QFile::exists(statFile()));
}

TEST_F(StatWindows, TheOpenRoutineShowsTheWindowModallyAndEscapeCloses)
{
    bool seen = false;
    // Queued beforehand because ShowStatistics() returns only after the window is closed; the zero
    // timer fires inside its modal loop. An ASSERT in the lambda leaves only the lambda, so `seen`
    // tells the test that the window was really reached.
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<TFormStat*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        QTest::keyClick(form, Qt::Key_Escape);
    });
    ShowStatistics(nullptr, state, services);
    EXPECT_TRUE(seen);
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<TFStat*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    ShowGlobalStatistics(nullptr, state, account);
}

TEST_F(StatWindows, WorldStatisticsAndALikeUnderANewNick)
{
    online::WebClient other;
    // A like from another client whose nick looks like markup, so the window opens with a count of
    // 1 and a last nick to show.
    ASSERT_TRUE(online::StatSendLike(other, server.url("/stat"), gid, 1, QStringLiteral("<b>bold</b>")));
    TFStat form(state, account);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.SG->cell(0, 0), QStringLiteral("Number of starts:"));
    EXPECT_EQ(form.SG->cell(0, 9), QStringLiteral("Games played Online:"));
    EXPECT_EQ(form.shownValue(2), QStringLiteral("1"));
    // The server's text stands as it is, never as markup.
    EXPECT_EQ(form.shownValue(3), QStringLiteral("<b>bold</b>"));
    EXPECT_EQ(form.SG->cell(1, 3), QStringLiteral("<b>bold</b>"));
    ASSERT_TRUE(form.Button2->isEnabled());

    // One character and a blank are refused and asked again; a Cyrillic nick is taken.
    answerNickBoxes({QStringLiteral("a"), QStringLiteral("b c"), QString::fromUtf8("Ёжик")});
    form.Button2->click();
    EXPECT_EQ(nickBoxes, 3);
    // The first box offers the current nick.
    EXPECT_EQ(boxTexts.first(), QStringLiteral("Incognito"));
    EXPECT_EQ(state.Nick, QString::fromUtf8("Ёжик"));
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_EQ(form.shownValue(2), QStringLiteral("2"));
    EXPECT_EQ(form.shownValue(3), QString::fromUtf8("Ёжик"));
    EXPECT_TRUE(state.GameLiked);
    EXPECT_TRUE(settingsWritten());
    // Read back through a separate client, which proves that the server holds the like and not
    // just the window. The fields count from 1 and shownValue() from 0, so Stat3 is shownValue(2).
    const online::StatReadResult read = online::StatRead(other, server.url("/stat"), gid);
    EXPECT_EQ(read.stat.Stat3, 2);
    EXPECT_EQ(read.stat.Stat4, QString::fromUtf8("Ёжик"));

    // Liked: the button stays disabled at the next opening.
    TFStat again(state, account);
    again.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(again.Button2->isEnabled());
}

TEST_F(StatWindows, CancelledNickSendsNothingAndAKnownNickIsNotAsked)
{
    TFStat form(state, account);
    form.show();
    QCoreApplication::processEvents();
    // One empty answer, which cancels the box.
    answerNickBoxes({QString()});
    form.Button2->click();
    EXPECT_EQ(nickBoxes, 1);
    EXPECT_EQ(state.Nick, QStringLiteral("Incognito"));
    // After a cancel the like can still be given: the button stays enabled, and neither the count
    // nor the settings file has changed.
    EXPECT_TRUE(form.Button2->isEnabled());
    EXPECT_EQ(form.shownValue(2), QStringLiteral("0"));
    EXPECT_FALSE(settingsWritten());

    state.Nick = QStringLiteral("Lucie");
    form.Button2->click();
    // Still 1 from the cancelled try, so this like opened no box.
    EXPECT_EQ(nickBoxes, 1);
    EXPECT_EQ(form.shownValue(3), QStringLiteral("Lucie"));
    online::WebClient other;
    EXPECT_EQ(online::StatRead(other, server.url("/stat"), gid).stat.Stat4, QStringLiteral("Lucie"));
}

TEST_F(StatWindows, WorldStatisticsInThePictureLookAndWithTheServerStopped)
{
    state.SkinnedDialogs = true;
    // With a nick already set, the click below opens no box; no answerer runs in this test, and a
    // modal box would hold it up.
    state.Nick = QStringLiteral("Lucie");
    server.kill();
    TFStat form(state, account);
    form.show();
    QCoreApplication::processEvents();
    // The window clears this flag when its pictures are missing, as the last test shows, so a flag
    // still set means the picture look is in use.
    ASSERT_TRUE(state.SkinnedDialogs) << "the graphics pack of the build is found";
    EXPECT_FALSE(form.SG->isVisible());
    EXPECT_TRUE(form.NameLabels[0]->isVisible());
    EXPECT_EQ(form.NameLabels[0]->text(), QStringLiteral("Number of starts:"));
    // The tenth name line: 161 + 216 + 5 = 382.
    EXPECT_EQ(form.NameLabels[9]->geometry().top(), 161 + 24 * 9 + 5);
    EXPECT_EQ(form.height(), TFStat::ClientHeight);
    EXPECT_EQ(form.shownValue(0), QStringLiteral("No Connect"));
    // Unlike the deal statistics, which fall back to zeros, the figures after the message stay
    // empty.
    for (int k = 1; k < TFStat::Figures; ++k)
        EXPECT_TRUE(form.shownValue(k).isEmpty()) << k;
    // A failed like changes nothing and says nothing.
    form.Button2->click();
    EXPECT_TRUE(form.Button2->isEnabled());
    EXPECT_FALSE(state.GameLiked);
    EXPECT_FALSE(settingsWritten());
    EXPECT_TRUE(form.shownValue(2).isEmpty());
}

TEST_F(StatWindows, WithoutThePicturesThePlainLookTakesOver)
{
    // An empty folder as the data folder means no picture can be found. The guard must stand
    // before the window is built.
    QTemporaryDir nothingShipped;
    EnvGuard data{"BRIDGE_DATA_DIR", nothingShipped.path().toUtf8()};
    QStringList notices;
    // The hook holds a reference to the local `notices`, so it is replaced below before the test
    // ends.
    sharedServices().ShowNotice = [&](const QString& line1, const QString&, const QString&) {
        notices << line1;
    };
    state.SkinnedDialogs = true;
    // Starts at 1 so that the window's change to 2 can be seen.
    state.PlainCaptionStyle = 1;
    TFStat form(state, account);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.SkinnedDialogs);
    EXPECT_EQ(state.PlainCaptionStyle, 2);
    // The missing background already gave the second caption style: nothing more to report.
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u'|').toStdString();
    EXPECT_TRUE(form.SG->isVisible());
    EXPECT_EQ(form.height(), 475);
    // The server runs here, so the first figure is a real 0 and not the message.
    EXPECT_EQ(form.shownValue(0), QStringLiteral("0"));
    sharedServices() = SharedServices{};

    // The flag was cleared by the first window, so this one opens in the plain look from the
    // start. Row 9 is the sum of games, 0 without a file.
    TFormStat local(state, services);
    local.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(local.SG->cell(1, 9), QStringLiteral("0"));
}

} // namespace
