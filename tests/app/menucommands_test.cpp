// The main window's commands through the real window: each menu item, main-menu button and
// side picture reaches its window or says why not; links open only when they are web links; the
// help page of the language; the keys of the title; the popup menu; leaving a running game by
// Quit and by closing the window; the hint balloons; the chat that opens itself; the radio that
// starts with the program.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

#include "app/extrascalls.h"
#include "app/gametimer.h"
#include "app/helppage.h"
#include "app/mainhints.h"
#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "app/menucommands.h"
#include "app/menustart.h"
#include "engine/dealstate.h"
#include "extras/radio.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/ratedgame.h"
#include "platform/services.h"
#include "records/clubfile.h"
#include "records/clubpassword.h"
#include "records/recordsstate.h"
#include "records/seed.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/remoteconfig.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "view/newschat.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"
#include "windows/club/accountdialog.h"
#include "windows/club/worldtopten.h"
#include "windows/login/logindialog.h"
#include "windows/match/leavequestion.h"
#include "windows/options/optionsdialog.h"
#include "words/words.h"

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The windows of the commands, the balloons and the radio, recorded.
class RecordedCalls : public app::AppCalls
{
  public:
    RecordedCalls(const SharedState& state, QStringList& opened, QStringList& hints, int& balloonsClosed)
        : m_state(state), m_opened(opened), m_hints(hints), m_balloonsClosed(balloonsClosed)
    {
    }
    void OpenHistory(QWidget*) override { m_opened << QStringLiteral("history"); }
    void OpenLocalTopTen(QWidget*) override { m_opened << QStringLiteral("local top ten"); }
    void OpenServerRead(QWidget*, std::uint8_t mode) override
    {
        m_opened << QStringLiteral("reader %1").arg(mode);
    }
    void OpenWorldStatistics(QWidget*) override { m_opened << QStringLiteral("world statistics"); }
    void OpenLocalStatistics(QWidget*) override { m_opened << QStringLiteral("local statistics"); }
    void OpenChatWindow(QWidget*) override { m_opened << QStringLiteral("chat"); }
    void OpenTourLobby(QWidget*) override { m_opened << QStringLiteral("lobby"); }
    void OpenGeneralScore(QWidget*) override { m_opened << QStringLiteral("general score"); }
    void OpenZoneMap(QWidget*) override { m_opened << QStringLiteral("zone map"); }
    void ChangeNameAndPassword() override { m_opened << QStringLiteral("name change"); }
    void ShowHint(QWidget* at, const app::HintBalloon& h) override
    {
        m_hints << at->objectName() + QStringLiteral(" %1 ").arg(h.arrow) + h.title + u'|' + h.text;
    }
    void CloseBalloons() override { ++m_balloonsClosed; }
    std::pair<int, int> OwnTourScoreRating() override { return ownStanding; }
    void StartRadio() override { radioStarted = m_state.Radio.URL; }

    std::pair<int, int> ownStanding{0, 0};
    QByteArray radioStarted;

  private:
    const SharedState& m_state;
    QStringList& m_opened;
    QStringList& m_hints;
    int& m_balloonsClosed;
};

