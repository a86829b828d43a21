// The pictures of the support dialog and the about box. In "QorCGraph1.dll": their backgrounds
// "GFormThank" (480 x 500) and "GFormAbout" (440 x 425), the support caption per language
// "GFormThank" + code and "SupportUs" + code, and the gift icon strip "GIcon48Thank". In the
// program's own pack: the gift "AdvGiftG", the field plate "AdvBar4", the header ribbons
// "GCap430" and "GLenta300x100", the program's icon "GIcon48", and the two strips of the about box's panel,
// "AboutAnim1" and "AboutAnim2".
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

constexpr int IconFrames = 30;
constexpr int PanelFrames = 12;

// The picture language codes with the caption texts drawn into the localized pictures.
struct Caption
{
    const char* code;
    const char16_t* support;
    const char16_t* supportUs;
};
constexpr Caption Captions[] = {
    {"Eng", u"Support", u"Support us!"},
    {"Rus", u"Поддержка", u"Поддержите нас!"},
    {"Deu", u"Unterstützung", u"Unterstützen Sie uns!"},
    {"Fra", u"Soutien", u"Soutenez-nous !"},
    {"Spa", u"Apoyo", u"¡Apóyenos!"},
    {"Chi", u"支持", u"支持我们！"},
    {"Ita", u"Sostegno", u"Sostienici!"},
    {"Cze", u"Podpora", u"Podpořte nás!"},
};

QFont face(const QString& family, int pixels, bool bold = true)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Cyrillic and Chinese captions fall back to faces that have them.
    f.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    return f;
}

// A dark velvet backdrop in a gilded frame, strewn with faint suit signs.
QImage backdrop(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 3.0), size.height());
    g.setColorAt(0, QColor(70, 20, 90));
    g.setColorAt(1, QColor(12, 4, 22));
    p.fillRect(image.rect(), g);
    p.setFont(face(QStringLiteral("DejaVu Sans"), 22, false));
    p.setPen(QColor(255, 255, 255, 14));
    const QString suits = QStringLiteral("♠♥♦♣");
    for (int y = 10, row = 0; y < size.height(); y += 44, ++row)
        for (int x = (row % 2) * 22, k = row; x < size.width(); x += 44, ++k)
            p.drawText(QPointF(x, y + 22), suits.mid(k % 4, 1));
    p.setPen(QPen(QColor(200, 160, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5));
    p.setPen(QPen(QColor(200, 160, 60, 120), 1));
    p.drawRect(QRectF(7.5, 7.5, size.width() - 15, size.height() - 15));
    return image;
}

// Golden letters with a dark outline, centred in a rectangle.
void goldText(QPainter& p, const QRectF& area, const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double scale = std::min(1.0, std::min(area.width() / box.width(), area.height() / box.height()));
    p.save();
    p.translate(area.center());
    p.scale(scale, scale);
    p.translate(-box.center());
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(200, 140, 30));
    p.setPen(QPen(QColor(60, 20, 0), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(path);
    p.restore();
}

// A present in green paper with a red bow; `lift` raises the lid (the icon strip's motion).
void drawGift(QPainter& p, double lift)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 70, 30), 1));
    p.setBrush(QColor(40, 160, 70));
    p.drawRect(QRectF(8, 22, 32, 22));
    p.drawRect(QRectF(5, 15 - lift, 38, 8));
    p.fillRect(QRectF(21, 22, 6, 22), QColor(210, 30, 40));
    p.fillRect(QRectF(21, 15 - lift, 6, 8), QColor(210, 30, 40));
    p.setBrush(QColor(220, 40, 50));
    p.drawEllipse(QRectF(12, 7 - lift, 11, 8));
    p.drawEllipse(QRectF(25, 7 - lift, 11, 8));
}

QImage gift()
{
    QImage image = art::canvas({48, 48});
    QPainter p(&image);
    drawGift(p, 0);
    return image;
}

QImage giftStrip()
{
    QImage strip = art::canvas({48 * IconFrames, 48});
    QPainter p(&strip);
    for (int f = 0; f < IconFrames; ++f) {
        p.save();
        p.translate(48 * f, 0);
        drawGift(p, 4 * std::abs(std::sin(f * M_PI / IconFrames)));
        p.restore();
    }
    return strip;
}

// A glossy plate with rounded ends in a colour.
QImage plate(QSize size, const QColor& colour, double radius)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(200), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), radius, radius);
    return image;
}

