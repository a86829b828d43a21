/*
 * Paints a dialog backdrop into the caller's image, with the palette's button colour showing
 * wherever the scroll leaves it uncovered.
 */
#include "look/scrollpicture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "platform/resourcepack.h"

void DrawScrollPicture(QImage& image)
{
    image.fill(QApplication::palette().color(QPalette::Button));
    QPainter p(&image);
    p.drawImage(
        0, 0,
        platform::ResourcePack::own().readImage(platform::ResourceKind::Png, QStringLiteral("GSvitok")));
}
