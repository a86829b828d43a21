// The radio: its settings across a restart and untouched when never read, the window choosing a
// country and a station, and a stream from a loopback server.
#include "extras/radio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QComboBox>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "extras/extrassettings.h"
#include "extras/radiolists.h"
#include "look/piclib.h"
#include "standins/http_standin.h"
#include "support/envguard.h"
#include "windows/extras/radiowindow.h"

namespace {

// A file that cannot be opened reads as empty. The tests compare with text that is not empty, so a
// lost file still fails them.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves only this function, which is why it returns void. The file is flushed and
// closed when f goes out of scope.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Ten seconds of a 440 Hz tone, 16-bit mono at 8 kHz.
QByteArray toneWave()
{
    // 80000 samples of two bytes each, so 160000 bytes of sound.
    constexpr int rate = 8000, samples = rate * 10;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wave("RIFF");
    const auto u32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after its own field: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the head of the data chunk, 36 in all, plus the samples.
    u32(36 + pcm.size());
    wave += "WAVEfmt ";
    // The format chunk: 16 bytes long, plain PCM, one channel, the sample rate, bytes per second,
    // bytes per sample frame and bits per sample. The order of the calls is the order in the file.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    wave += "data";
    u32(pcm.size());
    return wave + pcm;
}

// Fields are parted by hash signs: country, station id, name, the country's full name, address and
// logo. Jazz has no logo and two lines share the id USA0002, which gives the window test its two
// special cases.
const QByteArray Stations = "# test stations\r\n"
                            "RUS#RUS0001#Avto#Russian Federation#http://a.example/1#RRADIO_LOGO_AVTORADIO\r\n"
                            "USA#USA0001#Jazz#USA#http://j.example/1#\r\n"
                            "USA#USA0002#Blues#USA#http://b.example/1#RRADIO_LOGO_BLUES\r\n"
                            "USA#USA0002#Blues#USA#http://b.example/2#RRADIO_LOGO_BLUES2\r\n";

// Gives each test its own empty settings folder, the default station and the shipped station list.
// A test that wants its own list writes the file and sets RadioListFromServer.
class Radio : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        state.Radio = extras::DefaultRadio(settings);
        state.RadioListFromServer = false;
    }
    // The player is shared by the whole program, so a stream left running would play on into the
    // next test.
    void TearDown() override { extras::StopRadio(); }
    // Ends in a slash because file names are simply appended to it.
    QString folder() const { return m_root.path() + QLatin1Char('/'); }
    QString ini() const { return folder() + QLatin1String(extras::RadioSettingsName); }

    // The program's state the radio window is handed, and the extras' settings.
    SharedState state;
    extras::ExtrasSettings settings{ServiceSettings{}};
    QTemporaryDir m_root;
    // As the program chooses it (app/main.cpp), before the first player of the run.
    EnvGuard m_backend{"QT_MEDIA_BACKEND", "ffmpeg"};
};

} // namespace

TEST_F(Radio, SettingsKeptAcrossARestart)
{
    extras::RadioSettingsStore first(folder(), settings);
    TRadio radio;
    first.Load(radio, false);
    // The rest depends on this: a store that could not read the settings does not save them
    // either.
    ASSERT_TRUE(radio.CanUse) << "the shipped pack and station list";
    EXPECT_EQ(radio.Name, settings.DefaultStationName);
    radio.Name = QStringLiteral("Jazz");
    radio.URL = "http://j.example/1";
    radio.Enabled = true;
    radio.Volume = 70;
    radio.KakStations = 12;
    first.Save(radio);

    // A second store on the same folder stands for the next run of the program. It can know the
    // values only from the file.
    extras::RadioSettingsStore second(folder(), settings);
    TRadio again;
    second.Load(again, false);
    EXPECT_EQ(again.Name, QStringLiteral("Jazz"));
    EXPECT_EQ(again.URL, QByteArray("http://j.example/1"));
    EXPECT_TRUE(again.Enabled);
    EXPECT_EQ(again.Volume, 70);
    EXPECT_EQ(again.KakStations, 12);
}

