/*
 * Gives the extras' windows their colours, pictures, fonts and buttons in the look that the shared
 * state selects. That state is read anew at each call, and LoadFormBackground can change it for
 * the whole program, so a window should load its background before it asks PictureLook or dresses
 * its buttons.
 */
#include "extras/ui/look.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include "shared/cursors.h"
#include "shared/draw.h"
#include "shared/piclib.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "shared/wordrow.h"
#include "view/fontscale.h"
#include "view/mainfonts.h"

namespace extras {

QColor SkinButtonFontColor()
{
    return colorFromTColor(static_cast<quint32>(shared().SkinButtonFontColor));
}

QColor SkinEditColor()
{
    return colorFromTColor(static_cast<quint32>(shared().SkinEditColor));
}

QImage LoadFormBackground(const QString& name)
{
    QImage background;
    if (!LoadJpegFromLib(name, QLatin1String(GraphicsPack), background)) {
        // One missing background switches the look for all windows that ask afterwards; the caller
        // still gets the image and has to paint according to PictureLook.
        shared().SkinnedDialogs = false;
        shared().PlainCaptionStyle = 2;
    }
    return background;
}

QImage OwnPng(const QString& name)
{
    QImage picture;
    LoadPngFromLib(name, QString(), picture);
    return picture;
}

QImage GraphicsPng(const QString& name)
{
    QImage picture;
    LoadPngFromLib(name, QLatin1String(GraphicsPack), picture);
    return picture;
}

QString PictureLanguage()
{
    // The language indexes the table without a check, so it must be one of its rows.
    return PictureLanguageCode[shared().Language];
}

void PaintFormColour(QWidget* form, bool pictureLook)
{
    QPalette palette = form->palette();
    // The plain colour comes from the Button role, which is left alone, so a form once made black
    // can be turned back.
    palette.setColor(QPalette::Window, pictureLook ? QColor(Qt::black) : palette.color(QPalette::Button));
    form->setPalette(palette);
    // Without this a child widget would not paint its Window colour.
    form->setAutoFillBackground(true);
}

bool PictureLook()
{
    return shared().SkinnedDialogs;
}

QImage StripFrame(const QImage& strip, int frame, int width)
{
    if (strip.isNull() || width <= 0) return {};
    // Frames count from 1: frame 3 of width 20 starts at x = 40.
    return strip.copy((frame - 1) * width, 0, width, strip.height());
}

QFont DialogFont(const QString& kind, int designHeight, bool bold)
{
    return SlotFont(kind, ScaleFontSize(designHeight, kind), bold);
}

QFont FittedFont(QFont font, int height, const QString& text, const QSize& box, bool wrap)
{
    // Steps down one pixel at a time and stops at the first size that fits. Size 8 is the floor
    // and is taken unmeasured, as is a smaller height passed in.
    for (; height > 8; --height) {
        font.setPixelSize(height);
        // The very tall rectangle leaves wrapped text room to grow, so its real height can be
        // compared with the box.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000),
                                                             wrap ? Qt::TextWordWrap : 0, text);
        if (needed.height() <= box.height() && needed.width() <= box.width()) break;
    }
    font.setPixelSize(height);
    return font;
}

void ApplyDialogButton(TQorCardsButton* button, const QColor& plainText)
{
    // Asked once, so that scheme and text colour belong to the same look.
    const bool pictures = PictureLook();
    button->setColorSB(pictures ? DCards : DRed);
    button->setFontColour(pictures ? SkinButtonFontColor() : plainText);
    button->setColorMouse(Qt::yellow);
    button->setFont(DialogFont(QStringLiteral("decor"), 20, true));
    button->setNewStyle(shared().NewButtons);
    ScreenCursors::instance().put(button, CursorOf(CursorKind::Clickable));
    button->update();
}

} // namespace extras
