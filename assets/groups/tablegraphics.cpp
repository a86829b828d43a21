// The program's own pictures of the card table and the main menu: compass letters,
// dealer and role stars, the hand mark, the deal frame, the score boards, the vulnerable mark,
// the title and the menu pictures.
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "art/suits.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// A round badge with a compass letter.
QImage compass(QChar letter, const QColor& colour)
{
    QImage image = art::canvas(40, 40);
    QPainter p(&image);
    art::smooth(p);
    // The gradient's centre lies up and left of the badge's centre (20, 20), so the light seems to
    // fall from that side.
    QRadialGradient g(14, 12, 28);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(130));
    p.setPen(QPen(QColor(250, 230, 140), 2.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 36, 36));
    p.setFont(art::comicFace(26));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 1, 40, 40), Qt::AlignCenter, QString(letter));
    return image;
}

// A five-pointed star built from ten corners that alternate between the outer and the inner
// radius. For size 13 the centre is 6.5, the outer radius 6 and the inner 2.7; the half pixel
// taken off the outer radius leaves room for the outline.
QImage star(const QColor& colour, int size)
{
    QImage image = art::canvas(size, size);
    QPainter p(&image);
    art::smooth(p);
    QPainterPath path;
    const double c = size / 2.0, outer = size / 2.0 - 0.5, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        // The y axis points down, so -90 degrees is the top: corner 0 is the upper tip, and the
        // others follow in steps of 36 degrees.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        const QPointF pt(c + r * std::cos(a), c + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(colour.darker(200), 0.8));
    p.setBrush(colour);
    p.drawPath(path);
    return image;
}

// Opposite seats share a colour, green for West and East and blue for North and South, so that
// partners look alike.
void drawMarks(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GWest"), compass(QLatin1Char('W'), QColor(40, 110, 60)));
    pack.addPng(QStringLiteral("GNorth"), compass(QLatin1Char('N'), QColor(40, 70, 160)));
    pack.addPng(QStringLiteral("GEast"), compass(QLatin1Char('E'), QColor(40, 110, 60)));
    pack.addPng(QStringLiteral("GSouth"), compass(QLatin1Char('S'), QColor(40, 70, 160)));

    QImage circle = art::canvas(20, 20);
    {
        // The painter lives in its own block, so that painting has ended before the picture goes
        // to the pack. The hand and the vulnerable mark below do the same.
        QPainter p(&circle);
        art::smooth(p);
        QRadialGradient g(8, 7, 12);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(200, 200, 210));
        p.setPen(QPen(QColor(60, 60, 80), 1.2));
        p.setBrush(g);
        p.drawEllipse(QRectF(1, 1, 18, 18));
    }
    pack.addPng(QStringLiteral("Circle"), circle);
    pack.addPng(QStringLiteral("ZvezdaBSm"), star(QColor(40, 90, 220), 13));  // dealer
    pack.addPng(QStringLiteral("ZvezdaRSm"), star(QColor(220, 30, 30), 13));  // declarer
    pack.addPng(QStringLiteral("ZvezdaASm"), star(QColor(240, 190, 20), 13)); // defender
    pack.addPng(QStringLiteral("ZvezdaVSm"), star(QColor(30, 160, 60), 13));  // dummy

    // The hand mark: a pointing arrow.
    QImage hand = art::canvas(60, 40);
    {
        QPainter p(&hand);
        art::smooth(p);
        QPainterPath arrow;
        // The arrow is symmetric about y = 20, the middle of the canvas: the shaft runs from 14 to
        // 26, the head from 4 to 36, with its tip at x = 56.
        arrow.moveTo(4, 14);
        arrow.lineTo(34, 14);
        arrow.lineTo(34, 4);
        arrow.lineTo(56, 20);
        arrow.lineTo(34, 36);
        arrow.lineTo(34, 26);
        arrow.lineTo(4, 26);
        arrow.closeSubpath();
        QLinearGradient g(0, 4, 0, 36);
        g.setColorAt(0, QColor(255, 240, 120));
        g.setColorAt(1, QColor(230, 150, 20));
        p.setPen(QPen(QColor(120, 60, 0), 2));
        p.setBrush(g);
        p.drawPath(arrow);
    }
    pack.addPng(QStringLiteral("Hand_Right"), hand);

    // The vulnerable mark: a red seal.
    QImage zone = art::canvas(30, 30);
    {
        QPainter p(&zone);
        art::smooth(p);
        QRadialGradient g(11, 10, 18);
        g.setColorAt(0, QColor(255, 110, 100));
        g.setColorAt(1, QColor(170, 10, 20));
        p.setPen(QPen(QColor(110, 0, 0), 1.5));
        p.setBrush(g);
        p.drawEllipse(QRectF(1.5, 1.5, 27, 27));
        p.setFont(art::comicFace(18));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, QStringLiteral("V"));
    }
    pack.addPng(QStringLiteral("ZoneZ"), zone);
}

