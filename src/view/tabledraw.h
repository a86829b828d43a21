#pragma once
// The decorations of the card table: name plates, the table under the trick, the saved table for
// card flights, the deal frame with the contract, the two score boards and the table buttons.
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

#include "engine/observer.h"
#include "engine/types.h"

class TableView;
namespace engine {
struct DealState;
}

// A score-board field that is erased and left blank; engine::ScoreUnchanged leaves a field as it is.
constexpr int BlankField = -1000000;

// The plates at the start of a deal: yellow (colour 121), without a star.
inline constexpr char DealStartPlateColour = 'y';

// colour: 'b', 'g', 'r', 'y' or 'o'; role 0 none, 1 declarer, 2 defender, 3 dummy.
void DrawSeatPlate(TableView& table, int position, const QString& name, char colour, int seat, bool handMark,
                   bool dealerMark, int role);
// Position 0: the whole table under the trick; 1..4 erases that position's trick card.
void DrawTableBack(TableView& table, int position);
// The window without the trick cards, for card flights.
QImage SaveTableBack(TableView& table);
void DrawKonFrame(TableView& table, bool withContract);
void DrawTablo(TableView& table, int side, int score, int tricksNeeded, int tricksTaken, bool redraw);
void PlaceTableButtons(TableView& table);
// A position's trick card place on ImageStol.
QRect TrickPlaceOnTable(const TableView& table, engine::Position p);
// One plate from the deal state: the name, the seat, dealer and role, the hand mark when asked;
// the plate's colour by its letter (b blue, g green, r red, y yellow, o violet).
void DrawOnePlate(TableView& table, engine::Position p, bool handMark, char colour = 'b');
// The position whose plate carries the hand mark (none once the deal is over).
engine::Position PositionToAct(const engine::DealState& deal);
// Every plate, with the hand mark at the position to act.
void RefreshSeatPlates(TableView& table);
// "Expectation of the server..." across the host's hand on a waiting guest.
void DrawWaitingForServer(TableView& table, engine::Position hostHand);
// Where a plate's name of that width starts: centred in the plate, but clear of the hand mark
// (ending at markRight, 0 when none) and of the dealer's circle (from circleLeft, 0 when none).
int SeatPlateNameLeft(int plateWidth, int nameWidth, int markRight, int circleLeft);
// The name's font size for the plate: 18, else 16, else 14 (design sizes), by the measure given.
int SeatPlateFontSize(const QString& name, int maxWidth,
                      const std::function<int(const QString&, int)>& widthAt);
