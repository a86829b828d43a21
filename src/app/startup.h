#pragma once
// The deferred start-up of the main window, run once after it is first shown: the fresh record
// files of a first run, the settings, the title screen, the club-file checks (which end the
// program when they fail), the start report, the account sign-in, the music and the check of
// the statistics file.
class PendingConfigPage;
class TForm1;

// False when the program is ending (a club records file is missing or damaged). The title is
// drawn before the configuration page is waited for.
bool RunDeferredStartup(TForm1& form, PendingConfigPage& configPage);
// "Statistics file is invalid!", at most once per run.
void ReportInvalidStatFile();
// The title screen on the window's canvas: mode 0 builds it, mode 1 draws the next frame.
void DrawTitleFrame(TForm1& form, int mode);
