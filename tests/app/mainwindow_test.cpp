#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "app/installservices.h"
#include "app/programcalls.h"
#include "look/picturebox.h"
#include "platform/services.h"
#include "state/appservices.h"
#include "state/services.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "view/newschat.h"

TEST(Form1, OpensWithTheDesignClientAreaAndClosesCleanly)
{
    SharedState state;
    TForm1 form(state);
    form.show();
    EXPECT_EQ(form.size(), QSize(760, 500));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bridge"));
    QTimer::singleShot(0, &form, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

// The extras as the main window calls them: the calendar beside the menu, the about box from
// the menu item, the support dialog from its picture.
TEST(Form1, CallsTheCalendarTheAboutBoxAndTheSupportDialog)
{
    SharedState state;
    TForm1 form(state);
    app::InstallServices(form);
    std::vector<QString> sounds, opened;
    app::services().sound.PlaySound = [&](const QString& name) { sounds.push_back(name); };
    // The about box and the support dialog recorded, the rest the program's own.
    struct Calls : app::ProgramCalls
    {
        TForm1& form;
        std::vector<QString>& opened;
        Calls(TForm1& f, std::vector<QString>& o) : ProgramCalls(f), form(f), opened(o) {}
        void ShowAbout(QWidget* parent) override
        {
            EXPECT_EQ(parent, &form);
            opened.push_back(QStringLiteral("about"));
        }
        void ShowThank(QWidget*) override { opened.push_back(QStringLiteral("thank")); }
    };
    form.setCalls(std::make_unique<Calls>(form, opened));
    form.show();
    ShowMainScreen(form.menu, 0);
    EXPECT_TRUE(form.menu.ImCalL->isVisible());
    EXPECT_TRUE(form.menu.ImCalR->isVisible());
    EXPECT_EQ(form.menu.ImCalL->pos(), QPoint(150, 95));
    EXPECT_EQ(form.menu.ImageSvLeft->x(), 40);
    EXPECT_TRUE(form.TimerCal->isActive());

    ASSERT_TRUE(form.About->isEnabled());
    form.About->trigger();
    form.ImageAdvR1Click();
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("about"), QStringLiteral("thank")}));
    EXPECT_EQ(sounds, (std::vector<QString>{QStringLiteral("WOpenFo"), QStringLiteral("WOpenFo")}));
    app::services() = {};
    mainScreenServices() = {};
    sharedServices() = {};
}

namespace {

QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A main window on its menu, with a fresh home and the services recorded.
struct MenuFixture
{
    QTemporaryDir home;
    SharedState state;
    std::unique_ptr<TForm1> form;
    std::vector<QString> sounds, opened, notices, links;
    int newsChecks = 0, chatChecks = 0;
    bool newsAnswer = true, chatAnswer = false;

    MenuFixture()
    {
        qputenv("BRIDGE_HOME", home.filePath(QStringLiteral("bridge")).toUtf8());
        form = std::make_unique<TForm1>(state);
        app::InstallServices(*form);
        app::services().sound.PlaySound = [this](const QString& name) { sounds.push_back(name); };
        // The support dialog recorded, the rest the program's own.
        struct Calls : app::ProgramCalls
        {
            std::vector<QString>& opened;
            Calls(TForm1& f, std::vector<QString>& o) : ProgramCalls(f), opened(o) {}
            void ShowThank(QWidget*) override { opened.push_back(QStringLiteral("thank")); }
        };
        form->setCalls(std::make_unique<Calls>(*form, opened));
        sharedServices().ShowNotice = [this](const QString& line1, const QString&, const QString&) {
            notices.push_back(line1);
        };
        platform::services().OpenLink = [this](const QUrl& url) {
            links.push_back(url.toString());
            return true;
        };
        mainScreenServices().CheckNews = [this](const MainScreenServices::CheckDone& done) {
            ++newsChecks;
            form->menu.newsChat.LatestNewsNumber = 4;
            done(newsAnswer);
        };
        mainScreenServices().CheckChat = [this](const MainScreenServices::CheckDone& done) {
            ++chatChecks;
            done(chatAnswer);
        };
        form->show();
        ShowMainScreen(form->menu, 0);
    }
    ~MenuFixture()
    {
        form.reset();
        app::services() = {};
        mainScreenServices() = {};
        sharedServices() = {};
        platform::services() = {};
        qunsetenv("BRIDGE_HOME");
    }
};

} // namespace

