// Rated play and the end of a cycle through the real main window against the real bridge-server:
// member slot 5 books a rated match through the account dialog, the end of the match settles it
// and sends the counters, a rated cycle's end submits its score and pays the place, and an 80-deal
// cycle of single play opens the World Top Ten submission window; then the same with the server
// stopped.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "app/endmatch.h"
#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/ratedcalls.h"
#include "engine/dealstate.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/ratedgame.h"
#include "online/recordsclient.h"
#include "online/statsends.h"
#include "platform/scrambler.h"
#include "records/clubpassword.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/ratedonserver.h"
#include "support/serverprocess.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"
#include "windows/club/worldtopteninput.h"
#include "words/words.h"

namespace {

// A file that cannot be opened reads as an empty array, so an absent file and an empty one compare
// as equal.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program's calls of rated play and the statistics service, the end-of-cycle window counted.
class RatedCalls : public app::AppCalls
{
  public:
    // The form owns this object through setCalls, so the form reference holds for the object's
    // whole life. The counter lives in the fixture, which drops the form in TearDown before its
    // own members go.
    RatedCalls(TForm1& form, int& endGameShown) : m_form(form), m_endGameShown(endGameShown) {}
    bool StatSendStarts(bool first) override
    {
        return app::SendStarts(m_form.state(), m_form.webServices(), first);
    }
    void StatSendCounters(const std::array<int, 12>& counters) override
    {
        app::SendCounters(m_form.state(), counters);
    }
    bool BeginRatedGame() override { return app::BeginRatedGame(m_form); }
    void PostGameResult(int score, int cycleScore) override
    {
        app::PostGameResult(m_form, score, cycleScore);
    }
    void FinishRatedCycle() override { app::FinishRatedCycle(m_form); }
    void ShowServerWrite(int cycleScore) override
    {
        ::ShowServerWrite(m_form.state(), m_form.account(), &m_form, cycleScore);
    }
    // Counting in place of opening a window lets EndMatch run through without a second modal loop,
    // and the tests can tell whether the cycle was taken as ended.
    void ShowEndGame() override { ++m_endGameShown; }

