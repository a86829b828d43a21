#pragma once
// The pictures the table draws: named PNGs of the program's own resources, card faces and backs,
// and the suit pictures of the bidding box and the auction grid.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>

#include "engine/types.h"

class QPainter;
class QRect;
struct SharedState;

// A PNG of the program's own resources; a null picture when it is missing.
QImage LoadTablePng(const QString& name);
// The same resized to size, or as it is when the size already matches.
QImage LoadTablePng(const QString& name, const QSize& size);

// Draws a card code at a rectangle's top left, CardWidth x CardHeight: a face, the back of the day
// for "00", an outline for "No", nothing for "##" and "--" or any text that is no card.
void PaintTableCard(const SharedState& state, QPainter& p, const QRect& r, const QByteArray& code);

// The main window's list of small marks; picture 0 is the hand mark of the small plates, 24 x 16.
const std::array<QImage, 1>& ImageList3();
// The deck's suit picture at side size; the suit sign in its colour while no deck is loaded.
QImage SuitPicture(engine::Suit suit, int size);
// Red for hearts and diamonds, black for clubs and spades.
QColor SuitColour(engine::Suit suit);
