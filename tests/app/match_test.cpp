// A whole seeded match through the real main window, tick by tick and click by click: start-up
// with fresh files, the menu, a new player's login, two deals bid and played, "Next game" and the
// way out with Button8; then the three record files are checked.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

#include "app/cardclicks.h"
#include "app/endmatch.h"
#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/mainwindow.h"
#include "app/newdeal.h"
#include "app/startup.h"
#include "dealdriver.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/trickplay.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "netplay/lanlink.h"
#include "platform/cp1251.h"
#include "platform/parse.h"
#include "quietmusic.h"
#include "records/clubfile.h"
#include "records/clubpassword.h"
#include "records/history.h"
#include "records/notice.h"
#include "records/numbers.h"
#include "records/recordsstate.h"
#include "records/seed.h"
#include "records/statfile.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/pendingconfigpage.h"
#include "state/remoteconfig.h"
#include "state/services.h"
#include "state/state.h"
#include "view/auctiondisplay.h"
#include "view/mainscreen.h"
#include "view/ratingrow.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"
#include "windows/common/noticedialog.h"
#include "windows/login/logindialog.h"
#include "windows/match/endofcycle.h"
#include "windows/match/generalscore.h"
#include "words/words.h"

using namespace engine;

namespace {

QList<QByteArray> fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines;
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

TFormTorg* biddingBox()
{
    return dynamic_cast<TFormTorg*>(currentAuctionDisplay());
}

class MatchTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_home = m_dir.path() + QStringLiteral("/home/bridge");
        qputenv("BRIDGE_HOME", m_home.toUtf8());
        sharedServices().ShowNotice = [this](const QString& a, const QString&, const QString&) {
            m_notices << a;
        };
        app::services().sound.PlaySound = [this](const QString& name) { m_sounds << name; };
        // The test lets the clicks through itself once the table has settled.
        setCardInputGrace(24 * 3600 * 1000);
        // A notice of the shared subsystem is recorded and closed.
        m_noticeCloser.setInterval(20);
        QObject::connect(&m_noticeCloser, &QTimer::timeout, [this] {
            if (!FormLink) return;
            m_notices << FormLink->lines().Line1;
            FormLink->close();
        });
        m_noticeCloser.start();
    }
    void TearDown() override
    {
        setCardInputGrace(100);
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        qunsetenv("BRIDGE_HOME");
        qunsetenv("BRIDGE_DATA_DIR");
    }

    // Lets the blocked card input and posted events through.
    static void settle()
    {
        QCoreApplication::processEvents();
        ReleaseCardInput();
    }

    // Bids and plays the deal that "To Begin" opened until it is scored: the human's calls in
    // the bidding box, its cards by clicks, the computer's by ticks of the game timer.
    void playDeal(TForm1& form)
    {
        DealState& d = form.session().deal();
        TableView& t = *form.table;
        for (int guard = 0; guard < 2000 && d.GamePhase != PhaseDealScored; ++guard) {
            recordPlayedCards(d);
            if (d.GamePhase == phaseToCall(Position::Bottom) && !d.AuctionOver) {
                QAbstractButton* call = callButton(*biddingBox(), humanCall(d));
                ASSERT_TRUE(call->isEnabled());
                call->click();
                continue;
            }
            if (d.AuctionOver && d.GamePhase <= phaseToCall(Position::Bottom)) {
                ASSERT_NE(biddingBox(), nullptr);
                QAbstractButton* ok = biddingBox()->plainSet().ok;
                ASSERT_TRUE(ok->isEnabled());
                ok->click();
                QCoreApplication::processEvents();
                continue;
            }
            if (d.GamePhase == PhaseTrickComplete && t.Button7->isEnabled()) {
                t.Button7->click();
                continue;
            }
            const Position p = humanHand(d);
            if (p != Position::None) {
                PictureBox* hand = t.ImageCards[toInt(p)];
                // A click that arrives while the computer's card is still landing plays nothing.
                if (CardInputBlocked(form)) {
                    const int before = d.CardsLeft[p];
                    QTest::mouseClick(hand, Qt::LeftButton, {}, slotPoint(t, p, 1));
                    EXPECT_EQ(d.CardsLeft[p], before);
                    ++blockedClicks;
                }
                settle();
                // Once: a card that does not follow suit stays with the "wrong" sound.
                if (!wrongTried && d.NextTrickSlot > 1) {
                    for (int slot = 1; slot <= 13; ++slot)
                        if (d.Hands[p][slot].isCard() && FollowSuitBroken(d, p, slot)) {
                            const Card before = d.Hands[p][slot];
                            m_sounds.clear();
                            QTest::mouseClick(hand, Qt::LeftButton, {}, slotPoint(t, p, slot));
                            EXPECT_EQ(d.Hands[p][slot], before);
                            EXPECT_EQ(d.GamePhase, phaseToPlay(p));
                            EXPECT_TRUE(m_sounds.contains(QStringLiteral("WWrongs")));
                            wrongTried = true;
                            break;
                        }
                }
                int slot = 1;
                while (slot <= 13 &&
                       (d.Hands[p][slot].isEmpty() || (d.NextTrickSlot > 1 && FollowSuitBroken(d, p, slot))))
                    ++slot;
                ASSERT_LE(slot, 13);
                const int left = d.CardsLeft[p];
                // The left edge of a card that lies under the next one: the visible strip.
                QTest::mouseClick(hand, Qt::LeftButton, {}, slotPoint(t, p, slot));
                ASSERT_EQ(d.CardsLeft[p], left - 1) << "the click plays the card";
                continue;
            }
            form.Timer1->tick();
        }
    }

    // Appends the trick's cards played since the last step, in the order played, to the trace.
    // Anna, a member who has played 79 deals of the cycle with a score for the list.
    void seedAnnaBeforeTheEightiethDeal()
    {
        ASSERT_TRUE(seedProgramDir(m_home + QLatin1Char('/')));
        const QString clb = m_home + QStringLiteral("/Bridge.clb");
        QList<QByteArray> lines = fileLines(clb);
        ASSERT_EQ(lines.size(), 17);
        lines[0] = buildMemberLine("Anna", 1.5, 79, 90000, EncodeClubPassword("pw   "));
        ClubChecksum(lines);
        QFile out(clb);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(lines.join("\r\n") + "\r\n");
    }
    // The start-up, Anna's login and her eightieth deal played to its score.
    void playTheEightiethDeal(TForm1& form)
    {
        form.Timer1->setManual(true);
        form.setRandomSeed(80);
        form.show();
        for (int i = 0; i < 100 && !form.startupDone(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(form.startupDone()) << m_notices.join(QLatin1Char('|')).toStdString();
        m_state.FlightSpeed = 6;
        form.Image1Click();
        QTimer::singleShot(0, [] {
            auto* login = static_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            login->Edit2->setText(QStringLiteral("pw"));
            login->Button1->click();
        });
        form.menu.Button[1]->click();
        ASSERT_EQ(form.session().deal().DealCounter, 80);
        form.table->Button7->click();
        playDeal(form);
        ASSERT_EQ(form.session().deal().GamePhase, PhaseDealScored);
    }
    void recordPlayedCards(const DealState& d)
    {
        if (d.NextTrickSlot < m_trickSlotSeen) m_trickSlotSeen = 1;
        for (; m_trickSlotSeen < d.NextTrickSlot; ++m_trickSlotSeen) {
            const Card c = d.TrickCards[m_trickSlotSeen];
            m_trace += std::to_string(static_cast<int>(c.suit())) + '.' + std::to_string(c.rankValue()) + ' ';
        }
    }

    bool wrongTried = false;
    int blockedClicks = 0;
    int m_trickSlotSeen = 1;
    std::string m_trace;
    QTimer m_noticeCloser;
    QTemporaryDir m_dir;
    SharedState m_state;
    QString m_home;
    QStringList m_notices, m_sounds;
};

// "New Player" from the menu, with the login dialog filled in as a new player would.
void startAsNewPlayer(TForm1& form, const QString& name, const QString& password)
{
    QTimer::singleShot(0, [name, password] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* login = static_cast<TFormPassword*>(dialog);
        login->Edit1->setText(name);
        login->Edit2->setText(password);
        login->Edit3->setText(password);
        login->Button1->click();
    });
    form.menu.Button[6]->click();
}

} // namespace

