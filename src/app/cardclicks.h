#pragma once
// The human's cards: clicks on the bottom hand (and on North's as dummy), refused when the
// engine's move rules do not allow the card, the right click that speaks a visible card, and the
// cursor over the hands.
#include <QPoint>
#include <Qt>

#include "engine/dealstate.h"

class TForm1;

// The trick card shown at position k: number ((k - leader) mod 4) + 1 in the order of play.
int TrickSlotAt(engine::Position k, engine::Position leader);

void HandMouseUp(TForm1& form, engine::Position p, Qt::MouseButton button, QPoint at);
void HandMouseMove(TForm1& form, engine::Position p, QPoint at);
void TrickMouseUp(TForm1& form, Qt::MouseButton button, QPoint at);

// While the computer thinks or a card flies, clicks that arrive play nothing; the block lifts
// once the events queued meanwhile are through.
void BlockCardInput();
bool CardInputBlocked(const TForm1& form);
void ReleaseCardInput();
// How long the block lasts after the busy step (a test holds it until it releases it).
void setCardInputGrace(int ms);