class MenuCommands : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_home = m_dir.path() + QStringLiteral("/home/bridge");
        qputenv("BRIDGE_HOME", m_home.toUtf8());
        // A club with one member, Anna, in slot 1.
        ASSERT_TRUE(seedProgramDir(m_home + QLatin1Char('/')));
        ASSERT_TRUE(replaceClubMember(state, clb(), 1, {},
                                      buildMemberLine("Anna", 1.5, 10, 300, EncodeClubPassword("pw   "))));
        sharedServices().ShowNotice = [this](const QString& a, const QString& b, const QString&) {
            notices << (b.isEmpty() ? a : a + QLatin1Char('|') + b);
        };
        app::services().sound.PlaySound = [this](const QString& name) { sounds << name; };
        platform::services().OpenLink = [this](const QUrl& url) {
            links << url.toString();
            return true;
        };
        app::services().dialogs.OpenSpeed = [this](QWidget*) { opened << QStringLiteral("speed"); };
        m_form = std::make_unique<TForm1>(state);
        auto calls = std::make_unique<RecordedCalls>(state, opened, hints, balloonsClosed);
        m_calls = calls.get();
        m_form->setCalls(std::move(calls));
        m_form->Timer1->setManual(true);
        m_form->show();
        for (int i = 0; i < 100 && !m_form->startupDone(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(m_form->startupDone());
        notices.clear();
        sounds.clear();
    }
    void TearDown() override
    {
        m_form.reset();
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        platform::services() = platform::Services{};
        mainScreenServices() = MainScreenServices{};
        qunsetenv("BRIDGE_HOME");
    }

    TForm1& form() { return *m_form; }
    QString clb() const { return m_home + QStringLiteral("/Bridge.clb"); }
    bool annaInClub() const { return fileBytes(clb()).contains("Anna"); }

    // The title left for the main menu.
    void toMenu()
    {
        form().Image1Click();
        ASSERT_EQ(form().session().flow().screen, app::Screen::Menu);
        sounds.clear();
    }
    // Anna logs in from the menu and her match starts; the auction opens with "To Begin".
    void startAnnasMatch(bool openAuction)
    {
        toMenu();
        QTimer::singleShot(0, [] {
            auto* login = static_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            login->Edit2->setText(QStringLiteral("pw"));
            login->Button1->click();
        });
        form().menu.Button[1]->click();
        ASSERT_EQ(form().session().flow().screen, app::Screen::Table);
        if (openAuction) {
            form().table->Button7->click();
            ASSERT_NE(form().findChild<TFormTorg*>(), nullptr);
        }
        sounds.clear();
    }
    // Whether a right click at this point of the window opens the popup menu, closed again.
    bool rightClick(QPoint at)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form().mapToGlobal(at));
        QApplication::sendEvent(&form(), &event);
        const bool shown = form().PopupMenu1->isVisible();
        form().PopupMenu1->hide();
        return shown;
    }
    // The leave question is answered as it opens; its text is kept.
    void answerLeave(bool yes)
    {
        QTimer::singleShot(0, [this, yes] {
            auto* dialog = qobject_cast<TFormLeave*>(QApplication::activeModalWidget());
            if (!dialog) return;
            question = dialog->Label1->text();
            (yes ? dialog->ButtonYes : dialog->ButtonNo)->click();
        });
    }

    QTemporaryDir m_dir;
    QString m_home;
    SharedState state; // outlives the form
    std::unique_ptr<TForm1> m_form;
    RecordedCalls* m_calls = nullptr;
    QStringList notices, sounds, links, opened, hints;
    QString question;
    int balloonsClosed = 0;
};

struct CommandCase
{
    const char* what;
    std::function<void()> setup;
    std::function<void(TForm1&)> act;
    QString opened;
    bool sound;
};

} // namespace

// Every command of the main menu and its pictures reaches its window, with "WOpenFo" where the
// command opens something itself.
TEST_F(MenuCommands, EachMenuCommandReachesItsWindow)
{
    toMenu();
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    const CommandCase cases[] = {
        {"Top Ten, plain look", [this] { state.SkinnedDialogs = false; },
         [&](TForm1& f) { f.menu.Button9->click(); }, "local top ten", true},
        {"Top Ten, picture look", [this] { state.SkinnedDialogs = true; },
         [&](TForm1& f) { f.menu.Button9->click(); }, "reader 6", true},
        {"Top Ten, picture look, network", [this] { state.NetworkMode = true; },
         [&](TForm1& f) { f.menu.Button9->click(); }, "reader 7", true},
        {"World Top Ten after a local list", [this] { state.WorldTopTenOpen = true; },
         [&](TForm1& f) { click(f.menu.ImageAdvR2); }, "reader 3", true},
        {"World statistics", [] {}, [&](TForm1& f) { click(f.menu.ImageAdvR3); }, "world statistics", true},
        {"History", [] {}, [&](TForm1& f) { f.menu.BHistory->click(); }, "history", true},
        {"Tournament, signed in", [this] { form().session().flow().AccountState = app::SignedIn; },
         [&](TForm1& f) { click(f.menu.ImTR); }, "lobby", true},
        {"Chat", [this] { state.ChatOpen = true; }, [](TForm1& f) { f.MChat->trigger(); }, "chat", true},
        {"Speed", [] {}, [](TForm1& f) { f.MSpeed->trigger(); }, "speed", false},
        {"Statistics", [] {}, [](TForm1& f) { f.Book->trigger(); }, "local statistics", false},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        sounds.clear();
        c.setup();
        c.act(form());
        EXPECT_EQ(opened, QStringList{c.opened});
        EXPECT_EQ(sounds.contains(QStringLiteral("WOpenFo")), c.sound);
        EXPECT_TRUE(notices.isEmpty()) << notices.join(u',').toStdString();
    }
}

