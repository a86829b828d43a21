// Every dialog opens whole on the screen's available area, centred on the main window where it
// fits: the placement rule on a table of cases, and the program's dialogs themselves beside a
// main window of the smallest and the largest size, at the screen's top left corner (where a
// dialog centred on it would stand above the screen) and at its bottom right.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "look/dialogplace.h"
#include "state/appservices.h"
#include "state/services.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "windows/auction/biddingbox.h"
#include "windows/club/accountdialog.h"
#include "windows/club/chatwindow.h"
#include "windows/club/passportdialog.h"
#include "windows/club/profileeditor.h"
#include "windows/club/worldtopten.h"
#include "windows/club/worldtopteninput.h"
#include "windows/common/noticedialog.h"
#include "windows/extras/aboutbox.h"
#include "windows/extras/advertdialog.h"
#include "windows/extras/radiowindow.h"
#include "windows/extras/supportdialog.h"
#include "windows/login/logindialog.h"
#include "windows/login/waitwindow.h"
#include "windows/match/cardspeed.h"
#include "windows/match/endofcycle.h"
#include "windows/match/generalscore.h"
#include "windows/match/leavequestion.h"
#include "windows/match/zonemap.h"
#include "windows/options/optionsdialog.h"
#include "windows/records/historywindow.h"
#include "windows/records/toptenwindow.h"
#include "windows/statistics/statwindow.h"
#include "windows/statistics/worldstatwindow.h"
#include "windows/tournament/tourtopten.h"

namespace {

// The screen of this run (see main below).
constexpr QSize ScreenSize(1600, 1040);

TEST(DialogPlace, CentresOnTheMainWindowAndKeepsTheDialogOnTheScreen)
{
    const QRect screen(0, 0, 1000, 700);
    struct Case
    {
        const char* what;
        QSize frame;
        QRect main;
        QPoint place;
    };
    // The place is the main window's centre less half the dialog, then moved onto the screen. In
    // the second case x is 380 - 150 = 230, while y is 250 - 300 = -50 and becomes 0. In the
    // fourth, 850 - 200 = 650 would end at 1050 on a screen 1000 wide, so x becomes 600. In the
    // last, the dialog exceeds the screen, and keeping the top left corner visible wins over the
    // bottom right.
    const Case cases[] = {
        {"fits: centred", {200, 100}, {100, 100, 400, 300}, {200, 200}},
        {"taller than the main window at the top", {300, 600}, {0, 0, 760, 500}, {230, 0}},
        {"wider than the main window at the left", {900, 100}, {0, 200, 400, 100}, {0, 200}},
        {"past the bottom right corner", {400, 400}, {700, 500, 300, 200}, {600, 300}},
        {"larger than the screen: its top left on it", {1200, 900}, {100, 100, 400, 300}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogPlace(c.frame, c.main, screen), c.place) << c.what;
    // A screen that does not start at 0, 0.
    EXPECT_EQ(DialogPlace({300, 600}, {1000, 20, 760, 500}, {1000, 20, 1000, 700}), QPoint(1230, 20));
}

// The parameter is the window size mode, so each placement test runs once for every size listed at
// the instantiation.
class DialogsOnTheScreen : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        qputenv("BRIDGE_HOME", m_home.path().toUtf8());
        // Notices are swallowed, so that none raised through this service can open beside the
        // dialogs being measured.
        sharedServices().ShowNotice = [](const QString&, const QString&, const QString&) {};
        m_form = std::make_unique<TForm1>(m_state);
        // The mode is set after the window is created and takes effect through ApplyWindowSize,
        // before the window is first shown.
        m_state.WindowSizeMode = static_cast<std::uint8_t>(GetParam());
        ApplyWindowSize(*m_form);
        m_form->show();
    }
    void TearDown() override
    {
        m_form.reset();
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        qunsetenv("BRIDGE_HOME");
    }

