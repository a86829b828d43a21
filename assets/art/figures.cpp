/*
 * Paints court figures in small unit coordinate systems that each manner scales to the frame it is
 * given. drawCourt picks the manner: the portrait ones draw a half figure twice, the second turned
 * by 180 degrees, while chess and emblem draw one centred shape carrying a suit symbol. Parts
 * overlap, so the order of the calls decides what stays visible. Pen and brush travel from helper
 * to helper in the painter's state, and drawCourt's save and restore keep those changes from its
 * caller. Headwear is shaped for a head of radius 1 at the origin, and the emblem reuses it
 * without a head.
 */
#include "art/figures.h"

#include <QPainter>
#include <QPainterPath>

#include "art/suits.h"

namespace art {

namespace {

// Headwear of the three ranks, drawn above a head at the origin of radius 1.
void drawCrown(QPainter& p, const CourtColours& c)
{
    QPainterPath crown;
    crown.moveTo(-0.95, -0.55);
    crown.lineTo(-1.05, -1.55);
    crown.lineTo(-0.55, -1.05);
    crown.lineTo(0, -1.75);
    crown.lineTo(0.55, -1.05);
    crown.lineTo(1.05, -1.55);
    crown.lineTo(0.95, -0.55);
    crown.closeSubpath();
    p.setPen(QPen(c.ink, 0.06));
    p.setBrush(c.trim);
    p.drawPath(crown);
    p.setBrush(c.robe);
    // The pearls sit on the three tips of the path above. The comparison with 0 is exact because x
    // is the literal 0.0; it selects the taller middle tip at -1.75 instead of -1.55.
    for (double x : {-1.05, 0.0, 1.05})
        p.drawEllipse(QPointF(x, x == 0 ? -1.75 : -1.55), 0.16, 0.16);
    p.setBrush(c.robe2);
    // Drawn last, the band from y -0.75 to -0.53 covers the crown's lower edge at -0.55.
    p.drawRect(QRectF(-0.95, -0.75, 1.9, 0.22));
}

// The queen's veil, behind her head.
void drawVeil(QPainter& p, const CourtColours& c)
{
    QPainterPath veil;
    veil.moveTo(-1.05, -0.4);
    veil.cubicTo(-1.5, 0.4, -1.35, 1.4, -1.2, 1.9);
    veil.lineTo(1.2, 1.9);
    veil.cubicTo(1.35, 1.4, 1.5, 0.4, 1.05, -0.4);
    veil.closeSubpath();
    p.setPen(QPen(c.ink, 0.05));
    p.setBrush(c.robe2.lighter(130));
    p.drawPath(veil);
}

// Sets no pen, so the outline depends on the caller: after drawHead it is the ink line of width
// 0.06, while in drawEmblem Qt::NoPen is still active and the tiara has no outline.
void drawTiara(QPainter& p, const CourtColours& c)
{
    QPainterPath tiara;
    tiara.moveTo(-0.85, -0.6);
    tiara.quadTo(-0.6, -1.3, -0.3, -0.9);
    tiara.quadTo(0, -1.5, 0.3, -0.9);
    tiara.quadTo(0.6, -1.3, 0.85, -0.6);
    tiara.closeSubpath();
    p.setBrush(c.trim);
    p.drawPath(tiara);
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(0, -1.05), 0.13, 0.13);
}

void drawCap(QPainter& p, const CourtColours& c)
{
    QPainterPath cap;
    cap.moveTo(-1.05, -0.45);
    cap.cubicTo(-1.1, -1.3, 0.2, -1.5, 1.05, -0.75);
    cap.lineTo(1.1, -0.45);
    cap.closeSubpath();
    p.setPen(QPen(c.ink, 0.06));
    p.setBrush(c.robe2);
    p.drawPath(cap);
    // The feather.
    QPainterPath feather;
    // The feather is left open: the fill closes it by itself, but no line is stroked between its
    // two ends near the cap.
    feather.moveTo(0.6, -0.9);
    feather.cubicTo(1.4, -1.6, 1.9, -1.2, 2.0, -2.0);
    feather.cubicTo(1.5, -1.3, 1.1, -1.1, 0.75, -0.75);
    p.setBrush(c.trim);
    p.drawPath(feather);
    p.setBrush(c.trim);
    // The trim band comes last so that it hides the cap's lower edge and runs over its full width,
    // from -1.05 to 1.1.
    p.drawRect(QRectF(-1.05, -0.62, 2.15, 0.18));
}

// Serves two folk ranks: tall for the king, low for the jack.
void drawFurHat(QPainter& p, const CourtColours& c, bool tall)
{
    p.setPen(QPen(c.ink, 0.06));
    p.setBrush(c.robe);
    // Both heights end at y -0.5 (-1.9 + 1.4 and -1.4 + 0.9), so the same brim, from -0.75 to
    // -0.35, covers the lower edge either way. Change top and height together.
    p.drawRoundedRect(QRectF(-0.85, tall ? -1.9 : -1.4, 1.7, tall ? 1.4 : 0.9), 0.4, 0.4);
    p.setBrush(c.hair.lighter(170));
    p.drawRoundedRect(QRectF(-1.1, -0.75, 2.2, 0.4), 0.2, 0.2);
}

void drawKokoshnik(QPainter& p, const CourtColours& c)
{
    QPainterPath k;
    k.moveTo(-1.0, -0.45);
    k.cubicTo(-1.3, -1.6, -0.5, -2.1, 0, -2.1);
    k.cubicTo(0.5, -2.1, 1.3, -1.6, 1.0, -0.45);
    k.closeSubpath();
    p.setPen(QPen(c.ink, 0.06));
    p.setBrush(c.robe);
    p.drawPath(k);
    p.setBrush(c.trim);
    // Five pearls in a row, at x -0.6, -0.3, 0, 0.3 and 0.6, centred on the face.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(-0.6 + i * 0.3, -0.75), 0.1, 0.1);
    p.drawEllipse(QPointF(0, -1.45), 0.28, 0.28);
}

// A head of radius 1 at the origin with a face; the king has a beard.
void drawHead(QPainter& p, const CourtColours& c, int rank)
{
    p.setPen(QPen(c.ink, 0.06));
    // Hair behind the face.
    p.setBrush(c.hair);
    // The queen's hair reaches down to y 1.5, past the chin at 1.0; the other ranks' hair ends at
    // 0.85. The face is painted over it, leaving only a rim of hair.
    if (rank == 11)
        p.drawEllipse(QRectF(-1.15, -0.9, 2.3, 2.4));
    else
        p.drawEllipse(QRectF(-1.05, -0.95, 2.1, 1.8));
    p.setBrush(c.skin);
    p.drawEllipse(QRectF(-0.8, -0.75, 1.6, 1.75));
    if (rank == 12) {
        QPainterPath beard;
        beard.moveTo(-0.8, 0.15);
        beard.cubicTo(-0.7, 1.3, -0.2, 1.6, 0, 1.7);
        beard.cubicTo(0.2, 1.6, 0.7, 1.3, 0.8, 0.15);
        // The last curve runs back below the mouth line's ends, so the beard frames the lower face
        // instead of covering it.
        beard.cubicTo(0.4, 0.6, -0.4, 0.6, -0.8, 0.15);
        p.setBrush(c.hair);
        p.drawPath(beard);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawEllipse(QPointF(-0.32, -0.05), 0.09, 0.12);
    p.drawEllipse(QPointF(0.32, -0.05), 0.09, 0.12);
    p.setPen(QPen(c.ink, 0.06, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0.05), QPointF(-0.07, 0.35));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 over 140 degrees to 340 is the bottom of the ellipse, which gives a smile.
    p.drawArc(QRectF(-0.3, 0.25, 0.6, 0.35), 200 * 16, 140 * 16);
    if (rank == 12 || rank == 10) {
        // Moustache.
        p.setPen(QPen(c.hair.darker(130), 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-0.35, 0.5), QPointF(-0.05, 0.42));
        p.drawLine(QPointF(0.35, 0.5), QPointF(0.05, 0.42));
    }
}

// The attribute a figure holds: sceptre, sword, flower or halberd, along its right side.
void drawAttribute(QPainter& p, const CourtColours& c, int rank, int suit)
{
    // The flower branch replaces this pen; the sword, the sceptre and the halberd are outlined
    // with it.
    p.setPen(QPen(c.ink, 0.06));
    if (rank == 11) {
        // A flower on a stem.
        p.setPen(QPen(c.ink.lighter(250), 0.12));
        p.drawLine(QPointF(1.6, 2.6), QPointF(1.9, 0.5));
        p.setPen(QPen(c.ink, 0.05));
        p.setBrush(c.trim);
        // Each petal is the same ellipse above the flower's centre, turned by 0, 72, 144, 216 and
        // 288 degrees. save and restore keep the turns from adding up.
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(1.9, 0.5);
            p.rotate(i * 72);
            p.drawEllipse(QRectF(-0.13, -0.5, 0.26, 0.45));
            p.restore();
        }
        // The centre of the flower goes on after the petals to cover their inner ends.
        p.setBrush(c.robe);
        p.drawEllipse(QPointF(1.9, 0.5), 0.14, 0.14);
        return;
    }
    // Kings of suits 1 and 3 carry the sword; kings of the other suits fall through to the sceptre
    // below.
    if (rank == 12 && (suit == 1 || suit == 3)) {
        // A sword.
        p.setBrush(QColor(215, 220, 228));
        p.drawRect(QRectF(1.75, -0.6, 0.22, 3.0));
        p.setBrush(c.trim);
        p.drawRect(QRectF(1.4, 2.3, 0.92, 0.18));
        p.drawRect(QRectF(1.78, 2.45, 0.16, 0.5));
        return;
    }
    if (rank == 12) {
        // A sceptre.
        p.setBrush(c.trim);
        p.drawRect(QRectF(1.78, -0.2, 0.16, 3.2));
        p.drawEllipse(QPointF(1.86, -0.35), 0.3, 0.3);
        return;
    }
    // The jack's halberd.
    p.setBrush(c.hair.darker(120));
    p.drawRect(QRectF(1.8, -1.0, 0.13, 4.0));
    QPainterPath blade;
    blade.moveTo(1.93, -0.7);
    blade.quadTo(2.6, -0.4, 2.45, 0.3);
    blade.lineTo(1.93, 0.05);
    blade.closeSubpath();
    p.setBrush(QColor(210, 214, 222));
    p.drawPath(blade);
}

// Shoulders and robe of a half figure below a head at the origin.
void drawRobe(QPainter& p, const CourtColours& c, int rank)
{
    QPainterPath robe;
    robe.moveTo(-0.6, 0.9);
    robe.cubicTo(-1.9, 1.1, -2.3, 1.8, -2.3, 3.0);
    robe.lineTo(2.3, 3.0);
    robe.cubicTo(2.3, 1.8, 1.9, 1.1, 0.6, 0.9);
    robe.closeSubpath();
    p.setPen(QPen(c.ink, 0.06));
    p.setBrush(c.robe);
    p.drawPath(robe);
    // The front band of the robe.
    QPainterPath band;
    // The band lies inside the robe's outline and ends on the same lower edge, y 3.0. It widens
    // downwards from 0.9 to 1.5.
    band.moveTo(-0.45, 1.0);
    band.lineTo(0.45, 1.0);
    band.lineTo(0.75, 3.0);
    band.lineTo(-0.75, 3.0);
    band.closeSubpath();
    p.setBrush(c.robe2);
    p.drawPath(band);
    p.setBrush(c.trim);
    // Studs at y 1.35, 1.8, 2.25 and 2.7. On the king the collar, from 1.0 to 1.5, is painted
    // afterwards and hides the first one.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(0, 1.35 + i * 0.45), 0.1, 0.1);
    if (rank == 12) {
        // Ermine collar.
        p.setBrush(QColor(250, 250, 246));
        p.drawRoundedRect(QRectF(-1.7, 1.0, 3.4, 0.5), 0.25, 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(c.ink);
        // Six ermine tails from x -1.4 to 1.4 in steps of 0.56, within the collar's width of -1.7
        // to 1.7.
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(-1.4 + i * 0.56, 1.25), 0.06, 0.1);
    } else if (rank == 11) {
        p.setBrush(c.trim);
        p.drawEllipse(QRectF(-0.9, 0.85, 1.8, 0.45));
    }
}

// Paints from back to front: attribute, veil, robe, head, headwear. The robe thereby covers the
// lower part of the sceptre or halberd, and the head covers the robe's neckline.
void drawHalfFigure(QPainter& p, int rank, int suit, const CourtColours& c, bool folk)
{
    drawAttribute(p, c, rank, suit);
    // Must come before robe and head, which leave only the veil's sides visible. The folk queen
    // has no veil, as the kokoshnik replaces the tiara.
    if (rank == 11 && !folk) drawVeil(p, c);
    drawRobe(p, c, rank);
    // The head and its headwear a size larger than the body, as on printed court cards.
    p.save();
    // Enlarges only what follows until restore. The chin moves from y 1.0 to 1.25 and so overlaps
    // the robe, which starts at 0.9.
    p.scale(1.25, 1.25);
    drawHead(p, c, rank);
    if (folk)
        rank == 11 ? drawKokoshnik(p, c) : drawFurHat(p, c, rank == 12);
    else
        rank == 12 ? drawCrown(p, c) : rank == 11 ? drawTiara(p, c) : drawCap(p, c);
    p.restore();
}

void drawPortrait(QPainter& p, const QRectF& frame, int rank, int suit, const CourtColours& c, bool folk,
                  const QColor& suitColour)
{
    // Each half figure lives in a box of 5 x 5 units with its head at (0, 0).
    const double unit = std::min(frame.width() / 5.4, frame.height() / 2 / 5.3);
    p.save();
    // Parts of a figure may reach past the frame: the kokoshnik's top lies at 2.1 * 1.25 = 2.625
    // units above the head's centre, while only 2.5 are available.
    p.setClipRect(frame);
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.translate(frame.center());
        // Turning about the frame's centre makes the second half a point reflection of the first,
        // so the card looks the same either way up.
        if (half == 1) p.rotate(180);
        // Puts the head's centre 2.5 units below the frame's top edge. With unit 20 and height 212
        // that is 56 above the middle. The robe then ends 4 past the middle, where the second half
        // paints over the first and the dividing line covers the join.
        p.translate(0, -frame.height() / 2 + unit * 2.5);
        p.scale(unit, unit);
        drawHalfFigure(p, rank, suit, c, folk);
        p.restore();
    }
    p.restore();
    // The dividing line and the suit symbols in the frame's corners.
    p.setPen(QPen(c.ink, std::max(1.0, unit * 0.06)));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    // For a frame 100 wide the symbols are 16 high with centres 12.8 from the edges, which leaves
    // a gap of 4.8. The lower right one is flipped to match the turned half.
    const double s = frame.width() * 0.16;
    drawSuit(p, suit, frame.left() + s * 0.8, frame.top() + s * 0.8, s, suitColour);
    drawSuit(p, suit, frame.right() - s * 0.8, frame.bottom() - s * 0.8, s, suitColour, SuitShape::Classic,
             true);
}

