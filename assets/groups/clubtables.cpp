// The pictures of the World Top Ten window and the games chat. In "QorCGraph1.dll": their
// backgrounds "GFormTopTen" (820 x 660) and "GFormChat" (710 x 725), the icon strips
// "GIcon48WT" (20 frames) and "GIcon48Chat" (10), the plain-look headers "WorldTopTen1",
// "GFormServerWL", "GFormChatL" and "QorGamesChat" + language code. In the program's own pack:
// the cup animation "GTopTen", the chat icon "GChat048" and the unseen mark "GNew".
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// Paints every picture in code with QPainter and hands the results to a PackBuilder, so nothing is
// loaded from disk. Two entry functions at the end choose names, sizes and colours, while the
// helpers above them each build one kind of picture and return it by value. The helpers keep no
// state between calls and use no random numbers, so the order of the calls does not affect what is
// drawn. Strips hold their frames side by side in 48-pixel cells, whereas the cup is a list of
// separate frames encoded as a GIF.
struct Caption
{
    // Appended to "QorGamesChat" to form the picture's name and read as Latin-1, so it must stay
    // within that character set.
    const char* code;
    // UTF-16, because the captions include Cyrillic and Chinese; fromUtf16 reads it up to the
    // terminating zero.
    const char16_t* chat;
};
constexpr Caption Captions[] = {
    {"Eng", u"Qor Games Chat"},    {"Rus", u"Чат игр Qor"},        {"Deu", u"Qor-Spiele-Chat"},
    {"Fra", u"Chat des jeux Qor"}, {"Spa", u"Chat de juegos Qor"}, {"Chi", u"Qor 游戏聊天"},
    {"Ita", u"Chat giochi Qor"},   {"Cze", u"Chat her Qor"},
};

// A deep blue night with a gold frame and faint stars, darker towards the foot.
QImage background(int w, int h, const QColor& top)
{
    // No alpha channel is needed: the gradient covers the whole picture, and JPEG could not store
    // transparency.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, QColor(5, 5, 20));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // Multiplying and wrapping scatters the stars in a fixed pattern. With w = 820 and h =
        // 660, star 0 lands at (37, 11) and star 4 at (881 % 820, 559) = (61, 559).
        const int x = (i * 211 + 37) % w, y = (i * 137 + 11) % h;
        // Alpha runs from 40 to 129, so some stars are fainter than others.
        p.setBrush(QColor(255, 255, 220, 40 + (i * 29) % 90));
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
    // The frame comes after the stars so that it covers those under it; without NoBrush it would
    // be filled with the last star's colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(210, 170, 60), 3));
    p.drawRoundedRect(QRectF(5, 5, w - 10, h - 10), 16, 16);
    return image;
}

// A ribbon with the caption in yellow, for the headers of the plain look.
QImage captionRibbon(int w, int h, const QString& text, const QColor& colour)
{
    QImage image = art::canvas(w, h);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(160));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(220), 2));
    // The radius is half the plate's height, which makes the ends full half circles: 20 for h =
    // 48.
    p.drawRoundedRect(QRectF(2, 4, w - 4, h - 8), (h - 8) / 2.0, (h - 8) / 2.0);
    QFont font = art::comicFace(h / 2);
    // Shrinks the font one pixel at a time until the text leaves 40 pixels of the width free. It
    // stops at 8 pixels even if the text is still too wide.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > w - 40)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    // The dark copy, two pixels down and right, is a shadow and has to be drawn before the yellow
    // text.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QRect(2, 2, w, h), Qt::AlignCenter, text);
    p.setPen(Qt::yellow);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
    return image;
}

// The globe of the World Top Ten turning: meridians that move across it.
QImage globeStrip(int frames)
{
    QImage strip = art::canvas(frames * 48, 48);
    QPainter p(&strip);
    art::smooth(p);
    for (int f = 0; f < frames; ++f) {
        const QPointF c(f * 48 + 24, 24);
        QRadialGradient g(c - QPointF(6, 6), 26);
        g.setColorAt(0, QColor(120, 200, 255));
        g.setColorAt(1, QColor(10, 60, 150));
        p.setBrush(g);
        p.setPen(QPen(QColor(230, 200, 90), 2));
        p.drawEllipse(c, 21, 21);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 240, 200, 200), 1.5));
        for (int m = 0; m < 3; ++m) {
            // The three meridians are a third of a turn apart, and f / frames of a turn is added
            // to each, so the last frame leads back into the first. Dividing by 3.0 keeps the
            // fraction when frames is not a multiple of three, as with 20.
            const double phase = 2 * M_PI * (f + m * frames / 3.0) / frames;
            // A meridian seen from the side is an ellipse of full height whose width follows the
            // cosine. In frame 0 the half widths are 21, 10.5 and 10.5; in frame 5 of 20 the first
            // one shrinks to an upright line.
            const double rx = 21 * std::fabs(std::cos(phase));
            p.drawEllipse(c, rx, 21.0);
        }
        p.drawLine(c - QPointF(21, 0), c + QPointF(21, 0));
    }
    return strip;
}