    // Each dialog of the program, shown beside the main window at `corner`.
    void expectEveryDialogOnTheScreen(QPoint corner)
    {
        TForm1& form = *m_form;
        form.move(corner);
        // Lets the move take effect before the screen and the frame of the main window are read.
        QCoreApplication::processEvents();
        const QRect available = form.screen()->availableGeometry();
        // Declared outside the list so that it outlives the dialogs, which are made and destroyed
        // in the loop below.
        std::uint8_t accountState = 1;
        // The list holds functions and not dialogs: each window is created at its turn and is gone
        // before the next one, so they cannot influence each other's place. The functions capture
        // by reference and are valid only while this call runs.
        const std::vector<std::pair<const char*, std::function<QWidget*()>>> dialogs = {
            {"Top Ten", [&] { return new TFormTopTen(m_state, &form); }},
            {"history", [&] { return new TFHistory(m_state, form.records(), form.historyWindow(), &form); }},
            {"end of match", [&] { return new TFormEndGame(m_state, form.session().flow(), &form); }},
            {"zone map", [&] { return new TFormConv(m_state, form.session().deal(), &form); }},
            {"general score", [&] { return new TFormCount(m_state, form.session().flow(), &form); }},
            {"card speed", [&] { return new TFormSpeed(m_state, &form); }},
            {"bidding box",
             [&] { return new TFormTorg(m_state, form.session().deal(), form.observer(), &form); }},
            {"world statistics", [&] { return new TFStat(m_state, form.account(), &form); }},
            {"local statistics", [&] { return new TFormStat(m_state, form.webServices(), &form); }},
            {"about", [&] { return new TFormAbout(m_state, form.extras(), &form); }},
            {"adverts", [&] { return new TFormAdv(m_state, form.extras(), &form); }},
            {"radio", [&] { return new TFormRadio(m_state, form.radioStore(), &form); }},
            {"support", [&] { return new TFormThank(m_state, form.extras(), &form); }},
            {"options", [&] { return new TFormOptions(form); }},
            {"login",
             [&] {
                 return new TFormPassword(m_state, form.webServices(), form.records(), form.menu.screen,
                                          &form);
             }},
            {"wait for players", [&] { return new TFormWait(m_state, form.records(), &form); }},
            {"notice", [&] { return new TFormLink(form.linkLines(), &form); }},
            {"leave question", [&] { return new TFormLeave(&form, m_state, QStringLiteral("?")); }},
            {"chat",
             [&] { return new online::ui::TFormChat(m_state, form.account(), form.menu.newsChat, &form); }},
            {"server information", [&] { return new TFormServerInfo(m_state, &form); }},
            {"World Top Ten",
             [&] {
                 return new online::ui::TFormServerRead(m_state, form.webServices(), form.account(),
                                                        form.topTen(), &form);
             }},
            {"World Top Ten submission",
             [&] { return new TFormServerWrite(m_state, form.account(), {}, &form); }},
            {"tournament Top Ten",
             [&] {
                 return new app::TFormTourTop10(m_state, form.webServices(), form.tourLobby(),
                                                form.tourTopKind(), &form);
             }},
            {"account",
             [&] {
                 return new TFAcc1(m_state, form.webServices(), form.account(), form.accountDialog(),
                                   form.accountUiSettings(), &form, online::ui::AccountOpening{accountState});
             }},
            {"account tabs",
             [&] {
                 return new TFAcc2(m_state, form.webServices(), form.account(), form.accountDialog(), &form,
                                   1);
             }},
        };
        // A window that a dialog opens over itself at its start (the passport over the World Top Ten
        // submission) is checked with it and closed.
        std::vector<std::pair<QString, QRect>> opened;
        // A modal window opened during a dialog's start may run its own event loop and hold up the
        // loop below. The timer still fires inside that nested loop, every 20 ms, and can close
        // the window from there.
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // The name and the frame are noted before reject, while the window is still on the
                // screen; the checks follow after the loop.
                opened.emplace_back(modal->objectName(), modal->frameGeometry());
                modal->reject();
            }
        });
        closer.start();
        for (const auto& [what, make] : dialogs) {
            // The main window is the parent, yet the pointer deletes the dialog first; Qt then
            // takes it off the parent's list of children, so it is not deleted twice.
            std::unique_ptr<QWidget> dialog(make());
            dialog->show();
            // Pending show, layout and move events are handled first, so the frame that is checked
            // is the final one.
            QCoreApplication::processEvents();
            check(what, dialog->frameGeometry(), available);
            dialog->hide();
        }
        for (const auto& [name, frame] : opened)
            check(qPrintable(name), frame, available);
    }

    void check(const char* what, const QRect& frame, const QRect& available)
    {
        {
            EXPECT_TRUE(available.contains(frame)) << what << " at " << ::testing::PrintToString(frame)
                                                   << " on " << ::testing::PrintToString(available);
            // Where it fits beside the main window it stands in its middle.
            const QPoint centre = m_form->frameGeometry().center();
            // The ideal place, without regard to the screen. With the centre at 800, 520 a dialog
            // of 200 by 100 would start at 700, 470. If this rectangle leaves the available area,
            // only the check above applies, since the dialog had to be moved.
            const QRect centred(centre - QPoint(frame.width() / 2, frame.height() / 2), frame.size());
            if (available.contains(centred)) {
                // Two pixels allow for rounding: QRect takes the centre of an even-sized rectangle
                // one pixel low on each axis. The dialog of 200 by 100 at 700, 470 has its centre
                // at 799, 519, which is 1 + 1 away from 800, 520.
                EXPECT_LE((frame.center() - centre).manhattanLength(), 2) << what;
            }
        }
    }

    QTemporaryDir m_home;
    SharedState m_state;
    std::unique_ptr<TForm1> m_form;
};