// The World Top Ten opens on the on-line table shown last, else on this program's score table;
// paused, it says so and opens nothing.
TEST_F(MenuCommands, TheWorldTopTenOpensOnAScoreTable)
{
    toMenu();
    state.WorldTopTenOpen = true;
    const struct
    {
        int before, shown;
    } cases[] = {{0, 3}, {1, 3}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 3}, {7, 3}};
    for (const auto& c : cases) {
        opened.clear();
        form().topTen().TopTenCategory = static_cast<std::uint8_t>(c.before);
        QTest::mouseClick(form().menu.ImageAdvR2, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{QStringLiteral("reader %1").arg(c.shown)}) << c.before;
    }
    opened.clear();
    state.WorldTopTenOpen = false;
    QTest::mouseClick(form().menu.ImageAdvR2, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(notices, QStringList{UWords::WorldTopTenUnavailable[0]});
}

// The account dialog from the menu: its account controls are locked while a rated match is
// booked or played, and free otherwise.
TEST_F(MenuCommands, TheAccountIsLockedWhileARatedMatchIsBookedOrPlayed)
{
    toMenu();
    const struct
    {
        bool booked, on;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        form().rated().RatedBooked = c.booked;
        form().rated().RatedGameOn = c.on;
        std::optional<bool> editable;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TFAcc1*>(QApplication::activeModalWidget());
            if (!dialog) return;
            editable = dialog->Edit1->isEnabled();
            dialog->close();
        });
        OpenAccount(form());
        ASSERT_TRUE(editable.has_value());
        EXPECT_EQ(*editable, !c.booked && !c.on) << c.booked << c.on;
    }
}

// The items of a running match: the general score gets the match's figures.
TEST_F(MenuCommands, TheMatchItemsReachTheirWindows)
{
    startAnnasMatch(false);
    for (QAction* a : {form().GenCount, form().Quit, form().MConv})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    form().session().deal().MatchBalance = 120;
    form().GenCount->trigger();
    form().MConv->trigger();
    form().ChangeName->setEnabled(true);
    form().ChangeName->trigger();
    EXPECT_EQ(opened, (QStringList{"general score", "zone map", "name change"}));
    const TCount& c = state.Count;
    EXPECT_EQ(c.Count_KonAll, QString::number(form().session().deal().DealCounter));
    EXPECT_EQ(c.Count_ScoBeg, QStringLiteral("300"));
    EXPECT_EQ(c.Count_ScoCur, QStringLiteral("120"));
    EXPECT_EQ(c.Count_ScoAll, QStringLiteral("420"));

    // At a tournament table the own tournament record gives the start.
    m_calls->ownStanding = {500, 1600};
    form().session().flow().TourGame = 1;
    form().GenCount->trigger();
    EXPECT_EQ(c.Count_KonCur, QStringLiteral("-"));
    EXPECT_EQ(c.Count_ScoAll, QStringLiteral("620"));
    EXPECT_EQ(c.Count_ReiBeg, QStringLiteral("1600"));
    EXPECT_EQ(c.Count_ReiCur, QStringLiteral("?"));
    form().session().flow().TourGame = 0;
}

