// The World Top Ten window against the real bridge-server: each category filled from its
// service or club file, the plain look's three tables, the refresh button, and a stopped server.
#include <QFile>
#include <QPointer>
#include <QTest>

#include "clubtables_fixture.h"
#include "look/picturebox.h"
#include "online/recordsclient.h"
#include "platform/cp1251.h"
#include "platform/paths.h"
#include "records/seed.h"
#include "support/ratedonserver.h"
#include "view/gifsign.h"
#include "windows/club/toptentables.h"
#include "windows/club/worldtopten.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

// Adds to ClubTables the seeded club files, one window at a time and ways to put scores on the
// server. Tests set the category in `topTen`, call open() and read what the window reports through
// shown().
class WorldTopTen : public ClubTables
{
  protected:
    void SetUp() override
    {
        ClubTables::SetUp();
        // The club files must exist before a window opens, as the local categories take their ten
        // lines from them.
        ASSERT_TRUE(seedProgramDir(platform::programDir()));
    }
    void TearDown() override
    {
        // The window works on the fixture's `topTen`, so it goes before the fixture is taken down.
        // The QPointer is null if the window is already gone, and deleting null does nothing.
        delete window.data();
        ClubTables::TearDown();
    }
    // Builds a new window after deleting the last one, so a reference from an earlier open(), or
    // from its shown(), is no longer valid. The look has to be set before the constructor runs.
    TFormServerRead& open(bool pictures)
    {
        state.SkinnedDialogs = pictures;
        state.PlainCaptionStyle = 2;
        delete window.data();
        window = new TFormServerRead(state, services, account, topTen, nullptr);
        window->show();
        return *window;
    }
    // A score row posted as another player's game would post it.
    void post(int gid, const QString& nick, const QString& city, int score)
    {
        WebClient client;
        // A failed ASSERT in a helper marks the test as failed but leaves only the helper; the
        // calling test goes on.
        ASSERT_TRUE(
            SubmitRecord(client, state.WorldTopTenUrl, nick, city, "1-035", "M", score, gid, "#", "#").ok);
    }
    // The rated table holds only the rows the server writes at a member's completed cycle: five
    // rated matches of a fifth of the cycle's score.
    void completeCycle(const QString& nick, const QString& city, int score)
    {
        WebClient client;
        // A member is created once and remembered, because a nick may complete several cycles and
        // the creation is expected to answer Created.
        if (!m_members.contains(nick)) {
            TQorUser u;
            u.Nick = nick;
            u.Pw = servertest::MemberPassword;
            u.City = city;
            u.Country2 = QStringLiteral("1-035");
            u.Sex = QLatin1Char('M');
            ASSERT_EQ(UserCreate(client, server.url("/account"), u), CreateResult::Created);
            m_members << nick;
        }
        // A score of 700 is played as five matches of 140. Scores should be multiples of 5, or the
        // integer division loses the rest.
        ASSERT_TRUE(servertest::playRatedOnServer(client, server.url("/account"), nick,
                                                  servertest::MemberPassword, account.AccountGameKey, 5,
                                                  score / 5));
    }
    static QStringList nicks(const std::vector<TopTenLine>& lines)
    {
        QStringList out;
        for (const TopTenLine& l : lines)
            out << l.nick;
        return out;
    }

    TopTenState topTen;
    QPointer<TFormServerRead> window;

  private:
    QStringList m_members;
};

