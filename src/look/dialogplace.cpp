#include "look/dialogplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The start of a span of `length` centred on `centre`, moved into [first, first + room).
int placeOnAxis(int centre, int length, int first, int room)
{
    const int wanted = centre - length / 2;
    return std::clamp(wanted, first, first + std::max(0, room - length));
}

} // namespace

QPoint DialogPlace(QSize frame, const QRect& mainWindow, const QRect& available)
{
    const int centreX = mainWindow.left() + mainWindow.width() / 2;
    const int centreY = mainWindow.top() + mainWindow.height() / 2;
    return QPoint(placeOnAxis(centreX, frame.width(), available.left(), available.width()),
                  placeOnAxis(centreY, frame.height(), available.top(), available.height()));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize margins = (window.frameGeometry().size() - window.size()).expandedTo(QSize(0, 0));
    window.move(DialogPlace(window.size() + margins, available, available));
}

void PlaceDialog(QWidget& dialog)
{
    // A dialog opened from a dialog stands in the middle of the main window too.
    const QWidget* main = nullptr;
    for (const QWidget* up = dialog.parentWidget(); up; up = up->window()->parentWidget())
        main = up->window();
    const QScreen* screen = main ? main->screen() : dialog.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect around = main ? main->frameGeometry() : available;
    // The frame's margins are the window system's; before the first show they may be unknown.
    const QSize margins = (dialog.frameGeometry().size() - dialog.size()).expandedTo(QSize(0, 0));
    dialog.move(DialogPlace(dialog.size() + margins, around, available));
}