// What is not there says so, and nothing opens.
TEST_F(MenuCommands, AServiceThatIsNotThereIsANotice)
{
    toMenu();
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { click(form().menu.ImageAdvR2); }, "World Top Ten Tournament is temporarily unavailable!"},
        {[&] { form().MChat->trigger(); }, "Chat is temporarily unavailable!"},
        {[&] { click(form().menu.ImTR); }, "Log in to your account!"},
        {[&] { click(form().menu.ImageAdvL3); }, "\"Bridge\" on Google Play!|is temporarily unavailable!"},
        {[&] { click(form().menu.ImageAdvL2); }, "\"Bridge\" in Apk is temporarily unavailable!"},
        {[&] { form().MRadio->trigger(); }, "Can`t find QorRadio.rad + QorRadio02.dll"},
    };
    state.Radio.CanUse = false;
    for (const auto& [act, notice] : cases) {
        SCOPED_TRACE(notice.toStdString());
        notices.clear();
        act();
        EXPECT_EQ(notices, QStringList{notice});
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(links.isEmpty());
}

// Only web links open: the store link, the on-line help; a download that fails says so by
// sound and leaves no file.
TEST_F(MenuCommands, OnlyWebLinksOpen)
{
    toMenu();
    for (const auto& [link, opens] :
         std::initializer_list<std::pair<QString, bool>>{{"https://store.example/bridge", true},
                                                         {"http://store.example/bridge", true},
                                                         {"file:///etc/passwd", false},
                                                         {"javascript:alert(1)", false},
                                                         {"bridge.exe", false}}) {
        SCOPED_TRACE(link.toStdString());
        links.clear();
        form().news().storeLink = link;
        QTest::mouseClick(form().menu.ImageAdvL3, Qt::LeftButton);
        EXPECT_EQ(links, opens ? QStringList{link} : QStringList{});
    }
    links.clear();
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(form().menu.ImHp, Qt::LeftButton);
    ASSERT_EQ(links.size(), 8);
    for (const QString& l : links)
        EXPECT_TRUE(l == form().webServices().OnlineHelpUrls[0] ||
                    l == form().webServices().OnlineHelpUrls[1])
            << l.toStdString();

    const QString target = m_dir.path() + QStringLiteral("/Bridge.apk");
    for (const QString& link : {QStringLiteral("ftp://example.invalid/Bridge.apk"),
                                QStringLiteral("http://127.0.0.1:9/Bridge.apk")}) {
        form().news().downloadLink = link;
        sounds.clear();
        QString proposed;
        app::DownloadApp(form(), [&](const QString& name, const QString& filter, const QString& folder) {
            proposed = name + u'|' + filter + u'|' + folder;
            return target;
        });
        EXPECT_EQ(proposed, QStringLiteral("Bridge.apk|apk (*.apk)|") + state.ProgramDir);
        EXPECT_EQ(sounds, (QStringList{"WOpenFo", "WWrongs"}));
        EXPECT_FALSE(QFile::exists(target));
    }
}

// The mobile version from the club's server is saved whole where the player chose; a cancelled
// choice downloads nothing.
TEST_F(MenuCommands, TheMobileVersionIsSavedWhereChosen)
{
    toMenu();
    servertest::ServerProcess server;
    const QByteArray apk(300000, 'k');
    server.putFile(QStringLiteral("addons/Bridge.apk"), apk);
    form().news().downloadLink = server.url(QStringLiteral("/addons/Bridge.apk"));
    const QString target = m_dir.path() + QStringLiteral("/saved.apk");
    app::DownloadApp(form(), [](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_EQ(sounds, QStringList{"WOpenFo"});
    EXPECT_FALSE(QFile::exists(target));
    sounds.clear();
    app::DownloadApp(form(), [&](const QString&, const QString&, const QString&) { return target; });
    EXPECT_EQ(sounds, (QStringList{"WOpenFo", "WToMenK"}));
    EXPECT_EQ(fileBytes(target), apk);
}

// The help page of the interface language, installed beside the program; a language without
// its own page is told so and gets the English one.
TEST_F(MenuCommands, HelpOpensThePageOfTheLanguage)
{
    toMenu();
    const std::tuple<int, const char*, bool> cases[] = {{0, "bridge-en.html", false},
                                                        {1, "bridge-ru.html", false},
                                                        {2, "bridge-en.html", true},
                                                        {9, "bridge-en.html", true}};
    for (const auto& [language, page, excuse] : cases) {
        SCOPED_TRACE(language);
        state.Language = static_cast<std::uint8_t>(language);
        links.clear();
        notices.clear();
        form().Help->trigger();
        ASSERT_EQ(links.size(), 1);
        const QUrl url(links[0]);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), QLatin1String(page));
        EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile());
        EXPECT_EQ(notices.size(), excuse ? 1 : 0);
    }
    // The pages tell how to play.
    EXPECT_TRUE(fileBytes(app::HelpPagePath(0)).contains("The auction"));
    EXPECT_TRUE(fileBytes(app::HelpPagePath(1)).contains(QString::fromUtf8("Торговля").toUtf8()));
}

