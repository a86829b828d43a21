// The pictures of the tournament lobby and its Top Ten: the server lamps of the program's own
// pack; the lobby's background, its animated icon, banner and header, and the Top Ten's headers
// of "QorCGraph1.dll".
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// The lamp is a grey rim with a coloured disc laid inside it. The glow is centred at (20, 18), up
// and left of the disc's centre (24, 24), so the light seems to fall from there. The disc's far
// edge lies about 23 pixels from that point, past the gradient's radius of 20, and the rest is
// padded with the darkest colour.
QImage lamp(const QColor& colour)
{
    QImage image = art::canvas({48, 48});
    QPainter p(&image);
    art::smooth(p);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(QColor(110, 110, 110));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QRadialGradient glow(QPointF(20, 18), 20);
    glow.setColorAt(0, colour.lighter(190));
    glow.setColorAt(0.5, colour);
    glow.setColorAt(1, colour.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(8, 8, 32, 32));
    return image;
}

// A table seen from above with four chairs; the frame turns the table a little.
QImage tableIcon(int frame)
{
    QImage image = art::canvas({48, 48});
    QPainter p(&image);
    art::smooth(p);
    p.translate(24, 24);
    // 18 degrees a frame makes a full turn in 20 frames: frame 19 stands at 342, and one more step
    // is frame 0 again. The step and the strip's frame count must change together.
    p.rotate(frame * 18.0);
    p.setPen(QPen(QColor(90, 40, 0), 2));
    p.setBrush(QColor(230, 180, 40));
    // Each pass draws one chair above the table and turns the painter by 90 degrees. Four passes
    // add up to 360, so the cloth and the white card below are drawn at the frame's own angle
    // again.
    for (int k = 0; k < 4; ++k) {
        p.drawRoundedRect(QRectF(-6, -23, 12, 8), 3, 3);
        p.rotate(90);
    }
    p.setBrush(QColor(20, 130, 50));
    p.drawEllipse(QRectF(-14, -14, 28, 28));
    p.setBrush(Qt::white);
    // The card spans -7 to 4 in height, off the centre, so the picture repeats only after a full
    // turn and not after every quarter.
    p.drawRect(QRectF(-4, -7, 8, 11));
    return image;
}

// The image starts with undefined pixels, and the gradient fill over its whole rectangle must come
// first to set them all. The format has no transparency.
QImage backdrop(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(10, 50, 30));
    g.setColorAt(1, QColor(0, 12, 8));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 14));
    // Each faint line falls at 45 degrees, moving right by the picture's height. Starting at minus
    // the height lets the lines reach the lower left too: at 550 high the first one ends exactly
    // in the bottom left corner.
    for (int x = -size.height(); x < size.width(); x += 14)
        p.drawLine(x, 0, x + size.height(), size.height());
    // The lobby's own banner of the picture look, over the rows' free top.
    p.setFont(art::comicFace(40));
    // The dark text goes first, two pixels right and down, as the shadow of the gold one. The gold
    // rectangle is centred on 120 + 350 = 470, half of the 940 pixels asked for below, and does
    // not follow another size.
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(QRect(122, 42, 700, 60), Qt::AlignCenter, QStringLiteral("WORLD ONLINE TOURNAMENT"));
    p.setPen(QColor(255, 215, 60));
    p.drawText(QRect(120, 40, 700, 60), Qt::AlignCenter, QStringLiteral("WORLD ONLINE TOURNAMENT"));
    return image;
}

// The text is centred but not shrunk to the bar, so the caller has to choose a font size that fits
// the width. As on the backdrop, the shadow must be drawn before the bright text.
QImage banner(QSize size, const QString& text, const QColor& colour, int pixels)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(160));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(220), 2));
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 10, 10);
    p.setFont(art::comicFace(pixels));
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(QRect(2, 2, size.width(), size.height()), Qt::AlignCenter, text);
    p.setPen(QColor(255, 230, 80));
    p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter, text);
    return image;
}

void drawOwnTourPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GTourOn"), lamp(QColor(20, 200, 40)));
    pack.addPng(QStringLiteral("GTourOff"), lamp(QColor(210, 20, 20)));
}

void drawGraphicsTourPictures(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormTour"), backdrop({940, 550}));
    QImage strip = art::canvas({48 * 20, 48});
    {
        // The inner block ends the painter before the strip is handed to the pack, so the image is
        // no longer being painted on by then. Frame f starts at x = 48 * f, the last one at 912 of
        // 960.
        QPainter p(&strip);
        for (int f = 0; f < 20; ++f)
            p.drawImage(48 * f, 0, tableIcon(f));
    }
    pack.addPng(QStringLiteral("GIcon48Tour"), strip);
    pack.addPng(QStringLiteral("WorldOnlineTournament"),
                banner({780, 48}, QStringLiteral("WORLD ONLINE TOURNAMENT"), QColor(150, 20, 20), 34));
    pack.addPng(QStringLiteral("GFormTourL"),
                banner({500, 110}, QStringLiteral("ONLINE TOURNAMENT"), QColor(20, 110, 50), 44));
    pack.addPng(QStringLiteral("OnlineTopTen"),
                banner({520, 48}, QStringLiteral("ONLINE TOP TEN"), QColor(150, 20, 20), 34));
    pack.addPng(QStringLiteral("GFormTopTenL"),
                banner({480, 88}, QStringLiteral("TOP TEN"), QColor(20, 60, 150), 48));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnTourPictures)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawGraphicsTourPictures)
