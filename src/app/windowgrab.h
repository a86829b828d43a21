#pragma once
// A picture of the main window as the player sees it: the other open windows (dialogs, then the
// modal one, then a popup menu) drawn over it where they stand. The picture grows to hold a
// window that stands out of the main one.
#include <QImage>

class QWidget;

namespace app {

QImage GrabScreen(QWidget& main);

} // namespace app
