#pragma once
// Draws a card face in a DeckStyle.
#include <QImage>

#include "art/deckstyle.h"

namespace art {

// A face of the given size: rounded and transparent at the corners unless opaque is set (the
// small bitmap-mode faces fill their whole rectangle).
QImage drawFace(const DeckStyle& style, int suit, int rank, QSize size, bool opaque);
// The suit picture of a deck: transparent, the symbol filling the square.
QImage drawSuitPicture(const DeckStyle& style, int suit, int size);

} // namespace art