TEST_F(MatchTest, NewPlayerPlaysTwoDealsAndTheRecordsHoldTheMatch)
{
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.setRandomSeed(20261231);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone());
    m_state.FlightSpeed = 6; // the cards still fly, at the quickest pace
    EXPECT_TRUE(QFile::exists(m_home + QStringLiteral("/Bridge.clb")));
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.session().flow().screen, app::Screen::Title);
    form.Timer1->tick();

    // The title gives way to the menu.
    form.Image1Click();
    ASSERT_EQ(form.session().flow().screen, app::Screen::Menu);
    EXPECT_TRUE(m_state.MenuMode);
    EXPECT_FALSE(m_state.TitleMode);
    form.Timer1->tick();

    // "New Player" and the login dialog.
    startAsNewPlayer(form, QStringLiteral("Tester"), QStringLiteral("abc"));
    ASSERT_EQ(form.session().flow().screen, app::Screen::Table);
    DealState& d = form.session().deal();
    EXPECT_EQ(d.DealCounter, 1);
    EXPECT_EQ(toInt(d.GamePhase), 2) << "board 1: North deals";
    EXPECT_FALSE(form.menu.Button[1]->isVisible());

    TableView& t = *form.table;
    int played = 0;
    for (int dealNo = 1; dealNo <= 2; ++dealNo) {
        ASSERT_TRUE(t.Button7->isEnabled());
        t.Button7->click(); // "To Begin"
        ASSERT_NE(biddingBox(), nullptr);
        playDeal(form);
        ASSERT_EQ(d.GamePhase, PhaseDealScored);
        EXPECT_TRUE(isBid(d.Contract));
        EXPECT_EQ(d.SideTricks[1] + d.SideTricks[2], 13) << "every trick was played";
        ++played;
        EXPECT_TRUE(d.MayLeave);
        if (dealNo == 1) {
            ASSERT_TRUE(t.Button7->isEnabled());
            t.Button7->click(); // "Next game"
            EXPECT_EQ(d.DealCounter, 2);
            EXPECT_EQ(toInt(d.GamePhase), 3) << "board 2: East deals";
        }
    }
    const int balance = d.MatchBalance;
    EXPECT_EQ(balance, d.SideScore[2] - d.SideScore[1]);
    EXPECT_TRUE(wrongTried);
    EXPECT_GT(blockedClicks, 0);
    ASSERT_TRUE(t.Button8->isEnabled());
    t.Button8->click();
    EXPECT_EQ(form.session().flow().screen, app::Screen::Menu);
    EXPECT_FALSE(d.GameRunning);
    EXPECT_FALSE(t.ImageStol->isVisible());

    // The club file: the player's line with two deals, the score and the new rating.
    const QString clb = m_home + QStringLiteral("/Bridge.clb");
    const QList<QByteArray> club = fileLines(clb);
    ASSERT_TRUE(clubLinesCorrect(club, 43));
    EXPECT_TRUE(clubFileShapeOk(clb));
    QByteArray line;
    for (int k = 0; k < 5; ++k)
        if (club[k].startsWith("Tester")) line = club[k];
    ASSERT_FALSE(line.isEmpty()) << club.join('\n').constData();
    EXPECT_EQ(platform::StrToIntDef(QString::fromLatin1(line.mid(30, 7)), -1), 2);
    EXPECT_EQ(platform::StrToIntDef(QString::fromLatin1(line.mid(38, 6)), -99999), balance);
    EXPECT_EQ(line.mid(20, 10), FormatFixed6(LocalRating(2, balance, 0.0, 0)));
    EXPECT_TRUE(clubPasswordMatches("abc  ", line.mid(44, 15))) << line.constData();
    EXPECT_FALSE(clubPasswordMatches("abd  ", line.mid(44, 15)));

    // The history row and the statistics of the two deals.
    SetHistoryPaths(form.records(), m_state, 0);
    int rows = 0;
    QString date;
    ASSERT_TRUE(CheckHistoryFile(form.records(), 1, rows, date));
    EXPECT_EQ(rows, 1);
    ASSERT_TRUE(records::StatFileCheck(records::statFilePath()));
    const records::StatFileContent stats = records::readStatFile(records::statFilePath());
    EXPECT_EQ(stats.counters[3] + stats.counters[6] + stats.counters[9], played);
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(QLatin1Char('|')).toStdString();

    // The member is on the menu now and comes back with the password: a wrong one is refused
    // in the dialog, the right one starts a match at the deal after the two played.
    int slot = 0;
    for (int k = 1; k <= 5 && !slot; ++k)
        if (form.menu.Button[static_cast<std::size_t>(k)]->text().startsWith(QStringLiteral("Tester")))
            slot = k;
    ASSERT_GT(slot, 0);
    QTimer::singleShot(0, [] {
        auto* login = static_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(login, nullptr);
        EXPECT_FALSE(login->Edit1->isEnabled()) << "a member's name is fixed";
        login->Edit2->setText(QStringLiteral("abd"));
        login->Button1->click();
        EXPECT_TRUE(login->Label4->isVisibleTo(login));
        EXPECT_EQ(login->Label4->text(), QStringLiteral("The incorrect password!"));
        login->Edit2->setText(QStringLiteral("abc"));
        login->Button1->click();
    });
    form.menu.Button[static_cast<std::size_t>(slot)]->click();
    ASSERT_EQ(form.session().flow().screen, app::Screen::Table);
    EXPECT_EQ(d.DealCounter, 3);
    EXPECT_EQ(d.MatchDeals, 1);
    EXPECT_EQ(m_state.PlayerName, QByteArray("Tester").leftJustified(20, ' '));
}

