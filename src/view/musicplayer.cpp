/*
 * Plays random tracks from a play list held in the shared state. StartMusicWith fills that list,
 * opens one track without playing it, and makes the buttons and their timer. A mouse press only
 * draws the pushed picture; the release acts and redraws. Each change of track goes through
 * openStream, which replaces the player and its output. Track ends and errors are therefore
 * handled one turn of the event loop later, when the old player is no longer in the middle of a
 * signal.
 */
#include "view/musicplayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "look/cursors.h"
#include "look/picturebox.h"
#include "platform/http.h"
#include "platform/resourcepack.h"
#include "state/servicesettings.h"
#include "state/state.h"

namespace {

constexpr int ButtonSize = 61;
// Left edges by button number 1..3; entry 0 only fills the unused index.
constexpr int ButtonX[4] = {0, 10, 75, 140};

QImage ownPng(const QString& name)
{
    return platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name);
}

} // namespace

int VolumeAfterClick(int volume, int x)
{
    // The limits matter for volumes off the step of 5: 98 rises to 100 and 3 falls to 0.
    if (x >= 35 && volume < 100) return std::min(100, volume + 5);
    if (x >= 1 && x <= 25 && volume > 0) return std::max(0, volume - 5);
    return volume;
}

MusicPlayer::MusicPlayer(SharedState& state, const ServiceSettings& services, QWidget* window)
    : QObject(window), m_state(state), m_window(window)
{
    listFolderUrl = services.MusicFolderUrl;
    // The time-outs are copied into the function, so it does not depend on the settings object
    // living on. A failed request gives no page, which StartMusicWith treats as an empty list.
    fetchList = [timeouts = services.StartupTimeouts](const QString& url) -> std::optional<QByteArray> {
        platform::HttpClient client(timeouts);
        const platform::HttpResult r = client.get(url);
        if (!r.ok) return std::nullopt;
        return r.body;
    };
    // The generator yields 0..max-1, hence the 1 added. Callers make sure that max is at least 1.
    randomTrack = [](int max) { return int(QRandomGenerator::global()->bounded(max)) + 1; };
    background = [] { return QImage(); };
    showTrackBalloon = [](QWidget*, const QString&, const QString&) {};
    closeBalloons = [] {};
}

// Defined here because the header only declares QAudioOutput, and the owning pointer needs the
// full type to delete it.
MusicPlayer::~MusicPlayer() = default;

PictureBox* MusicPlayer::button(int k) const
{
    // Null for a number outside 1..3, and also before StartMusicWith has made the buttons.
    return k >= 1 && k <= 3 ? m_buttons[k] : nullptr;
}

namespace {

QString text(const QByteArray& utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QString MusicPlayer::playListUrl() const
{
    return listFolderUrl + QStringLiteral("_playlist.html");
}

void MusicPlayer::StartMusic()
{
    StartMusicWith(fetchList(playListUrl()));
}

void MusicPlayer::StartMusicWith(const std::optional<QByteArray>& page)
{
    // 1-3. The list.
    TMyMediaPL& pl = state();
    // Clears everything of an earlier list, so a shorter new one leaves no old tracks behind.
    pl = TMyMediaPL{};
    const std::vector<MusicTrack> tracks =
        page ? ParsePlayList(*page, listFolderUrl) : std::vector<MusicTrack>{};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The state's lists count from 1: the first parsed track goes to entry 1, and N = 0 means
        // that there is no track.
        pl.Artists[i + 1] = tracks[i].artist.toUtf8();
        pl.Songs[i + 1] = tracks[i].song.toUtf8();
        pl.URL[i + 1] = tracks[i].url.toUtf8();
    }
    pl.Max = int(tracks.size());
    // With four tracks or fewer the panel is never drawn, so the buttons stay hidden as they were
    // made.
    pl.Create = pl.Max > 4;
    // The clamp keeps N a valid entry even if a replaced randomTrack returns a number out of
    // range.
    pl.N = pl.Max > 0 ? std::clamp(randomTrack(pl.Max), 1, pl.Max) : 0;
    // 4. The stream waits for the play button.
    pl.Volume = 50;
    pl.Play = false;
    m_failed = 0;
    if (pl.Max > 0) openStream(pl.N);
    // 5. The buttons and the timer.
    const auto make = [&](int k) {
        auto* b = new PictureBox(m_window);
        b->place(QRect(ButtonX[k], m_window->height() - 70, ButtonSize, ButtonSize));
        b->hide();
        ScreenCursors::instance().put(b, CursorOf(m_state, CursorKind::Clickable));
        return b;
    };
    for (int k = 1; k <= 3; ++k) {
        // On a repeated start the old button goes together with its connections; otherwise two
        // sets would lie on top of each other.
        delete m_buttons[k];
        m_buttons[k] = make(k);
    }
    pl.ImagePlay = m_buttons[1];
    pl.ImageNext = m_buttons[2];
    pl.ImageVol = m_buttons[3];
    connect(ImagePlay(), &PictureBox::mousePressed, this, [this] { MusicPlayPress(); });
    connect(ImagePlay(), &PictureBox::mouseReleased, this, [this] { MusicPlayToggle(); });
    connect(ImagePlay(), &PictureBox::mouseEntered, this, [this] {
        const TMyMediaPL& pl = state();
        if (pl.N >= 1 && pl.N <= pl.Max)
            showTrackBalloon(ImagePlay(), text(pl.Artists[pl.N]), text(pl.Songs[pl.N]));
    });
    connect(ImageNext(), &PictureBox::mousePressed, this, [this] { MusicNextPress(); });
    connect(ImageNext(), &PictureBox::mouseReleased, this, [this] { MusicNextTrack(); });
    connect(ImageVol(), &PictureBox::mousePressed, this, [this] { MusicVolumePress(); });
    connect(ImageVol(), &PictureBox::mouseReleased, this,
            [this](Qt::MouseButton, QPoint at) { MusicVolumeChange(at.x()); });
    // The Leave event is caught in eventFilter, which closes the balloon that the enter handler
    // opened.
    ImagePlay()->installEventFilter(this);
    // Made once and kept, so a repeated start does not connect the tick a second time.
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &MusicPlayer::MusicTimerTick);
    }
    m_timer->start(500);
}

