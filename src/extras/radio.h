#pragma once
// The internet radio: its settings file and station list in the parent folder, the decision
// whether it can be used, and the one stream that plays (over Qt Multimedia).
#include <QObject>
#include <QString>
#include <memory>

#include "state/state.h"

class QAudioOutput;
class QMediaPlayer;

namespace extras {

struct ExtrasSettings;

inline constexpr char RadioPackName[] = "QorRadio02.dll";
inline constexpr char RadioListName[] = "QorRadio.rad";
inline constexpr char RadioServerListName[] = "QorRadio.ser";
inline constexpr char RadioSettingsName[] = "QorRadio.ini";

// The radio's files in one folder (the parent folder in the program, whose store the main window
// owns). Saving writes only after the settings were read: the file is shared with the maker's
// other games, and a run that never read it must not replace the user's station with the defaults.
class RadioSettingsStore
{
  public:
    RadioSettingsStore(QString folder, const ExtrasSettings& settings);

    // Decides radio.CanUse (the pack and the list are there; with listFromServer the list is
    // downloaded first) and, when usable, reads the settings over the defaults.
    void Load(TRadio& radio, bool listFromServer) { LoadWith(radio, StationListReady(listFromServer)); }
    // Load in two halves, for a list that comes from the network: whether the list is there (the
    // download first, with listFromServer), which touches nothing but the list's own file and may
    // run on a worker thread; then the rest, on the window thread.
    bool StationListReady(bool listFromServer) const;
    void LoadWith(TRadio& radio, bool listReady);
    // False when the settings were not written (the file is then as it was).
    bool Save(const TRadio& radio) const;
    bool settingsRead() const { return m_read; }
    // The station list the window reads: the downloaded copy or the local list; empty when
    // there is none.
    QString stationListPath(bool listFromServer) const;
    // The limits and addresses the store was built with, for the window that reads the list.
    const ExtrasSettings& settings() const { return *m_settings; }

  private:
    bool downloadList() const;
    QString m_folder;
    // Where the station list is downloaded from and the default station.
    const ExtrasSettings* m_settings;
    bool m_read = false;
};

// The stream that plays. Every start stops and frees the stream before it; with no audio
// device the new stream plays into no output, which stays muted. A stream that cannot be opened
// or played is stopped, the radio switched off (the `enabled` switch handed to start, kept
// until the stream stops) and unreachable() told once, after the event that reported it.
class RadioPlayer : public QObject
{
    Q_OBJECT
  public:
    explicit RadioPlayer(QObject* parent = nullptr);
    ~RadioPlayer() override;

    void start(const QByteArray& url, int volume, bool& enabled);
    void stop();
    // 0..100; values outside are held to it.
    void setVolume(int volume);
    // The current stream, null before the first start and after a stop.
    QMediaPlayer* stream() const { return m_player.get(); }
    QAudioOutput* output() const { return m_output.get(); }

  signals:
    void unreachable();

  private:
    void streamFailed();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    // Counts the starts, so that a failure reported late never stops a newer stream.
    int m_generation = 0;
    bool m_failureReported = false;
    bool* m_enabled = nullptr;
};
RadioPlayer& radioPlayer();

// Starting the radio: a new stream from radio.URL at radio.Volume, switching radio.Enabled off
// when it fails; stopping it.
void StartRadio(TRadio& radio);
void StopRadio();

} // namespace extras