// A key leaves the title; on the menu a key does nothing. The caption picture turns its colour
// style round; the mode button switches the member columns and writes nothing.
TEST_F(MenuCommands, KeysCaptionAndMode)
{
    ASSERT_EQ(form().session().flow().screen, app::Screen::Title);
    QTest::keyClick(&form(), Qt::Key_Space);
    EXPECT_EQ(form().session().flow().screen, app::Screen::Menu);
    EXPECT_TRUE(form().MRadio->isEnabled());
    EXPECT_TRUE(form().MChat->isEnabled());
    QTest::keyClick(&form(), Qt::Key_A);
    EXPECT_EQ(form().session().flow().screen, app::Screen::Menu);

    state.CaptionColour = 6;
    QTest::mouseClick(form().menu.ImCaption, Qt::LeftButton);
    EXPECT_EQ(state.CaptionColour, 7);
    QTest::mouseClick(form().menu.ImCaption, Qt::LeftButton);
    EXPECT_EQ(state.CaptionColour, 1);

    const QByteArray before = fileBytes(clb());
    const QString firstText = form().menu.Button[1]->text();
    form().menu.BMode->click();
    EXPECT_EQ(state.ClubListMode, 2);
    EXPECT_NE(form().menu.Button[1]->text(), firstText);
    form().menu.BMode->click();
    EXPECT_EQ(state.ClubListMode, 1);
    EXPECT_EQ(form().menu.Button[1]->text(), firstText);
    EXPECT_EQ(fileBytes(clb()), before);
}

// The popup menu: its ten items in the language, in both looks; over a hand it does not open, so
// that a right click on a card speaks it.
TEST_F(MenuCommands, ThePopupMenuInBothLooks)
{
    for (const bool pictures : {false, true}) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(language);
            state.SkinnedDialogs = pictures;
            state.Language = static_cast<std::uint8_t>(language);
            ApplyLanguage(form());
            QStringList items;
            for (QAction* a : form().PopupMenu1->actions())
                items << a->text();
            const QStringList english{
                "General score", "Exit to menu", "To change a name", "Zoning map", "Speed",
                "Help",          "About",        "Statistics",       "Radio",      "Chat"};
            const QStringList russian{"Общий счёт", "Выход в меню", "Сменить имя", "Карта зон", "Скорость",
                                      "Помощь",     "О программе",  "Статистика",  "Радио",     "Чат"};
            EXPECT_EQ(items, language == 0 ? english : russian);
        }
    }
    EXPECT_TRUE(rightClick(QPoint(380, 250)));
}

// At the table the popup menu opens everywhere but over the hands and the trick, for the whole
// match: crossing a hand on the way does not take it away.
TEST_F(MenuCommands, ThePopupMenuStaysForTheWholeMatch)
{
    startAnnasMatch(false);
    const TableView& t = *form().table;
    const QPoint corner(3, 3);
    ASSERT_EQ(form().childAt(corner), form().Image1) << "the corner shows the table";
    for (int round = 0; round < 2; ++round) {
        for (PictureBox* box :
             {t.ImageCards[1], t.ImageCards[2], t.ImageCards[3], t.ImageCards[4], t.ImageStol}) {
            const QPoint middle = box->geometry().center();
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box, &move);
            EXPECT_FALSE(rightClick(middle)) << box->objectName().toStdString();
            EXPECT_TRUE(rightClick(corner)) << "after " << box->objectName().toStdString();
        }
        // The next deal changes nothing.
        form().table->Button7->click();
    }
}

