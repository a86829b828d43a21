// The pictures of the history window (the local Top Ten's trophy and emblems are the club
// tables'). In the program's own pictures: the history's turning pages "GHistory" (170 x 70). In
// "QorCGraph1.dll": the history window's background "GFormHistory" (770 x 530), its caption overlays
// "GFormHistory" + code, the header pictures "History" + code of the plain look and the icon strip
// "GIcon48History".
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// optionsart.cpp has its own Caption, Captions and captionFont; the unnamed namespaces keep the
// two sets apart, so a change here does not reach the other dialog.
struct Caption
{
    const char* code;
    const char* word; // the window's title as the word table has it
};
// The rows are looked up by nothing but their own code, so their order is free. The code becomes
// the end of two picture names.
const Caption Captions[] = {
    {"Eng", "History of games"},         {"Rus", "История игр"},           {"Deu", "Spielverlauf"},
    {"Fra", "Historique des parties"},   {"Spa", "Historial de partidas"}, {"Chi", "对局历史"},
    {"Ita", "Cronologia delle partite"}, {"Cze", "Historie her"}};

// The Chinese title needs a family with Chinese glyphs, which DejaVu Serif lacks.
QFont captionFont(const char* code, int pixels)
{
    QFont font(QLatin1String(code) == QLatin1String("Chi") ? QStringLiteral("WenQuanYi Micro Hei")
                                                           : QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// An open book whose page turns over and over.
QByteArray turningPage()
{
    std::vector<QImage> frames;
    for (int f = 0; f < 20; ++f) {
        QImage frame(170, 70, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        art::smooth(p);
        p.setPen(QPen(QColor(90, 50, 20), 2));
        p.setBrush(QColor(250, 244, 225));
        p.drawRect(QRectF(35, 10, 50, 50));
        p.drawRect(QRectF(85, 10, 50, 50));
        // The sheet's free edge swings from x 135 at frame 0 over the spine at 85 in frame 10 to
        // about 35.6 in frame 19. The jump back to the right then reads as the next page being
        // turned.
        const double x = 85 + 50 * std::cos(M_PI * f / 20);
        p.setBrush(QColor(235, 225, 200));
        // The free edge sits 4 pixels higher than the spine, which makes the sheet look lifted. In
        // frame 10 it has no width and shows as its outline alone.
        p.drawPolygon(QPolygonF({QPointF(85, 10), QPointF(x, 6), QPointF(x, 56), QPointF(85, 60)}));
        p.setPen(QPen(QColor(150, 130, 100), 1));
        for (int line = 0; line < 5; ++line) {
            p.drawLine(QPointF(42, 20 + 8 * line), QPointF(78, 20 + 8 * line));
            p.drawLine(QPointF(92, 20 + 8 * line), QPointF(128, 20 + 8 * line));
        }
        frames.push_back(frame);
    }
    return art::writeGif(frames, 9);
}

QImage historyBackdrop()
{
    // The pixels start uninitialised; the gradient has to cover the full rectangle before anything
    // else is drawn.
    QImage image(770, 530, QImage::Format_RGB32);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, 530);
    g.setColorAt(0, QColor(60, 15, 90));
    g.setColorAt(1, QColor(15, 0, 35));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(200, 160, 60), 3));
    p.drawRoundedRect(QRectF(5, 5, 760, 520), 14, 14);
    p.drawLine(QPointF(20, 118), QPointF(750, 118));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(700 - 40 * i, 440 + 15 * i), 70, 70);
    return image;
}

// The window's title on a gold band, transparent elsewhere.
QImage captionBand(const Caption& c, int w, int h, int left, int right)
{
    QImage image = art::canvas(w, h);
    QPainter p(&image);
    art::smooth(p);
    // 770 x 100 with margins of 110 gives a band of 550 x 88 and a starting font of 44 pixels; 500
    // x 48 without margins gives 500 x 36 and 18 pixels.
    const QRectF band(left, 6, w - left - right, h - 12);
    QLinearGradient gold(0, band.top(), 0, band.bottom());
    gold.setColorAt(0, QColor(255, 225, 120));
    gold.setColorAt(1, QColor(170, 110, 20));
    p.setPen(QPen(QColor(110, 60, 0), 2));
    p.setBrush(gold);
    p.drawRoundedRect(band, 10, 10);
    QFont font = captionFont(c.code, int(band.height() * 0.5));
    const QString text = QString::fromUtf8(c.word);
    // Long titles are shrunk a pixel at a time until 10 pixels stay free on either side. The
    // metrics are built anew in each pass because a QFontMetrics does not follow later changes to
    // its font. The floor of 8 ends the loop even if the text is still too wide.
    while (QFontMetrics(font).horizontalAdvance(text) > band.width() - 20 && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(QColor(90, 20, 20));
    p.drawText(band, Qt::AlignCenter, text);
    return image;
}

// Ten frames of an hourglass that turns, 48 x 48 each, side by side.
QImage hourglassStrip()
{
    QImage strip = art::canvas(480, 48);
    QPainter p(&strip);
    art::smooth(p);
    for (int f = 0; f < 10; ++f) {
        // Without save and restore the shifts and rotations of the frames would add up, and later
        // glasses would land outside their cells.
        p.save();
        p.translate(48 * f + 24, 24);
        // Ten steps of 18 degrees make half a turn, after which the outline matches itself and the
        // strip can start over. The corners lie about 23 pixels from the centre, so the glass fits
        // its cell at any angle.
        p.rotate(18 * f);
        p.setPen(QPen(QColor(200, 160, 60), 2));
        p.setBrush(QColor(240, 230, 255, 200));
        p.drawPolygon(QPolygonF({QPointF(-14, -18), QPointF(14, -18), QPointF(0, 0)}));
        p.drawPolygon(QPolygonF({QPointF(-14, 18), QPointF(14, 18), QPointF(0, 0)}));
        p.setBrush(QColor(230, 180, 60));
        // Sand lies in one half only. It has been carried almost to the top by the last frame and
        // is at the bottom again when the strip restarts.
        p.drawPolygon(QPolygonF({QPointF(-8, 18), QPointF(8, 18), QPointF(0, 8)}));
        p.restore();
    }
    return strip;
}

void drawRecordsOwn(PackBuilder& pack)
{
    // An empty result means the GIF could not be written; it is recorded as an error in the pack
    // instead of being added as a picture.
    const QByteArray pages = turningPage();
    if (pages.isEmpty())
        pack.addError(QStringLiteral("GHistory: the animation could not be written"));
    else
        pack.addGif(QStringLiteral("GHistory"), pages);
}

void drawRecordsGraphics(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormHistory"), historyBackdrop());
    pack.addPng(QStringLiteral("GIcon48History"), hourglassStrip());
    for (const Caption& c : Captions) {
        const QString code = QLatin1String(c.code);
        // The overlay is as wide as the 770-pixel background and keeps 110 pixels clear at both
        // ends; the plain header fills its full width.
        pack.addPng(QStringLiteral("GFormHistory") + code, captionBand(c, 770, 100, 110, 110));
        pack.addPng(QStringLiteral("History") + code, captionBand(c, 500, 48, 0, 0));
    }
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawRecordsOwn)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawRecordsGraphics)
