#pragma once
// A player of one MIDI file over libfluidsynth with the General MIDI sound font of the
// timgm6mb-soundfont package. It keeps the media player's manners: a file name, an open step that
// reports an error, play (resuming where it stopped) and stop. With no sound device, or without
// the sound font, the player goes through the same states and stays silent.
#include <memory>

#include <QString>

namespace platform {

class MidiPlayer
{
  public:
    enum Error { NoError = 0, FileMissing, NotMidi };

    MidiPlayer();
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    void setFileName(const QString& path);
    QString fileName() const { return m_fileName; }
    // Checks that the file is there and is a MIDI file; the result is also kept in error().
    bool open();
    bool isOpen() const { return m_open; }
    Error error() const { return m_error; }

    void play();
    void stop();
    // Asked to play and not yet at the end of the tune.
    bool isPlaying() const;

    static QString soundFontPath();

  private:
    struct Synth;
    void close();

    QString m_fileName;
    bool m_open = false;
    bool m_playing = false;
    Error m_error = NoError;
    std::unique_ptr<Synth> m_synth; // made at the first play, only when a device is there
};

} // namespace platform
