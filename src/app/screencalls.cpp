#include "app/screencalls.h"

#include <QPainter>
#include <QTimer>
#include <memory>

#include "app/mainwindow.h"
#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/recordsclient.h"
#include "online/statclient.h"
#include "online/webclient.h"
#include "platform/backgroundwork.h"
#include "platform/numeric.h"
#include "platform/scrambler.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/gifcapture.h"
#include "view/hintballoon.h"
#include "view/ledclock.h"
#include "view/mainscreen.h"
#include "view/musicplayer.h"
#include "view/toucheffect.h"
#include "windows/club/accountlook.h"
#include "windows/common/noticedialog.h"

namespace app {

namespace {

// The look of the main window's balloons: the "decor" face, size 9, information, 5 s, a red
// border on light yellow, the title maroon and the text red.
BalloonStyle mainBalloonStyle(const SharedState& state)
{
    BalloonStyle style;
    style.FontName = state.FontSlot[0];
    return style;
}

void installGifCapture(TForm1& form)
{
    // Its one message comes after the frame that failed, so the game's own step finishes first.
    auto* gif = new GifCapture(form.state(), &form);
    gif->reportFailure = [&form](const QString& text) {
        QTimer::singleShot(0, &form,
                           [&form, text] { ShowLink(form.linkLines(), text, QString(), QString()); });
    };
}

void installBalloons(const SharedState& state)
{
    DialogServices& dialogs = services().dialogs;
    // The deal counter's balloon points from below its left corner.
    dialogs.ShowBalloon = [&state](QWidget* at, const QString& title, const QString& text) {
        ShowBalloon(title, text, mainBalloonStyle(state), 2, at);
    };
}

void installMusic(TForm1& form)
{
    auto* music = new MusicPlayer(form.state(), form.webServices(), &form);
    music->background = [&form] { return form.Image1->canvas(); };
    music->showTrackBalloon = [&form](QWidget* at, const QString& artist, const QString& song) {
        ShowBalloon(artist, song, mainBalloonStyle(form.state()), 1, at);
    };
    music->closeBalloons = [] { CloseHintBalloons(); };
    // The menu screen draws the buttons in their first state after the radio set.
    MainScreenServices& screen = mainScreenServices();
    screen.ShowRadioAndMusic = [radio = screen.ShowRadioAndMusic, music] {
        radio();
        for (int k = 1; k <= 3; ++k)
            music->DrawMusicPanel(k, false);
    };
}

// The counter's figures from the club's servers, for a worker thread: each read with a web
// client of its own (the window's is not for two threads; the records and statistics reads set
// their short read time-out on it), the addresses and the account copied on the window thread.
CounterSources workerSources(const SharedState& state, const ServiceSettings& services,
                             const online::AccountData& account, const GameFlow& flow)
{
    CounterSources sources;
    const platform::HttpTimeouts timeouts = services.Timeouts;
    sources.bestOf = [timeouts,
                      address = QString::fromLatin1(DecodeText(state.WorldTopTenAddress.toLatin1(),
                                                               ServiceSettings::ServiceAddressKey))](
                         int table) -> std::optional<CounterSources::Best> {
        online::WebClient client(timeouts);
        const online::RecordsResult r = online::ReadRecords(client, address, table);
        if (!r.ok) return std::nullopt;
        return CounterSources::Best{r.rows[0].Nick, r.rows[0].Score, r.rows[0].Country};
    };
    // StatX 1..4 of the statistics server, counters 1..4 of its first row.
    sources.statCounters = [timeouts, address = state.StatisticsUrl,
                            gid = state.GameId]() -> std::optional<std::array<qint64, 5>> {
        online::WebClient client(timeouts);
        const online::StatReadResult r = online::StatRead(client, address, gid);
        if (!r.ok) return std::nullopt;
        std::array<qint64, 5> x{};
        for (std::size_t k = 1; k <= 4; ++k)
            x[k] = r.stat.StatX[k - 1];
        return x;
    };
    sources.balance = [timeouts, address = online::accountAddress(state.AccountAddress),
                       nick = account.User.Nick]() -> std::optional<int> {
        online::WebClient client(timeouts);
        const online::NumberResult r = online::ReadBalance(client, address, nick);
        return r.ok ? std::optional<int>(r.value) : std::nullopt;
    };
    sources.memberCount = [timeouts,
                           address = online::accountAddress(state.AccountAddress)]() -> std::optional<int> {
        online::WebClient client(timeouts);
        const online::NumberResult r = online::ReadMemberCount(client, address);
        return r.ok ? std::optional<int>(r.value) : std::nullopt;
    };
    sources.accountState = [accountState = int(flow.AccountState)] { return accountState; };
    return sources;
}

// Each figure is read on a worker thread; the counter draws the answer when it comes.
InfoCounter::Reader counterReader(TForm1& form)
{
    return [&form](int figure, int language, InfoCounter::Done done) {
        form.background().run(
            [figure, language,
             sources =
                 workerSources(form.state(), form.webServices(), form.account(), form.session().flow())] {
                return ReadCounterFigure(figure, sources, language);
            },
            [done = std::move(done)](const CounterReading& reading) { done(reading); });
    };
}

// Under the scroll pictures, half way down to the side buttons.
void placeClock(PictureBox* clock, const QWidget* scroll, const QWidget* button)
{
    clock->place(QRect(scroll->x() - 7,
                       scroll->y() + 200 + platform::Round((button->y() - scroll->y() - 200) / 2.0) - 36, 115,
                       64));
}

void installClocks(TForm1& form)
{
    MainScreenControls& c = form.menu;
    c.ImClock1 = new PictureBox(&form);
    c.ImClock2 = new PictureBox(&form);
    c.ImClock1->hide();
    c.ImClock2->hide();
    CounterSources flags;
    flags.drawFlag = [](const QString& country, int x, int y, QPainter& canvas) {
        online::ui::DrawCountryFlag(country, x, y, canvas);
    };
    auto counter = std::make_shared<InfoCounter>(form.state(), std::move(flags), counterReader(form));
    mainScreenServices().ShowClocks = [&form, &c, counter](int mode) {
        const SharedState& s = form.state();
        const bool shown = ClocksShown(s.WindowSizeMode, QSize(s.BaseWidth, s.BaseHeight));
        const QDateTime now = QDateTime::currentDateTime();
        if (mode == 0) {
            c.ImClock1->setVisible(shown);
            c.ImClock2->setVisible(shown);
            if (!shown) return;
            placeClock(c.ImClock1, c.ImageSvLeft, c.Button9);
            placeClock(c.ImClock2, c.ImageSvRight, c.Button10);
            ShowClock(s, *c.ImClock1, now.time(), c.Image1->canvas());
            counter->ShowInfoCounter(*c.ImClock2, CounterFigure(now.time().minute()), now,
                                     c.Image1->canvas());
            return;
        }
        if (!shown) return;
        ShowClock(s, *c.ImClock1, now.time(), c.UnderTiles);
        // The counter turns to the minute's figure at second 01.
        MainScreenState& m = c.screen;
        if (now.time().second() != 1) {
            m.CounterSwitched = false;
        } else if (!m.CounterSwitched) {
            m.CounterSwitched = true;
            counter->ShowInfoCounter(*c.ImClock2, CounterFigure(now.time().minute()), now, c.UnderTiles);
        }
    };
}

} // namespace

GifCapture* gifCapture(TForm1& form)
{
    return form.findChild<GifCapture*>(QString(), Qt::FindDirectChildrenOnly);
}

MusicPlayer* musicPlayer(TForm1& form)
{
    return form.findChild<MusicPlayer*>(QString(), Qt::FindDirectChildrenOnly);
}

void ShowMainBalloon(const SharedState& state, QWidget* at, const QString& title, const QString& text,
                     int arrow)
{
    ShowBalloon(title, text, mainBalloonStyle(state), arrow, at);
}

// The list is read on a worker thread: a server that does not answer holds nothing up. The
// buttons come with the list when the menu is already drawn.
void StartMusic(TForm1& form)
{
    MusicPlayer* music = musicPlayer(form);
    form.background().run([fetch = music->fetchList, url = music->playListUrl()] { return fetch(url); },
                          [&form, music](const std::optional<QByteArray>& page) {
                              music->StartMusicWith(page);
                              if (form.menu.screen.MenuShown) DrawMusicPanels(form);
                          });
}

void DrawMusicPanels(TForm1& form)
{
    MusicPlayer* music = musicPlayer(form);
    for (int k = 1; k <= 3; ++k)
        music->DrawMusicPanel(k, false);
}

void InstallScreenServices(TForm1& form)
{
    installGifCapture(form);
    installBalloons(form.state());
    installMusic(form);
    installClocks(form);
    // The click animation of the buttons and cards, on the program's own window under the pointer.
    services().dialogs.TouchEffect = [](QWidget* control) { TouchEffect(control); };
}

} // namespace app
