// The options dialog's pictures. In "QorCGraph1.dll": the picture-look background "GFormOpt"
// (500 x 400), its caption overlay "GFormOpt" + code, the header picture "Options" + code of the
// plain look and the turning-gear icon strip "GIcon48Opt". In the program's own pictures: the
// 100 x 68 language flags "FlagO" + code and the animation "GOpt" (90 x 120).
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// Both pointers refer to string literals, so nothing is owned or freed. The code ends the picture
// names and picks the font; the word is UTF-8 and has to go through QString::fromUtf8 before it is
// drawn.
struct Caption
{
    const char* code;
    const char* word; // the dialog's title as it stands in the word table
};
// Eight languages have captions. The flag list in drawOptionsOwn is separate and longer: it also
// has Jap and Kor. A new row here yields two more pictures, one per caption size, but no flag.
const Caption Captions[] = {{"Eng", "Options"}, {"Rus", "Настройки"}, {"Deu", "Optionen"},
                            {"Fra", "Options"}, {"Spa", "Opciones"},  {"Chi", "选项"},
                            {"Ita", "Opzioni"}, {"Cze", "Nastavení"}};

// DejaVu Serif covers the Latin and Cyrillic titles but has no Chinese glyphs, hence the other
// family for "Chi".
QFont captionFont(const char* code, int pixels)
{
    QFont font(QString::fromLatin1(code) == QLatin1String("Chi") ? QStringLiteral("WenQuanYi Micro Hei")
                                                                 : QStringLiteral("DejaVu Serif"));
    // Pixels rather than points, so the lettering keeps its proportion to the band whatever the
    // resolution of the paint device.
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QImage backdrop()
{
    // RGB32 has no alpha, which suits a JPEG. The constructor leaves the pixels uninitialised; the
    // gradient below covers the whole area and so doubles as the clearing step.
    QImage image(500, 400, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 400);
    g.setColorAt(0, QColor(70, 20, 100));
    g.setColorAt(1, QColor(20, 0, 40));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 160, 60), 3));
    p.drawRoundedRect(QRectF(5, 5, 490, 390), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    // The discs are nearly transparent and overlap, so the places where they meet come out
    // lighter. The last is centred at (350, 360) and is cut off by the lower edge.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(440 - 30 * i, 300 + 20 * i), 60, 60);
    return image;
}

// A gold band with the title written in the middle, transparent elsewhere.
QImage captionOverlay(const Caption& c, int w, int h, int left)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels; without this fill, the area round the band would not be
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // `left` keeps room free before the band and 10 pixels stay free after it. For 500 x 90 with
    // left 95 the band runs from x 95 to 490 and from y 6 to 84; for 300 x 48 with left 0 it is
    // 290 x 36.
    const QRectF band(left, 6, w - left - 10, h - 12);
    QLinearGradient g(0, band.top(), 0, band.bottom());
    g.setColorAt(0, QColor(250, 220, 120));
    g.setColorAt(0.5, QColor(170, 110, 20));
    g.setColorAt(1, QColor(240, 200, 90));
    p.setPen(QPen(QColor(90, 50, 0), 2));
    p.setBrush(g);
    // A radius of half the height turns the short sides into half circles.
    p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    p.setFont(captionFont(c.code, int(h * 0.5)));
    const QString word = QString::fromUtf8(c.word);
    p.setPen(QColor(60, 20, 0));
    // The dark copy, one pixel down and to the right, must come first: the light copy then covers
    // most of it and leaves a thin shadow.
    p.drawText(band.translated(1, 1), Qt::AlignCenter, word);
    p.setPen(QColor(255, 250, 220));
    p.drawText(band, Qt::AlignCenter, word);
    return image;
}