// Prepares a track without playing it. The player goes before the output it plays into. A track
// outside 1..Max leaves no player at all, which is why callers test m_player before using it.
void MusicPlayer::openStream(int track)
{
    if (m_player) m_player->stop();
    m_player.reset();
    m_output.reset();
    TMyMediaPL& pl = state();
    if (track < 1 || track > pl.Max) return;
    // Without a sound device the stream plays into no output, muted (see the radio).
    const bool device = !QMediaDevices::audioOutputs().isEmpty();
    m_output = std::make_unique<QAudioOutput>();
    m_output->setMuted(!device);
    m_player = std::make_unique<QMediaPlayer>();
    if (device) m_player->setAudioOutput(m_output.get());
    // The output is new for each track, so the chosen volume has to be set on it again.
    applyVolume();
    m_streamFailed = false;
    QMediaPlayer* player = m_player.get();
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &MusicPlayer::MusicStreamStatus);
    // A track that plays (its clock moves) ends a run of failures.
    connect(player, &QMediaPlayer::positionChanged, this, [this](qint64 at) {
        if (at > 0) m_failed = 0;
    });
    // The backend may clear the error again on play, so the failure is kept here.
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player](QMediaPlayer::Error error) {
        // Only the first error of a stream counts, so one bad track adds one to m_failed however
        // many errors it reports.
        if (error == QMediaPlayer::NoError || m_streamFailed) return;
        m_streamFailed = true;
        // streamFailed may open another track and so delete this player, which must not happen
        // while it is still sending its signal. If another track was opened meanwhile, the
        // pointers differ and the call is dropped; the old pointer is only compared, never used.
        QTimer::singleShot(0, this, [this, player] {
            if (player == m_player.get()) streamFailed();
        });
    });
    m_player->setSource(QUrl(text(pl.URL[track])));
}

// A track that could not be played: the next one, unless a whole round has failed.
void MusicPlayer::streamFailed()
{
    TMyMediaPL& pl = state();
    // A stream that failed before play was pressed is opened again by the press.
    if (!m_streamFailed || !pl.Play) return;
    ++m_failed;
    // With 10 tracks the tenth failure in a row stops the player. Tracks are drawn at random, so
    // this counts failures and not different tracks.
    if (m_failed >= pl.Max) {
        if (m_player) m_player->stop();
        pl.Play = false;
        DrawMusicPanel(1, false);
        return;
    }
    if (pl.Play) startNextTrack();
}

void MusicPlayer::applyVolume()
{
    if (m_output) m_output->setVolume(float(state().Volume) / 100.0f);
}

