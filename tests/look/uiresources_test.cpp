// Every wave, voice, tune and picture of the button and the title that the program names is in
// its pack, in a form the program can use.
#include <gtest/gtest.h>

#include "look/buttonskin.h"
#include "look/soundnames.h"
#include "look/voicenames.h"
#include "platform/resourcepack.h"
#include "platform/wavefile.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// The playing time of a format 1 MIDI file with one tempo, from its longest track.
double midiSeconds(const QByteArray& midi)
{
    // MIDI numbers are stored with the high byte first: the bytes 01 E0 give 1 * 256 + 224 = 480.
    const auto big = [&](qsizetype at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | quint8(midi[at + i]);
        return v;
    };
    // Bytes 12 and 13 of the header hold the ticks in a quarter note. The first track follows the
    // 14 header bytes.
    const int division = int(big(12, 2));
    qsizetype pos = 14;
    quint64 longest = 0;
    // Microseconds in a quarter note, the value the MIDI standard sets for a file that names no
    // tempo.
    quint32 tempo = 500000;
    while (pos + 8 <= midi.size() && midi.mid(pos, 4) == "MTrk") {
        // The next track is found from the stored chunk length, not from where the event loop
        // stops.
        const qsizetype end = pos + 8 + big(pos + 4, 4);
        quint64 ticks = 0;
        qsizetype p = pos + 8;
        quint8 status = 0;
        while (p < end) {
            quint32 delta = 0;
            quint8 b;
            // A delta time has seven bits in each byte, and a set high bit means that another byte
            // follows: 81 48 gives 1 * 128 + 72 = 200 ticks.
            do {
                b = quint8(midi[p++]);
                delta = delta << 7 | (b & 0x7F);
            } while (b & 0x80);
            ticks += delta;
            // With running status an event may leave out its status byte. A value below 0x80 is
            // then already data, so p stays where it is and the last status holds.
            if (quint8(midi[p]) & 0x80) status = quint8(midi[p++]);
            if (status == 0xFF) {
                const quint8 type = quint8(midi[p++]);
                // Read as a single byte, so a meta event may carry at most 127 bytes here.
                const quint8 length = quint8(midi[p++]);
                // The last tempo read is used for the whole tune, hence the need for a file with
                // one tempo.
                if (type == 0x51) tempo = big(p, 3);
                p += length;
            } else {
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                p += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
        }
        // Tracks sound together, so the longest sets the playing time and their ticks are not
        // added up.
        longest = std::max(longest, ticks);
        pos = end;
    }
    // Ticks to quarter notes to seconds: 57600 ticks at 480 a quarter are 120 quarters, and at
    // 500000 microseconds each they last 60 seconds.
    return double(longest) / division * tempo / 1e6;
}

} // namespace

TEST(UiResources, EveryWaveSoundIsAShortPcmWave)
{
    for (const char* name : sounds::WaveSoundNames) {
        const auto bytes = ResourcePack::own().read(ResourceKind::Wave, QLatin1String(name));
        ASSERT_TRUE(bytes) << name;
        const auto wave = platform::parseWave(*bytes);
        // A wave that cannot be parsed ends the test here, because the duration is read through
        // the result.
        ASSERT_TRUE(wave) << name;
        EXPECT_GT(wave->durationMs(), 30) << name;
        EXPECT_LT(wave->durationMs(), 2500) << name;
    }
}

TEST(UiResources, EveryCardIsSpokenInEveryLanguage)
{
    const std::unique_ptr<ResourcePack> pack = ResourcePack::open(QLatin1String(voices::VoiceLibrary));
    ASSERT_TRUE(pack);
    int voicesFound = 0;
    for (int language = 0; language < voices::LanguageCount; ++language)
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                const QString name = voices::voiceName(suit, rank, language);
                const auto bytes = pack->read(ResourceKind::Wave, name);
                ASSERT_TRUE(bytes) << name.toStdString();
                const auto wave = platform::parseWave(*bytes);
                ASSERT_TRUE(wave) << name.toStdString();
                EXPECT_GT(wave->durationMs(), 200) << name.toStdString();
                EXPECT_LT(wave->durationMs(), 4000) << name.toStdString();
                ++voicesFound;
            }
    // 4 suits * 13 ranks * 10 languages. The literal makes the test fail if LanguageCount changes
    // without this number.
    EXPECT_EQ(voicesFound, 520);
}

TEST(UiResources, TheTitleTuneIsAMidiFileOfAboutAMinute)
{
    const auto midi = ResourcePack::own().read(ResourceKind::Png, QLatin1String(sounds::TuneResourceName));
    ASSERT_TRUE(midi);
    // Has to come before midiSeconds, which reads the header at fixed offsets without checking it.
    ASSERT_TRUE(midi->startsWith("MThd"));
    EXPECT_NEAR(midiSeconds(*midi), 60.0, 2.0);
}

TEST(UiResources, TheButtonPicturesHaveTheirSizes)
{
    for (bool newStyle : {false, true})
        for (int height : {30, 45, 60}) {
            // pictureSet gives the height shared by the three parts and capWidth the width of the
            // two ends; the part named 2 is always 2 pixels wide.
            const int set = buttonskin::pictureSet(height), cap = buttonskin::capWidth(height);
            const std::pair<char, QSize> parts[] = {{'L', {cap, set}}, {'R', {cap, set}}, {'2', {2, set}}};
            for (const auto& [part, size] : parts) {
                const QString name = buttonskin::pictureName(newStyle, height, part);
                const QImage picture = ResourcePack::own().readImage(ResourceKind::Png, name);
                ASSERT_FALSE(picture.isNull()) << name.toStdString();
                EXPECT_EQ(picture.size(), size) << name.toStdString();
            }
        }
}

TEST(UiResources, TheButtonPicturesGoByTheirResourceNames)
{
    // Spelled out and not built with pictureName, so this list stays a check of its own on the
    // names in the pack.
    for (const char* name : {"R29_L", "R29_R", "R29_2", "R44_L", "R44_R", "R44_2", "R59_L", "R59_R", "R59_2",
                             "Q29_L", "Q29_R", "Q29_2", "Q44_L", "Q44_R", "Q44_2", "Q59_L", "Q59_R", "Q59_2"})
        EXPECT_TRUE(ResourcePack::own().contains(ResourceKind::Png, QLatin1String(name))) << name;
}

TEST(UiResources, TheLogoAndTheFourTitlePicturesAre64Square)
{
    for (const char* name : {"Logo", "GTitle0", "GTitle1", "GTitle2", "GTitle3"}) {
        const QImage picture = ResourcePack::own().readImage(ResourceKind::Png, QLatin1String(name));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.size(), QSize(64, 64)) << name;
    }
}
