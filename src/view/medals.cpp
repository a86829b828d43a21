#include "view/medals.h"

#include "look/qorcardsbutton.h"
#include "platform/resourcepack.h"
#include "view/mainscreen.h"

namespace {

// A glyph bitmap is transparent where it has the colour of its bottom left pixel.
QImage medalGlyph(int place)
{
    const QImage bitmap = platform::ResourcePack::own().readImage(
        platform::ResourceKind::Bitmap, QStringLiteral("GMEDAL%1").arg(place, 2, 10, QLatin1Char('0')));
    if (bitmap.isNull()) return {};
    QImage glyph = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x)
            if (line[x] == clear) line[x] = qRgba(0, 0, 0, 0);
    }
    return glyph;
}

} // namespace

QColor ListPanelTextColour(bool newButtons)
{
    // 0xFFC8FF as a platform colour (0x00BBGGRR).
    return newButtons ? QColor(Qt::white) : QColor(0xFF, 0xC8, 0xFF);
}

QColor HeaderPanelTextColour(bool newButtons)
{
    // 0xFFFFC8 as a platform colour.
    return newButtons ? QColor(Qt::blue) : QColor(0xC8, 0xFF, 0xFF);
}

void ShowMedals(MainScreenControls& c, bool newButtons, int interfaceLook, double windowScale)
{
    // 1. The list panels' text.
    for (int k = 1; k <= 3; ++k)
        if (TQorCardsButton* panel = c.Panel[static_cast<std::size_t>(k)])
            panel->setFontColour(ListPanelTextColour(newButtons));
    // 2. The header's text in the classic look.
    if (interfaceLook == 0 && c.Panel[4]) c.Panel[4]->setFontColour(HeaderPanelTextColour(newButtons));
    // 3. The medals, only where they have room and the new buttons carry them.
    const bool medals = windowScale >= 1.6 && newButtons;
    for (int k = 1; k <= 3; ++k)
        if (TQorCardsButton* panel = c.Panel[static_cast<std::size_t>(k)])
            panel->setGlyph(medals ? medalGlyph(k) : QImage());
}