// A framed panel of parchment.
QImage parchment(QSize size, double scale)
{
    QImage image = art::canvas(size.width(), size.height());
    QPainter p(&image);
    art::smooth(p);
    const QRectF outer(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient wood(0, 0, size.width(), size.height());
    wood.setColorAt(0, QColor(150, 95, 40));
    wood.setColorAt(0.5, QColor(110, 65, 25));
    wood.setColorAt(1, QColor(150, 95, 40));
    p.setPen(QPen(QColor(60, 30, 10), 1.5 * scale));
    p.setBrush(wood);
    p.drawRoundedRect(outer, 10 * scale, 10 * scale);
    // The wooden frame is 6 units wide, multiplied by the scale. At 120 x 150 and scale 1 the
    // outer panel is 118 x 148 and the paper 106 x 136.
    const QRectF inner = outer.adjusted(6 * scale, 6 * scale, -6 * scale, -6 * scale);
    QLinearGradient paper(0, inner.top(), 0, inner.bottom());
    paper.setColorAt(0, QColor(252, 244, 220));
    paper.setColorAt(1, QColor(232, 218, 180));
    p.setPen(QPen(QColor(200, 160, 80), 1.2 * scale));
    p.setBrush(paper);
    p.drawRoundedRect(inner, 6 * scale, 6 * scale);
    return image;
}

// The boards come in pairs, small and double size. parchment does not derive the scale from the
// size, so both must be doubled together, or the frame and corners lose their proportion.
void drawBoards(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("RamkaBBSm"), parchment({120, 150}, 1));
    pack.addPng(QStringLiteral("RamkaBBBg"), parchment({240, 300}, 2));
    for (const auto& [name, scale] : {std::pair{"TabloSm", 1}, std::pair{"TabloBg", 2}}) {
        QImage board = parchment({155 * scale, 95 * scale}, scale);
        QPainter p(&board);
        art::smooth(p);
        // The fields of the score, the tricks still needed and the tricks taken.
        p.setPen(QPen(QColor(190, 150, 80), scale));
        p.setBrush(QColor(255, 252, 240, 160));
        // The fields are given in the units of the small 155 x 95 board and multiplied here: the
        // first, 65 x 31 at (45, 15), becomes 130 x 62 at (90, 30) on the large one. A field moved
        // here moves on both boards.
        for (const QRectF& r : {QRectF(45, 15, 65, 31), QRectF(55, 50, 45, 31), QRectF(105, 50, 35, 31)})
            p.drawRoundedRect(QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale),
                              4 * scale, 4 * scale);
        // Painting must end before the board is handed over, as the painter would otherwise live
        // until the end of the loop body.
        p.end();
        pack.addPng(QString::fromLatin1(name), board);
    }
}