// Each side icon's click reaches its window: the adverts, the support dialog, the radio (here
// without its files, so its notice) and the news page; the news is then marked as seen.
TEST(Form1, TheSideIconsReachTheirWindows)
{
    MenuFixture f;
    MainScreenControls& menu = f.form->menu;
    for (QWidget* w : std::initializer_list<QWidget*>{menu.ImageAdvL1, menu.ImageAdvL2, menu.ImHp, menu.ImTR,
                                                      menu.ImageAdvR1, menu.ImageAdvR2, menu.ImageAdvR3,
                                                      menu.ImAc, menu.RxGIFAnNews})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(menu.RxGIFAnChat->isVisible());
    EXPECT_EQ(f.newsChecks, 1);
    EXPECT_EQ(f.chatChecks, 1);

    QString modal;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        modal = QString::fromLatin1(w->metaObject()->className());
        w->close();
    });
    QTest::mouseClick(menu.ImageAdvL1, Qt::LeftButton);
    EXPECT_EQ(modal, QStringLiteral("TFormAdv"));
    QTest::mouseClick(menu.ImageAdvR1, Qt::LeftButton);
    EXPECT_EQ(f.opened, (std::vector<QString>{QStringLiteral("thank")}));

    f.state.Radio.CanUse = false;
    // The radio set shows from a scale of 1.6; its press is what the window acts on.
    emit menu.ImRadio->mousePressed(Qt::LeftButton, QPoint(60, 40));
    ASSERT_EQ(f.notices.size(), 1u);
    EXPECT_TRUE(f.notices[0].contains(QStringLiteral("QorRadio.rad")));

    QTest::mouseClick(menu.RxGIFAnNews, Qt::LeftButton);
    EXPECT_EQ(f.links,
              (std::vector<QString>{qEnvironmentVariable("BRIDGE_SERVER_URL") + QStringLiteral("/news")}));
    EXPECT_FALSE(f.form->menu.newsChat.NewsPending);
    EXPECT_FALSE(menu.RxGIFAnNews->isVisible());
    EXPECT_EQ(fileText(f.home.filePath(QStringLiteral("QorNewsQor.ini"))), "4\r\n");
    EXPECT_EQ(f.sounds, (std::vector<QString>{QStringLiteral("WOpenFo"), QStringLiteral("WOpenFo"),
                                              QStringLiteral("WOpenFo")}));
}

// The calendar timer checks the news every third tick while none is waiting on the menu, and
// the chat every 90th tick; new chat messages ring.
TEST(Form1, TheCalendarTimerPollsTheNewsAndTheChat)
{
    MenuFixture f;
    f.newsAnswer = false;
    f.form->menu.newsChat.NewsPending = false;
    f.newsChecks = f.chatChecks = 0;
    f.sounds.clear();
    for (int tick = 1; tick <= 89; ++tick)
        f.form->TimerCalTimer();
    EXPECT_EQ(f.newsChecks, 29);
    EXPECT_EQ(f.chatChecks, 0);
    f.chatAnswer = true;
    f.form->TimerCalTimer();
    EXPECT_EQ(f.newsChecks, 30);
    EXPECT_EQ(f.chatChecks, 1);
    EXPECT_TRUE(f.form->menu.RxGIFAnChat->isVisible());
    EXPECT_EQ(f.sounds, (std::vector<QString>{QStringLiteral("WToMenK")}));
    // A waiting chat is not checked again; news found stops the news poll.
    f.newsAnswer = true;
    for (int tick = 91; tick <= 180; ++tick)
        f.form->TimerCalTimer();
    EXPECT_EQ(f.newsChecks, 31);
    EXPECT_EQ(f.chatChecks, 1);
}
