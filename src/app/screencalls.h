#pragma once
// The main window's side of the main-screen services: the GIF capture of deals, the LED clock
// and info counter, the music player, the hint balloons and the touch effect. Each is built once
// with the main window and reached through its hooks or the routines below.
struct SharedState;
class GifCapture;
class MusicPlayer;
class QString;
class QWidget;
class TForm1;

namespace app {

// Fills the hooks of these services for the main window (called by InstallServices).
void InstallScreenServices(TForm1& form);
// The main window's recorder of deals (made by InstallScreenServices).
GifCapture* gifCapture(TForm1& form);
// The main window's music player: StartMusic reads the list, the buttons call its routines.
MusicPlayer* musicPlayer(TForm1& form);
void StartMusic(TForm1& form);
void DrawMusicPanels(TForm1& form);
// A balloon of the main window's look at a control, its arrow at a corner (0 top left, 1 top
// right, 2 bottom left, 3 bottom right).
void ShowMainBalloon(const SharedState& state, QWidget* at, const QString& title, const QString& text,
                     int arrow);

} // namespace app
