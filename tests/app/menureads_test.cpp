// The menu's reads from the club through the real main window against the real bridge-server:
// the signed-in player's own line and the LED info counter are drawn at once and filled in when
// the server's answer comes, so the window never waits for the network.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/webclient.h"
#include "platform/backgroundwork.h"
#include "platform/scrambler.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "view/ledclock.h"
#include "view/mainscreen.h"

namespace {

// Runs the event loop until `done` holds or a generous deadline passes.
template <class Done> bool processUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class MenuReads : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        qputenv("BRIDGE_HOME", (m_home.path() + QStringLiteral("/bridge")).toUtf8());
        m_screen = screenSize();
        screenSize() = [] { return QSize(1920, 1080); };
        sharedServices().ShowNotice = [](const QString&, const QString&, const QString&) {};
        form = std::make_unique<TForm1>(m_state);
        app::InstallServices(*form);
        form->Timer1->setManual(true);
        form->show();
        ASSERT_TRUE(processUntil([this] { return form->startupDone(); }));
        SharedState& s = m_state;
        const auto key = ServiceSettings::ServiceAddressKey;
        s.AccountAddress = QString::fromLatin1(EncodeText(server.url("/account").toLatin1(), key));
        s.WorldTopTenAddress = QString::fromLatin1(EncodeText(server.url("/records").toLatin1(), key));
        s.StatisticsUrl = server.url("/stat");
        s.Language = 0;
    }
    void TearDown() override
    {
        form.reset();
        screenSize() = m_screen;
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        mainScreenServices() = MainScreenServices{};
    }

    // A new club member, signed in.
    void signIn()
    {
        const QString nick = servertest::uniqueNick("ml");
        ASSERT_EQ(servertest::createMember(server, nick), QByteArray("ok"));
        const online::LoginResult login =
            online::UserLogin(online::sharedWebClient(), online::accountAddress(m_state.AccountAddress), nick,
                              servertest::MemberPassword);
        ASSERT_TRUE(login.ok);
        form->account().User = login.user;
        form->session().flow().AccountState = app::SignedIn;
    }

    servertest::ServerProcess server;
    QTemporaryDir m_home;
    std::function<QSize()> m_screen;
    SharedState m_state;
    std::unique_ptr<TForm1> form;
};

TEST_F(MenuReads, TheOwnAccountLineIsFilledWhenTheServerAnswers)
{
    signIn();
    const online::AccountData& a = form->account();
    const online::GameResult record =
        online::ReadGame(online::sharedWebClient(), online::accountAddress(m_state.AccountAddress),
                         a.User.Nick, a.User.Pw, a.AccountGameKey);
    ASSERT_TRUE(record.ok);
    const QString own = OwnAccountButtonText(a.User.Nick, record.game.KonL, record.game.Score,
                                             record.game.Kon, record.game.Rating, 1);
    form->Image1Click();
    ASSERT_TRUE(form->menu.screen.MenuShown);
    TQorCardsButton* line = form->menu.Button[5];
    // The menu is drawn without waiting for the account server.
    EXPECT_NE(line->text(), own);
    EXPECT_TRUE(processUntil([&] { return line->text() == own; })) << line->text().toStdString();
    // Drawn again, the menu shows the record it has read at once.
    EXPECT_EQ(mainScreenServices().OwnAccountLine(1), std::optional<QString>(own));
    processUntil([this] { return form->background().running() == 0; });
}

TEST_F(MenuReads, AnAnswerForAPlayerWhoSignedOutMeanwhileIsNotShown)
{
    signIn();
    form->Image1Click();
    const QString clubLine = form->menu.Button[5]->text();
    form->session().flow().AccountState = app::SignedOut;
    ASSERT_TRUE(processUntil([this] { return form->background().running() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->menu.Button[5]->text(), clubLine);
}

TEST_F(MenuReads, TheInfoCounterShowsTheServersAnswerWhenItComes)
{
    signIn();
    form->Image1Click();
    const int minute = QTime::currentTime().minute();
    m_state.WindowSizeMode = 5;
    ApplyWindowSize(*form);
    const int figure = CounterFigure(minute);
    PictureBox* counter = form->menu.ImClock2;
    ASSERT_TRUE(counter->isVisible());
    // The panel is drawn at once, its figure's hint comes with the answer.
    EXPECT_TRUE(counter->toolTip().isEmpty()) << counter->toolTip().toStdString();
    ASSERT_TRUE(processUntil([&] { return !counter->toolTip().isEmpty(); }));
    // The records, the balance and the member count are all on the club's server (the
    // statistics of a fresh server have no row yet).
    if (figure >= 3 && minute == QTime::currentTime().minute()) {
        EXPECT_FALSE(counter->toolTip().contains(QStringLiteral("NO CONNECT")))
            << counter->toolTip().toStdString();
    }
    processUntil([this] { return form->background().running() == 0; });
}

} // namespace