QPainterPath chessPiece(int rank)
{
    // Pieces in a box x -1..1, y -2..2, standing on y = 2.
    QPainterPath piece;
    // Overlapping parts count as filled under the winding rule; simplified() then merges them into
    // one outline, so the pen in drawChess does not trace the seams between them.
    piece.setFillRule(Qt::WindingFill);
    piece.addRoundedRect(QRectF(-1.0, 1.55, 2.0, 0.45), 0.12, 0.12);
    // Each part dips slightly into the one below, here 1.6 against 1.55. Without that overlap the
    // parts would not merge into one outline.
    piece.addRoundedRect(QRectF(-0.8, 1.25, 1.6, 0.35), 0.1, 0.1);
    if (rank == 10) {
        // The knight: a horse's head and neck.
        QPainterPath horse;
        horse.moveTo(-0.7, 1.3);
        horse.cubicTo(-0.8, 0.5, -0.2, 0.1, -0.35, -0.35);
        horse.lineTo(-0.95, 0.05);
        horse.cubicTo(-1.2, -0.15, -1.1, -0.5, -0.85, -0.75);
        horse.cubicTo(-0.45, -1.2, -0.1, -1.45, 0.05, -1.9);
        horse.lineTo(0.25, -1.45);
        horse.cubicTo(0.9, -1.3, 1.05, -0.4, 0.85, 1.3);
        horse.closeSubpath();
        piece.addPath(horse);
        return piece.simplified();
    }
    QPainterPath body;
    body.moveTo(-0.7, 1.3);
    body.cubicTo(-0.45, 0.4, -0.35, -0.3, -0.55, -0.75);
    body.lineTo(0.55, -0.75);
    body.cubicTo(0.35, -0.3, 0.45, 0.4, 0.7, 1.3);
    body.closeSubpath();
    piece.addPath(body);
    piece.addRoundedRect(QRectF(-0.7, -0.95, 1.4, 0.3), 0.1, 0.1);
    if (rank == 12) {
        piece.addRect(QRectF(-0.5, -1.25, 1.0, 0.35));
        piece.addRect(QRectF(-0.09, -1.95, 0.18, 0.75));
        piece.addRect(QRectF(-0.3, -1.72, 0.6, 0.16));
    } else {
        // The queen: a coronet of five points, each with a pearl, and an orb above.
        QPainterPath coronet;
        coronet.moveTo(-0.62, -0.9);
        for (int i = 0; i < 5; ++i) {
            // The points stand at x -0.72, -0.36, 0, 0.36 and 0.72 with valleys halfway between
            // them. The last point has no valley after it, as the path goes straight to the base.
            // The pearls below repeat the same x values.
            const double x = -0.72 + i * 0.36;
            coronet.lineTo(x, -1.62);
            if (i < 4) coronet.lineTo(x + 0.18, -1.08);
        }
        coronet.lineTo(0.62, -0.9);
        coronet.closeSubpath();
        piece.addPath(coronet);
        for (int i = 0; i < 5; ++i)
            piece.addEllipse(QPointF(-0.72 + i * 0.36, -1.68), 0.11, 0.11);
        piece.addEllipse(QPointF(0, -1.95), 0.16, 0.16);
    }
    return piece.simplified();
}

