#pragma once
// The Spline36 resampler: a windowed-sinc-like cubic spline kernel with a support of 3 pixels,
// widened by the scale when shrinking so that every source pixel is heard.
#include <QImage>

namespace platform {

// The kernel's weight at distance x (in pixels); zero from 3 on.
double spline36(double x);

// The picture resampled to the given size as 24-bit colour (alpha is dropped). Weights are
// normalised, so a flat picture stays flat; results are clamped to 0..255.
QImage resampleSpline36(const QImage& source, QSize size);

} // namespace platform
