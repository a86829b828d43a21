#pragma once
// The red rule that stands under the caption band of many windows.
#include <QRect>

class QFrame;
class QString;
class QWidget;

// A red frame of that object name, placed at `at` (left for the window to place when empty).
QFrame* NewRedRule(QWidget* parent, const QString& name, const QRect& at = {});