TEST_P(DialogsOnTheScreen, AtTheScreensTopLeftCorner)
{
    expectEveryDialogOnTheScreen(QPoint(0, 0));
}

TEST_P(DialogsOnTheScreen, AtTheScreensBottomRightCorner)
{
    // The outer size includes the window's frame and depends on the size mode applied in SetUp, so
    // the corner is computed: an outer size of 800 by 600 would give 800, 440 on this screen.
    const QSize outer = m_form->frameGeometry().size();
    expectEveryDialogOnTheScreen(
        QPoint(ScreenSize.width() - outer.width(), ScreenSize.height() - outer.height()));
}

// The menu puts the main window in the middle of the screen, wherever it stood.
TEST_P(DialogsOnTheScreen, TheMenuCentresTheMainWindowOnTheScreen)
{
    // Moved to the corner first, so that the test cannot pass merely because the window already
    // stood in the middle.
    m_form->move(0, 0);
    QCoreApplication::processEvents();
    ShowMainScreen(m_form->menu, 0);
    const QRect available = m_form->screen()->availableGeometry();
    const QRect frame = m_form->frameGeometry();
    EXPECT_LE((frame.center() - available.center()).manhattanLength(), 2)
        << ::testing::PrintToString(frame) << " on " << ::testing::PrintToString(available);
}

// The smallest and the largest window size.
INSTANTIATE_TEST_SUITE_P(WindowSizes, DialogsOnTheScreen, ::testing::Values(1, 5));

} // namespace

// One screen of a known size in place of the offscreen default, and no server to reach: every
// address points at a closed loopback port.
int main(int argc, char** argv)
{
    // Static, so the folder with the screen file outlives the QApplication below and is removed
    // only at the program's exit.
    static QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("screen.json"));
    QFile json(file);
    // Without the screen file the expected positions would have no basis, so the run ends with
    // code 2 before any test.
    if (!json.open(QIODevice::WriteOnly)) return 2;
    json.write(QStringLiteral("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                              "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(ScreenSize.width())
                   .arg(ScreenSize.height())
                   .toUtf8());
    // Closing writes out the buffered text; Qt opens the file by its path when the application is
    // created.
    json.close();
    // Qt chooses its platform while QApplication is constructed, so this variable has to be set
    // before that line.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toUtf8());
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("BRIDGE_SERVER_URL", "http://127.0.0.1:9");
    // Qt takes the arguments it knows out of argc and argv first, and GoogleTest then reads what
    // is left.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