// The game's name in gold with the four suits.
QImage title(QSize size)
{
    QImage image = art::canvas(size.width(), size.height());
    QPainter p(&image);
    art::smooth(p);
    // The multiplication comes first because this is integer arithmetic: 180 * 62 / 100 gives 111,
    // whereas 62 / 100 alone would be 0.
    QFont f = art::comicFace(size.height() * 62 / 100);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath text;
    text.addText(0, 0, f, QStringLiteral("BRIDGE"));
    const QRectF box = text.boundingRect();
    // The text was laid with its baseline at 0, so the vertical shift is the baseline itself, 126
    // for a height of 180. Subtracting box.left() removes the gap before the first letter, so the
    // visible outline is centred.
    text.translate((size.width() - box.width()) / 2 - box.left(), size.height() * 0.70);
    QLinearGradient gold(0, size.height() * 0.15, 0, size.height() * 0.75);
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(0.5, QColor(235, 180, 40));
    gold.setColorAt(1, QColor(150, 90, 10));
    p.setPen(QPen(QColor(70, 30, 0), size.height() / 40.0));
    p.setBrush(gold);
    // The shadow is the same path filled 4 pixels right and down at height 180. The shift is taken
    // back before the gold letters are drawn, as they and the suits use unshifted coordinates.
    p.translate(size.height() / 45.0, size.height() / 45.0);
    p.fillPath(text, QColor(0, 0, 0, 110));
    p.translate(-size.height() / 45.0, -size.height() / 45.0);
    p.drawPath(text);
    const double s = size.height() * 0.16;
    const QColor colours[4] = {QColor(200, 20, 30), QColor(200, 20, 30), QColor(20, 20, 20),
                               QColor(20, 20, 20)};
    // Suits 1 and 2 are red, 3 and 4 dark, and the colours are indexed by suit number less one.
    // This order therefore alternates dark and red.
    const int order[4] = {4, 1, 3, 2};
    // The factor i - 1.5 places the four signs evenly around the middle. At 600 x 180, s is 28.8
    // and the step 43.2, so the centres fall at about 235, 278, 322 and 365.
    for (int i = 0; i < 4; ++i)
        art::drawSuit(p, order[i], size.width() / 2.0 + (i - 1.5) * s * 1.5, size.height() * 0.88, s,
                      colours[order[i] - 1], art::SuitShape::Classic, false, QColor(255, 250, 230));
    return image;
}

// A small fan of cards for the lower corners of the menu.
QImage cardFan(bool mirrored, double spread = 13.0)
{
    QImage image = art::canvas(160, 200);
    QPainter p(&image);
    art::smooth(p);
    // The origin becomes the pivot of the fan. The cards span y from -150 to -58, so they turn
    // about a point below their lower edges and spread at the top.
    p.translate(80, 185);
    const int suits[5] = {4, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        // Saving and restoring makes each card turn from the upright position; otherwise the
        // angles would add up from card to card.
        p.save();
        // With the default spread the angles are -26, -13, 0, 13 and 26 degrees. Mirroring changes
        // their sign but not the drawing order, so the topmost card is then the leftmost instead
        // of the rightmost.
        p.rotate((mirrored ? -1 : 1) * (i - 2) * spread);
        const QRectF card(-32, -150, 64, 92);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(255, 253, 245));
        p.drawRoundedRect(card, 6, 6);
        const QColor ink = suits[i] <= 2 ? QColor(200, 20, 30) : QColor(20, 20, 20);
        art::drawSuit(p, suits[i], 0, -104, 30, ink);
        p.setFont(art::comicFace(14));
        p.setPen(ink);
        p.drawText(QRectF(-28, -148, 20, 18), Qt::AlignCenter, QStringLiteral("A"));
        p.restore();
    }
    return image;
}

// The scroll behind the moving icons of the upper corners.
QImage scroll()
{
    QImage image = art::canvas(100, 200);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient paper(0, 0, 100, 0);
    paper.setColorAt(0, QColor(220, 200, 150));
    paper.setColorAt(0.5, QColor(250, 240, 210));
    paper.setColorAt(1, QColor(220, 200, 150));
    p.setPen(QPen(QColor(140, 100, 40), 1.5));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(8, 8, 84, 190), 6, 6);
    // The rod is drawn after the paper to cover its upper edge, which starts at y = 8 while the
    // rod reaches 14. It also stands out 6 pixels on both sides.
    QLinearGradient rod(0, 0, 0, 14);
    rod.setColorAt(0, QColor(170, 110, 40));
    rod.setColorAt(1, QColor(90, 50, 10));
    p.setBrush(rod);
    p.drawRoundedRect(QRectF(2, 0, 96, 14), 7, 7);
    return image;
}

// The corner animations of the menu: the fan closes and opens again, 16 frames of 0.1 s.
QByteArray fanAnimation(bool mirrored)
{
    std::vector<QImage> frames;
    constexpr int count = 16;
    // The cosine takes the spread from 13 degrees at k = 0 through 9.5 at k = 4 to 6 at k = 8 and
    // back. Frame 15 equals frame 1, so a repeat runs on into frame 0 without a jump or a doubled
    // frame.
    for (int k = 0; k < count; ++k)
        frames.push_back(cardFan(mirrored, 13.0 - 7.0 * (1 - std::cos(2 * M_PI * k / count)) / 2));
    return art::writeGif(frames, 10);
}

