// Sounds by name, the spoken cards and the title tune in its private temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "look/cardcode.h"
#include "look/soundnames.h"
#include "look/sounds.h"
#include "look/voicenames.h"
#include "platform/midiplayer.h"
#include "platform/resourcepack.h"
#include "soundrecorder.h"
#include "state/state.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// The recorder installs itself as the wave sink when it is built and takes itself out when
// destroyed, so each test starts with an empty list and nothing reaches a real device.
class Sounds : public ::testing::Test
{
  protected:
    SoundRecorder recorder;
    SharedState state;
};

} // namespace

TEST_F(Sounds, WithSoundOffNothingPlaysWhateverTheName)
{
    // The third argument is the sound switch, off here. Both values of the second, the wait flag,
    // are tried for each name.
    for (const char* name : sounds::WaveSoundNames) {
        PlayResourceSound(QLatin1String(name), false, false);
        PlayResourceSound(QLatin1String(name), true, false);
    }
    PlayResourceSound(QStringLiteral("NoSuchSound"), false, false);
    EXPECT_TRUE(recorder.played.empty());
}

TEST_F(Sounds, ANamedSoundPlaysItsWaveFromTheOwnResourcesWithItsWaitFlag)
{
    PlayResourceSound(QStringLiteral("WOpenFo"), false, true);
    PlayResourceSound(QStringLiteral("wwrongs"), true, true); // names match in any case
    // The size is asserted before the elements are read, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(recorder.played.size(), 2u);
    // The expected bytes are read from the pack directly, so the test compares the whole wave and
    // not just a name.
    EXPECT_EQ(recorder.played[0].wave,
              *ResourcePack::own().read(ResourceKind::Wave, QStringLiteral("WOpenFo")));
    EXPECT_FALSE(recorder.played[0].wait);
    EXPECT_EQ(recorder.played[1].wave,
              *ResourcePack::own().read(ResourceKind::Wave, QStringLiteral("WWrongs")));
    EXPECT_TRUE(recorder.played[1].wait);
}

TEST_F(Sounds, AMissingResourceIsSilent)
{
    PlayResourceSound(QStringLiteral("WNoSuch"), true, true);
    // An empty name counts as a missing resource too, even with sound on.
    PlayResourceSound(QString(), false, true);
    EXPECT_TRUE(recorder.played.empty());
}

TEST_F(Sounds, SayCardFindsTheVoiceOfEachCardInEachLanguage)
{
    // Opened once outside the loops; the expected waves are read from it while SayCard finds its
    // own way to the library.
    const std::unique_ptr<ResourcePack> pack = ResourcePack::open(QLatin1String(voices::VoiceLibrary));
    ASSERT_TRUE(pack) << "the voice pack is missing";
    for (int language = 0; language < voices::LanguageCount; ++language) {
        state.Language = std::uint8_t(language);
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                // Emptied for each card, so that played[0] is the voice just asked for and a
                // second wave would show up in the size.
                recorder.played.clear();
                ASSERT_TRUE(SayCard(CardCodeOf(suit, rank), state.Language, false));
                const QString name = voices::voiceName(suit, rank, language);
                ASSERT_EQ(recorder.played.size(), 1u) << name.toStdString();
                EXPECT_EQ(recorder.played[0].wave, *pack->read(ResourceKind::Wave, name))
                    << name.toStdString();
            }
    }
}

TEST_F(Sounds, SayCardNamesTheVoiceByStemAndLanguageCode)
{
    // Ranks run from 1 for the two to 13 for the ace, so rank 9 is spoken as 10. The court cards
    // carry a digit before their letter: rank 10 gives 2J, 11 gives 3Q and 13 gives 5A. The
    // language code comes last.
    EXPECT_EQ(voices::voiceName(1, 11, 9), QStringLiteral("Ch3QVoiceKor")); // queen of hearts, Korean
    EXPECT_EQ(voices::voiceName(4, 13, 0), QStringLiteral("Pi5AVoiceEng"));
    EXPECT_EQ(voices::voiceName(2, 9, 8), QStringLiteral("Bu10VoiceJap"));
    EXPECT_EQ(voices::voiceName(3, 10, 7), QStringLiteral("Kr2JVoiceCze"));
    // The queen of hearts in Korean plays exactly that voice.
    state.Language = 9;
    // Here the card is given as its two-character text instead of through CardCodeOf, and the wait
    // flag is true, so the flag is seen to reach the sink.
    ASSERT_TRUE(SayCard(TStr2::fromText(u"Дч"), state.Language, true));
    ASSERT_EQ(recorder.played.size(), 1u);
    EXPECT_TRUE(recorder.played[0].wait);
    const auto pack = ResourcePack::open(QLatin1String(voices::VoiceLibrary));
    EXPECT_EQ(recorder.played[0].wave, *pack->read(ResourceKind::Wave, QStringLiteral("Ch3QVoiceKor")));
}

