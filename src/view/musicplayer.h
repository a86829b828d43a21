#pragma once
// The small internet music player in the lower left corner of the main window: play or pause,
// next track and volume over the play list of MP3 files on the club's web site. It stays stopped
// until play is pressed, then plays track after track at random. A track ends by the player's
// end-of-media event; a track that cannot be played is skipped after one try, and after a whole
// round of failed tracks (off line) the player stops instead of trying for ever.
#include <QByteArray>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "state/state.h"
#include "view/playlist.h"

class PictureBox;
class QAudioOutput;
struct ServiceSettings;
class QTimer;
class QWidget;

// The volume after a release at x on the volume button: x 35 and beyond adds 5, 1..25 takes 5
// away, in between nothing; always within 0..100.
int VolumeAfterClick(int volume, int x);

class MusicPlayer : public QObject
{
    Q_OBJECT
  public:
    // The list's folder and the time-outs of its fetch come from the service settings.
    explicit MusicPlayer(SharedState& state, const ServiceSettings& services, QWidget* window);
    ~MusicPlayer() override;

    // Where the list lives and how it is read (a test puts its own here).
    std::function<std::optional<QByteArray>(const QString& url)> fetchList;
    QString listFolderUrl;
    // A track 1..max at random.
    std::function<int(int max)> randomTrack;
    // The background under a button (the main window's picture), and whether the title is up.
    std::function<QImage()> background;
    // The track balloon at the play button, and closing it.
    std::function<void(QWidget* at, const QString& artist, const QString& song)> showTrackBalloon;
    std::function<void()> closeBalloons;

    // The list read with fetchList, then StartMusicWith; the start-up reads it on a worker thread
    // from playListUrl() and hands the page over.
    void StartMusic();
    void StartMusicWith(const std::optional<QByteArray>& page);
    QString playListUrl() const;
    void DrawMusicPanel(int button, bool pressed);
    void MusicPlayPress();
    void MusicPlayToggle();
    void MusicNextPress();
    void MusicNextTrack();
    void MusicVolumePress();
    void MusicVolumeChange(int x);
    void MusicTimerTick();
    // The stream's status: its end starts the next track.
    void MusicStreamStatus(QMediaPlayer::MediaStatus status);

    // The handed state's list: Max is at most 1000 and at most the list's length; the texts are
    // the page's UTF-8 bytes.
    TMyMediaPL& state() { return m_state.MediaPL; }
    PictureBox* ImagePlay() const { return m_buttons[1]; }
    PictureBox* ImageNext() const { return m_buttons[2]; }
    PictureBox* ImageVol() const { return m_buttons[3]; }
    QMediaPlayer* MusicStream() const { return m_player.get(); }
    QAudioOutput* output() const { return m_output.get(); }
    QTimer* TimerMP() const { return m_timer; }
    // Tracks that failed one after the other since the last that played.
    int failedInARow() const { return m_failed; }

  protected:
    // Leaving the play button closes the track balloon.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void openStream(int track);
    void startNextTrack();
    void streamFailed();
    void applyVolume();
    PictureBox* button(int k) const;

    SharedState& m_state;
    QWidget* m_window;
    PictureBox* m_buttons[4] = {};
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    QTimer* m_timer = nullptr;
    int m_failed = 0;
    bool m_streamFailed = false; // the current stream reported an error
};
