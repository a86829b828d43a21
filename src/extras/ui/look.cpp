#include "extras/ui/look.h"

#include <QPalette>
#include <QWidget>

#include "shared/draw.h"
#include "shared/piclib.h"
#include "shared/state.h"
#include "shared/wordrow.h"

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
    return PictureLanguageCode[shared().Language];
}

void PaintFormColour(QWidget* form, bool pictureLook)
{
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, pictureLook ? QColor(Qt::black) : palette.color(QPalette::Button));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
}

} // namespace extras