TEST_F(Sounds, SayCardOfNoCardPlaysNothingButTheLibraryIsThere)
{
    // The result tells whether the voice library could be used, not whether something was played:
    // a face-down card returns true and stays silent.
    EXPECT_TRUE(SayCard(FaceDownCode(), state.Language, false));
    EXPECT_TRUE(recorder.played.empty());
}

namespace {

// Each test gets its own temporary root, so that the private folder can be checked to lie in it.
class Tune : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Set before InitTempPath, so that the tune's folder is made under this test's root and
        // not in the machine's shared one.
        qputenv("TMPDIR", QFile::encodeName(root.path()));
        InitTempPath();
    }
    void TearDown() override
    {
        // Released while the root still exists: the members are destroyed only after TearDown has
        // returned.
        ReleaseTempPath(state);
        qunsetenv("TMPDIR");
    }
    QTemporaryDir root;
    SharedState state;
};

} // namespace

TEST_F(Tune, TheTuneFileLivesInAPrivateFolderOfItsOwn)
{
    platform::MidiPlayer player;
    PrepareMidi(state, player);
    const QString path = MidiFilePath(state);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("temp43_25.mid"));
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // TMPDIR points to the root, so QDir::tempPath() is the root itself; the tune has to lie in a
    // folder below it.
    EXPECT_NE(folder.absoluteFilePath(), QDir(QDir::tempPath()).absolutePath())
        << "not straight in the shared folder";
    // The mask keeps the six group and other bits, and none may be set. The owner's bits are left
    // out of the comparison.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(player.fileName(), path);
    EXPECT_TRUE(player.isOpen());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The tune is kept under the Png kind although its bytes are MIDI, so it has to be read with
    // that kind.
    EXPECT_EQ(file.readAll(),
              *platform::ResourcePack::own().read(ResourceKind::Png, QStringLiteral("MidiSong")));
}

TEST_F(Tune, AFilePresentAlreadyIsNotWrittenAgainAndThePlayerStillGetsIt)
{
    platform::MidiPlayer first;
    PrepareMidi(state, first);
    QFile file(MidiFilePath(state));
    // Bytes added at the end serve as a mark: had the second PrepareMidi written the file again,
    // they would be lost.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("#marker");
    file.close();
    platform::MidiPlayer second;
    PrepareMidi(state, second);
    EXPECT_EQ(second.fileName(), MidiFilePath(state));
    EXPECT_TRUE(second.isOpen());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("#marker"));
}

TEST_F(Tune, PlayMidiPlaysAndStopsOnlyAPreparedTune)
{
    platform::MidiPlayer player;
    PlayMidi(true, player); // no file given yet
    EXPECT_FALSE(player.isPlaying());
    PrepareMidi(state, player);
    PlayMidi(true, player);
    if (!platform::audioDeviceAvailable()) {
        EXPECT_TRUE(player.isPlaying());
    }
    PlayMidi(false, player);
    EXPECT_FALSE(player.isPlaying());
    // The player still holds the file name from PrepareMidi, so this covers a name that no longer
    // leads to a file.
    QFile::remove(MidiFilePath(state)); // a file gone missing: nothing happens
    PlayMidi(true, player);
    EXPECT_FALSE(player.isPlaying());
}

// The program's end removes the private folder with the tune: a child process prepares the tune
// under a temporary root of this test and exits; the root is empty afterwards.
TEST(TuneAtExit, TheTuneAndItsFolderAreRemovedWhenTheProgramEnds)
{
    // In the fast style the child is forked and goes straight on from here, so it inherits state,
    // root and TMPDIR as set below.
    GTEST_FLAG_SET(death_test_style, "fast");
    SharedState state;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Drops a temporary path set up earlier in this process before TMPDIR is changed, so that the
    // child's InitTempPath starts from the new root.
    ReleaseTempPath(state);
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    // The child ends with 0 only if the tune existed under the root, otherwise with 3. Without
    // that, an empty root could just mean that nothing was ever written. std::exit does not
    // destroy local objects such as player, so the removal cannot depend on them.
    EXPECT_EXIT(
        {
            InitTempPath();
            platform::MidiPlayer player;
            PrepareMidi(state, player);
            std::exit(QFile::exists(MidiFilePath(state)) && MidiFilePath(state).startsWith(root.path()) ? 0
                                                                                                        : 3);
        },
        ::testing::ExitedWithCode(0), "");
    qunsetenv("TMPDIR");
    // Hidden entries are included, so a leftover dot file or folder would fail the test as well.
    EXPECT_TRUE(QDir(root.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
