#pragma once
// Sounds by name, the title tune and the spoken cards. Sounds and voices go to the wave sink of
// src/platform (a new sound replaces the one playing); the tune goes to a MIDI player.
#include <QString>

class TStr2;
struct SharedState;
namespace platform {
class MidiPlayer;
}

// Plays the wave resource of that name from the program's own resources when soundOn is set
// (callers pass SoundOn). With wait it returns once the sound has ended. A missing resource
// plays nothing.
void PlayResourceSound(const QString& name, bool wait, bool soundOn);

// Makes the program's private temporary folder (readable by the user alone). It and the tune in
// it are removed when the program ends.
void InitTempPath();
// Removes the private folder and the tune in it now (the program's end does it by itself).
void ReleaseTempPath(SharedState& state);
// The private temporary folder with a trailing '/'; empty before InitTempPath or when it could
// not be made.
QString TempPath();
// "temp" + the game id + "_25.mid": temp43_25.mid for bridge.
QString MidiFileName(int gameId);
// The full path of the tune file in the temporary folder (the state's TuneTempFile, where the
// settings save finds it to remove); empty without one.
QString MidiFilePath(const SharedState& state);

// Writes the tune resource "MidiSong" to the tune file unless it is there already, then gives the
// file to the player and opens it. A file that cannot be written gives the message
// "Can`t create music file!" and leaves the tune silent.
void PrepareMidi(SharedState& state, platform::MidiPlayer& player);
// Plays (true) or stops (false) the tune when the player's file exists and it reports no error.
void PlayMidi(bool play, platform::MidiPlayer& player);

// Speaks the card's name in the interface language from the voice pack "QorCVoice3.dll" (looked
// up like every pack; it stays open once found). False when the pack cannot be found; a missing
// voice in it plays nothing and still answers true.
bool SayCard(const TStr2& card, int language, bool wait);
