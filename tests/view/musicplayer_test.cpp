// The music player: the play list's lines, the volume button's areas, the buttons that show only
// with a list of five tracks and a large window, the order of the tracks and the skip of tracks
// that fail (one try each, then the player stops after a whole round), and an MP3 made here with
// lame, served by a loopback server, that reaches the playing state (muted without a sound card)
// and, at its end, gives way to the next track.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "standins/http_standin.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "view/musicplayer.h"

namespace {

QByteArray lines(int count)
{
    QByteArray page;
    for (int i = 1; i <= count; ++i)
        page += "Artist_" + QByteArray::number(i) + "~Song_" + QByteArray::number(i) + ".mp3\n";
    return page;
}

// Half a second of a tone as an MP3, made with lame; empty when lame is missing.
QByteArray toneMp3(const QString& folder)
{
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (lame.isEmpty()) return {};
    constexpr int rate = 22050, samples = rate / 2;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(6000 * std::sin(2 * M_PI * 523 * i / rate)), pcm.data() + 2 * i);
    QByteArray wave("RIFF");
    const auto u32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    u32(36 + quint32(pcm.size()));
    wave += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    wave += "data";
    u32(quint32(pcm.size()));
    wave += pcm;
    QFile in(folder + QStringLiteral("/tone.wav"));
    if (!in.open(QIODevice::WriteOnly) || in.write(wave) != wave.size()) return {};
    in.close();
    const QString out = folder + QStringLiteral("/tone.mp3");
    if (QProcess::execute(lame, {QStringLiteral("--silent"), QStringLiteral("-b"), QStringLiteral("64"),
                                 in.fileName(), out}) != 0)
        return {};
    QFile mp3(out);
    return mp3.open(QIODevice::ReadOnly) ? mp3.readAll() : QByteArray();
}

class MusicPlayerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The program's own choice of Qt's media backends (app/main.cpp).
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        state.TitleMode = false;
        state.WindowScale = 2.0;
        window.resize(1520, 1000);
    }

    // A player whose list is page and whose random choice takes the numbers given, in turn.
    MusicPlayer& player(const QByteArray& page, std::deque<int> picks = {}, const QString& folder = {})
    {
        m_player = std::make_unique<MusicPlayer>(state, services, &window);
        m_player->listFolderUrl = folder.isEmpty() ? QStringLiteral("http://127.0.0.1:9/musik/") : folder;
        m_player->fetchList = [page, this](const QString& url) -> std::optional<QByteArray> {
            fetched << url;
            if (page.isNull()) return std::nullopt;
            return page;
        };
        m_picks = std::move(picks);
        m_player->randomTrack = [this](int max) {
            if (m_picks.empty()) return max;
            const int n = m_picks.front();
            m_picks.pop_front();
            return n;
        };
        return *m_player;
    }

    SharedState state;
    ServiceSettings services;
    QWidget window;
    QStringList fetched;
    std::unique_ptr<MusicPlayer> m_player;
    std::deque<int> m_picks;
};

} // namespace

TEST(PlayList, LinesBecomeArtistsSongsAndAddresses)
{
    const QString folder = QStringLiteral("http://club.example/musik/");
    const std::vector<MusicTrack> t =
        ParsePlayList(QByteArray("The_Band~A_Long_Song.mp3\r\nNoTilde\nSolo~Tune\n"
                                 "\xc3\x89"
                                 "dith~Chanson.mp3\n"),
                      folder);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].artist, QStringLiteral("The Band"));
    EXPECT_EQ(t[0].song, QStringLiteral("A Long Song"));
    EXPECT_EQ(t[0].url, folder + QStringLiteral("The_Band~A_Long_Song.mp3"));
    EXPECT_EQ(t[1].artist, QString());
    EXPECT_EQ(t[1].song, QStringLiteral("NoTilde"));
    EXPECT_EQ(t[2].song, QStringLiteral("Tune"));
    EXPECT_EQ(t[3].artist, QStringLiteral("Édith"));
    EXPECT_EQ(ParsePlayList(lines(1200), folder).size(), std::size_t(MaxMusicTracks));
    EXPECT_TRUE(ParsePlayList(QByteArray(), folder).empty());
}

