// What the player meets first, through the real main window: the first paint's look, language
// and news, the menu's fonts, the plates of a deal's start, the busy cursor and the banner at the
// end of a match.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/endmatch.h"
#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "engine/dealstate.h"
#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/resourcepack.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/pendingconfigpage.h"
#include "state/remoteconfig.h"
#include "state/services.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/common/noticedialog.h"
#include "windows/login/logindialog.h"

namespace {

class FirstLook : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/home/bridge")).toUtf8());
        // Every notice is recorded and closed.
        m_closer.setInterval(20);
        QObject::connect(&m_closer, &QTimer::timeout, [this] {
            if (!FormLink) return;
            const LinkLines& lines = FormLink->lines();
            m_notices << lines.Line1 + QLatin1Char('|') + lines.Line2 + QLatin1Char('|') + lines.Line3;
            FormLink->close();
        });
        m_closer.start();
    }
    void TearDown() override
    {
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        qunsetenv("BRIDGE_HOME");
    }

    // The window shown and its start-up run.
    static void start(TForm1& form)
    {
        form.Timer1->setManual(true);
        form.show();
        for (int i = 0; i < 100 && !form.startupDone(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(form.startupDone());
    }

    // "New Player" from the menu with a name and a password.
    static void startNewPlayer(TForm1& form)
    {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* login = static_cast<TFormPassword*>(dialog);
            login->Edit1->setText(QStringLiteral("Tester"));
            login->Edit2->setText(QStringLiteral("abc"));
            login->Edit3->setText(QStringLiteral("abc"));
            login->Button1->click();
        });
        form.menu.Button[6]->click();
        ASSERT_EQ(form.session().flow().screen, app::Screen::Table);
    }

    QTemporaryDir m_dir;
    SharedState m_state;
    QTimer m_closer;
    QStringList m_notices;
};

} // namespace

TEST_F(FirstLook, FirstPaintSetsColoursStyleLanguageAndShowsTheNews)
{
    TForm1 form(m_state);
    for (TQorCardsButton* b : form.findChildren<TQorCardsButton*>())
        b->setNewStyle(true);
    m_state.SkinButtonFontColor = m_state.SkinEditColor = 0;
    PendingConfigPage page(
        [] { return QStringLiteral("NewsBridge5.3=Y#News#of the day#https://example.org/#7#"); },
        std::chrono::minutes(1));
    ASSERT_TRUE(RunDeferredStartup(form, page));
    // The page is taken when it arrives, on the window thread.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_notices.isEmpty(); }, 60000));

    EXPECT_EQ(m_notices, QStringList{QStringLiteral("News|of the day|https://example.org/")});
    EXPECT_EQ(m_state.SkinButtonFontColor, 3321800);
    EXPECT_EQ(m_state.SkinEditColor, 14811272);
    // No settings file: NewButtons is off, and every button has the first skin.
    for (TQorCardsButton* b : form.findChildren<TQorCardsButton*>())
        EXPECT_FALSE(b->NewStyle()) << b->objectName().toStdString();
    EXPECT_EQ(form.menu.Button9->text(), QStringLiteral("Top Ten"));
    EXPECT_EQ(form.GenCount->text(), QStringLiteral("General score"));
    EXPECT_EQ(form.MChat->text(), QStringLiteral("Chat"));
    // The hover colour shows on the menu's buttons.
    EXPECT_TRUE(form.menu.Button9->LightFont());
}

