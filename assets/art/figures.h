#pragma once
// Court figures: a king, a queen and a jack in several manners, drawn into a frame.
#include <QColor>
#include <QRectF>

class QPainter;

namespace art {

enum class CourtManner {
    Portrait, // double-ended half figures with crown, robe and the figure's attribute
    Chess,    // chess king, queen and knight standing on a plinth
    Emblem,   // a heraldic shield under the crown, cap or tiara of the rank
    Folk      // Russian folk figures: a boyar's fur hat, a kokoshnik, a peasant's cap
};

struct CourtColours
{
    QColor robe, robe2, trim, skin, hair, ink;
};

// rank 10 jack, 11 queen, 12 king; suit 1..4 chooses the attribute and is drawn beside the figure.
void drawCourt(QPainter& p, const QRectF& frame, int rank, int suit, CourtManner manner,
               const CourtColours& colours, const QColor& suitColour);

} // namespace art