  private:
    TForm1& m_form;
    int& m_endGameShown;
};

// Each test gets its own server process, program folder and main window. The helpers prepare an
// account or arm a reaction to a modal window; the test then clicks a slot or calls EndMatch and
// compares the window's state with what the service holds.
class RatedMatch : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Keeps the first line of a notice instead of showing it, so that tests can compare it
        // with the word tables. The handler captures the fixture and has to be removed in
        // TearDown.
        sharedServices().ShowNotice = [this](const QString& line1, const QString&, const QString&) {
            notices << line1;
        };
        // Answers every question with no and notes it. Tests that expect an empty list prove that
        // the player was asked nothing.
        online::ui::uiServices().Confirm = [this](QWidget*, const QString& question, int) {
            questions << question;
            return false;
        };
        // Created after the handlers are in place, so that a notice raised during startup is
        // collected and printed by the assertion below.
        form = std::make_unique<TForm1>(m_state);
        form->Timer1->setManual(true);
        form->show();
        // Startup finishes through the event loop. The limit of 100 rounds turns a startup that
        // never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 100 && !form->startupDone(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(form->startupDone()) << notices.join(QLatin1Char('|')).toStdString();
        SharedState& s = m_state;
        // The account address is kept encoded in the state and is read through
        // online::accountAddress, so it has to be encoded here with the same key. The two
        // addresses after it are stored as plain text.
        s.AccountAddress = QString::fromLatin1(
            EncodeText(server.url("/account").toLatin1(), ServiceSettings::ServiceAddressKey));
        s.WorldTopTenUrl = server.url("/records");
        s.StatisticsUrl = server.url("/stat");
        s.TouchEffectButtons = false;
        // Language 0 matches the index 0 with which the tests pick the expected notices from the
        // word tables.
        s.Language = 0;
        // Installed after startup, so the calls made during startup do not pass through this
        // object.
        form->setCalls(std::make_unique<RatedCalls>(*form, endGameShown));
        form->Image1Click();
    }
    void TearDown() override
    {
        // The form goes first, while the services and handlers it may still use are in place.
        // Resetting them afterwards drops the lambdas that captured this fixture; left in the
        // globals, they would point to a destroyed object in the next test.
        form.reset();
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        online::ui::uiServices() = online::ui::UiServices{};
    }

    // A signed-in account that played this many rated matches of the score on the service.
    void signedInAfter(int matches, int matchScore)
    {
        online::TQorUser u;
        // A fresh nick is needed because UserCreate must answer Created even when the database
        // already holds accounts from other tests.
        u.Nick = servertest::uniqueNick("rm");
        u.Pw = QStringLiteral("secret1");
        u.City = QStringLiteral("Oslo");
        u.Country2 = QStringLiteral("1-035");
        u.Sex = QLatin1Char('M');
        ASSERT_EQ(
            online::UserCreate(online::sharedWebClient(), online::accountAddress(m_state.AccountAddress), u),
            online::CreateResult::Created);
        const online::LoginResult login = online::UserLogin(
            online::sharedWebClient(), online::accountAddress(m_state.AccountAddress), u.Nick, u.Pw);
        ASSERT_TRUE(login.ok);
        // Takes the user as the service returned it, not the local u, so that the form holds the
        // service's own values, such as the balance in R04.
        form->account().User = login.user;
        ASSERT_TRUE(servertest::playRatedOnServer(online::sharedWebClient(),
                                                  online::accountAddress(m_state.AccountAddress), u.Nick,
                                                  u.Pw, form->account().AccountGameKey, matches, matchScore));
        // Read back after the matches were played, so the form starts from the service's totals:
        // two matches of 225 give 32 deals and 450 points.
        form->account().Game = onServer();
        form->session().flow().AccountState = app::SignedIn;
    }
    // Asks the service anew with the form's nick, password and game key. Tests use it to see what
    // was really recorded, as opposed to the form's own copy in account().Game.
    online::TQorGame onServer()
    {
        const online::AccountData& a = form->account();
        return online::ReadGame(online::sharedWebClient(), online::accountAddress(m_state.AccountAddress),
                                a.User.Nick, a.User.Pw, a.AccountGameKey)
            .game;
    }
    // Runs act on the first modal window of type T once it opens.
    template <typename T> void whenModal(std::function<void(T&)> act)
    {
        // A modal window runs its own event loop inside the call that opens it, so the test's next
        // line is not reached until it closes. A timer still fires in that inner loop. The form as
        // parent deletes the timer if the window never opens.
        auto* poll = new QTimer(form.get());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            // A modal window of another type leaves the timer running, so the wait goes on until a
            // T is on top.
            if (auto* window = dynamic_cast<T*>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                // Stopped before act runs: act may itself enter an event loop, and a further tick
                // there would drive the same window twice. Deletion is deferred because the timer
                // owns the connection whose lambda is running now.
                poll->stop();
                act(*window);
            }
        });
        poll->start();
    }
    // Slot 5 with the account dialog answered as a player choosing rated play would.
    void clickSlotFiveChoosingRatedPlay()
    {
        // Must be armed before the click on the slot, which does not return until the dialog has
        // closed. The box's state is read before it is clicked, and the test checks it afterwards.
        whenModal<TFAcc1>([this](TFAcc1& dialog) {
            ratedBoxEnabled = dialog.CheckBox2->isEnabled();
            dialog.CheckBox2->click();
            dialog.ButtonOk->click();
        });
        form->menu.Button[5]->click();
    }
    // The submission window, driven when it opens: Send, then Close.
    void sendFromTheSubmissionWindow()
    {
        // This just arms the reaction; the caller's EndMatch opens the window. The score is read
        // before Send, the place and the button's state after it, and Close then lets EndMatch
        // return.
        whenModal<TFormServerWrite>([this](TFormServerWrite& window) {
            windowScore = window.values().SubmitScore;
            window.Button1->click();
            placeShown = window.values().SubmitPlace;
            sendStillEnabled = window.Button1->isEnabled();
            window.Button3->click();
        });
    }

    servertest::ServerProcess server;
    QTemporaryDir home;
    // Built from home.path(), so home must be declared above it. As a member it takes effect
    // before SetUp creates the form.
    EnvGuard programDir{"BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8()};
    EnvGuard noBus{"DBUS_SESSION_BUS_ADDRESS", QByteArray()};
    // The form is constructed on this state, so the state is declared before it and outlives it.
    SharedState m_state;
    std::unique_ptr<TForm1> form;
    QStringList notices, questions;
    int endGameShown = 0;
    // These start values are the opposite of what a successful run expects, as is the place of -1
    // below, so a window that never opened cannot pass for a success.
    bool ratedBoxEnabled = false, sendStillEnabled = true;
    int windowScore = 0, placeShown = -1;
};

