#pragma once
// The deferred start-up of the main window, run once after it is first shown: the fresh record
// files of a first run, the settings, the title screen, the club-file checks (which end the
// program when they fail), the start report, the account sign-in, the music and the check of
// the statistics file.
#include <QString>
#include <optional>

class PendingConfigPage;
class TForm1;

// False when the program is ending (a club records file is missing or damaged). Nothing in it
// waits on the network: the configuration page is taken when it arrives, by the routine below,
// and the requests that follow it run on worker threads.
bool RunDeferredStartup(TForm1& form, PendingConfigPage& configPage);
// The part of the start-up that needs the configuration page (nothing when it failed): the
// service paths (of a complete settings file), the news, the start report and the sign-in.
void ContinueStartupWithPage(TForm1& form, const std::optional<QString>& page, bool settingsComplete);
// "Statistics file is invalid!", at most once per run.
void ReportInvalidStatFile(int language);
// The title screen on the window's canvas: mode 0 builds it, mode 1 draws the next frame.
void DrawTitleFrame(TForm1& form, int mode);