// A speech bubble whose dots light one after the other.
QImage bubbleStrip(int frames)
{
    QImage strip = art::canvas(frames * 48, 48);
    QPainter p(&strip);
    art::smooth(p);
    for (int f = 0; f < frames; ++f) {
        const double x = f * 48;
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(x + 3, 6, 42, 28), 12, 12);
        QPainterPath tail;
        tail.moveTo(x + 12, 32);
        tail.lineTo(x + 8, 44);
        tail.lineTo(x + 22, 33);
        p.setPen(QPen(QColor(250, 220, 120), 2));
        p.setBrush(QColor(190, 120, 240));
        // Uniting the shapes removes the outline where the tail, starting at y = 32, overlaps the
        // bubble, which reaches down to 34.
        p.drawPath(bubble.united(tail));
        p.setPen(Qt::NoPen);
        for (int d = 0; d < 3; ++d) {
            // The cycle has four steps for three dots, so in frames 3 and 7 none is lit.
            const bool lit = (f % 4) == d;
            p.setBrush(lit ? QColor(255, 255, 150) : QColor(255, 255, 255, 140));
            p.drawEllipse(QPointF(x + 14 + 10 * d, 20), lit ? 4.0 : 3.0, lit ? 4.0 : 3.0);
        }
    }
    return strip;
}

// A gold cup with a sparkle that wanders round it.
QByteArray cupAnimation()
{
    std::vector<QImage> frames;
    for (int f = 0; f < 12; ++f) {
        QImage frame(240, 120, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        art::smooth(p);
        QLinearGradient g(90, 0, 150, 0);
        g.setColorAt(0, QColor(160, 110, 20));
        g.setColorAt(0.5, QColor(255, 230, 120));
        g.setColorAt(1, QColor(160, 110, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(110, 70, 0), 2));
        QPainterPath cup;
        // The outline is symmetrical about x = 120: a point at x on one side has its partner at
        // 240 - x, so both sides must be changed together.
        cup.moveTo(88, 14);
        cup.lineTo(152, 14);
        cup.cubicTo(150, 60, 134, 70, 124, 74);
        cup.lineTo(124, 90);
        cup.lineTo(140, 100);
        cup.lineTo(100, 100);
        cup.lineTo(116, 90);
        cup.lineTo(116, 74);
        cup.cubicTo(106, 70, 90, 60, 88, 14);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 190, 80), 4));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. This draws
        // the left half of a circle as one handle, and the next line draws the right half as the
        // other.
        p.drawArc(QRect(70, 20, 30, 30), 90 * 16, 180 * 16);
        p.drawArc(QRect(140, 20, 30, 30), 270 * 16, 180 * 16);
        p.setBrush(QColor(120, 20, 30));
        p.setPen(Qt::NoPen);
        p.drawRect(QRect(94, 100, 52, 12));
        p.setPen(QColor(255, 220, 120));
        p.setFont(art::comicFace(14));
        p.drawText(QRect(80, 28, 80, 30), Qt::AlignCenter, QStringLiteral("10"));
        // The 12 must match the loop's frame count for the circuit to close. Since y grows
        // downwards the sparkle moves clockwise: (190, 56) in frame 0, (120, 96) in frame 3.
        const double a = 2 * M_PI * f / 12;
        const QPointF s(120 + 70 * std::cos(a), 56 + 40 * std::sin(a));
        p.setPen(QPen(QColor(255, 255, 200), 2));
        p.drawLine(s - QPointF(6, 0), s + QPointF(6, 0));
        p.drawLine(s - QPointF(0, 6), s + QPointF(0, 6));
        // Stores a copy, so everything belonging to the frame has to be painted before this.
        frames.push_back(frame);
    }
    return art::writeGif(frames, 10);
}

QImage chatIcon()
{
    // A strip of one frame is a single 48 x 48 picture, with the first dot lit.
    return bubbleStrip(1);
}

// The mark of a message not seen yet: a small red "NEW" plate.
QImage newMark()
{
    QImage image = art::canvas(40, 16);
    QPainter p(&image);
    art::smooth(p);
    p.setBrush(QColor(230, 30, 40));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    // The half-pixel offset puts the one-pixel outline exactly on the outermost pixels instead of
    // smearing it over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 15), 6, 6);
    QFont font = art::comicFace(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 40, 16), Qt::AlignCenter, QStringLiteral("NEW"));
    return image;
}

void drawClubTablesGraphics(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormTopTen"), background(820, 660, QColor(20, 40, 110)));
    pack.addJpeg(QStringLiteral("GFormChat"), background(710, 725, QColor(60, 20, 100)));
    // The strip is passed without its frame count, which shows only in the width: 20 x 48 = 960
    // pixels.
    pack.addPng(QStringLiteral("GIcon48WT"), globeStrip(20));
    pack.addPng(QStringLiteral("GIcon48Chat"), bubbleStrip(10));
    pack.addPng(QStringLiteral("WorldTopTen1"),
                captionRibbon(450, 48, QStringLiteral("World Top Ten"), QColor(30, 90, 170)));
    // With alpha 0 the plate and its edge stay invisible, as lighter() and darker() keep the
    // alpha. Only the yellow text and its shadow appear on the transparent canvas.
    pack.addPng(QStringLiteral("GFormServerWL"),
                captionRibbon(380, 100, QStringLiteral("World Top Ten"), QColor(0, 0, 0, 0)));
    pack.addPng(QStringLiteral("GFormChatL"),
                captionRibbon(380, 120, QStringLiteral("Qor Games Chat"), QColor(0, 0, 0, 0)));
    // One header per language, each name ending in its code, such as "QorGamesChatDeu"; a new row
    // in Captions is enough to add another.
    for (const Caption& c : Captions)
        pack.addPng(QStringLiteral("QorGamesChat") + QString::fromLatin1(c.code),
                    captionRibbon(550, 48, QString::fromUtf16(c.chat), QColor(130, 40, 170)));
}

void drawClubTablesPictures(PackBuilder& pack)
{
    pack.addGif(QStringLiteral("GTopTen"), cupAnimation());
    pack.addPng(QStringLiteral("GChat048"), chatIcon());
    pack.addPng(QStringLiteral("GNew"), newMark());
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawClubTablesGraphics)
BRIDGE_ASSET_GROUP("own", drawClubTablesPictures)