// Follows one rated match from the click to the settlement: booking charges 16 deals at once,
// EndMatch then records the points and the rating and returns the account to SignedIn.
TEST_F(RatedMatch, SlotFiveBooksTheMatchAndItsEndSettlesIt)
{
    // Two matches of 225: 32 deals of the cycle, 450 points.
    signedInAfter(2, 225);
    // The service keeps running sums, so the test compares the growth between two reads: 16 deals
    // and 600 points.
    const online::StatReadResult statsBefore =
        online::StatRead(online::sharedWebClient(), m_state.StatisticsUrl, online::StatGameCode);
    // The name of another member, put there to show that booking replaces it with the account's
    // nick.
    m_state.PlayerName = QByteArray("Boris").leftJustified(20, ' ');

    clickSlotFiveChoosingRatedPlay();
    EXPECT_TRUE(ratedBoxEnabled) << "the dialog offers rated play";
    ASSERT_EQ(form->session().flow().AccountState, app::RatedGame)
        << notices.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->records().PlayerSlot, 7);
    // 32 counted deals plus the 16 of the new match. They are charged at booking, so the count
    // does not wait for the match to be finished.
    EXPECT_EQ(onServer().Kon, 48) << "charged before the first deal";
    engine::DealState& d = form->session().deal();
    EXPECT_EQ(d.DealCounter, 33) << "the account's counted deals go on";
    EXPECT_EQ(d.CycleScoreBase, 450);
    const QString nick = form->account().User.Nick;
    EXPECT_EQ(m_state.SeatNames[3], nick) << "South's plate names the account, not the member before";
    EXPECT_EQ(m_state.PlayerName, nick.toLatin1().leftJustified(20, ' '));
    // The texts are padded on the left to fixed widths, seven characters for the deals and six for
    // the score.
    EXPECT_EQ(m_state.PlayerDealsText, QByteArray("     32"));
    EXPECT_EQ(m_state.PlayerScoreText, QByteArray("   450"));

    // Puts the table where a finished match leaves it: deal 48 is the last of the third match, and
    // the cycle stands at 450 + 600 = 1050.
    d.DealCounter = 48;
    d.CycleScore = 450 + 600;
    EndMatch(*form, 600, 16, QString());
    const online::TQorGame settled = onServer();
    // Still 48: settling must not add the 16 deals again, as the booking already counted them.
    EXPECT_EQ(settled.Kon, 48);
    // 1050 / 48 is 21.875, and with 0.6 the rating is 22.475.
    EXPECT_NEAR(settled.Rating, 1050.0 / 48 + 0.6, 1e-6);
    EXPECT_EQ(settled.KonL, 48);
    EXPECT_EQ(settled.Score, 1050);
    EXPECT_NEAR(m_state.NewRating, settled.Rating, 1e-9) << "the account's rating is the new one";
    EXPECT_EQ(form->session().flow().AccountState, app::SignedIn);
    // 48 deals do not complete a cycle of 80, so the end-of-cycle step must not run.
    EXPECT_EQ(endGameShown, 0);
    const online::StatReadResult stats =
        online::StatRead(online::sharedWebClient(), m_state.StatisticsUrl, online::StatGameCode);
    EXPECT_EQ(stats.stat.StatX[0], statsBefore.stat.StatX[0] + 16);
    EXPECT_EQ(stats.stat.StatX[2], statsBefore.stat.StatX[2] + 600);
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(RatedMatch, AFirstRatedMatchStartsFromNothingUnderTheNick)
{
    signedInAfter(0, 0);
    SharedState& s = m_state;
    s.PlayerName = QByteArray("Boris").leftJustified(20, ' ');
    // This rating, like the deal counter of 40 and the base of 900 below, is a leftover of earlier
    // play; booking has to overwrite all three with the account's empty standing.
    s.PlayerRating = 7.5;
    form->session().deal().DealCounter = 40;
    form->session().deal().CycleScoreBase = 900;

    clickSlotFiveChoosingRatedPlay();
    ASSERT_EQ(form->session().flow().AccountState, app::RatedGame)
        << notices.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->session().deal().DealCounter, 1);
    EXPECT_EQ(form->session().deal().CycleScoreBase, 0);
    EXPECT_EQ(s.PlayerRating, 0.0);
    EXPECT_EQ(s.SeatNames[3], form->account().User.Nick);
}

