// bridge-screenservices-shots: the real main window with the main screen's services, at 760 x 500
// and 1520 x 1000, in English and Russian, in the classic and the cards look: the menu with the
// caption and banner, the calendar, the LED clock and info counter (large size), the music
// buttons and a hint balloon, a member signed in to a local club server (his own line, the
// counter's figure from the server); and a tournament table with its seat players' names and a player's
// picture balloon. Balloons are windows of their own; each is drawn into the shot where it stands.
//   bridge-screenservices-shots [folder]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/cardclicks.h"
#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/mainwindow.h"
#include "app/newdeal.h"
#include "app/programcalls.h"
#include "app/screencalls.h"
#include "app/seatplayers.h"
#include "app/windowsize.h"
#include "engine/dealstate.h"
#include "engine/shuffle.h"
#include "localserver.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/webclient.h"
#include "platform/backgroundwork.h"
#include "platform/scrambler.h"
#include "records/recordsstate.h"
#include "shotfile.h"
#include "state/gameflow.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/hintballoon.h"
#include "view/musicplayer.h"
#include "view/tableview.h"
#include "windows/login/logindialog.h"
#include "words/wordrow.h"

namespace {

QString g_folder;
LocalServer* g_server = nullptr;

// The program's calls, but the seat players of a tournament deal come from a stand-in lobby with
// no photos.
class StandInSeatsCalls : public app::ProgramCalls
{
  public:
    explicit StandInSeatsCalls(TForm1& form) : ProgramCalls(form), m_shownForm(form) {}
    void LoadSeatPlayers() override
    {
        app::SeatPlayerSources sources;
        sources.readSeat = [](int seat, int) -> std::optional<online::TQorClient> {
            static const char* nicks[] = {"", "Tester", "Мария", "Oskar", "Li_Wei"};
            online::TQorClient c;
            c.Nick = QString::fromUtf8(nicks[seat]);
            c.Sex = seat == 2 ? QStringLiteral("F") : QStringLiteral("M");
            return c;
        };
        sources.photo = [](const QString&, int) { return std::optional<QImage>{}; };
        app::LoadSeatPlayers(m_shownForm.state(), m_shownForm.session().flow(), sources, 4, 1);
    }

  private:
    TForm1& m_shownForm;
};

// The club's services on the local server, and its member signed in.
void signIn(SharedState& s, online::AccountData& account, app::GameFlow& flow)
{
    const auto key = ServiceSettings::ServiceAddressKey;
    s.AccountAddress = QString::fromLatin1(EncodeText(g_server->url("/account").toLatin1(), key));
    s.WorldTopTenAddress = QString::fromLatin1(EncodeText(g_server->url("/records").toLatin1(), key));
    s.StatisticsUrl = g_server->url("/stat");
    online::TQorUser u;
    u.Nick = QStringLiteral("Ann_Solberg");
    u.Pw = QStringLiteral("secret1");
    u.City = QStringLiteral("Tromso");
    u.Country2 = QStringLiteral("1-035");
    u.Sex = QLatin1Char('W');
    online::UserCreate(online::sharedWebClient(), online::accountAddress(s.AccountAddress), u);
    const online::LoginResult login =
        online::UserLogin(online::sharedWebClient(), online::accountAddress(s.AccountAddress), u.Nick, u.Pw);
    if (!login.ok) return;
    account.User = login.user;
    flow.AccountState = app::SignedIn;
}

// The answers of the menu's reads have come and are drawn.
void settle(TForm1& form)
{
    for (int i = 0; i < 400 && form.background().running() > 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

// The window with every balloon that stands over it.
bool shot(TForm1& form, const QString& name)
{
    QCoreApplication::processEvents();
    QImage image = form.grab().toImage();
    QPainter p(&image);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible() && (w->windowFlags() & Qt::ToolTip) == Qt::ToolTip)
            p.drawImage(w->pos() - form.mapToGlobal(QPoint(0, 0)), w->grab().toImage());
    p.end();
    return saveShot(image, QDir(g_folder).filePath(name + QStringLiteral(".png")));
}

bool shots(int sizeMode, int language, int look)
{
    QTemporaryDir home;
    qputenv("BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8());
    SharedState state;
    TForm1 form(state);
    app::InstallServices(form);
    // A play list of six tracks, so that the music buttons show at the large size.
    app::musicPlayer(form)->fetchList = [](const QString&) -> std::optional<QByteArray> {
        return QByteArray("Quartet~Blue_Rondo.mp3\nTrio~Night_Train.mp3\nSolo~Waltz.mp3\nDuo~Tango.mp3\n"
                          "Band~March.mp3\nChoir~Hymn.mp3\n");
    };
    form.Timer1->setManual(true);
    form.setRandomSeed(7);
    form.show();
    for (int i = 0; i < 200 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    state.Language = static_cast<std::uint8_t>(language);
    state.InterfaceLook = static_cast<std::uint8_t>(look);
    state.SkinnedDialogs = look == 1;
    if (g_server->running()) signIn(state, form.account(), form.session().flow());
    form.Image1Click();
    state.WindowSizeMode = static_cast<std::uint8_t>(sizeMode);
    ApplyWindowSize(form);
    settle(form);
    for (int i = 0; i < 3; ++i)
        form.Timer1->tick();
    const QString tag = QStringLiteral("%1x%2-%3-%4")
                            .arg(form.width())
                            .arg(form.height())
                            .arg(PictureLanguageCode[language])
                            .arg(look == 1 ? QStringLiteral("cards") : QStringLiteral("classic"));
    // The menu, with the balloon of the account icon.
    app::ShowMainBalloon(state, form.menu.ImAc, QStringLiteral("Qor Club"),
                         language == 1 ? QStringLiteral("Вы не вошли в свой аккаунт!")
                                       : QStringLiteral("You are not logged in to your account!"),
                         1);
    bool ok = shot(form, QStringLiteral("screen-menu-") + tag);
    CloseHintBalloons();

    // A tournament table: seat players from a stand-in lobby, and one player's picture balloon.
    form.session().flow().TourGame = 1;
    form.session().flow().TourSeat = 1;
    form.records().PlayerSlot = 8;
    state.PlayerName = QByteArray("Tester").leftJustified(20, ' ');
    form.setCalls(std::make_unique<StandInSeatsCalls>(form));
    engine::DealState& d = form.session().deal();
    engine::ShuffleDeck(d, form.random());
    engine::DealHands(d);
    NewKon(form, false);
    QCoreApplication::processEvents();
    app::ShowAvatarBalloon(state, form.session(), state.SeatNames[1], 2, form.table->ImageSay[2]);
    ok = shot(form, QStringLiteral("screen-tourtable-") + tag) && ok;
    CloseHintBalloons();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The program's own choice of media backend (app/main.cpp).
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Offscreen, a screen of 1920 x 1080, so that balloons stand where they would on a desktop.
    QTemporaryDir config;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile file(config.filePath(QStringLiteral("screen.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(
                R"({"screens":[{"name":"s","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_folder);
    setCardInputGrace(24 * 3600 * 1000);
    screenSize() = [] { return QSize(1920, 1080); };
    LocalServer server;
    g_server = &server;
    bool ok = true;
    for (const int language : {0, 1})
        for (const int look : {0, 1})
            for (const int size : {1, 5})
                ok = shots(size, language, look) && ok;
    return ok ? 0 : 1;
}