void drawChess(QPainter& p, const QRectF& frame, int rank, int suit, const CourtColours& c,
               const QColor& suitColour)
{
    // The piece is 2 x 4 units, so the divisors leave margins. A frame of 140 x 230 gives unit 50
    // and a piece of about 100 x 200.
    const double unit = std::min(frame.width() / 2.8, frame.height() / 4.6);
    p.save();
    p.translate(frame.center());
    p.scale(unit, unit);
    // The gradient is given in piece units, -1 to 1, and scales with the painter, so the light
    // side is on the left at every size.
    QLinearGradient shade(-1, 0, 1, 0);
    shade.setColorAt(0, c.robe.lighter(140));
    shade.setColorAt(1, c.robe.darker(140));
    p.setPen(QPen(c.ink, 0.06));
    p.setBrush(shade);
    p.drawPath(chessPiece(rank));
    p.setPen(Qt::NoPen);
    // The comma joins both calls under the if: only the knight gets an eye, and no other piece has
    // its brush changed here.
    if (rank == 10) p.setBrush(c.trim), p.drawEllipse(QPointF(0.2, -0.95), 0.1, 0.1);
    p.restore();
    const double s = frame.width() * 0.28;
    // Drawn after restore in the caller's coordinates, hence the multiplication by unit. The
    // symbol sits 0.45 units below the middle, on the piece's body, and its trim outline sets it
    // off from the robe colour.
    drawSuit(p, suit, frame.center().x(), frame.center().y() + unit * 0.45, s * 0.8, suitColour,
             SuitShape::Classic, false, c.trim);
}