// Ten frames of a gear that turns by a tenth of its teeth each frame.
QImage gearStrip()
{
    constexpr int Frames = 10, Teeth = 8;
    QImage strip(Frames * 48, 48, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < Frames; ++f) {
        QPainterPath gear;
        // Teeth are 45 degrees apart, so a frame adds 4.5 degrees. A frame 10 would look just like
        // frame 0, which lets the strip loop without a jump.
        const double turn = 2 * M_PI / Teeth * f / Frames;
        for (int k = 0; k < Teeth * 4; ++k) {
            const double a = turn + 2 * M_PI * k / (Teeth * 4);
            // Four points make one tooth: two at radius 21 for its tip, two at 15 for the gap,
            // 11.25 degrees apart. With the pen the gear reaches under 22 pixels from its centre
            // and stays inside its 48-pixel cell.
            const double r = (k % 4 < 2) ? 21 : 15;
            const QPointF point(f * 48 + 24 + r * std::cos(a), 24 + r * std::sin(a));
            k == 0 ? gear.moveTo(point) : gear.lineTo(point);
        }
        gear.closeSubpath();
        // The path keeps its default odd-even fill rule, so this circle inside the outline becomes
        // a hole, not a hub.
        gear.addEllipse(QPointF(f * 48 + 24, 24), 6, 6);
        p.setPen(QPen(QColor(90, 50, 0), 1.5));
        p.setBrush(QColor(230, 180, 60));
        p.drawPath(gear);
    }
    return strip;
}

// Flags of the interface languages, 100 x 68 with a thin frame.
QImage languageFlag(const QString& code)
{
    QImage image(100, 68, QImage::Format_ARGB32_Premultiplied);
    // The white ground is part of the design for Jap and Kor, whose branches paint just their
    // emblems on it.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Splits the flag into n equal stripes, from the top or from the left. Each is one pixel
    // longer than its share so that fractional edges leave no seam: with three rows the first ends
    // at 23.67 while the second starts at 22.67 and paints over the excess. The last one's surplus
    // falls outside the image.
    const auto bands = [&](std::initializer_list<QColor> colours, bool horizontal) {
        const int n = int(colours.size());
        int i = 0;
        for (const QColor& c : colours) {
            p.fillRect(horizontal ? QRectF(0, 68.0 * i / n, 100, 68.0 / n + 1)
                                  : QRectF(100.0 * i / n, 0, 100.0 / n + 1, 68),
                       c);
            ++i;
        }
    };
    const QColor red(206, 17, 38), blue(0, 56, 168), white(250, 250, 250);
    if (code == QLatin1String("Eng")) {
        p.fillRect(image.rect(), QColor(1, 33, 105));
        // Order matters here: white diagonals, thinner red ones on them, then the upright cross
        // over both. The red bars, 14 wide on white ones of 24, leave a white border of 5 pixels
        // on either side.
        p.setPen(QPen(white, 14));
        p.drawLine(0, 0, 100, 68);
        p.drawLine(100, 0, 0, 68);
        p.setPen(QPen(red, 5));
        p.drawLine(0, 0, 100, 68);
        p.drawLine(100, 0, 0, 68);
        p.fillRect(QRect(38, 0, 24, 68), white);
        p.fillRect(QRect(0, 22, 100, 24), white);
        p.fillRect(QRect(43, 0, 14, 68), red);
        p.fillRect(QRect(0, 27, 100, 14), red);
    } else if (code == QLatin1String("Rus")) {
        bands({white, blue, red}, true);
    } else if (code == QLatin1String("Deu")) {
        bands({QColor(20, 20, 20), QColor(221, 0, 0), QColor(255, 206, 0)}, true);
    } else if (code == QLatin1String("Fra")) {
        bands({QColor(0, 35, 149), white, QColor(237, 41, 57)}, false);
    } else if (code == QLatin1String("Spa")) {
        p.fillRect(image.rect(), QColor(170, 21, 27));
        // The middle band takes half of the height, 34 of 68, with 17 pixels of red above and
        // below.
        p.fillRect(QRect(0, 17, 100, 34), QColor(241, 191, 0));
    } else if (code == QLatin1String("Chi")) {
        p.fillRect(image.rect(), QColor(222, 41, 16));
        p.setBrush(QColor(255, 222, 0));
        p.setPen(Qt::NoPen);
        // Ten corners, 36 degrees apart, alternate between r and 0.4 r. The start at -90 degrees
        // points one tip straight up, since y grows downwards.
        const auto star = [&](QPointF c, double r) {
            QPolygonF s;
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + M_PI * k / 5;
                const double rr = k % 2 ? r * 0.4 : r;
                s << c + QPointF(rr * std::cos(a), rr * std::sin(a));
            }
            p.drawPolygon(s);
        };
        star({17, 17}, 10);
        for (const QPointF c : {QPointF(34, 7), QPointF(40, 14), QPointF(40, 23), QPointF(34, 30)})
            star(c, 3.5);
    } else if (code == QLatin1String("Ita")) {
        bands({QColor(0, 146, 70), white, QColor(206, 43, 55)}, false);
    } else if (code == QLatin1String("Cze")) {
        bands({white, QColor(215, 20, 26)}, true);
        p.setBrush(QColor(17, 69, 126));
        p.setPen(Qt::NoPen);
        // The wedge reaches the centre of the flag, where the two stripes meet at y 34, and has to
        // be painted after them.
        p.drawPolygon(QPolygonF{{0, 0}, {50, 34}, {0, 68}});
    } else if (code == QLatin1String("Jap")) {
        p.setBrush(QColor(188, 0, 45));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(50, 34), 20, 20);
    } else { // Kor
        // This branch also takes a code that matches none of the comparisons above.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(205, 46, 58));
        // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock: this is the
        // upper half, the next pie the lower.
        p.drawPie(QRectF(32, 16, 36, 36), 0, 180 * 16);
        p.setBrush(QColor(0, 71, 160));
        p.drawPie(QRectF(32, 16, 36, 36), 180 * 16, 180 * 16);
        p.setPen(QPen(Qt::black, 3));
        for (const QPointF c : {QPointF(16, 12), QPointF(84, 12), QPointF(16, 56), QPointF(84, 56)})
            p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
    }
    p.setPen(QPen(QColor(80, 80, 80), 1));
    // Several branches leave a brush set; without this reset the frame's rectangle would be filled
    // and hide the flag.
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the one-pixel line on the outermost pixels, 0 to 99 across and
    // 0 to 67 down, so antialiasing does not blur it.
    p.drawRect(QRectF(0.5, 0.5, 99, 67));
    return image;
}

