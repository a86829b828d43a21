#pragma once
// Card backs: thirteen families of patterns, each back of a family in its own colours.
#include <QImage>

namespace art {

// Back 1..10 of family 0..12 at the given size; the small bitmap-mode form is opaque to its edge.
QImage drawBack(int family, int back, QSize size, bool opaque);

} // namespace art