TEST_F(MatchTest, ADamagedClubFileEndsTheProgramAndWritesNothing)
{
    QDir().mkpath(m_home);
    QFile clb(m_home + QStringLiteral("/Bridge.clb"));
    ASSERT_TRUE(clb.open(QIODevice::WriteOnly));
    clb.write("garbage\n");
    clb.close();
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.session().flow().Ending; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(form.session().flow().Ending);
    EXPECT_FALSE(form.startupDone());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Timer1->isActive()) << "the game timer starts only after the start-up";
    ASSERT_EQ(m_notices.size(), 1);
    EXPECT_TRUE(m_notices[0].startsWith(QStringLiteral("The incorrect file")));
    EXPECT_FALSE(QFile::exists(m_home + QStringLiteral("/Bridge.ini")));
    EXPECT_FALSE(QFile::exists(m_home + QStringLiteral("/Bridge.sta")));
}

TEST_F(MatchTest, AMissingClubFileEndsTheProgram)
{
    // No shipped files to seed from.
    const QString nothingShipped = m_dir.path() + QStringLiteral("/nothing-shipped");
    QDir().mkpath(nothingShipped);
    qputenv("BRIDGE_DATA_DIR", nothingShipped.toUtf8());
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.session().flow().Ending; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(form.session().flow().Ending);
    EXPECT_TRUE(form.startFailed());
    ASSERT_EQ(m_notices.size(), 1);
    EXPECT_TRUE(m_notices[0].startsWith(QStringLiteral("Can`t find the file")));
    EXPECT_FALSE(QFile::exists(m_home + QStringLiteral("/Bridge.ini")));
}

