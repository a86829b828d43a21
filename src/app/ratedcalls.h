#pragma once
// The main window's hooks of rated play, the statistics service and the World Top Ten
// submission window (app/services.h), filled in by InstallServices.
class TForm1;

namespace app {

void InstallRatedServices(TForm1& form);

} // namespace app
