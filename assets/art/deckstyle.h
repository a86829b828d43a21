#pragma once
// The look of a deck that the generator draws itself: paper, suit colours and shapes, index
// lettering and the manner of its court cards.
#include <array>

#include <QColor>
#include <QString>

#include "art/figures.h"
#include "art/suits.h"

namespace art {

struct DeckStyle
{
    QColor paper, paperEdge; // radial shading from the centre to the edge
    QColor border;           // outer line and inner frame
    bool innerFrame = false; // a second line inside the edge
    std::array<QColor, 4> suitColour;
    SuitShape shape = SuitShape::Classic;
    QString font = QStringLiteral("DejaVu Serif");
    bool bold = true;
    CourtManner manner = CourtManner::Portrait;
    CourtColours court;
    QColor courtBack; // fill of the court frame
    std::array<QString, 4> letters{QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"),
                                   QStringLiteral("A")};
    bool bigPips = false;   // larger pips and indices, for reading at a glance
    bool ornateAce = false; // a ring of small symbols around the ace
};

// The style of a deck the generator draws itself; nullptr for decks rendered from SVG.
const DeckStyle* drawnDeckStyle(int deck);

} // namespace art
