/*
 * Finds the SVG file of a deck by number and renders single cards from it. svgDeckFile gives the
 * path, and renderSvgFace draws the element named by elementId through the caller's renderer,
 * which must already hold that deck.
 */
#include "art/svgdecks.h"

#include <map>

#include <QPainter>
#include <QSvgRenderer>

namespace art {

namespace {

const std::map<int, const char*>& svgFiles()
{
    static const std::map<int, const char*> files{
        {1, "svg-nicu-ornamental/ornamental.svgz"},
        {2, "svg-oxygen/oxygen.svgz"},
        {3, "svg-ancient-egyptians/Ancient_Egyptians.svgz"},
        {4, "svg-oxygen-white/oxygen-white.svgz"},
        {8, "svg-standard/standard.svgz"},
        {12, "svg-dondorf/dondorf.svgz"},
        {13, "svg-gm-paris/paris.svgz"},
        {14, "svg-jolly-royal/jolly-royal.svgz"},
        {15, "svg-oxygen-air/oxygen-air.svgz"},
        {18, "svg-konqi-modern/konqi.svgz"},
        {21, "svg-tigullio-international/tigullio-international.svgz"},
        {24, "svg-penguins/penguins.svgz"},
    };
    return files;
}

// Ranks 1 to 9 are the cards two to ten, 10 to 12 the courts and 13 the ace: suit 1 with rank 9
// gives "10_heart", suit 3 with rank 10 "jack_club". The suit must be 1 to 4, as it indexes the
// array unchecked.
QString elementId(int suit, int rank)
{
    static const char* suits[] = {"heart", "diamond", "club", "spade"};
    static const char* courts[] = {"jack", "queen", "king"};
    const QString suitName = QLatin1String(suits[suit - 1]);
    // Tested before the courts, since 13 - 10 would index past their three names.
    if (rank == 13) return QStringLiteral("1_") + suitName;
    if (rank >= 10) return QLatin1String(courts[rank - 10]) + QLatin1Char('_') + suitName;
    return QString::number(rank + 1) + QLatin1Char('_') + suitName;
}

} // namespace

QString svgDeckFile(int deck)
{
    const auto it = svgFiles().find(deck);
    // A number without an SVG deck, such as 5, gives a null string.
    return it == svgFiles().end() ? QString()
                                  : QStringLiteral(BRIDGE_CARDDECKS_DIR "/") + QLatin1String(it->second);
}

QImage renderSvgFace(QSvgRenderer& renderer, int suit, int rank, QSize size, bool opaque)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The small form is cut from the middle of the card so its rounded corners do not show.
    const QRectF target =
        opaque ? QRectF(-2, -2, size.width() + 4, size.height() + 4) : QRectF(QPointF(0, 0), size);
    renderer.render(&p, elementId(suit, rank), target);
    // Painting must be finished before the image is converted.
    p.end();
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

} // namespace art