TEST(PlayList, TheVolumeButtonHasAMinusAPlusAndADeadMiddle)
{
    struct Case
    {
        int volume, x, expected;
    };
    const Case cases[] = {{50, 35, 55}, {50, 60, 55}, {100, 40, 100}, {50, 1, 45},  {50, 25, 45},
                          {0, 10, 0},   {50, 26, 50}, {50, 30, 50},   {50, 34, 50}, {50, 0, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(VolumeAfterClick(c.volume, c.x), c.expected) << c.volume << " at " << c.x;
}

TEST_F(MusicPlayerTest, FiveTracksShowTheButtonsAtALargeWindowFourDoNot)
{
    MusicPlayer& four = player(lines(4));
    four.StartMusic();
    EXPECT_EQ(fetched, QStringList{QStringLiteral("http://127.0.0.1:9/musik/_playlist.html")});
    EXPECT_FALSE(four.state().Create);
    for (int k = 1; k <= 3; ++k)
        four.DrawMusicPanel(k, false);
    EXPECT_FALSE(four.ImagePlay()->isVisibleTo(&window));

    MusicPlayer& five = player(lines(5), {3});
    five.StartMusic();
    TMyMediaPL& pl = five.state();
    EXPECT_TRUE(pl.Create);
    EXPECT_EQ(pl.Max, 5);
    EXPECT_EQ(pl.N, 3);
    EXPECT_EQ(pl.Volume, 50);
    EXPECT_FALSE(pl.Play) << "nothing plays before the play button";
    ASSERT_NE(five.MusicStream(), nullptr);
    EXPECT_EQ(five.MusicStream()->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(five.TimerMP()->isActive());
    for (int k = 1; k <= 3; ++k)
        five.DrawMusicPanel(k, false);
    EXPECT_TRUE(five.ImagePlay()->isVisibleTo(&window));
    EXPECT_EQ(five.ImagePlay()->geometry(), QRect(10, 1000 - 70, 61, 61));
    EXPECT_EQ(five.ImageNext()->x(), 75);
    EXPECT_EQ(five.ImageVol()->x(), 140);
    EXPECT_EQ(pl.ImagePlay, five.ImagePlay());

    // The volume button's release, and the window made small.
    QTest::mouseClick(five.ImageVol(), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(pl.Volume, 55);
    QTest::mouseClick(five.ImageVol(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(pl.Volume, 55);
    state.WindowScale = 1.3;
    five.DrawMusicPanel(1, false);
    EXPECT_FALSE(five.ImagePlay()->isVisibleTo(&window));
    EXPECT_FALSE(five.ImageVol()->isVisibleTo(&window));

    // No list at all: nothing opens.
    MusicPlayer& none = player(QByteArray());
    none.StartMusic();
    EXPECT_FALSE(none.state().Create);
    EXPECT_EQ(none.state().Max, 0);
    EXPECT_EQ(none.MusicStream(), nullptr);
}

// Off line every track fails: each is tried once, in the order the random choice gives, and a
// whole round of failures stops the player.
TEST_F(MusicPlayerTest, FailedTracksAreSkippedOnceAndAFullRoundStopsThePlayer)
{
    standins::HttpStandIn server(
        [](const standins::HttpRequest&) { return standins::HttpReply::text(404, "gone"); });
    MusicPlayer& music = player(lines(5), {2, 4, 1, 5, 3, 2, 2, 2}, server.url(QStringLiteral("/musik/")));
    music.StartMusic();
    for (int k = 1; k <= 3; ++k)
        music.DrawMusicPanel(k, false);
    QTest::mouseClick(music.ImagePlay(), Qt::LeftButton);
    EXPECT_TRUE(music.state().Play);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !music.state().Play; }, 30000)) << music.failedInARow();
    EXPECT_EQ(music.failedInARow(), 5);
    std::vector<QByteArray> paths;
    for (const standins::HttpRequest& r : server.requests())
        if (paths.empty() || paths.back() != r.path) paths.push_back(r.path);
    const std::vector<QByteArray> expected = {"/musik/Artist_2~Song_2.mp3", "/musik/Artist_4~Song_4.mp3",
                                              "/musik/Artist_1~Song_1.mp3", "/musik/Artist_5~Song_5.mp3",
                                              "/musik/Artist_3~Song_3.mp3"};
    EXPECT_EQ(paths, expected);
    // It stays stopped: no further requests.
    const std::size_t seen = server.requests().size();
    QTest::qWait(800);
    EXPECT_EQ(server.requests().size(), seen);
}

TEST_F(MusicPlayerTest, AnMp3StreamPlaysAndItsEndStartsTheNextTrack)
{
    QTemporaryDir dir;
    const QByteArray mp3 = toneMp3(dir.path());
    ASSERT_FALSE(mp3.isEmpty()) << "lame makes the test's MP3 (scripts/install-deps.sh installs it)";
    standins::HttpStandIn server([&](const standins::HttpRequest&) {
        return standins::HttpReply::text(200, mp3, "X-Kind: audio/mpeg\r\n");
    });
    MusicPlayer& music = player(lines(5), {4, 2, 1}, server.url(QStringLiteral("/musik/")));
    music.StartMusic();
    for (int k = 1; k <= 3; ++k)
        music.DrawMusicPanel(k, false);
    QTest::mouseClick(music.ImagePlay(), Qt::LeftButton);
    QMediaPlayer* stream = music.MusicStream();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return stream->mediaStatus() == QMediaPlayer::BufferedMedia ||
                   stream->mediaStatus() == QMediaPlayer::EndOfMedia ||
                   stream->mediaStatus() == QMediaPlayer::InvalidMedia;
        },
        30000));
    EXPECT_NE(stream->mediaStatus(), QMediaPlayer::InvalidMedia) << stream->errorString().toStdString();
    EXPECT_EQ(stream->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(stream->error(), QMediaPlayer::NoError);
    EXPECT_EQ(music.state().N, 4);
    EXPECT_TRUE(music.state().Play);
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_TRUE(music.output()->isMuted());
    }
    EXPECT_FLOAT_EQ(music.output()->volume(), 0.5f);
    // The end of the track brings the next random one. Without a sound card the stream's clock
    // stands still, so its end is told to the player.
    if (QMediaDevices::audioOutputs().isEmpty()) music.MusicStreamStatus(QMediaPlayer::EndOfMedia);
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.state().N == 2; }, 30000))
        << int(music.MusicStream()->mediaStatus()) << " at " << music.MusicStream()->position() << " of "
        << music.MusicStream()->duration();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return music.MusicStream()->playbackState() == QMediaPlayer::PlayingState; }, 30000));
    EXPECT_TRUE(music.state().Play);
    EXPECT_EQ(music.ImagePlay()->toolTip(), QStringLiteral("Artist 2  :  Song 2"));
    EXPECT_EQ(music.failedInARow(), 0);
    // Pause.
    QTest::mouseClick(music.ImagePlay(), Qt::LeftButton);
    EXPECT_FALSE(music.state().Play);
}