// The menu's language caption ("Cap") and its banners of single ("Elite") and network play
// ("Net__"), by picture language code; red, so that the caption colour can recolour them.
struct MenuCaption
{
    // Appended to the picture names: "Eng" gives "CapEng", "EliteEng" and "Net__Eng".
    const char* code;
    // UTF-16 literals ending in a zero, which lets QString::fromUtf16 find their length by itself.
    const char16_t *caption, *single, *network;
};
constexpr MenuCaption MenuCaptions[] = {
    {"Eng", u"Contract bridge", u"Elite club", u"Network game"},
    {"Rus", u"Контрактный бридж", u"Элитный клуб", u"Сетевая игра"},
    {"Deu", u"Kontrakt-Bridge", u"Elite-Klub", u"Netzwerkspiel"},
    {"Fra", u"Bridge contrat", u"Club d'élite", u"Partie en réseau"},
    {"Spa", u"Bridge de contrato", u"Club de élite", u"Partida en red"},
    {"Chi", u"合约桥牌", u"精英俱乐部", u"网络对局"},
    {"Ita", u"Bridge contratto", u"Circolo d'élite", u"Partita in rete"},
    {"Cze", u"Kontraktový bridž", u"Elitní klub", u"Síťová hra"},
};

// Draws one line of text as an outlined path, centred in the picture; pixels is the largest letter
// size, reduced for texts that are too wide.
QImage redText(QSize size, const QString& text, int pixels)
{
    QImage image = art::canvas(size.width(), size.height());
    QPainter p(&image);
    art::smooth(p);
    QFont f = art::comicFace(pixels);
    // The font shrinks a pixel at a time until the text leaves 8 pixels of the width free, but not
    // below size 8. The metrics are built anew at each pass because they describe the font as it
    // was when they were made.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > size.width() - 8)
        f.setPixelSize(f.pixelSize() - 1);
    QPainterPath path;
    const QFontMetrics m(f);
    // The y value is a baseline, chosen so that ascent and descent together are centred. With
    // height 70, ascent 40 and descent 10 it is 50, and the line spans 10 to 60.
    path.addText((size.width() - m.horizontalAdvance(text)) / 2.0,
                 (size.height() + m.ascent() - m.descent()) / 2.0, f, text);
    // The outline follows the requested size, not the shrunken one, so captions of one kind have
    // equal outlines in all languages: about 2.1 for 44 and 1.5 for 28. Round joins keep sharp
    // corners from growing spikes.
    p.setPen(QPen(QColor(90, 0, 0), pixels / 28.0 + 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(225, 20, 20));
    p.drawPath(path);
    return image;
}

void drawMenuCaptions(PackBuilder& pack)
{
    for (const MenuCaption& c : MenuCaptions) {
        const QString code = QLatin1String(c.code);
        pack.addPng(QStringLiteral("Cap") + code, redText({400, 70}, QString::fromUtf16(c.caption), 44));
        pack.addPng(QStringLiteral("Elite") + code, redText({350, 40}, QString::fromUtf16(c.single), 28));
        pack.addPng(QStringLiteral("Net__") + code, redText({350, 40}, QString::fromUtf16(c.network), 28));
    }
}

void drawMenuPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GTitle"), title({600, 180}));
    pack.addPng(QStringLiteral("PngMenu1"), cardFan(false));
    pack.addPng(QStringLiteral("PngMenu2"), cardFan(true));
    pack.addPng(QStringLiteral("GScroll"), scroll());
    // The numbering matches the still pictures: 1 is the plain fan, 2 the mirrored one. Frame 0
    // has the default spread of 13, so an animation starts in the same pose as its still picture.
    for (const bool mirrored : {false, true}) {
        const QString name = mirrored ? QStringLiteral("GifMenu2") : QStringLiteral("GifMenu1");
        const QByteArray gif = fanAnimation(mirrored);
        // An empty array is taken as a failed write; it is reported under the picture's name, and
        // the loop goes on with the other fan.
        if (gif.isEmpty())
            pack.addError(name + QStringLiteral(": the GIF could not be written"));
        else
            pack.addGif(name, gif);
    }
}

} // namespace

// The four functions share no state except the pack passed to them, and none reads what another
// has added, so they do not depend on the order in which they run.
BRIDGE_ASSET_GROUP("own", drawMarks)
BRIDGE_ASSET_GROUP("own", drawBoards)
BRIDGE_ASSET_GROUP("own", drawMenuPictures)
BRIDGE_ASSET_GROUP("own", drawMenuCaptions)
