#pragma once
// The one place where the program fills in the hooks of every subsystem (see state/appservices.h)
// and gives the main window its calls (app/appcalls.h).

class TForm1;

namespace app {

// After the main window is built and before it is shown.
void InstallServices(TForm1& form);
// Every hook back to its default, before the window they reach goes.
void RemoveServices();

} // namespace app
