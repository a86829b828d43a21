#pragma once
// Animated GIF pictures for the packs, written with giflib, looping for ever: frames of flat
// colours keep their exact colours (at most 255 over all frames); any others go through one fixed
// palette of a colour cube and greys.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace art {

// The frames (all at the first frame's size), delayCentiseconds each; pixels with alpha below one
// half are transparent. Empty when giflib fails.
QByteArray writeGif(const std::vector<QImage>& frames, int delayCentiseconds);

} // namespace art
