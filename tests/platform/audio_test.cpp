// Wave files from memory, the device sink with no sound device, the MIDI player's states and the
// link opener's schemes.
#include <gtest/gtest.h>

#include "support/recordinglinks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/linkopener.h"
#include "platform/midiplayer.h"
#include "platform/wavefile.h"
#include "platform/waveoutput.h"

namespace {

// Writes the lowest byte first, as wave files need. For example, 22050 is 0x5622 and becomes 22 56
// 00 00 in four bytes.
QByteArray le(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A mono 16-bit wave of n samples at 22050 Hz, with an extra chunk before the data.
QByteArray waveOf(int samples, int bits = 16, int format = 1)
{
    // The size is in bytes: 22050 samples of 16 bits take 44100.
    const QByteArray data(samples * bits / 8, '\x10');
    QByteArray body = "WAVE";
    // The format chunk has 16 bytes in fixed order: format, channels, sample rate, bytes per
    // second, bytes per sample frame and bits per sample.
    body += "fmt " + le(16, 4) + le(format, 2) + le(1, 2) + le(22050, 4) + le(22050 * bits / 8, 4) +
            le(bits / 8, 2) + le(bits, 2);
    // The chunk has an odd length of 3, so a padding byte follows that its length does not count.
    // A parser that does not step over it looks for the data chunk one byte too early.
    body += "LIST" + le(3, 4) + "abc" + QByteArray(1, '\0');
    body += "data" + le(quint32(data.size()), 4) + data;
    // The outer length counts everything after itself, including the "WAVE" mark.
    return "RIFF" + le(quint32(body.size()), 4) + body;
}

} // namespace

TEST(WaveFile, ReadsFormatAndSamplesPastOtherChunks)
{
    const auto wave = platform::parseWave(waveOf(22050));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 22050);
    EXPECT_EQ(wave->bitsPerSample, 16);
    // The samples are held as bytes, two for each of the 22050 samples, which at this rate last
    // exactly one second.
    EXPECT_EQ(wave->samples.size(), 44100);
    EXPECT_EQ(wave->durationMs(), 1000);
}

TEST(WaveFile, RefusesWhatIsNotPlainPcm)
{
    EXPECT_FALSE(platform::parseWave({}));
    EXPECT_FALSE(platform::parseWave("RIFF\0\0\0\0WAVE"));
    EXPECT_FALSE(platform::parseWave(waveOf(100, 16, 3))); // floating point
    EXPECT_FALSE(platform::parseWave(waveOf(100, 24)));
    // The headers take 56 bytes, so the cut leaves 144 bytes of samples where the data chunk
    // announces 2000.
    const QByteArray cut = waveOf(1000).left(200); // the data chunk claims more than is there
    EXPECT_FALSE(platform::parseWave(cut));
}

// The tests run with no sound device: the device sink stays silent and a synchronous sound
// returns at once instead of waiting for a device that is not there.
TEST(DeviceSink, WithoutADeviceEverySoundReturnsSilently)
{
    if (platform::audioDeviceAvailable()) GTEST_SKIP() << "a sound device is present";
    platform::setWaveSink(nullptr);
    // This sound lasts 30 seconds and is played synchronously, so a sink that waited for its
    // length would hold up the test for that long.
    platform::waveSink().play(waveOf(22050 * 30), true);
    platform::waveSink().play(QByteArray("not a wave"), false);
    platform::waveSink().stop();
    SUCCEED();
}

TEST(MidiPlayer, OpenReportsAMissingFileAndAFileThatIsNotMidi)
{
    QTemporaryDir dir;
    platform::MidiPlayer player;
    player.setFileName(dir.filePath(QStringLiteral("none.mid")));
    EXPECT_FALSE(player.open());
    EXPECT_EQ(player.error(), platform::MidiPlayer::FileMissing);
    // Playing after a failed open must have no effect, so callers may skip the check of open.
    player.play();
    EXPECT_FALSE(player.isPlaying());

    QFile text(dir.filePath(QStringLiteral("text.mid")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    player.setFileName(text.fileName());
    EXPECT_FALSE(player.open());
    EXPECT_EQ(player.error(), platform::MidiPlayer::NotMidi);
}

TEST(MidiPlayer, PlaysAndStopsAnOpenFile)
{
    QTemporaryDir dir;
    QFile midi(dir.filePath(QStringLiteral("tune.mid")));
    ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
    // The lengths 14 and 12 are passed because the bytes contain zeros, at which an array built
    // from a plain literal would end. They cover a header chunk and a track chunk that holds no
    // notes.
    midi.write(QByteArray("MThd\0\0\0\6\0\0\0\1\1\xE0", 14) + QByteArray("MTrk\0\0\0\4\0\xFF\x2F\0", 12));
    midi.close();
    platform::MidiPlayer player;
    player.setFileName(midi.fileName());
    ASSERT_TRUE(player.open());
    EXPECT_EQ(player.error(), platform::MidiPlayer::NoError);
    player.play();
    // The state right after play is checked only without a device; with one, the test checks just
    // that stop ends the playing.
    if (!platform::audioDeviceAvailable()) {
        EXPECT_TRUE(player.isPlaying());
    }
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST(MidiPlayer, TheSoundFontOfTheGeneralMidiPackageIsThere)
{
    // This depends on the machine: the sound font has to be installed where the player looks for
    // it.
    EXPECT_TRUE(QFile::exists(platform::MidiPlayer::soundFontPath()));
}

using LinkOpener = RecordingLinks;

TEST_F(LinkOpener, OnlyHttpAndHttpsAddressesOpenAsWebLinks)
{
    // The scheme may be in capitals and blanks around the address are ignored, but a scheme
    // without a host is refused, as is an address without a scheme.
    struct Case
    {
        const char* text;
        bool opens;
    } cases[] = {
        {"http://example.org/news", true},
        {"HTTPS://example.org", true},
        {"  https://example.org/a?b=c  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"mailto:someone@example.org", false},
        {"example.org", false},
        {"http://", false},
        {"", false},
        {"/usr/bin/xterm", false},
    };
    for (const Case& c : cases) {
        // The fixture collects the opened links, so without this the count would grow from case to
        // case and the check for one or none would fail.
        opened.clear();
        EXPECT_EQ(platform::openWebLink(QString::fromUtf8(c.text)), c.opens) << c.text;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.text;
        EXPECT_EQ(platform::isWebLink(QString::fromUtf8(c.text)), c.opens) << c.text;
    }
}

TEST_F(LinkOpener, TheMailLinkTakesAnAddressOrAMailtoLinkOnly)
{
    EXPECT_TRUE(platform::openMailLink(QStringLiteral("support@example.org")));
    EXPECT_TRUE(platform::openMailLink(QStringLiteral("mailto:support@example.org")));
    EXPECT_FALSE(platform::openMailLink(QStringLiteral("http://example.org")));
    EXPECT_FALSE(platform::openMailLink(QStringLiteral("no address")));
    // Only the two accepted calls left an entry. The first was a bare address, which gets the
    // mailto: prefix before it is opened.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QStringLiteral("mailto:support@example.org"));
}