TEST_F(RatedMatch, TheEndOfARatedCycleIsSubmittedAndItsPlacePaid)
{
    // Four matches of the most sixteen deals can score: the cycle's row takes place 1 whatever ran
    // before on the database.
    constexpr int Most = 121600;
    // Four matches make 64 deals and 486400 points, so the match played here is the fifth and ends
    // the cycle at deal 80 with 608000.
    signedInAfter(4, Most);
    // Taken before the match, since the prize is added to this same field: place 1 pays 25.
    const int balance = form->account().User.R04;

    clickSlotFiveChoosingRatedPlay();
    ASSERT_EQ(form->session().flow().AccountState, app::RatedGame);
    engine::DealState& d = form->session().deal();
    d.DealCounter = 80;
    d.CycleScore = 5 * Most;
    EndMatch(*form, Most, 16, QString());

    EXPECT_EQ(onServer().Sessions, 1);
    EXPECT_EQ(endGameShown, 1);
    EXPECT_EQ(m_state.WorldPlace, 1);
    EXPECT_EQ(m_state.WorldScore, 5 * Most);
    EXPECT_EQ(m_state.CyclePrize, 25);
    EXPECT_EQ(form->account().User.R04, balance + 25);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(RatedMatch, AnEightyDealCycleOfSinglePlayIsSubmittedAndItsPlaceShown)
{
    // No account is signed in here. The player's details come from the shared state, and the
    // submission goes through the window instead of the rated cycle's own path.
    SharedState& s = m_state;
    s.Nick = servertest::uniqueNick("wt");
    s.City = QStringLiteral("Oslo");
    s.Country = QStringLiteral("1-035");
    s.Sex = QStringLiteral("W");
    s.PlayerName = QByteArray("Anna").leftJustified(20, ' ');
    s.PlayerPasswordField = EncodeClubPassword("pw   ");
    form->records().PlayerSlot = 6;
    engine::DealState& d = form->session().deal();
    d.DealCounter = 80;
    d.CycleScore = 2300;
    // Has to come before EndMatch, which opens the window and waits in it.
    sendFromTheSubmissionWindow();
    // The match brought 500 and the whole cycle 2300; the window must offer the cycle's score.
    EndMatch(*form, 500, 16, QString());

    EXPECT_EQ(endGameShown, 1);
    EXPECT_EQ(windowScore, 2300);
    // The exact place depends on the rows already in the table, so any place from 1 up will do.
    EXPECT_GE(placeShown, 1);
    EXPECT_FALSE(sendStillEnabled);
    const online::RecordsResult own = online::ReadOwnRecords(online::sharedWebClient(), s.WorldTopTenUrl,
                                                             s.Nick, s.City, online::ScoreTable);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(own.rows[0].Score, 2300);
    EXPECT_EQ(own.rows[0].Place, 1) << "the player's own first row";
    EXPECT_TRUE(notices.isEmpty());
}

// The start report of the first paint and the counters of a match's end reach the service.
TEST_F(RatedMatch, TheStartReportAndTheCountersAreSummed)
{
    // Calls the hooks directly, without a match. Both starts raise Stat1 to 2, while Stat2 goes up
    // once.
    app::AppCalls& hooks = form->calls();
    EXPECT_TRUE(hooks.StatSendStarts(true));
    EXPECT_TRUE(hooks.StatSendStarts(false));
    hooks.StatSendCounters({16, 1, 0, 250, 0, 0, 0, 0, 0, 0, 0, 0});
    const online::StatReadResult stats =
        online::StatRead(online::sharedWebClient(), m_state.StatisticsUrl, online::StatGameCode);
    ASSERT_TRUE(stats.ok);
    EXPECT_EQ(stats.stat.Stat1, 2);
    EXPECT_EQ(stats.stat.Stat2, 1);
    EXPECT_EQ(stats.stat.StatX[0], 16);
    EXPECT_EQ(stats.stat.StatX[1], 1);
    EXPECT_EQ(stats.stat.StatX[3], 250);
}

TEST_F(RatedMatch, WithTheServerStoppedTheWindowsSayItAndNothingChanges)
{
    // One match of no points: 16 deals, a rating of 0.2.
    signedInAfter(1, 0);
    // The club file is read before the server stops, to show later that the failed booking wrote
    // nothing to it.
    const QString clb = m_state.ProgramDir + m_state.ClubFileName;
    const QByteArray clubBefore = fileBytes(clb);
    // Stopped after the sign-in, which needs the service for creating the account, logging in and
    // playing the match.
    server.kill();

    // Slot 5: the account dialog, then the failed booking signs the player out.
    clickSlotFiveChoosingRatedPlay();
    EXPECT_EQ(notices, QStringList{RatedWords::CouldNotConnect[0]});
    EXPECT_EQ(form->session().flow().AccountState, app::SignedOut);
    EXPECT_NE(form->records().PlayerSlot, 7);
    EXPECT_EQ(form->session().flow().screen, app::Screen::Menu) << "no match starts";
    // Still the 16 deals of the one match; a booking that had been counted locally would show 32.
    EXPECT_EQ(form->account().Game.Kon, 16);
    EXPECT_DOUBLE_EQ(form->account().Game.Rating, 0.2);
    EXPECT_EQ(fileBytes(clb), clubBefore);

    // The end of a single-play cycle: the submission window says it could not write.
    notices.clear();
    SharedState& s = m_state;
    // A fixed nick is enough, because with the server stopped no row can be stored under it.
    s.Nick = QStringLiteral("Alex_77");
    s.City = QStringLiteral("Oslo");
    s.PlayerName = QByteArray("Anna").leftJustified(20, ' ');
    s.PlayerPasswordField = EncodeClubPassword("pw   ");
    form->records().PlayerSlot = 6;
    form->session().deal().DealCounter = 80;
    form->session().deal().CycleScore = 2300;
    sendFromTheSubmissionWindow();
    EndMatch(*form, 500, 16, QString());
    EXPECT_EQ(notices, QStringList{UWords::UnableToWriteResult[0]});
    EXPECT_EQ(placeShown, -1);
    // Send stays enabled after a failure, whereas the successful submission above leaves it
    // disabled.
    EXPECT_TRUE(sendStillEnabled) << "the player may try again";
    EXPECT_TRUE(questions.isEmpty());
}

} // namespace