// Quit asks; No changes nothing, Yes goes back to the menu, closes the bidding box of the running
// auction and removes the player's member line.
TEST_F(MenuCommands, QuitAsksAndLeavingRemovesTheMemberLine)
{
    startAnnasMatch(true);
    answerLeave(false);
    form().Quit->trigger();
    EXPECT_EQ(question.toStdString(),
              "You want to leave in the main menu?\nAll datas for want of it will be lost!");
    EXPECT_EQ(sounds, QStringList{"WOpenFo"});
    EXPECT_EQ(form().session().flow().screen, app::Screen::Table);
    EXPECT_TRUE(form().session().deal().GameRunning);
    EXPECT_TRUE(annaInClub());
    ASSERT_NE(form().findChild<TFormTorg*>(), nullptr);

    answerLeave(true);
    form().Quit->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(form().session().flow().screen, app::Screen::Menu);
    EXPECT_FALSE(form().session().deal().GameRunning);
    EXPECT_FALSE(annaInClub());
    EXPECT_FALSE(TFormTorg::BoxShown);
    EXPECT_FALSE(form().MConv->isEnabled());
    EXPECT_FALSE(form().Quit->isEnabled());
}

// Leaving a tournament game touches no club records file; a rated game is abandoned.
TEST_F(MenuCommands, LeavingATournamentOrRatedGameKeepsTheClubFiles)
{
    startAnnasMatch(false);
    form().session().flow().TourGame = 1;
    answerLeave(true);
    form().Quit->trigger();
    EXPECT_EQ(form().session().flow().screen, app::Screen::Menu);
    EXPECT_EQ(form().session().flow().TourGame, 0);
    EXPECT_TRUE(annaInClub());

    app::setScreen(state, form().session().flow(), app::Screen::Table);
    form().session().flow().AccountState = app::RatedGame;
    form().records().PlayerSlot = 7;
    answerLeave(true);
    form().QuitClick();
    EXPECT_EQ(form().session().flow().AccountState, app::SignedIn);
    EXPECT_TRUE(annaInClub());
}

// Closing during a match asks: No keeps the window, the match and the files; Yes stops every
// timer, closes the bidding box, removes the member line and writes the settings.
TEST_F(MenuCommands, ClosingDuringAMatchAsks)
{
    startAnnasMatch(true);
    const QString ini = m_home + QStringLiteral("/Bridge.ini");
    QFile::remove(ini);
    answerLeave(false);
    form().close();
    EXPECT_EQ(question.toStdString(), "You want to leave from game? All datas for want of it will be lost!");
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().session().flow().screen, app::Screen::Table);
    EXPECT_TRUE(annaInClub());
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_TRUE(TFormTorg::BoxShown);

    form().Timer2->start();
    form().TimerCal->start(1000);
    answerLeave(true);
    form().close();
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(annaInClub());
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_FALSE(TFormTorg::BoxShown);
    EXPECT_FALSE(form().Timer1->isActive());
    for (QTimer* t : form().findChildren<QTimer*>())
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
}

// On the menu the window closes without a question and writes the settings.
TEST_F(MenuCommands, ClosingOnTheMenuAsksNothing)
{
    toMenu();
    const QString ini = m_home + QStringLiteral("/Bridge.ini");
    QFile::remove(ini);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TFormLeave*>(QApplication::activeModalWidget())) {
            asked = true;
            d->ButtonNo->click();
        }
    });
    form().menu.Button11->click();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_TRUE(annaInClub());
}

