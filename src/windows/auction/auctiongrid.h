#pragma once
// The auction grid of the bidding box: a header of the four seats and the last six rounds of
// calls, drawn on a 201 x 235 picture.
#include <QColor>
#include <QImage>

#include "engine/dealstate.h"

struct SharedState;

// The box colour: the button face of the plain look, a light violet when dialogs are skinned.
QColor AuctionBoxColour(bool skinned);

// The first round shown: 1 while the auction has six rounds or fewer, else the last six.
int FirstShownRound(const engine::DealState& d);

// In the state's language and fonts.
void DrawAuctionGrid(const SharedState& state, QImage& picture, const engine::DealState& d,
                     const QColor& boxColour);