TEST_F(WorldTopTen, ScoreCategoriesShowTheTopTheCountAndTheOwnRows)
{
    // The second nick is someone else's, to show that the own rows leave out other players.
    const QString me = state.Nick, other = servertest::uniqueNick("ot");
    const struct
    {
        int category, gid;
        bool byAccount;
    } cases[] = {{WindowsScoreCategory, ScoreTable, false},
                 {AndroidScoreCategory, AndroidScoreTable, false},
                 {AccountScoreCategory, RatedTable, true}};
    account.User.Nick = servertest::uniqueNick("ac");
    account.User.City = QString::fromUtf8("Тромсё");
    for (const auto& c : cases) {
        const QString nick = c.byAccount ? account.User.Nick : me;
        const QString city = c.byAccount ? account.User.City : state.City;
        // The other player's 500 lies between the two own scores, so the own rows must come out as
        // 700 and 300 without it.
        for (const auto& [who, score] : {std::pair{nick, 700}, std::pair{nick, 300}, std::pair{other, 500}}) {
            if (c.byAccount)
                completeCycle(who, city, score);
            else
                post(c.gid, who, city, score);
        }
        WebClient client;
        // Read after the three scores are in and before the window opens, so the window must show
        // the same number.
        const PlaceResult count = ReadGameCount(client, state.WorldTopTenUrl, c.gid);
        ASSERT_TRUE(count.ok);

        topTen.TopTenCategory = std::uint8_t(c.category);
        const TopTenShown& shown = open(true).shown();
        ASSERT_TRUE(state.SkinnedDialogs) << "the interface pack gives the background";
        EXPECT_EQ(shown.title, categoryTitle(c.category));
        EXPECT_FALSE(shown.topNoConnect);
        // Three rows were just added, so there are at least three; the table is cut at ten.
        EXPECT_GE(shown.top.size(), 3u);
        EXPECT_LE(shown.top.size(), 10u);
        for (std::size_t i = 0; i < shown.top.size(); ++i)
            EXPECT_EQ(shown.top[i].place, QString::number(i + 1) + ".") << c.category;
        // Category 3 shows the city alone, the others the city and the country.
        EXPECT_EQ(shown.top[0].where.contains(", "), c.category != WindowsScoreCategory);
        EXPECT_EQ(shown.count, "Number of games: " + QString::number(count.value));
        ASSERT_FALSE(shown.ownNoConnect);
        EXPECT_EQ(nicks(shown.own), QStringList({nick, nick}));
        EXPECT_EQ(shown.own[0].value, "700");
        EXPECT_EQ(shown.own[1].value, "300");
    }
}

TEST_F(WorldTopTen, TheCategoryButtonsAndTheTournamentSelectorReRead)
{
    topTen.TopTenCategory = WindowsScoreCategory;
    TFormServerRead& w = open(true);
    ASSERT_TRUE(w.RxGIFAn[0]->isVisible());
    // Categories count from 1 and the icons from 0, hence the -1. The click alone must change the
    // stored category, move the animation to the new icon and read the new table.
    QTest::mouseClick(w.RxGIFAn[TournamentCategory - 1], Qt::LeftButton);
    EXPECT_EQ(topTen.TopTenCategory, TournamentCategory);
    EXPECT_TRUE(w.RxGIFAn[TournamentCategory - 1]->animated());
    EXPECT_FALSE(w.RxGIFAn[WindowsScoreCategory - 1]->animated());
    EXPECT_EQ(w.shown().title, "WINDOWS. ONLINE TOURNAMENT");
    EXPECT_FALSE(w.shown().topNoConnect);
    EXPECT_FALSE(w.shown().hasOwnRows);

    // The third box asks for the ranking by games.
    QTest::mouseClick(w.Image4, Qt::LeftButton, {}, QPoint(15, 80));
    // The kinds count from 0, so the third box is 2.
    EXPECT_EQ(topTen.TourTopKind, 2);
    // Outside the tournament the boxes do nothing.
    QTest::mouseClick(w.RxGIFAn[AndroidScoreCategory - 1], Qt::LeftButton);
    QTest::mouseClick(w.Image4, Qt::LeftButton, {}, QPoint(15, 20));
    EXPECT_EQ(topTen.TourTopKind, 2);
    EXPECT_EQ(w.shown().title, "ANDROID. SCORE. GAMES IN CYCLE");
}

TEST_F(WorldTopTen, TheAccountRatingNeedsNoSignIn)
{
    topTen.TopTenCategory = AccountRatingCategory;
    const TopTenShown& shown = open(true).shown();
    EXPECT_EQ(shown.title, "ACCOUNT. RATING. ALL GAMES");
    EXPECT_FALSE(shown.topNoConnect);
    EXPECT_FALSE(shown.hasOwnRows);
    // The table may have no rows, and then nothing is checked here. A rating is told from a score
    // by its decimal comma, as in "7,250".
    for (const TopTenLine& line : shown.top)
        EXPECT_TRUE(line.value.contains(QLatin1Char(','))) << line.value.toStdString();
}

