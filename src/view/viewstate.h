#pragma once
// The table view's own program-wide values.
#include <cstdint>

struct ViewState
{
    bool CardInFlight = false;     // a card flight runs; the paint handler waits for it
    std::uint8_t PauseCounter = 0; // spaces the pauses of speeds 3 and 4, kept between flights
};

ViewState& view();
