// The pictures of the advertisement dialog and the radio: the bars, buttons and header ribbons
// of the program's own pack, the backgrounds and captions of "QorCGraph1.dll", and the radio
// pack "QorRadio02.dll" with a logo for every station of the shipped list.
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// The captions of the pictures drawn per language, by picture language code.
struct Caption
{
    // Appended to the picture names, so "GFormAdv" with "Rus" gives "GFormAdvRus". It is read as
    // Latin-1 and must stay plain ASCII.
    const char* code;
    const char16_t* advertising;
    // Kept in normal case, because the drawing code turns it into capitals itself.
    const char16_t* ourGames;
};
constexpr Caption Captions[] = {
    {"Eng", u"Advertising", u"Our games"},      {"Rus", u"Реклама", u"Наши игры"},
    {"Deu", u"Werbung", u"Unsere Spiele"},      {"Fra", u"Publicité", u"Nos jeux"},
    {"Spa", u"Publicidad", u"Nuestros juegos"}, {"Chi", u"广告", u"我们的游戏"},
    {"Ita", u"Pubblicità", u"I nostri giochi"}, {"Cze", u"Reklama", u"Naše hry"},
};

// The dark copy goes first, two pixels right and down, so that the coloured text covers it. The
// font must already be set on the painter, and the pen is left at `colour`.
void shadowText(QPainter& p, const QRect& box, const QString& text, const QColor& colour)
{
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(box.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A rounded glossy plate, the face of bars and buttons.
QImage plate(QSize size, const QColor& colour, int radius)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(150));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(200), 2));
    // The rectangle is inset by one pixel because the two-pixel outline straddles its edge;
    // without the inset the outer half of the line would be cut off.
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), radius, radius);
    return image;
}

QImage refreshButton(const QColor& colour)
{
    // A radius of 25 is more than half of the 48-pixel rectangle, so Qt limits it and the plate
    // becomes a disc.
    QImage image = plate({50, 50}, colour, 25);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from 60 to 340 degrees and leaves a gap at the right; the arrowhead below sits on its
    // 60 degree end.
    p.drawArc(QRect(12, 12, 26, 26), 60 * 16, 280 * 16);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{30, 6}, {40, 14}, {28, 18}}));
    return image;
}

// The default frame 0 has no lift and serves as the still picture; the strip passes 0 to 14.
QImage gift(QSize size, const QColor& colour, int frame = 0)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Integer steps up and down again: frames 0 to 7 give 0,0,1,1,2,2,3,3 and frames 8 to 14 give
    // 3,3,2,2,1,1,0. The whole present hops, since every part subtracts the lift. At 3 the outline
    // of the bow just touches the top edge, so a higher hop would be cut.
    const int lift = frame < 8 ? frame / 2 : (15 - frame) / 2;
    p.setBrush(colour);
    p.setPen(QPen(colour.darker(180), 2));
    p.drawRect(8, 20 - lift, 32, 24);
    p.setBrush(colour.lighter(130));
    p.drawRect(5, 13 - lift, 38, 8);
    p.fillRect(21, 13 - lift, 6, 31, Qt::yellow);
    p.setBrush(Qt::yellow);
    p.drawEllipse(QRect(13, 4 - lift, 11, 10));
    p.drawEllipse(QRect(24, 4 - lift, 11, 10));
    return image;
}

QImage backdrop(QSize size, const QColor& top, const QColor& bottom)
{
    // Opaque pixels are enough, as these backgrounds are stored as JPEG, which has no
    // transparency.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 18));
    for (int y = 0; y < size.height(); y += 6)
        p.drawLine(0, y, size.width(), y);
    return image;
}

void drawOwnPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("AdvBar1"), plate({390, 80}, QColor(235, 225, 190), 14));
    pack.addPng(QStringLiteral("AdvBar2"), plate({390, 80}, QColor(255, 240, 150), 14));
    pack.addPng(QStringLiteral("AdvButR"), refreshButton(QColor(190, 30, 30)));
    pack.addPng(QStringLiteral("AdvButG"), refreshButton(QColor(30, 150, 50)));
    pack.addPng(QStringLiteral("AdvGiftR"), gift({48, 48}, QColor(200, 30, 30)));
    pack.addPng(QStringLiteral("GCap280"), plate({280, 64}, QColor(150, 20, 20), 12));
    pack.addPng(QStringLiteral("GCap300"), plate({300, 64}, QColor(150, 20, 20), 12));
    // "GLenta280x090", the ribbon under a caption, is drawn with the account pictures.
}