TEST_F(Radio, SettingsNeverReadAreNeverWritten)
{
    // Seven lines a user might have saved, different from the defaults, so that a write of any
    // kind would show.
    const QByteArray users =
        "Their station\r\nhttp://their.example/\r\nFrance\r\nRRADIO_LOGO_SEINE\r\n1\r\n40\r\n17\r\n";
    writeAll(ini(), users);
    // Never loaded.
    extras::RadioSettingsStore(folder(), settings).Save(extras::DefaultRadio(settings));
    EXPECT_EQ(readAll(ini()), users);
    // Loaded, but the radio could not be used (the list's download failed), so nothing was read.
    settings.RadioListAddress = QStringLiteral("http://127.0.0.1:1/QorRadio.rad");
    // Built after the list address was pointed at a loopback port, where the download fails
    // without leaving the machine.
    extras::RadioSettingsStore unusable(folder(), settings);
    TRadio radio;
    unusable.Load(radio, true);
    EXPECT_FALSE(radio.CanUse);
    // This is the state in which Save must hold back. Writing now would put defaults over the
    // choices the user saved earlier.
    EXPECT_FALSE(unusable.settingsRead());
    unusable.Save(radio);
    EXPECT_EQ(readAll(ini()), users);
}

TEST_F(Radio, WindowChoosesACountryAndAStation)
{
    // The list has to be in place before the window is built, and the flag set below makes the
    // window use it instead of the shipped one.
    writeAll(folder() + QLatin1String(extras::RadioServerListName), Stations);
    const extras::RadioSettingsStore store(folder(), settings);
    state.RadioListFromServer = true;
    state.Radio.Name = QStringLiteral("Avto");
    TFormRadio form(state, store);
    // The form lives on the stack, so Qt must not delete it when it closes.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    // All the countries are offered, although the test list has stations for only two of them.
    EXPECT_EQ(form.ComboBox1->count(), extras::RadioCountryCount);
    ASSERT_EQ(form.ComboBox2->count(), 1);
    EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("Avto"));

    form.ComboBox1->setCurrentIndex(12); // USA
    // The handler is called directly, standing for the user's click on the item just set.
    form.ComboBox1Click();
    EXPECT_EQ(state.Radio.KakStations, 12);
    // One entry for each USA line; the two lines with the same id are not merged.
    ASSERT_EQ(form.ComboBox2->count(), 3);
    // No station of that name: the first is chosen; it has no logo, so the default one.
    EXPECT_EQ(state.Radio.Name, QStringLiteral("Jazz"));
    EXPECT_EQ(state.Radio.Resurs, QStringLiteral("RRADIO_LOGO_RADIOUN"));

    form.ComboBox2->setCurrentIndex(1);
    // Item 1 is the line with address b.example/1. The station is then looked up by its id, so the
    // address and the logo come from the second line.
    form.ComboBox2Click();
    // Two lines of one id: the later one holds.
    EXPECT_EQ(state.Radio.URL, QByteArray("http://b.example/2"));
    EXPECT_EQ(state.Radio.Resurs, QStringLiteral("RRADIO_LOGO_BLUES2"));

    state.Radio.Volume = 100;
    // The plus button stops at 100 and does not wrap or go beyond it.
    form.ButtonPlusClick();
    EXPECT_EQ(state.Radio.Volume, 100);
}