TEST_F(WorldTopTen, LocalCategoriesReadTheClubFiles)
{
    // A Cyrillic name in the single-play list, as the game writes it (code page 1251).
    const QString path = platform::programDir() + state.ClubFileName;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // replacement line brings its own.
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Index 5 is the sixth line, the first of the list after five heading lines. The name is
    // padded to 20 characters so that the score stands in its column.
    lines[5] = platform::toCp1251(QString::fromUtf8("Пётр").leftJustified(20) + QStringLiteral("  1234\r"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();

    const struct
    {
        int category;
        const char* first;
        // The net list is not touched by this test, so its first row is the one the seeding wrote.
        const char* firstScore;
    } cases[] = {{LocalGamesCategory, "Пётр", "1234"}, {NetGamesCategory, "Robot 1", "1000"}};
    for (const auto& c : cases) {
        topTen.TopTenCategory = std::uint8_t(c.category);
        const TopTenShown& shown = open(true).shown();
        ASSERT_EQ(shown.top.size(), 10u) << c.category;
        EXPECT_EQ(shown.top[0].nick.trimmed(), QString::fromUtf8(c.first));
        EXPECT_EQ(shown.top[0].value, c.firstScore);
        EXPECT_EQ(shown.top[9].place, "10.");
    }
}

TEST_F(WorldTopTen, ThePlainLookSwitchesTablesByItsIcons)
{
    topTen.PlainTopCategory = 1;
    // The only score goes to the Android table, so the own rows are empty in table 1 and hold one
    // line in table 2.
    post(AndroidScoreTable, state.Nick, state.City, 42);
    TFormServerRead& w = open(false);
    EXPECT_EQ(w.width(), 640);
    EXPECT_EQ(w.height(), 620);
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_FALSE(w.shown().topNoConnect);
    EXPECT_TRUE(w.shown().own.empty());
    // A press on the current icon does nothing; on the Android icon it reads table 2.
    QTest::mouseClick(w.Image2, Qt::LeftButton, {}, QPoint(120, 320));
    EXPECT_EQ(topTen.PlainTopCategory, 1);
    QTest::mouseClick(w.Image2, Qt::LeftButton, {}, QPoint(120, 370));
    EXPECT_EQ(topTen.PlainTopCategory, 2);
    EXPECT_EQ(nicks(w.shown().own), QStringList{state.Nick});
}

TEST_F(WorldTopTen, TheRefreshButtonComesBackOnTheNextTick)
{
    topTen.TopTenCategory = WindowsScoreCategory;
    TFormServerRead& w = open(true);
    ASSERT_TRUE(w.refreshShown());
    // A new nick whose score arrives after the window was filled: its row can appear only if the
    // button reads the table again.
    const QString nick = servertest::uniqueNick("rf");
    state.Nick = nick;
    post(ScoreTable, nick, state.City, 1);
    QTest::mouseClick(w.Image3, Qt::LeftButton);
    EXPECT_FALSE(w.refreshShown());
    EXPECT_EQ(nicks(w.shown().own), QStringList{nick});
    // The tick is called directly instead of waiting for the timer. Until it comes the button
    // stays hidden.
    w.Timer1Timer();
    EXPECT_TRUE(w.refreshShown());
}

TEST_F(WorldTopTen, AStoppedServerShowsNoConnectAndTheClubFilesStillShow)
{
    // Only the server is gone. The two local categories still fill from the club files, while the
    // other categories report no connection and have an empty table.
    server.kill();
    for (int category = 1; category <= CategoryCount; ++category) {
        topTen.TopTenCategory = std::uint8_t(category);
        const TopTenShown& shown = open(true).shown();
        const bool local = category == LocalGamesCategory || category == NetGamesCategory;
        EXPECT_EQ(shown.topNoConnect, !local) << category;
        EXPECT_EQ(shown.top.empty(), !local) << category;
        EXPECT_TRUE(shown.count.isEmpty()) << category;
        // The message for the own rows appears exactly in those categories that have own rows.
        EXPECT_EQ(shown.ownNoConnect, shown.hasOwnRows) << category;
    }
    const TopTenShown& plain = open(false).shown();
    EXPECT_TRUE(plain.topNoConnect);
    EXPECT_TRUE(plain.ownNoConnect);
}

} // namespace
