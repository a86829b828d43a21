#pragma once
// Plays the deal that "To Begin" opens through the real main window until it is scored: the
// human passes in the bidding box (or opens the lowest bid, so that every deal is played), the
// human's cards go by clicks on the hand pictures, the computer's calls and cards by ticks of the
// game timer; afterStep runs after every step. False when the deal did not end within its guard.
#include "engine/types.h"

#include <QPoint>
#include <functional>

class QAbstractButton;
class TableView;
class TForm1;
class TFormTorg;
namespace engine {
struct DealState;
}

// The human's call: the lowest bid while nobody has bid, so that every deal is played; else pass.
engine::CallCode humanCall(engine::DealState& d);
// The button of the bidding box's plain look that makes the call.
QAbstractButton* callButton(TFormTorg& box, engine::CallCode call);
// The hand the human plays now, if any.
engine::Position humanHand(const engine::DealState& d);
// Where a slot's card lies in its hand picture: the left strip is always visible.
QPoint slotPoint(const TableView& t, engine::Position p, int slot);

bool PlayDealThroughWindow(TForm1& form, const std::function<void()>& afterStep = {});
