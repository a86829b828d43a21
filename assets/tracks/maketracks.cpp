// bridge-musictracks SCORE FOLDER: the music player's tracks for a local club server, the title
// tune's score played in five arrangements (tempo and instruments) through the General MIDI sound
// font, one 16-bit stereo wave file a track, named as the play list names tracks.
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <fluidsynth.h>

#include "audio/score.h"

namespace {

// Used for the synthesizer and for the wave header alike; if the two differed, the tracks would
// play at the wrong speed and pitch.
constexpr int Rate = 44100;

struct Arrangement
{
    // Also the file's name, with ".wav" added by main.
    const char* name; // "Artist~Song", underscores for blanks
    int tempo;
    // Program numbers that arranged writes into the score's "track 0" and "track 1" lines.
    int leadProgram, chordProgram;
};

constexpr Arrangement Arrangements[] = {
    {"Club_Band~Title_Tune", 112, 11, 4},     {"Club_Band~Slow_Evening", 84, 0, 48},
    {"Club_Band~Quick_Shuffle", 138, 24, 16}, {"Club_Band~Garden_Flute", 100, 73, 19},
    {"Club_Band~Brass_Parade", 120, 61, 0},
};

// The score with the arrangement's tempo and the programs of the lead (channel 0) and chord
// (channel 1) parts.
QString arranged(QString score, const Arrangement& a)
{
    // With (?m) the ^ matches at the start of every line, so each tempo line is changed wherever
    // it stands, and the rest of the line after the number is kept. A score without such a line
    // passes through unchanged.
    score.replace(QRegularExpression(QStringLiteral("(?m)^tempo \\d+")),
                  QStringLiteral("tempo %1").arg(a.tempo));
    score.replace(QRegularExpression(QStringLiteral("(?m)^track 0 \\d+")),
                  QStringLiteral("track 0 %1").arg(a.leadProgram));
    // The blank after the 1 keeps this from matching a line such as "track 10 5".
    score.replace(QRegularExpression(QStringLiteral("(?m)^track 1 \\d+")),
                  QStringLiteral("track 1 %1").arg(a.chordProgram));
    return score;
}

// The MIDI file played to its end, and two seconds of its last notes fading.
std::vector<qint16> render(const QByteArray& midi, const char* soundFont)
{
    // Stays empty when the sound font cannot be loaded or the player does not start; the caller
    // takes an empty result as failure.
    std::vector<qint16> samples;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", Rate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    // The player's clock follows the samples rendered, not real time, so the loop below can run as
    // fast as the machine allows without upsetting the tempo.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = nullptr;
    if (fluid_synth_sfload(synth, soundFont, 1) != FLUID_FAILED) {
        player = new_fluid_player(synth);
        if (fluid_player_add_mem(player, midi.constData(), std::size_t(midi.size())) == FLUID_OK &&
            fluid_player_play(player) == FLUID_OK) {
            constexpr int Block = 1024;
            std::vector<qint16> block(2 * Block);
            // 2 * 44100 / 1024 gives 86 blocks, just under two seconds. The count drops only once
            // the player has stopped, since the right side of the || is not evaluated while it is
            // playing.
            int tail = 2 * Rate / Block;
            while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING || tail-- > 0) {
                // Both channels go into the same buffer, left from index 0 and right from index 1
                // with a step of 2, which gives the interleaved order a stereo wave needs.
                fluid_synth_write_s16(synth, Block, block.data(), 0, 2, block.data(), 1, 2);
                samples.insert(samples.end(), block.begin(), block.end());
            }
        }
        delete_fluid_player(player);
    }
    // The player uses the synthesizer and the synthesizer uses the settings, so they are deleted
    // in that order.
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return samples;
}

// Builds the whole file in memory, a 44-byte header followed by the samples, and reports success
// when the file opens and takes every byte. It does not create the folder.
bool writeWave(const QString& path, const std::vector<qint16>& samples)
{
    QByteArray wave("RIFF");
    const auto u32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 bytes = quint32(samples.size() * 2);
    // The RIFF size leaves out its own eight leading bytes: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + bytes);
    wave += "WAVEfmt ";
    // A format chunk of 16 bytes: PCM, two channels, the rate, 44100 * 4 = 176400 bytes a second,
    // 4 bytes a frame and 16 bits a sample.
    u32(16), u16(1), u16(2), u32(Rate), u32(Rate * 4), u16(4), u16(16);
    wave += "data";
    u32(bytes);
    for (const qint16 s : samples)
        u16(quint16(qToLittleEndian(s)));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size();
}

} // namespace

// Takes the score, the sound font and an existing folder, in that order. Returns 2 for a wrong
// number of arguments and 1 at the first track that fails; tracks written before it stay in the
// folder.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bridge-musictracks SCORE SOUNDFONT FOLDER\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bridge-musictracks: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString score = QString::fromUtf8(file.readAll());
    for (const Arrangement& a : Arrangements) {
        QString error;
        const std::optional<QByteArray> midi = audio::scoreToMidi(arranged(score, a), &error);
        // A score that cannot be turned into MIDI also ends as an empty vector, so the one test
        // below covers it together with a failed rendering.
        const std::vector<qint16> samples = midi ? render(*midi, argv[2]) : std::vector<qint16>{};
        const QString path =
            QString::fromLocal8Bit(argv[3]) + u'/' + QLatin1String(a.name) + QStringLiteral(".wav");
        if (samples.empty() || !writeWave(path, samples)) {
            std::fprintf(stderr, "bridge-musictracks: %s: %s\n", a.name,
                         error.isEmpty() ? "nothing rendered" : qPrintable(error));
            return 1;
        }
    }
    return 0;
}
