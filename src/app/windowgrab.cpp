/*
 * Paints the main window and the other visible windows into one image, in their places on the
 * screen.
 */
#include "app/windowgrab.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace app {

QImage GrabScreen(QWidget& main)
{
    // Bottom to top: the plain windows, the modal one, the popup.
    QWidgetList over;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &main && top->isVisible() && top->isWindow()) over << top;
    // Removing and appending again moves a window to the top of the order.
    for (QWidget* top : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
        if (top && top != &main && over.removeOne(top)) over << top;

    const QPoint origin = main.geometry().topLeft();
    QRect area(QPoint(0, 0), main.size());
    for (const QWidget* top : over)
        area |= top->geometry().translated(-origin);
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // A dialog 20 pixels left of the main window makes the area start at -20, and this shift puts
    // it at 0.
    painter.translate(-area.topLeft());
    painter.drawPixmap(0, 0, main.grab());
    for (QWidget* top : over)
        painter.drawPixmap(top->geometry().topLeft() - origin, top->grab());
    return picture;
}

} // namespace app