// A name outside Latin-1 comes back from the club file's code page whole, on the own plate.
TEST_F(MatchTest, ACyrillicNameIsTheOwnPlatesName)
{
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone());
    form.Image1Click();
    const QString name = QString::fromUtf8("Иван Петров");
    startAsNewPlayer(form, name, QStringLiteral("abc"));
    ASSERT_EQ(form.session().flow().screen, app::Screen::Table);
    EXPECT_EQ(m_state.SeatNames[3], name);
}

// The start-up waits for no configuration page: it returns with the title and the pictures
// while the page is still on its way, and takes the page's news when it arrives. It is fetched
// once.
TEST_F(MatchTest, TheStartUpTakesTheConfigurationPageWhenItArrives)
{
    std::promise<void> startupReturned;
    std::shared_future<void> returned = startupReturned.get_future().share();
    bool picturesLoaded = false;
    app::services().sound.LoadRadioSettings = [&] { picturesLoaded = true; };
    // The news dialog is read and closed as it opens.
    QStringList news;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&news] {
        if (!FormLink) return;
        news = {FormLink->lines().Line1, FormLink->lines().Line2, FormLink->lines().Line3};
        FormLink->close();
    });
    closer.start();
    std::atomic<int> fetches = 0;
    TForm1 form(m_state);
    {
        PendingConfigPage page(
            [&fetches, returned]() -> std::optional<QString> {
                ++fetches;
                if (returned.wait_for(std::chrono::minutes(1)) != std::future_status::ready)
                    return std::nullopt;
                return QStringLiteral("NewsBridge5.3=Y#one#two#three#7#");
            },
            std::chrono::minutes(1));
        ASSERT_TRUE(RunDeferredStartup(form, page));
        EXPECT_TRUE(picturesLoaded);
        EXPECT_TRUE(news.isEmpty()) << "the news came before the page";
        startupReturned.set_value();
    }
    EXPECT_TRUE(QTest::qWaitFor([&news] { return !news.isEmpty(); }, 60000));
    EXPECT_EQ(news, (QStringList{"one", "two", "three"}));
    EXPECT_EQ(fetches, 1);
}