// Draws anew from the whole list, so the same track can come twice running. It also starts a
// stopped player.
void MusicPlayer::startNextTrack()
{
    TMyMediaPL& pl = state();
    if (pl.Max < 1) return;
    pl.N = std::clamp(randomTrack(pl.Max), 1, pl.Max);
    openStream(pl.N);
    if (m_player) m_player->play();
    if (ImagePlay())
        ImagePlay()->setToolTip(text(pl.Artists[pl.N]) + QStringLiteral("  :  ") + text(pl.Songs[pl.N]));
    pl.Play = true;
}

void MusicPlayer::DrawMusicPanel(int k, bool pressed)
{
    const TMyMediaPL& pl = state();
    if (!pl.Create) return;
    PictureBox* b = button(k);
    if (!b) return;
    const SharedState& s = m_state;
    if (s.WindowScale < 1.5 || s.TitleMode) {
        // All three go, whichever button was asked for; they are made together, so if one exists
        // the others do too.
        for (int i = 1; i <= 3; ++i)
            button(i)->hide();
        return;
    }
    const int d = pressed ? 1 : 0;
    b->place(QRect(ButtonX[k], m_window->height() - 70, ButtonSize, ButtonSize));
    QPainter p(&b->canvas());
    const QImage back = background();
    // Shifted by the button's own position, so that the part of the window picture behind the
    // button lands on it: the button at x 75 draws the picture from -75.
    if (!back.isNull()) p.drawImage(-b->x(), -b->y(), back);
    const QString name = k == 1   ? (pl.Play ? QStringLiteral("MP_Pause") : QStringLiteral("MP_Play"))
                         : k == 2 ? QStringLiteral("MP_Next")
                                  : QStringLiteral("MP_Volume");
    p.drawImage(d, d, ownPng(name));
    if (k == 3) {
        QFont f(s.FontSlot[0]);
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Qt::yellow);
        // When pressed, the box is 2 pixels wider, which moves the centred number 1 pixel right,
        // in step with the picture.
        p.drawText(QRect(0, 23 + d, ButtonSize + 2 * d, 20), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(pl.Volume));
    }
    p.end();
    b->show();
    b->raise();
    b->refresh();
}

void MusicPlayer::MusicPlayPress()
{
    DrawMusicPanel(1, true);
}

// Halting uses stop, not pause, so the next press plays the same track from its beginning.
void MusicPlayer::MusicPlayToggle()
{
    TMyMediaPL& pl = state();
    if (pl.Play) {
        if (m_player) m_player->stop();
        pl.Play = false;
    } else {
        // A stream that failed while nothing was playing was left alone by streamFailed, so it is
        // opened afresh here.
        if ((!m_player || m_streamFailed) && pl.Max > 0) openStream(pl.N);
        // The user's press grants a whole new round of tries.
        m_failed = 0;
        if (m_player) m_player->play();
        pl.Play = true;
    }
    DrawMusicPanel(1, false);
}

void MusicPlayer::MusicNextPress()
{
    DrawMusicPanel(2, true);
}

// Also starts the music when it was stopped, so the play button is redrawn as well, after
// startNextTrack has set Play.
void MusicPlayer::MusicNextTrack()
{
    m_failed = 0;
    startNextTrack();
    DrawMusicPanel(1, false);
    DrawMusicPanel(2, false);
}

void MusicPlayer::MusicVolumePress()
{
    DrawMusicPanel(3, true);
}

void MusicPlayer::MusicVolumeChange(int x)
{
    TMyMediaPL& pl = state();
    pl.Volume = std::uint8_t(VolumeAfterClick(pl.Volume, x));
    applyVolume();
    DrawMusicPanel(3, false);
}

void MusicPlayer::MusicStreamStatus(QMediaPlayer::MediaStatus status)
{
    // Waits until the player has finished its signal, because the next track deletes it. Play is
    // tested again since the user may have stopped the music in between.
    if (status == QMediaPlayer::EndOfMedia && state().Play)
        QTimer::singleShot(0, this, [this] {
            if (state().Play) startNextTrack();
        });
}

// The event is only observed; it still goes on to the button.
bool MusicPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImagePlay() && event->type() == QEvent::Leave) closeBalloons();
    return QObject::eventFilter(watched, event);
}

// The end of a track comes by its event; the tick gives the buttons the cursor of the current
// set again.
void MusicPlayer::MusicTimerTick()
{
    for (int k = 1; k <= 3; ++k)
        if (PictureBox* b = button(k))
            ScreenCursors::instance().put(b, CursorOf(m_state, CursorKind::Clickable));
}