void drawEmblem(QPainter& p, const QRectF& frame, int rank, int suit, const CourtColours& c,
                const QColor& suitColour)
{
    // In a frame of 100 x 200 the shield is 80 wide and 110 high; its top edge is at 72 and its
    // tip at 182. The space above is left for the headwear.
    const double w = frame.width() * 0.8, h = frame.height() * 0.55;
    const QPointF top(frame.center().x(), frame.top() + frame.height() * 0.36);
    QPainterPath shield;
    shield.moveTo(top.x() - w / 2, top.y());
    shield.lineTo(top.x() + w / 2, top.y());
    shield.lineTo(top.x() + w / 2, top.y() + h * 0.5);
    shield.cubicTo(top.x() + w / 2, top.y() + h * 0.85, top.x() + w * 0.1, top.y() + h * 0.95, top.x(),
                   top.y() + h);
    shield.cubicTo(top.x() - w * 0.1, top.y() + h * 0.95, top.x() - w / 2, top.y() + h * 0.85,
                   top.x() - w / 2, top.y() + h * 0.5);
    shield.closeSubpath();
    QLinearGradient fill(top, top + QPointF(0, h));
    fill.setColorAt(0, c.robe.lighter(125));
    fill.setColorAt(1, c.robe.darker(125));
    p.setPen(QPen(c.trim, std::max(1.5, w * 0.05)));
    p.setBrush(fill);
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(c.robe2);
    p.save();
    // Cuts the stripe to the shield's pointed lower end. The restore below removes the clip again,
    // since the headwear lies outside the shield.
    p.setClipPath(shield);
    p.drawRect(QRectF(top.x() - w * 0.08, top.y(), w * 0.16, h));
    p.restore();
    drawSuit(p, suit, top.x(), top.y() + h * 0.45, w * 0.48, suitColour, SuitShape::Classic, false, c.trim);
    // The headwear of the rank above the shield.
    p.save();
    p.translate(top.x(), top.y() - w * 0.02);
    p.scale(w * 0.28, w * 0.28);
    // Without a head the headwear would float: the crown's base is at y -0.55, and the shift of
    // 0.5 brings it to -0.05, just above the shield's edge.
    p.translate(0, 0.5);
    rank == 12 ? drawCrown(p, c) : rank == 11 ? drawTiara(p, c) : drawCap(p, c);
    p.restore();
}

} // namespace

// The rank is not checked. A value other than 11 or 12 is drawn with the jack's cap and halberd,
// but in the chess manner every value except 10 and 12 gives the queen.
void drawCourt(QPainter& p, const QRectF& frame, int rank, int suit, CourtManner manner,
               const CourtColours& colours, const QColor& suitColour)
{
    // The helpers change pen, brush and the antialiasing hint without putting them back; this pair
    // does it for all of them.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (manner) {
    case CourtManner::Portrait:
        drawPortrait(p, frame, rank, suit, colours, false, suitColour);
        break;
    case CourtManner::Folk:
        drawPortrait(p, frame, rank, suit, colours, true, suitColour);
        break;
    case CourtManner::Chess:
        drawChess(p, frame, rank, suit, colours, suitColour);
        break;
    case CourtManner::Emblem:
        drawEmblem(p, frame, rank, suit, colours, suitColour);
        break;
    }
    p.restore();
}

} // namespace art