// A program folder made beforehand and left empty is seeded, and the game starts in it.
TEST_F(MatchTest, AFirstStartIntoAnEmptyFolderSeedsItAndStarts)
{
    ASSERT_TRUE(QDir().mkpath(m_home));
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone() && !form.session().flow().Ending; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone()) << m_notices.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(form.startFailed());
    EXPECT_TRUE(m_notices.isEmpty());
    // The settings are saved once the configuration page has come (here: failed).
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return QFile::exists(m_home + QStringLiteral("/Bridge.ini")); }, 60000));
    for (const char* name : {"/Bridge.clb", "/Bridge.net", "/Bridge.ini"})
        EXPECT_TRUE(QFile::exists(m_home + QLatin1String(name))) << name;
}

TEST_F(MatchTest, TheEightiethDealEndsTheCycleWithoutAResultSound)
{
    // A member who has played 79 deals of the cycle.
    ASSERT_NO_FATAL_FAILURE(seedAnnaBeforeTheEightiethDeal());
    const QString clb = m_home + QStringLiteral("/Bridge.clb");
    int endGameShown = 0, serverWriteScore = -1;
    struct Calls : app::AppCalls
    {
        int& endGameShown;
        int& serverWriteScore;
        Calls(int& shown, int& score) : endGameShown(shown), serverWriteScore(score) {}
        void ShowEndGame() override { ++endGameShown; }
        void ShowServerWrite(int score) override { serverWriteScore = score; }
    };

    TForm1 form(m_state);
    form.setCalls(std::make_unique<Calls>(endGameShown, serverWriteScore));
    ASSERT_NO_FATAL_FAILURE(playTheEightiethDeal(form));
    DealState& d = form.session().deal();
    EXPECT_FALSE(form.table->Button7->isEnabled()) << "no next deal after the eightieth";
    ASSERT_TRUE(form.table->Button8->isEnabled());
    const int cycleScore = d.CycleScore;
    m_sounds.clear();
    form.table->Button8->click();

    EXPECT_FALSE(m_sounds.contains(QStringLiteral("WKoGood")));
    EXPECT_FALSE(m_sounds.contains(QStringLiteral("WKoBads")));
    EXPECT_EQ(endGameShown, 1);
    EXPECT_EQ(serverWriteScore, cycleScore);
    EXPECT_TRUE(m_state.CycleComplete);
    const QList<QByteArray> club = fileLines(clb);
    ASSERT_TRUE(clubLinesCorrect(club, 43));
    QByteArray line;
    for (int k = 0; k < 5; ++k)
        if (club[k].startsWith("Anna")) line = club[k];
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(platform::StrToIntDef(QString::fromLatin1(line.mid(30, 7)), -1), 80);
    EXPECT_EQ(platform::StrToIntDef(QString::fromLatin1(line.mid(38, 6)), -1), 0)
        << "a new cycle starts at 0";
    bool listed = false;
    for (int k = 5; k < 15; ++k)
        listed = listed || club[k].startsWith("Anna");
    EXPECT_TRUE(listed) << "the cycle's score enters the list";
}