// Temporaries a killed save left beside the files the program replaces outside its records go at
// the start; every other file stays, in the parent folder shared with other games too.
TEST_F(FirstLook, TheStartRemovesOnlyTheSaveTemporariesBesideTheRecords)
{
    struct Planted
    {
        const char* path; // below the parent folder of the program folder
        bool removed;
    };
    const Planted planted[] = {
        {"QorUser.qor.AbCdEf", true},
        {"QorUser.key.AbCdEf", true},
        {"QorRadio.ser.xYzAbC", true},
        {"QorRadio.ini.QwErTy", true},
        {"QorNewsQor.ini.abcdef", true},
        {"QorChatQor.ini.ABCDEF", true},
        {"QorCards06A.dll.abcdef", true},
        {"QorRadio.rad.UvWxYz", true},
        {"bridge/GIFGame/recording.gif.abcdef", true},
        {"bridge/History/Tester.bmp.abcdef", true},
        {"QorUser.qor", false},
        {"QorUser.qor.abcde", false},      // five letters
        {"QorGame.ini.abcdef", false},     // another game's file
        {"QorRadio02.dllx.abcdef", false}, // not a pack's name
        {"bridge/GIFGame/2024.05.17-14.05.09.gif", false},
        {"bridge/GIFGame/recording.gif.abc", false},
        {"bridge/History/Tester.bmp", false},
        {"bridge/History/notes.txt.abcdef", false},
    };
    const QString parent = m_dir.path() + QStringLiteral("/home/");
    for (const Planted& p : planted) {
        const QString path = parent + QLatin1String(p.path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1) << p.path;
    }

    TForm1 form(m_state);
    PendingConfigPage page([]() -> std::optional<QString> { return std::nullopt; }, std::chrono::minutes(1));
    ASSERT_TRUE(RunDeferredStartup(form, page));
    for (const Planted& p : planted)
        EXPECT_EQ(QFileInfo::exists(parent + QLatin1String(p.path)), !p.removed) << p.path;
}

TEST_F(FirstLook, LeavingTheTitleGivesTheMenuItsFontsAndItems)
{
    TForm1 form(m_state);
    start(form);
    EXPECT_TRUE(form.Timer2->isActive()) << "the title tune loops";
    EXPECT_FALSE(form.MRadio->isEnabled());
    form.Image1Click();
    ASSERT_EQ(form.session().flow().screen, app::Screen::Menu);
    EXPECT_TRUE(form.MRadio->isEnabled());
    EXPECT_TRUE(form.MChat->isEnabled());

    // The side buttons and "New Player": the decor face, 20 px bold at the base size.
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.menu.Button[6], form.menu.Button9, form.menu.Button10,
                                         form.menu.Button11, form.menu.BMode, form.menu.BHistory}) {
        EXPECT_EQ(w->font().family(), m_state.FontSlot[1]) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pixelSize(), 20) << w->objectName().toStdString();
        EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
    }
    // The members' rows and the list panels: the fixed slot, 11 px plain.
    for (int k = 1; k <= 5; ++k) {
        const QFont f = form.menu.Button[static_cast<std::size_t>(k)]->font();
        EXPECT_EQ(f.family(), m_state.FontSlot[2]);
        EXPECT_EQ(f.pixelSize(), 11);
        EXPECT_FALSE(f.bold());
    }
    EXPECT_EQ(form.menu.Panel[4]->font().pixelSize(), 11);

    // The caption and the banner of single play, drawn over the menu's background.
    const std::pair<PictureBox*, QRect> captions[] = {{form.menu.ImCaption, QRect(180, 12, 400, 70)},
                                                      {form.menu.ImElite, QRect(205, 183, 350, 40)}};
    for (const auto& [box, place] : captions) {
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
        EXPECT_EQ(box->geometry(), place);
        EXPECT_NE(box->canvas().convertToFormat(QImage::Format_RGB32),
                  form.Image1->canvas().copy(place).convertToFormat(QImage::Format_RGB32))
            << box->objectName().toStdString();
    }

    // The lower corners animate the program's GIFs, 160 x 200 centred at (7, 290) and (592, 290).
    const std::pair<QLabel*, QRect> corners[] = {{form.menu.RxGIFAn1, QRect(7, 290, 160, 200)},
                                                 {form.menu.RxGIFAn2, QRect(592, 290, 160, 200)}};
    for (const auto& [animator, place] : corners) {
        ASSERT_NE(CornerMovie(animator), nullptr) << animator->objectName().toStdString();
        EXPECT_TRUE(animator->isVisible());
        EXPECT_EQ(animator->geometry(), place);
        EXPECT_GT(CornerMovie(animator)->frameCount(), 1);
        EXPECT_EQ(CornerMovie(animator)->state(), QMovie::Running);
    }
}

