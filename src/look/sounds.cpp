/*
 * Sends sound effects and spoken cards to one wave sink, and writes the title tune to a file for a
 * MIDI player. InitTempPath() has to run before PrepareMidi(), which needs the folder for the
 * tune, and PlayMidi() relies on the file name the player was given. The folder and the voice pack
 * are function-local statics shared by all calls.
 */
#include "look/sounds.h"

#include <memory>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "look/cardcode.h"
#include "look/soundnames.h"
#include "look/voicenames.h"
#include "platform/midiplayer.h"
#include "platform/resourcepack.h"
#include "platform/safefile.h"
#include "platform/waveoutput.h"
#include "state/state.h"
#include "words/words.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// The private folder lives as long as the program: its destructor removes it with the tune.
std::unique_ptr<QTemporaryDir>& tempDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

std::unique_ptr<ResourcePack>& voicePack()
{
    static std::unique_ptr<ResourcePack> pack;
    return pack;
}

bool writeTune(const QString& path)
{
    const std::optional<QByteArray> tune =
        ResourcePack::own().read(ResourceKind::Png, sounds::TuneResourceName);
    if (!tune) return false;
    return platform::replaceFile(path, *tune).ok();
}

} // namespace

void PlayResourceSound(const QString& name, bool wait, bool soundOn)
{
    if (!soundOn) return;
    const std::optional<QByteArray> wave = ResourcePack::own().read(ResourceKind::Wave, name);
    if (wave) platform::waveSink().play(*wave, wait);
}

void InitTempPath()
{
    // A valid folder is kept, so a second call does not invalidate the tune's path; a failed one
    // is tried again.
    if (tempDir() && tempDir()->isValid()) return;
    tempDir() = std::make_unique<QTemporaryDir>();
}

void ReleaseTempPath(SharedState& state)
{
    // Dropping the object deletes the folder, so the path in the state is cleared with it.
    tempDir().reset();
    state.TuneTempFile.clear();
}

QString TempPath()
{
    if (!tempDir() || !tempDir()->isValid()) return {};
    return tempDir()->path() + QLatin1Char('/');
}

QString MidiFileName(int gameId)
{
    return QStringLiteral("temp%1_25.mid").arg(gameId);
}

QString MidiFilePath(const SharedState& state)
{
    return state.TuneTempFile;
}

void PrepareMidi(SharedState& state, platform::MidiPlayer& player)
{
    const QString folder = TempPath();
    QString& tune = state.TuneTempFile;
    tune = folder.isEmpty() ? QString() : folder + MidiFileName(state.GameId);
    // An existing tune file is not rewritten. The message appears when there is no folder or the
    // write fails.
    if (tune.isEmpty() || (!QFile::exists(tune) && !writeTune(tune)))
        QMessageBox::critical(nullptr, QString(), UWords::CantCreateMusicFile[state.Language],
                              QMessageBox::Ok);
    // An empty name is passed on too, and makes PlayMidi() return at its first test.
    player.setFileName(tune);
    if (!tune.isEmpty() && QFile::exists(tune)) player.open();
}

void PlayMidi(bool play, platform::MidiPlayer& player)
{
    // The file may have gone since PrepareMidi(), for instance through ReleaseTempPath(), so it is
    // looked for at each call.
    if (player.fileName().isEmpty() || !QFile::exists(player.fileName())) return;
    if (player.error() != platform::MidiPlayer::NoError) return;
    if (play)
        player.play();
    else
        player.stop();
}

bool SayCard(const TStr2& card, int language, bool wait)
{
    // A failed open leaves the pointer empty, so the next call tries again.
    if (!voicePack()) voicePack() = ResourcePack::open(QLatin1String(voices::VoiceLibrary));
    if (!voicePack()) return false;
    // A code that is not a card is silently skipped and still answers true.
    if (IsCardCode(card)) {
        const QString name = voices::voiceName(SuitNumber(card), RankValue(card), language);
        if (const std::optional<QByteArray> voice = voicePack()->read(ResourceKind::Wave, name))
            platform::waveSink().play(*voice, wait);
    }
    return true;
}