void drawGraphicsPictures(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormAdv"), backdrop({400, 500}, QColor(60, 10, 70), QColor(10, 0, 20)));
    QImage radioBackground = backdrop({340, 320}, QColor(10, 40, 80), QColor(0, 5, 20));
    {
        // The painter has its own block so that it has finished before the image is handed to the
        // pack.
        QPainter p(&radioBackground);
        p.setFont(art::comicFace(40));
        shadowText(p, QRect(0, 10, 340, 85), QStringLiteral("RADIO"), QColor(255, 215, 60));
    }
    pack.addJpeg(QStringLiteral("GFormRadio"), radioBackground);
    // Fifteen cells of 48 pixels side by side. The number belongs to the lift formula in gift(),
    // which returns to rest at frame 14.
    QImage strip = art::canvas({48 * 15, 48});
    {
        QPainter p(&strip);
        for (int frame = 0; frame < 15; ++frame)
            p.drawImage(48 * frame, 0, gift({48, 48}, QColor(220, 180, 40), frame));
    }
    pack.addPng(QStringLiteral("GIcon48Adv"), strip);
    for (const Caption& c : Captions) {
        QImage caption = art::canvas({400, 110});
        QPainter p(&caption);
        p.setFont(art::comicFace(34));
        shadowText(p, QRect(60, 10, 280, 90), QString::fromUtf16(c.advertising), QColor(255, 215, 60));
        // Ended by hand, because this painter would otherwise stay active on the image until the
        // end of the loop pass.
        p.end();
        pack.addPng(QStringLiteral("GFormAdv") + QLatin1String(c.code), caption);
        QImage ours = art::canvas({280, 48});
        QPainter q(&ours);
        q.setFont(art::comicFace(30));
        shadowText(q, ours.rect(), QString::fromUtf16(c.ourGames).toUpper(), QColor(200, 20, 20));
        q.end();
        pack.addPng(QStringLiteral("OurGames") + QLatin1String(c.code), ours);
    }
    QImage radio = art::canvas({300, 48});
    {
        QPainter p(&radio);
        p.setFont(art::comicFace(32));
        shadowText(p, radio.rect(), QStringLiteral("RADIO"), QColor(200, 20, 20));
    }
    pack.addPng(QStringLiteral("Radio"), radio);
    QImage header = art::canvas({280, 80});
    {
        QPainter p(&header);
        p.setFont(art::comicFace(36));
        shadowText(p, header.rect(), QStringLiteral("RADIO"), Qt::yellow);
    }
    pack.addPng(QStringLiteral("GFormRadioL"), header);
}

QImage powerButton(const QColor& lamp)
{
    QImage image = plate({145, 90}, QColor(50, 50, 60), 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(lamp);
    p.setPen(QPen(lamp.darker(200), 3));
    p.drawEllipse(QRect(45, 17, 56, 56));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 120 degrees and covers 300, leaving the gap from 60 to 120 degrees at the
    // top, where the upright stroke is drawn at the same centre, x = 73.
    p.drawArc(QRect(57, 30, 32, 32), 120 * 16, 300 * 16);
    p.drawLine(73, 24, 73, 44);
    return image;
}

// Takes a level from 0, all bars grey, to 10, all bars lit.
QImage volume(int level)
{
    QImage image = art::canvas({78, 30});
    QPainter p(&image);
    for (int i = 0; i < 10; ++i) {
        const QColor on = QColor::fromHsv(120 - i * 12, 220, 230);
        // All bars stand on y = 26 and grow by two pixels each: bar 0 is 4 high, bar 9 is 22. The
        // hue falls from green, 120, to a red of 12.
        p.fillRect(3 + i * 7, 26 - 2 * i - 4, 5, 2 * i + 4, i < level ? on : QColor(70, 70, 70));
    }
    return image;
}

// The hue must lie in 0 to 359 for fromHsv(). Names longer than 12 characters get the smaller
// face, and words wrap inside the disc.
QImage logo(const QString& name, int hue)
{
    QImage image = art::canvas({150, 150});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv(hue, 160, 200));
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QRect(5, 5, 140, 140));
    p.setFont(art::comicFace(name.size() > 12 ? 16 : 20));
    p.setPen(Qt::white);
    p.drawText(QRect(15, 15, 120, 120), Qt::AlignCenter | Qt::TextWordWrap, name);
    return image;
}

void drawRadioPack(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("RRADIO_MAING"), powerButton(QColor(40, 200, 60)));
    pack.addPng(QStringLiteral("RRADIO_MAINR"), powerButton(QColor(210, 30, 30)));
    for (int level = 0; level <= 10; ++level)
        pack.addPng(QStringLiteral("RRADIO_VOLUME%1").arg(level, 2, 10, QLatin1Char('0')), volume(level));
    QImage frame = plate({180, 180}, QColor(90, 90, 100), 20);
    pack.addPng(QStringLiteral("RRADIO_RAMKA"), frame);
    pack.addPng(QStringLiteral("RRADIO_LOGO_RADIOUN"), logo(QStringLiteral("Radio"), 210));
    QFile list(QStringLiteral(BRIDGE_RADIO_LIST));
    // Without the list the error is recorded and the logos are left out; the pictures added above
    // stay in the pack.
    if (!list.open(QIODevice::ReadOnly))
        return pack.addError(QStringLiteral("no station list ") + list.fileName());
    int hue = 0;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('#');
        // The field count is tested before fields[5] is read. A line "a#b#Name#d#e#PIC" gives a
        // logo reading "Name", stored as "PIC"; a station without a picture name gets none.
        if (line.startsWith('#') || fields.size() < 6 || fields[5].isEmpty()) continue;
        pack.addPng(QString::fromLatin1(fields[5]), logo(QString::fromLatin1(fields[2]), hue));
        // 47 shares no factor with 360, so hues repeat only after 360 logos: 0, 47, 94 and so on
        // to 329, then 16. Skipped lines do not use up a hue.
        hue = (hue + 47) % 360;
    }
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnPictures)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawGraphicsPictures)
BRIDGE_ASSET_GROUP("QorRadio02.dll", drawRadioPack)
