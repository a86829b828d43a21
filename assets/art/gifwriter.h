#pragma once
// Animated GIF pictures for the packs, written with giflib: frames of flat colours (at most 255
// of them over all frames) on a transparent ground, looping for ever.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace art {

// Pixels with alpha below one half are transparent. An empty result when the frames hold too
// many colours or giflib fails.
QByteArray writeGif(const std::vector<QImage>& frames, int delayCentiseconds);

} // namespace art
