/*
 * Plays one MIDI file through fluidsynth, with a silent fallback that keeps the same states. The
 * order is setFileName, open, then play: open checks the file and sets m_open, without which play
 * does nothing. The first play builds a Synth, which owns the whole fluidsynth chain, and later
 * plays reuse it until the tune has ended or close drops it. A null m_synth while m_playing is
 * true is the normal silent case, so methods test the pointer before using it.
 */
#include "platform/midiplayer.h"

#include <fluidsynth.h>

#include <QFile>
#include <QLoggingCategory>

#include "platform/waveoutput.h"

Q_LOGGING_CATEGORY(lcMidi, "bridge.platform.midi")

namespace platform {

namespace {

// FluidSynth numbers its levels from the most severe upwards, so this passes panics, errors and
// warnings and drops the rest.
void logFluid(int level, const char* message, void*)
{
    if (level <= FLUID_WARN) qCDebug(lcMidi) << "fluidsynth:" << message;
}

void quietFluid()
{
    // The log functions are global to the library; the static initialiser installs them once,
    // however many synths are made.
    static const bool once = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, logFluid, nullptr);
        return true;
    }();
    (void)once;
}

} // namespace

// One synthesiser with its audio driver and a file player over it.
struct MidiPlayer::Synth
{
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    // Teardown runs against the order of creation, because the player and the driver both use the
    // synth, and the synth uses the settings. The null tests let a half-built Synth from a failed
    // make() be destroyed too.
    ~Synth()
    {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }

    // Null when the sound font is missing or no audio driver starts.
    static std::unique_ptr<Synth> make(const QString& file)
    {
        quietFluid();
        auto s = std::make_unique<Synth>();
        s->settings = new_fluid_settings();
        if (!s->settings) return nullptr;
        // The synthesiser's own default gain is meant for mixing many sources; the tune plays alone.
        fluid_settings_setnum(s->settings, "synth.gain", 0.6);
        s->synth = new_fluid_synth(s->settings);
        if (!s->synth ||
            fluid_synth_sfload(s->synth, QFile::encodeName(soundFontPath()).constData(), 1) == FLUID_FAILED) {
            qCDebug(lcMidi) << "no sound font at" << soundFontPath();
            return nullptr;
        }
        // Drivers are tried in this order and the first that starts is kept.
        for (const char* name : {"pulseaudio", "pipewire", "alsa", "sdl2"}) {
            fluid_settings_setstr(s->settings, "audio.driver", name);
            s->driver = new_fluid_audio_driver(s->settings, s->synth);
            if (s->driver) break;
        }
        if (!s->driver) return nullptr;
        s->player = new_fluid_player(s->synth);
        if (!s->player || fluid_player_add(s->player, QFile::encodeName(file).constData()) != FLUID_OK)
            return nullptr;
        return s;
    }
};

MidiPlayer::MidiPlayer() = default;

MidiPlayer::~MidiPlayer() = default;

QString MidiPlayer::soundFontPath()
{
    return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

void MidiPlayer::setFileName(const QString& path)
{
    // Setting the same path again leaves a running tune alone; a new path closes it, and open() is
    // needed before the next play().
    if (path == m_fileName) return;
    close();
    m_fileName = path;
}

void MidiPlayer::close()
{
    m_synth.reset();
    m_open = false;
    m_playing = false;
}

bool MidiPlayer::open()
{
    close();
    QFile file(m_fileName);
    if (m_fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_error = FileMissing;
        return false;
    }
    // A standard MIDI file begins with these four bytes; a file shorter than that fails the same
    // comparison.
    if (file.read(4) != "MThd") {
        m_error = NotMidi;
        return false;
    }
    m_error = NoError;
    m_open = true;
    return true;
}

void MidiPlayer::play()
{
    if (!m_open) return;
    // If make() fails, m_synth stays null, so a later play() tries again.
    if (!m_synth && audioDeviceAvailable()) m_synth = Synth::make(m_fileName);
    if (m_synth) {
        // A tune that has ended starts again from its beginning.
        if (fluid_player_get_status(m_synth->player) == FLUID_PLAYER_DONE) {
            m_synth = Synth::make(m_fileName);
            if (!m_synth) return;
        }
        fluid_player_play(m_synth->player);
    }
    // Set without a synth too, which is what makes the silent player count as playing.
    m_playing = true;
}

void MidiPlayer::stop()
{
    if (m_synth) {
        fluid_player_stop(m_synth->player);
        fluid_synth_all_notes_off(m_synth->synth, -1);
    }
    m_playing = false;
}

bool MidiPlayer::isPlaying() const
{
    if (!m_playing) return false;
    // With no synth there is no end of tune to notice, so the silent player reports playing until
    // stop() or close().
    return !m_synth || fluid_player_get_status(m_synth->player) != FLUID_PLAYER_DONE;
}

} // namespace platform