// Network play keeps its own club file: the player's line goes into "Bridge.net", and the
// history row names the table, own name first, in code page 1251.
TEST_F(MatchTest, ANetworkMatchEndsInBridgeNetWithANetworkHistoryRow)
{
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone());
    const QString clb = m_home + QStringLiteral("/Bridge.clb");
    const QString net = m_home + QStringLiteral("/Bridge.net");
    const QList<QByteArray> clbBefore = fileLines(clb);
    int socketsClosed = 0;
    struct Calls : app::AppCalls
    {
        int& socketsClosed;
        explicit Calls(int& closed) : socketsClosed(closed) {}
        void CloseSockets() override { ++socketsClosed; }
    };
    form.setCalls(std::make_unique<Calls>(socketsClosed));

    SharedState& s = m_state;
    s.NetworkMode = true;
    s.NetRole = 3;
    s.PlayerName = platform::toCp1251(QStringLiteral("Борис")).leftJustified(20, ' ');
    s.PlayerPasswordField = EncodeClubPassword("pw   ");
    s.PlayerRating = 0;
    s.SeatNames = {QStringLiteral("Anna"), QStringLiteral("PC  "), QStringLiteral("Cleo"),
                   QStringLiteral("Боря")};
    form.records().PlayerSlot = 6;
    form.session().deal().DealCounter = 16;
    form.session().deal().CycleScore = 420;
    EndMatch(form, 420, 16, QString());

    EXPECT_EQ(fileLines(clb), clbBefore) << "single play's file is left alone";
    const QList<QByteArray> club = fileLines(net);
    ASSERT_TRUE(clubLinesCorrect(club, 43));
    QByteArray line;
    for (int k = 0; k < 5; ++k)
        if (club[k].startsWith(s.PlayerName)) line = club[k];
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(platform::StrToIntDef(QString::fromLatin1(line.mid(30, 7)), -1), 16);
    EXPECT_EQ(platform::StrToIntDef(QString::fromLatin1(line.mid(38, 6)), -1), 420);
    EXPECT_TRUE(clubPasswordMatches("pw   ", line.mid(44, 15)));
    EXPECT_EQ(socketsClosed, 1);

    int rows = 0;
    QString date;
    SetHistoryPaths(form.records(), m_state, 0);
    ASSERT_TRUE(CheckHistoryFile(form.records(), 1, rows, date));
    ASSERT_EQ(rows, 1);
    const QByteArray row = fileLines(historyFilePath(form.records(), 1)).first();
    EXPECT_EQ(platform::fromCp1251(row.mid(15, 51)).trimmed(), QStringLiteral("Боря/Cleo/PC/Anna"));
    EXPECT_EQ(row.mid(89, 10), "N#########");
    EXPECT_EQ(row.mid(66, 3), " 16");
}

