#pragma once
// Decks rendered from Debian's SVG card decks (kdegames-card-data-kf5).
#include <QImage>
#include <QString>

class QSvgRenderer;

namespace art {

// The SVG file a deck is rendered from; empty for decks the generator draws itself.
QString svgDeckFile(int deck);
// One face rendered to the given size; the small opaque form is laid on white.
QImage renderSvgFace(QSvgRenderer& renderer, int suit, int rank, QSize size, bool opaque);

} // namespace art
