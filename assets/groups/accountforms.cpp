// "QorCGraph1.dll", the pictures of the club account windows in the picture look: the account
// and passport backgrounds with their caption bands, the animated 48 x 48 icon strips, and the
// plain-look header pictures.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "generator/group.h"
#include "generator/pack.h"

namespace {

// Paints the pictures in code and hands each to the pack builder under its name. drawAccountForms
// drives the work: the helpers return an opaque gradient panel, a transparent caption band or a
// row of animation frames, each a finished image that shares no state with the others. The
// language codes here become name suffixes, so each caption is stored once per language.
const char* const kLanguageCodes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

QImage background(int w, int h)
{
    // The pixels start out undefined; the gradient fill below covers the whole rectangle before
    // anything else is drawn.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(40, 10, 60));
    g.setColorAt(1, QColor(10, 0, 20));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 160, 60), 3));
    p.drawRoundedRect(QRectF(6, 6, w - 12, h - 12), 14, 14);
    return image;
}

// A gold band across the top with rounded ends: the caption of the picture look.
QImage captionBand(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(250, 220, 120));
    g.setColorAt(0.5, QColor(170, 110, 20));
    g.setColorAt(1, QColor(240, 200, 90));
    p.setPen(QPen(QColor(90, 50, 0), 2));
    p.setBrush(g);
    // At 770 x 60 the outer plate runs from x 77 to 693 and is 52 high. A radius of 30 exceeds
    // half that height, so Qt limits it and the ends become half circles.
    p.drawRoundedRect(QRectF(w * 0.1, 4, w * 0.8, h - 8), h / 2.0, h / 2.0);
    p.setBrush(QColor(120, 20, 30));
    p.drawRoundedRect(QRectF(w * 0.1 + 8, 10, w * 0.8 - 16, h - 20), h / 2.0 - 6, h / 2.0 - 6);
    return image;
}

// frames of 48 x 48 side by side: a glowing ring that turns.
QImage iconStrip(int frames, const QColor& colour)
{
    QImage strip(frames * 48, 48, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < frames; ++f) {
        // The turn is divided by the frame count: 15 frames step 24 degrees and end at 336, so the
        // loop closes without a doubled frame.
        const double a = 2 * M_PI * f / frames;
        const QPointF centre(f * 48 + 24, 24);
        QRadialGradient g(centre, 22);
        g.setColorAt(0, colour.lighter(170));
        g.setColorAt(1, colour.darker(150));
        p.setPen(QPen(QColor(250, 220, 120), 2));
        p.setBrush(g);
        p.drawEllipse(centre, 20, 20);
        p.setBrush(QColor(255, 240, 160));
        p.setPen(Qt::NoPen);
        // Orbit 14 plus radius 4 reaches 18, inside the disc of radius 20, so nothing spills into
        // the next cell.
        p.drawEllipse(centre + QPointF(14 * std::cos(a), 14 * std::sin(a)), 4, 4);
    }
    return strip;
}

void drawAccountForms(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormAcc1"), background(770, 680));
    pack.addJpeg(QStringLiteral("GFormPass"), background(290, 460));
    pack.addPng(QStringLiteral("GIcon48Acc"), iconStrip(15, QColor(60, 110, 210)));
    pack.addPng(QStringLiteral("GIcon48Pass"), iconStrip(31, QColor(40, 150, 90)));
    // Eight codes times five bases give 40 entries, such as GFormAcc1Eng. The bands carry no text,
    // so they differ between languages in name alone.
    for (const char* code : kLanguageCodes) {
        const QString c = QString::fromLatin1(code);
        pack.addPng(QStringLiteral("GFormAcc1") + c, captionBand(770, 60));
        pack.addPng(QStringLiteral("GFormPass") + c, captionBand(290, 60));
        pack.addPng(QStringLiteral("MyAccount") + c, captionBand(610, 48));
        pack.addPng(QStringLiteral("MyAccountR") + c, captionBand(645, 48));
        pack.addPng(QStringLiteral("Passport") + c, captionBand(150, 48));
    }
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawAccountForms)
