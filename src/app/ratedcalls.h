#pragma once
// The main window's hooks of rated play, the statistics service and the World Top Ten
// submission window (state/appservices.h), filled in by InstallServices.
#include <optional>

class TForm1;

namespace app {

struct GameFlow;

void InstallRatedServices(TForm1& form);
// The rated account record's rating, while a rated game is running.
std::optional<double> RatedRating(const GameFlow& flow);

} // namespace app
