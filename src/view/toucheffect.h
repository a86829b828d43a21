#pragma once
// The click animation around the mouse pointer: the 30 frames of "GTouch" (100 x 100 each, from
// the graphics pack) drawn 12 ms apart over the square under the pointer, then the square as it
// was. It draws only on this program's own window under the pointer, never on the screen or on
// another program's window; it blocks the window thread while it plays, as card flights do.
#include <QPoint>
#include <functional>

class QWidget;

inline constexpr int TouchFrames = 30;
inline constexpr int TouchFrameMs = 12;
inline constexpr int TouchSize = 100;

// The program's window under a screen point, or null when the point is over none of them.
QWidget* OwnWindowAt(QPoint globalPos);

// Plays the effect at the mouse pointer; nothing without the graphics pack or outside the
// program's windows. With the control that was clicked, only while the pointer is over it (a
// click by key or by a program shows nothing). The pause between frames is a seam for tests.
// True when it played.
bool TouchEffect(const QWidget* control = nullptr, const std::function<void(int ms)>& pause = {});
