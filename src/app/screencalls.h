#pragma once
// The main window's side of the main-screen services: the GIF capture of deals, the LED clock
// and info counter, the music player, the hint balloons, the seat players of a tournament table
// and the touch effect. Each is built once with the main window and reached through its hooks.
class GifCapture;
class MusicPlayer;
class TForm1;

namespace app {

// Fills the hooks of these services for the main window (called by InstallServices).
void InstallScreenServices(TForm1& form);
// The main window's recorder of deals (made by InstallScreenServices).
GifCapture* gifCapture(TForm1& form);
// The main window's music player: StartMusic reads the list, the buttons call its routines.
MusicPlayer* musicPlayer(TForm1& form);

} // namespace app
