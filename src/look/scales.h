#pragma once
// Design coordinates (a 760 x 500 table) to window pixels, with the scales the window size sets.
#include <QString>

struct WindowScales
{
    double x = 1.0;
    double y = 1.0;
    double general = 1.0;
};

// The scales of the program-wide state.
WindowScales currentScales();

// The window x of an element at design x with design width: its centre follows the horizontal
// scale while the element itself is sized with the general scale.
int ScaleX(int x, int width, const WindowScales& s = currentScales());
int ScaleY(int y, int height, const WindowScales& s = currentScales());
int ScaleSize(int n, const WindowScales& s = currentScales());

// True when an open top-level window has exactly this object name; the newest is looked at first.
bool IsFormOpen(const QString& name);
