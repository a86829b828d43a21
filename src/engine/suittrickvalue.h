#pragma once
// The tricks one suit of a hand is expected to take, read off a fixed table by the top honours
// held (ace, king, queen, jack) and the number of spot cards (two to ten).
#include "engine/dealstate.h"

namespace engine {

// The table value in hundredths (the table has one decimal), so that the bidder's sums and
// thresholds compare exactly.
int SuitTrickHundredths(const HandSlots& hand, Suit suit);

// The table value as a real, also stored through value.
double SuitTrickValue(const HandSlots& hand, Suit suit, double& value);

} // namespace engine
