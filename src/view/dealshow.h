#pragma once
// What the table shows and keeps of a scored deal after the engine scored it: the result
// picture, the score boards, the result's sound, the open hands, the buttons for what comes
// next, the recording's last frame and (single play) the statistics file's increments.
#include "engine/observer.h"
#include "engine/scoring.h"

// After engine::ScoreDeal; nothing for a passed-out deal.
void ShowDealScored(engine::Observer& table, const engine::DealState& d, const engine::DealScored& scored);
