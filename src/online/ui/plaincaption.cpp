/*
 * Draws on pictures, painters and fonts that the caller hands in, and keeps nothing between calls.
 * Text is measured before it is drawn: the ribbon title is shrunk to its room first, and its
 * height then decides where it sits. A missing header picture has an effect beyond the drawing,
 * since it also drops the picture look.
 */
#include "online/ui/plaincaption.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "online/ui/accountlook.h"
#include "shared/draw.h"
#include "shared/picturebox.h"
#include "shared/services.h"
#include "shared/state.h"
#include "view/fontscale.h"

namespace online::ui {

void setLookColour(QWidget& window, bool pictureLook)
{
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, pictureLook ? QColor(Qt::black) : pal.color(QPalette::Button));
    window.setPalette(pal);
}

void drawCaptionIcon(PictureBox& box, const QString& picture)
{
    {
        // The painter lives in its own block so that it has let go of the canvas before the box is
        // refreshed.
        QPainter p(&box.canvas());
        p.fillRect(box.canvas().rect(), box.parentWidget()->palette().color(QPalette::Button));
        p.drawImage(0, 0, ownPicture(picture));
    }
    box.refresh();
}

void shrinkToWidth(QFont& font, const QString& text, int room)
{
    // A text still too wide at 9 pixels stays too wide; a font sized in points reports -1 here and
    // is left alone.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
}

QImage drawHeaderPicture(QPainter& canvas, const QString& name, bool sayMissing)
{
    const QImage header = libraryPng(name);
    if (header.isNull()) {
        if (sayMissing)
            sharedServices().ShowNotice(QStringLiteral("Can`t find the file"),
                                        QString::fromLatin1(GraphLibrary), QString());
        dropPictureLook();
    }
    canvas.drawImage(0, 0, header);
    return header;
}

void drawRibbonTitle(QPainter& canvas, const QString& title, int design, int x1, int x2, int top, int room)
{
    const QString upper = title.toUpper();
    QFont font(shared().FontSlot[FontSerif]);
    font.setPixelSize(std::max(1, ScaleFontSize(design, QStringLiteral("serif"))));
    font.setBold(true);
    shrinkToWidth(font, upper, room);
    canvas.setFont(font);
    const int y = top >= 0 ? top : (64 - QFontMetrics(font).height()) / 2;
    TextOutShadow(upper, x1, x2, y, canvas, Qt::yellow, 'c');
}

} // namespace online::ui
