#pragma once
// Design coordinates (a 760 x 500 table) to window pixels, with the scales the window size sets.
#include <QString>

struct SharedState;

struct WindowScales
{
    double x = 1.0;
    double y = 1.0;
    double general = 1.0;
};

// The scales the state's window size has set.
WindowScales scalesOf(const SharedState& state);

// The window x of an element at design x with design width: its centre follows the horizontal
// scale while the element itself is sized with the general scale.
int ScaleX(int x, int width, const WindowScales& s);
int ScaleY(int y, int height, const WindowScales& s);
int ScaleSize(int n, const WindowScales& s);

// True when an open top-level window has exactly this object name; the newest is looked at first.
bool IsFormOpen(const QString& name);