// The club server's music folder: the play list it makes from five tracks is read into the
// player, which then shows, and a track's address serves the track.
TEST_F(MusicPlayerTest, TheClubServersPlayListIsReadAndItsTracksServed)
{
    servertest::ServerProcess server;
    for (int i = 1; i <= 5; ++i)
        server.putFile(QStringLiteral("musik/Club_Band~Tune_%1.mp3").arg(i),
                       "track " + QByteArray::number(i));
    MusicPlayer player(state, services, &window);
    player.listFolderUrl = server.url(QStringLiteral("/musik/"));
    player.randomTrack = [](int) { return 2; };
    player.StartMusic();

    const TMyMediaPL& pl = player.state();
    EXPECT_TRUE(pl.Create);
    ASSERT_EQ(pl.Max, 5);
    EXPECT_EQ(pl.Artists[1], QByteArray("Club Band"));
    EXPECT_EQ(pl.Songs[5], QByteArray("Tune 5"));
    EXPECT_EQ(player.MusicStream()->source(),
              QUrl(server.url(QStringLiteral("/musik/Club_Band~Tune_2.mp3"))));
    const QString track = QString::fromUtf8(pl.URL[2]);
    ASSERT_TRUE(track.startsWith(server.url(QStringLiteral("/musik/")))) << track.toStdString();
    EXPECT_EQ(server.get(track.mid(server.url(QString()).size())).body, QByteArray("track 2"));
}
