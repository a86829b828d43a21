#pragma once
// Animated GIF encoding over giflib: every frame in one fixed palette (a colour cube, greys and
// a transparent entry), looping for ever.
#include <QByteArray>
#include <QImage>
#include <QList>

namespace art {

// The frames (all of the first frame's size) with delayCs hundredths of a second each; pixels
// under half opacity become transparent. Empty when giflib fails.
QByteArray encodeAnimatedGif(const QList<QImage>& frames, int delayCs);

} // namespace art