// A ribbon banner with folded ends.
QImage banner(QSize size, const QColor& colour)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height(), fold = h * 0.25;
    p.setPen(QPen(colour.darker(200), 1.5));
    p.setBrush(colour.darker(140));
    p.drawPolygon(QPolygonF({QPointF(0, fold), QPointF(fold * 1.5, fold), QPointF(fold * 1.5, h - 1),
                             QPointF(0, h - 1), QPointF(fold, (fold + h) / 2)}));
    p.drawPolygon(QPolygonF({QPointF(w, fold), QPointF(w - fold * 1.5, fold), QPointF(w - fold * 1.5, h - 1),
                             QPointF(w, h - 1), QPointF(w - fold, (fold + h) / 2)}));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    p.drawRect(QRectF(fold, 1, w - 2 * fold, h - fold - 2));
    return image;
}

// The program's icon: a spade over a fan of two cards.
QImage programIcon()
{
    QImage image = art::canvas({48, 48});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const double angle : {-14.0, 10.0}) {
        p.save();
        p.translate(24, 40);
        p.rotate(angle);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-13, -36, 26, 36), 3, 3);
        p.restore();
    }
    p.setFont(face(QStringLiteral("DejaVu Sans"), 24, false));
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(10, 6, 30, 32), Qt::AlignCenter, QStringLiteral("♠"));
    return image;
}

// The about box's panel strips: a row of suit signs that light in turn, and a turning envelope.
QImage suitsStrip()
{
    const QSize frame(130, 28);
    QImage strip = art::canvas({frame.width() * PanelFrames, frame.height()});
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(face(QStringLiteral("DejaVu Sans"), 20, false));
    const QString suits = QStringLiteral("♠♥♦♣");
    for (int f = 0; f < PanelFrames; ++f)
        for (int s = 0; s < 4; ++s) {
            const bool red = s == 1 || s == 2;
            QColor ink = red ? QColor(200, 20, 30) : QColor(20, 20, 20);
            if (s != f % 4) ink.setAlpha(90);
            p.setPen(ink);
            p.drawText(QRectF(f * frame.width() + 5 + s * 30, 0, 30, frame.height()), Qt::AlignCenter,
                       suits.mid(s, 1));
        }
    return strip;
}

QImage envelopeStrip()
{
    const int side = 35;
    QImage strip = art::canvas({side * PanelFrames, side});
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < PanelFrames; ++f) {
        p.save();
        p.translate(f * side + side / 2.0, side / 2.0);
        p.scale(std::cos(f * 2 * M_PI / PanelFrames) * 0.5 + 0.5 + 0.1, 1);
        p.setPen(QPen(QColor(120, 20, 20), 1.2));
        p.setBrush(QColor(255, 245, 220));
        p.drawRect(QRectF(-14, -9, 28, 18));
        p.drawLine(QPointF(-14, -9), QPointF(0, 2));
        p.drawLine(QPointF(14, -9), QPointF(0, 2));
        p.restore();
    }
    return strip;
}

void drawExtrasGraphics(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormThank"), backdrop({480, 500}));
    pack.addJpeg(QStringLiteral("GFormAbout"), backdrop({440, 425}));
    pack.addPng(QStringLiteral("GIcon48Thank"), giftStrip());
    for (const Caption& c : Captions) {
        const QString code = QString::fromLatin1(c.code);
        // The picture look's caption over the top of the support dialog's background.
        QImage caption = art::canvas({480, 140});
        {
            QPainter p(&caption);
            p.setRenderHint(QPainter::Antialiasing);
            goldText(p, QRectF(90, 28, 370, 70), QString::fromUtf16(c.support),
                     face(QStringLiteral("Comic Sans MS"), 56));
        }
        pack.addPng(QStringLiteral("GFormThank") + code, caption);
        QImage supportUs = art::canvas({420, 48});
        {
            QPainter p(&supportUs);
            p.setRenderHint(QPainter::Antialiasing);
            goldText(p, QRectF(10, 4, 400, 40), QString::fromUtf16(c.supportUs),
                     face(QStringLiteral("Comic Sans MS"), 34));
        }
        pack.addPng(QStringLiteral("SupportUs") + code, supportUs);
    }
}

void drawExtrasPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("AdvGiftG"), gift());
    pack.addPng(QStringLiteral("AdvBar4"), plate({180, 70}, QColor(60, 120, 200), 16));
    pack.addPng(QStringLiteral("GCap430"), plate({430, 64}, QColor(150, 20, 30), 12));
    pack.addPng(QStringLiteral("GLenta300x100"), banner({300, 100}, QColor(170, 25, 35)));
    pack.addPng(QStringLiteral("GLenta360x100"), banner({360, 100}, QColor(170, 25, 35)));
    pack.addPng(QStringLiteral("GIcon48"), programIcon());
    pack.addPng(QStringLiteral("AboutAnim1"), suitsStrip());
    pack.addPng(QStringLiteral("AboutAnim2"), envelopeStrip());
    // The program's caption "Cap" + code is drawn with the main menu's pictures.
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawExtrasGraphics)
BRIDGE_ASSET_GROUP("own", drawExtrasPictures)
