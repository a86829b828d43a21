#pragma once
// Every font height of every window goes through the font scaler, so that the size percents of
// the four font slots enlarge or shrink all texts together.
#include <QString>
#include <array>

// The font height for a design size with the percent of the slot that the kind names
// ("decor", "serif", "fixed", "conew"); an unknown kind leaves the size as it is.
int ScaleFontSize(int size, const QString& kind, const std::array<int, 4>& percents);
// The slot index of a kind, or -1.
int fontSlotOfKind(const QString& kind);
