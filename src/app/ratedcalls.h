#pragma once
// The main window's calls of rated play, the statistics service and the World Top Ten
// submission window (app/appcalls.h), for the program's own calls.
#include <array>
#include <optional>

struct ServiceSettings;
struct SharedState;
class TForm1;
namespace online {
struct AccountData;
}

namespace app {

struct GameFlow;

// On a worker thread of the start-up, with a web client of its own and the start-up's short
// time-outs.
bool SendStarts(const SharedState& state, const ServiceSettings& services, bool first);
void SendCounters(const SharedState& state, const std::array<int, 12>& counters);
bool BeginRatedGame(TForm1& form);
void PostGameResult(TForm1& form, int score, int cycleScore);
// The end-of-cycle window follows a finished rated cycle.
void FinishRatedCycle(TForm1& form);
// The rated account record's rating, while a rated game is running.
std::optional<double> RatedRating(const GameFlow& flow, const online::AccountData& account);

} // namespace app