// A card that flips over and over, 36 frames: the dialog's small animation.
QByteArray flippingCard()
{
    std::vector<QImage> frames;
    for (int f = 0; f < 36; ++f) {
        QImage frame(90, 120, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        // The width follows the cosine of the turn, 10 degrees a frame: 70 at frame 0, edge-on at
        // 9, the full back at 18. Frame 36 would equal frame 0, so the loop closes.
        const double w = 70 * std::abs(std::cos(M_PI * f / 18));
        // At least 2 pixels wide, so that the card seen edge-on stays visible as a line.
        const QRectF card(45 - w / 2, 15, std::max(2.0, w), 90);
        const bool face = std::cos(M_PI * f / 18) >= 0;
        p.setPen(QColor(40, 40, 40));
        p.setBrush(face ? QColor(255, 255, 255) : QColor(150, 20, 40));
        p.drawRect(card);
        // The heart is left out once the card is too narrow for it: frame 7 is about 24 wide and
        // shows it, frame 8 about 12 and does not.
        if (face && w > 20) {
            p.setPen(QColor(200, 0, 0));
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(40);
            p.setFont(font);
            p.drawText(card, Qt::AlignCenter, QString(QChar(0x2665)));
        }
        frames.push_back(frame);
    }
    return art::writeGif(frames, 8);
}

void drawOptionsGraphics(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormOpt"), backdrop());
    pack.addPng(QStringLiteral("GIcon48Opt"), gearStrip());
    for (const Caption& c : Captions) {
        const QString code = QString::fromLatin1(c.code);
        // The overlay leaves 95 pixels clear on the left; the plain header below starts its band
        // at the edge. The code is appended to both names, as in "GFormOptEng" and "OptionsEng".
        pack.addPng(QStringLiteral("GFormOpt") + code, captionOverlay(c, 500, 90, 95));
        pack.addPng(QStringLiteral("Options") + code, captionOverlay(c, 300, 48, 0));
    }
}

void drawOptionsOwn(PackBuilder& pack)
{
    // These strings must match the comparisons in languageFlag exactly, case included, or the
    // picture gets the flag of the final branch.
    for (const char* code : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
        pack.addPng(QStringLiteral("FlagO") + QLatin1String(code), languageFlag(QLatin1String(code)));
    const QByteArray gif = flippingCard();
    if (gif.isEmpty())
        pack.addError(QStringLiteral("GOpt: the animation could not be written"));
    else
        pack.addGif(QStringLiteral("GOpt"), gif);
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawOptionsGraphics)
BRIDGE_ASSET_GROUP("own", drawOptionsOwn)
