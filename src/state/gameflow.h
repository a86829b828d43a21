#pragma once
// The game flow of the main window's table session, and the one screen state that decides what
// the game loop's tick draws.
#include <cstdint>

struct SharedState;

namespace app {

// What the main window shows: the title, the main menu or the card table.
enum class Screen : std::uint8_t { Title, Menu, Table };

// The account state of the club account: 1 signed out, 2 signed in, 3 playing a rated game.
constexpr std::uint8_t SignedOut = 1, SignedIn = 2, RatedGame = 3;

struct GameFlow
{
    Screen screen = Screen::Title;
    std::uint8_t AccountState = SignedOut;
    std::uint8_t TourGame = 0;
    std::uint8_t TourSeat = 0;
    bool SkipDealCount = false;
    // Reported by the club-file check of start-up: the program is ending.
    bool Ending = false;
    // The start report and the settings save are left out for the maker's own build.
    bool DistributionReserved = false;
};

// Sets the screen and the title and menu flags of `s` that follow from it.
void setScreen(SharedState& s, GameFlow& flow, Screen screen);

} // namespace app