TEST_F(Radio, StreamFromALoopbackServerPlays)
{
    const QByteArray wave = toneWave();
    // The same sound answers every request, whatever its path.
    standins::HttpStandIn server([&](const standins::HttpRequest&) {
        return standins::HttpReply::text(200, wave, "X-Kind: audio/wav\r\n");
    });
    TRadio radio = extras::DefaultRadio(settings);
    radio.URL = QStringLiteral("http://127.0.0.1:%1/tone.wav").arg(server.port()).toLatin1();
    // Above the top of the scale on purpose: the output volume must come out as 1.0 and not 2.5.
    radio.Volume = 250;
    extras::StartRadio(radio);
    QMediaPlayer* stream = extras::radioPlayer().stream();
    ASSERT_NE(stream, nullptr);
    EXPECT_FLOAT_EQ(extras::radioPlayer().output()->volume(), 1.0f);
    // InvalidMedia counts as an end of the wait too, so a stream that fails is reported at once
    // and not after 30 seconds. The check after the wait tells the two outcomes apart.
    const auto loaded = [&] {
        const auto status = stream->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
               status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::InvalidMedia;
    };
    ASSERT_TRUE(QTest::qWaitFor(loaded, 30000)) << int(stream->mediaStatus());
    EXPECT_NE(stream->mediaStatus(), QMediaPlayer::InvalidMedia) << stream->errorString().toStdString();
    EXPECT_EQ(stream->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_FALSE(server.requests().empty());
    // On a machine without a sound device the stream still has to play, with its output muted.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_TRUE(extras::radioPlayer().output()->isMuted());
    }

    // The next start frees the stream before it.
    QPointer<QMediaPlayer> before(stream);
    extras::StartRadio(radio);
    // No event loop runs between the start and this check, so the old player must be deleted
    // within StartRadio itself; a deleteLater would still be pending here.
    EXPECT_TRUE(before.isNull());
}

// A station that cannot be reached switches the radio off, once, with its window's power button.
TEST_F(Radio, AStationThatCannotBeReachedSwitchesTheRadioOff)
{
    standins::HttpStandIn server(
        [](const standins::HttpRequest&) { return standins::HttpReply::text(404, "gone"); });
    TRadio radio = extras::DefaultRadio(settings);
    radio.Enabled = true;
    radio.URL = QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(server.port()).toLatin1();
    int told = 0;
    // The player outlives this test and the lambda refers to a local counter, so the connection is
    // undone at the end.
    const QMetaObject::Connection watch =
        QObject::connect(&extras::radioPlayer(), &extras::RadioPlayer::unreachable, [&told] { ++told; });
    extras::StartRadio(radio);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 30000)) << "the failure was never told";
    // Leaves time for a second report to arrive, so that the count of one below means something.
    QTest::qWait(50);
    EXPECT_EQ(told, 1);
    // The player changes the caller's own TRadio, so that object must stay alive while its stream
    // is in use.
    EXPECT_FALSE(radio.Enabled);
    EXPECT_EQ(extras::radioPlayer().stream(), nullptr) << "the failed stream is stopped";
    QObject::disconnect(watch);
}

// The country list shows each country's small flag from its continent's strip, and its longest
// name whole.
TEST_F(Radio, TheCountryListShowsFlagsAndWholeNames)
{
    writeAll(folder() + QLatin1String(extras::RadioServerListName), Stations);
    const extras::RadioSettingsStore store(folder(), settings);
    state.RadioListFromServer = true;
    for (const double scale : {1.0, 2.0}) {
        state.WindowScale = scale;
        TFormRadio form(state, store);
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.show();
        // Each row ties a list item to a strip and to the flag's place in it; the four rows take
        // their flags from four different strips.
        const struct
        {
            int item;
            const char* strip;
            int index;
        } flags[] = {{0, "ILEuro", 1}, {12, "ILNAme", 34}, {15, "ILOcea", 2}, {27, "ILAsia", 40}};
        for (const auto& f : flags) {
            QImage strip;
            ASSERT_TRUE(LoadPngFromLib(QLatin1String(f.strip), QString(), strip)) << f.strip;
            // Flags lie side by side, each 14 wide and 12 high, so number 34 starts at x = 476.
            // Both pictures are brought to one format because images are compared by their pixels.
            const QImage expected =
                strip.copy(f.index * 14, 0, 14, 12).convertToFormat(QImage::Format_ARGB32);
            const QImage shown = form.ComboBox1->itemIcon(f.item).pixmap(14, 12).toImage().convertToFormat(
                QImage::Format_ARGB32);
            EXPECT_EQ(shown, expected) << f.item;
        }
        const QFontMetrics metrics(form.ComboBox1->font());
        // The longest name, the 14 pixels of its flag and 34 more must fit into the box at both
        // scales.
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Russian Federation")) + 14 + 34,
                  form.ComboBox1->width())
            << scale;
    }
}