// Minimised or hidden at the menu, the loop rests and the corners stand still; shown again, both
// go on.
TEST_F(FirstLook, TheMenuLoopRestsWhileTheWindowCannotBeSeen)
{
    TForm1 form(m_state);
    start(form);
    form.Image1Click();
    ASSERT_EQ(form.session().flow().screen, app::Screen::Menu);
    QMovie* corner = CornerMovie(form.menu.RxGIFAn1);
    ASSERT_NE(corner, nullptr);
    for (const bool minimise : {true, false}) {
        const char* how = minimise ? "minimised" : "hidden";
        ASSERT_TRUE(form.Timer1->isActive()) << how;
        if (minimise)
            form.showMinimized();
        else
            form.hide();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.Timer1->isActive()) << how;
        EXPECT_EQ(corner->state(), QMovie::Paused) << how;
        form.showNormal();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.Timer1->isActive()) << how;
        form.Timer1->tick();
        EXPECT_EQ(corner->state(), QMovie::Running) << how;
    }
    // At the table the loop is left as the game set it, whatever the window shows.
    startNewPlayer(form);
    form.Timer1->start();
    form.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(FirstLook, PlatesStartYellowWithoutAStar)
{
    TForm1 form(m_state);
    start(form);
    form.Image1Click();
    startNewPlayer(form);
    const engine::DealState& d = form.session().deal();
    ASSERT_EQ(d.DealerPosition, engine::Position::Top);
    const TableView& t = *form.table;
    EXPECT_TRUE(t.Button7->LightFont());
    EXPECT_FALSE(form.menu.RxGIFAn1->isVisible()) << "the table hides the menu's corners";
    EXPECT_FALSE(form.menu.ImCaption->isVisible());
    for (int p = 1; p <= 4; ++p) {
        const QImage plate = t.ImageSay[p]->canvas().convertToFormat(QImage::Format_RGB32);
        // Right of the name, inside the plate: the yellow plate, not the blue one.
        const QColor c = plate.pixelColor(120, 10);
        EXPECT_GT(c.red(), c.blue() + 60) << "position " << p;
    }
    // The dealer's plate carries no circle and star: its right end is the same as East's.
    const QImage north = t.ImageSay[2]->canvas().convertToFormat(QImage::Format_RGB32);
    const QImage east = t.ImageSay[3]->canvas().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(north.copy(128, 4, 20, 12), east.copy(128, 4, 20, 12));
}

TEST_F(FirstLook, ThePleaseWaitBannerShowsWhileTheResultIsPosted)
{
    TForm1 form(m_state);
    start(form);
    form.Image1Click();
    startNewPlayer(form);
    const PictureBox* stol = form.table->ImageStol;
    bool shown = false;
    QSize size;
    struct Calls : app::AppCalls
    {
        const PictureBox* stol;
        bool& shown;
        QSize& size;
        Calls(const PictureBox* s, bool& b, QSize& z) : stol(s), shown(b), size(z) {}
        void PostGameResult(int, int) override
        {
            shown = stol->isVisible();
            size = stol->size();
        }
    };
    form.setCalls(std::make_unique<Calls>(stol, shown, size));
    EndMatch(form, 0, 1, {});
    EXPECT_TRUE(shown);
    EXPECT_EQ(size, QSize(350, 80));
    EXPECT_FALSE(stol->isVisible());
}

TEST_F(FirstLook, TheComputerThinksUnderTheOwnBusyCursor)
{
    InstallCursors(platform::ResourcePack::own());
    const AnimatedCursor* own = ScreenCursors::instance().find(33);
    ASSERT_NE(own, nullptr);
    m_state.OwnCursor = true;
    {
        const ScreenCursorScope busy(m_state, CursorKind::Busy);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
        EXPECT_EQ(QApplication::overrideCursor()->pixmap().toImage(), own->frames.first().pixmap().toImage());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    m_state.OwnCursor = false;
    {
        const ScreenCursorScope busy(m_state, CursorKind::Busy);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