TEST_F(MatchTest, ADamagedStatisticsFileIsReportedOnceAndTheGameGoesOn)
{
    ASSERT_TRUE(seedProgramDir(m_home + QLatin1Char('/')));
    QFile sta(m_home + QStringLiteral("/Bridge.sta"));
    ASSERT_TRUE(sta.open(QIODevice::WriteOnly));
    sta.write("1\n2\nnot a number\n");
    sta.close();
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone());
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("Statistics file is invalid!")});
    form.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_notices.size(), 1) << "a repaint does not raise it again";
}

// Three seeded deals of one match, each bid and played as above: the calls, the cards in the order
// played and the scores are those this seed has always given.
TEST_F(MatchTest, SeededDealsGiveTheSameCallsCardsAndScores)
{
    const struct
    {
        std::uint64_t seed;
        int contract; // the call code of the final bid
        Position declarer;
        int tricksTopBottom;
        int scoreLeftRight, scoreTopBottom;
        std::uint32_t traceHash;
    } deals[] = {
        {11, 3, Position::Right, 2, 200, 0, 965842850u},
        {12, 1, Position::Bottom, 4, 500, 0, 3693726212u},
        {13, 1, Position::Bottom, 3, 700, 0, 545988373u},
    };
    TForm1 form(m_state);
    form.Timer1->setManual(true);
    form.setRandomSeed(deals[0].seed);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone());
    m_state.FlightSpeed = 6;
    form.Image1Click();
    startAsNewPlayer(form, QStringLiteral("Seeded"), QStringLiteral("abc"));
    ASSERT_EQ(form.session().flow().screen, app::Screen::Table);
    DealState& d = form.session().deal();
    TableView& t = *form.table;
    for (std::size_t k = 0; k < std::size(deals); ++k) {
        if (k > 0) {
            form.setRandomSeed(deals[k].seed);
            ASSERT_TRUE(t.Button7->isEnabled());
            t.Button7->click(); // "Next game"
        }
        m_trace.clear();
        m_trickSlotSeen = 1;
        ASSERT_TRUE(t.Button7->isEnabled());
        t.Button7->click(); // "To Begin"
        playDeal(form);
        ASSERT_EQ(d.GamePhase, PhaseDealScored);
        recordPlayedCards(d);
        std::string calls;
        for (int round = 1; round <= AuctionRounds; ++round)
            for (int seat = 1; seat <= 4; ++seat)
                if (d.Torg[seat][round] != CallCode::None)
                    calls += std::to_string(toInt(d.Torg[seat][round])) + ',';
        const std::string trace = calls + '|' + m_trace;
        std::uint32_t hash = 2166136261u; // FNV-1a
        for (const char c : trace)
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
        EXPECT_EQ(toInt(d.Contract), deals[k].contract) << k;
        EXPECT_EQ(d.DeclarerPosition, deals[k].declarer) << k;
        EXPECT_EQ(d.SideTricks[2], deals[k].tricksTopBottom) << k;
        EXPECT_EQ(d.SideScore[1], deals[k].scoreLeftRight) << k;
        EXPECT_EQ(d.SideScore[2], deals[k].scoreTopBottom) << k;
        EXPECT_EQ(hash, deals[k].traceHash) << k << ": " << trace;
    }
}

