#pragma once
// Where every dialog of the program opens: centred on the main window where it fits there, and
// always whole on the screen's available area (a dialog larger than the area keeps its top left
// corner on it, so that its caption can be reached).
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top left corner of a dialog's frame of that size (also the main window's, centred on the
// available area itself).
QPoint DialogPlace(QSize frame, const QRect& mainWindow, const QRect& available);
// Moves the dialog there: centred on the main window it was opened from (through the dialogs
// between), on that window's screen.
void PlaceDialog(QWidget& dialog);
// Moves a main window to the middle of its screen's available area.
void CentreOnScreen(QWidget& window);
