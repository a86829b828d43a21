#pragma once
// The windows of the main window's commands (state/commandwindows.h), filled in at start.
class TForm1;

namespace app {

void InstallCommandWindows(TForm1& form);

} // namespace app