// On a guest the host's moves are the whole story: the close of the auction and the opening lead
// that comes right behind it, both taken before the game timer ticks again, put the lead on the
// table. A guest whose table waited for its timer to start the play dropped the card.
TEST_F(MatchTest, AGuestTakesTheOpeningLeadThatFollowsTheCloseOfTheAuctionAtOnce)
{
    TForm1 form(m_state);
    app::InstallServices(form);
    form.setCalls(std::make_unique<QuietMusicCalls>(form));
    app::services().sound.PlaySound = [](const QString&) {};
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 100 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.startupDone());
    form.Image1Click();
    form.Timer1->tick();
    SharedState& s = m_state;
    s.NetworkMode = true;
    s.NetRole = 2;
    s.GuestCount = 2;
    s.AwaitFirstDeal = true;
    form.session().deal().LocalPlayer = 2;
    form.menu.screen.MenuShown = false;
    NewKon(form, false);

    netplay::LanGuest& guest = form.lanGuest();
    netplay::Deal dealt;
    for (int k = 1; k <= DeckSize; ++k)
        dealt.deck[k] = Card::fromIndex(k);
    emit guest.dealReceived(dealt);
    emit guest.moveReceived(netplay::OpenAuction{1});
    DealState& d = form.session().deal();
    for (const CallCode call : {CallCode(1), CallCode::Pass, CallCode::Pass, CallCode::Pass})
        emit guest.moveReceived(netplay::CallMove{call, 1});
    ASSERT_TRUE(d.AuctionOver);
    emit guest.moveReceived(netplay::CloseAuction{1});
    const Position leader = nextPosition(d.DeclarerPosition);
    emit guest.moveReceived(netplay::CardMove{1, 1});

    EXPECT_EQ(d.NextTrickSlot, 2);
    EXPECT_EQ(d.CardsLeft[leader], 12);
    EXPECT_TRUE(d.TrickCards[1].isCard());
}

// The seeded eightieth deal of a member: the general score shows the match's figures, and the
// window that closes the cycle (the installed one) shows the place the cycle took in the club's
// list and its score.
TEST_F(MatchTest, TheCycleWindowAndTheGeneralScoreShowTheFiguresOfTheSeededMatch)
{
    ASSERT_NO_FATAL_FAILURE(seedAnnaBeforeTheEightiethDeal());
    const QString clb = m_home + QStringLiteral("/Bridge.clb");
    TForm1 form(m_state);
    app::InstallServices(form);
    app::services().sound.PlaySound = [this](const QString& name) { m_sounds << name; };
    // No World Top Ten submission window either.
    struct Calls : QuietMusicCalls
    {
        using QuietMusicCalls::QuietMusicCalls;
        void ShowServerWrite(int) override {}
    };
    form.setCalls(std::make_unique<Calls>(form));
    ASSERT_NO_FATAL_FAILURE(playTheEightiethDeal(form));
    DealState& d = form.session().deal();

    // The general score of the match, as the pop-up fills it.
    m_state.Count = FormatRatingRow({d.DealCounter, 0, 80, m_state.PlayerRating, d.MatchBalance,
                                     d.CycleScoreBase, 79, form.session().flow().AccountState, 0});
    QStringList figures;
    QTimer::singleShot(0, [&] {
        auto* score = dynamic_cast<TFormCount*>(QApplication::activeModalWidget());
        ASSERT_NE(score, nullptr);
        for (QLabel* value : score->Values)
            figures << value->text();
        score->Button1->click();
    });
    ShowGeneralScore(&form, m_state, form.session().flow());
    ASSERT_EQ(figures.size(), 7);
    EXPECT_EQ(figures.mid(0, 5), (QStringList{"80", "80", "90000", QString::number(d.MatchBalance),
                                              QString::number(d.CycleScore)}));

    const int cycleScore = d.CycleScore;
    QStringList rows;
    int place = -1;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<TFormEndGame*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        rows = window->rows();
        place = window->verdict().place;
        window->Button1->click();
    });
    form.table->Button8->click();
    const QList<QByteArray> club = fileLines(clb);
    int listed = 0;
    for (int k = 5; k < 15 && !listed; ++k)
        if (club[k].startsWith("Anna")) listed = k - 4;
    ASSERT_GT(listed, 0);
    EXPECT_EQ(place, listed);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[2], UWords::ResultLabel[0] + QLatin1Char(' ') + QString::number(cycleScore));
    EXPECT_EQ(rows[0], QStringLiteral("CONGRATULATIONS!!!"));
    EXPECT_TRUE(m_sounds.contains(listed == 1 ? QStringLiteral("WFiBest") : QStringLiteral("WFiGood")));
}