// Each picture's balloon while the mouse is over it, the account's by its state; leaving closes
// the balloons.
TEST_F(MenuCommands, TheBalloonsOfThePictures)
{
    toMenu();
    state.Radio.Name = QStringLiteral("Jazz FM");
    form().account().User.Nick = QStringLiteral("anna");
    const MainScreenControls& m = form().menu;
    const std::pair<QWidget*, QString> cases[] = {
        {m.ImageAdvL1, "ImageAdvL1 3 More games!|Play our other games"},
        {m.ImageAdvL2, "ImageAdvL2 3 Download|\"Bridge.apk\""},
        {m.ImageAdvR1, "ImageAdvR1 2 Support us!|Thank you for Your support!"},
        {m.ImageAdvR2, "ImageAdvR2 2 World Top 10|Windows / Android / Account"},
        {m.ImageAdvR3, "ImageAdvR3 2 Statistics|World-Statistics"},
        {m.ImHp, "ImHp 3 Help|Online-Help"},
        {m.ImTR, "ImTR 3 Online-Tournament|Take the place of"},
        {m.ImAc, "ImAc 2 You are not logged in to your account!|Login to account / Create an account"},
        {m.Button9, "Button9 3 Games in cycle:|80"},
        {m.ImRadio, "ImRadio 1 Qor Internet-Radio:|Jazz FM"},
    };
    for (const auto& [control, hint] : cases) {
        hints.clear();
        balloonsClosed = 0;
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(hints, QStringList{hint});
        QApplication::sendEvent(control, &leave);
        EXPECT_EQ(balloonsClosed, 1) << hint.toStdString();
    }
    for (const auto& [state, title] : {std::pair{app::SignedIn, "You are logged in to your account!"},
                                       std::pair{app::RatedGame, "There is a game on the rating!"}}) {
        form().session().flow().AccountState = state;
        EXPECT_EQ(app::MainScreenHint(form(), m.ImAc)->title, QLatin1String(title));
        EXPECT_EQ(app::MainScreenHint(form(), m.ImAc)->text, QStringLiteral("anna"));
    }
    state.Language = 1;
    EXPECT_EQ(app::MainScreenHint(form(), m.ImHp)->text, QString::fromUtf8("Онлайн-Помощь"));
}

// A new chat message during a match opens the chat when the player asked for it.
TEST_F(MenuCommands, ANewChatMessageOpensTheChatDuringAMatch)
{
    startAnnasMatch(false);
    state.ChatOpen = true;
    mainScreenServices().CheckChat = [](const MainScreenServices::CheckDone& done) { done(true); };
    for (const bool openOnNew : {false, true}) {
        opened.clear();
        NewsChatState& n = form().menu.newsChat;
        n.ChatPending = false;
        n.ChatOpenOnNew = openOnNew;
        n.PollTicks = 89;
        form().TimerCalTimer();
        EXPECT_EQ(opened, openOnNew ? QStringList{"chat"} : QStringList{});
        EXPECT_TRUE(sounds.contains(QStringLiteral("WToMenK")));
    }
}

// The radio that was playing at the last exit starts with the menu, and the title tune stops.
TEST_F(MenuCommands, TheRadioStartsWithTheMenuInPlaceOfTheTune)
{
    int tuneStops = 0;
    const QByteArray& started = m_calls->radioStarted;
    app::services().sound.StopTitleTune = [&] { ++tuneStops; };
    state.Radio.CanUse = true;
    state.Radio.Enabled = true;
    state.Radio.URL = "http://127.0.0.1:9/stream";
    state.MusicOn = true;
    toMenu();
    EXPECT_FALSE(state.MusicOn);
    EXPECT_EQ(tuneStops, 1);
    EXPECT_EQ(started, QByteArray("http://127.0.0.1:9/stream"));
}

// Without a browser the help page and the on-line help say so instead of doing nothing.
TEST_F(MenuCommands, HelpWithoutABrowserSaysSo)
{
    toMenu();
    platform::services().OpenLink = [this](const QUrl& url) {
        links << url.toString();
        return false;
    };
    state.Language = 1;
    const std::function<void()> opens[] = {[this] { form().Help->trigger(); },
                                           [this] { QTest::mouseClick(form().menu.ImHp, Qt::LeftButton); }};
    for (const auto& open : opens) {
        links.clear();
        notices.clear();
        open();
        ASSERT_EQ(links.size(), 1);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].startsWith(UWords::NoBrowser[1] + u'|')) << notices[0].toStdString();
    }
}

// A station that cannot be reached is told, with the radio's lamp redrawn switched off.
TEST_F(MenuCommands, AnUnreachableStationIsTold)
{
    QObject owner;
    int redrawn = 0;
    app::WatchRadioStations(state, &owner, [&redrawn] { ++redrawn; });
    state.Language = 1;
    state.Radio.Name = QStringLiteral("Jazz");
    emit extras::radioPlayer().unreachable();
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(notices, QStringList{Qor_1_WordsAll::RadioUnreachable[1] + QStringLiteral(": Jazz|") +
                                   Qor_1_WordsAll::RadioSampleStations[1]});
}
