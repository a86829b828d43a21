/*
 * Resizes a picture one axis at a time. makeTaps() uses the kernel to work out which source pixels
 * feed each target position and with what weight; resampleSpline36() applies one such table across
 * the rows and another down the columns of the float result in between.
 */
#include "platform/spline36.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

// Three cubic pieces, each in the distance from its own start. The weight is 1 at 0 and 0 at 1, 2
// and 3, so resampling to the same size gives every pixel back unchanged.
double spline36(double x)
{
    x = std::abs(x);
    if (x < 1) return ((13.0 / 11 * x - 453.0 / 209) * x - 3.0 / 209) * x + 1;
    if (x < 2) {
        x -= 1;
        return ((-6.0 / 11 * x + 270.0 / 209) * x - 156.0 / 209) * x;
    }
    if (x < 3) {
        x -= 2;
        return ((1.0 / 11 * x - 45.0 / 209) * x + 26.0 / 209) * x;
    }
    return 0;
}

namespace {

constexpr double Support = 3.0;

// The source taps and normalised weights of every destination position along one axis.
struct Taps
{
    // Position i reads source pixels first[i] to first[i] + count[i] - 1, with its weights
    // starting at weights[offset[i]].
    std::vector<int> first, count;
    std::vector<float> weights; // count[i] weights for position i, one after another
    std::vector<int> offset;
};

Taps makeTaps(int sourceLength, int targetLength)
{
    Taps taps;
    const double scale = double(targetLength) / sourceLength;
    // Halving a picture gives widen = 2 and a radius of 6 source pixels; enlarging keeps the
    // radius at 3.
    const double widen = scale < 1 ? 1 / scale : 1;
    const double radius = Support * widen;
    for (int i = 0; i < targetLength; ++i) {
        // Pixel centres lie at half positions: shrinking 4 pixels to 2, position 0 falls at 0.5 /
        // 0.5 - 0.5 = 0.5, midway between source pixels 0 and 1.
        const double centre = (i + 0.5) / scale - 0.5;
        // Pixels exactly at the radius weigh 0 and are left out: centre 10 with radius 3 takes 8
        // to 12. The range is also cut at the picture's edges.
        const int lo = std::max(0, int(std::floor(centre - radius)) + 1);
        const int hi = std::min(sourceLength - 1, int(std::ceil(centre + radius)) - 1);
        taps.first.push_back(lo);
        taps.offset.push_back(int(taps.weights.size()));
        double sum = 0;
        const std::size_t start = taps.weights.size();
        for (int s = lo; s <= hi; ++s) {
            const double w = spline36((s - centre) / widen);
            taps.weights.push_back(float(w));
            sum += w;
        }
        if (hi < lo || std::abs(sum) < 1e-9) {
            // Nothing in reach (a very short source): take the nearest pixel.
            taps.weights.resize(start);
            taps.first.back() = std::clamp(int(std::lround(centre)), 0, sourceLength - 1);
            taps.weights.push_back(1.0f);
            taps.count.push_back(1);
            continue;
        }
        // Dividing by the sum makes up for taps cut off at an edge, which would otherwise change
        // the brightness there.
        for (std::size_t k = start; k < taps.weights.size(); ++k)
            taps.weights[k] = float(taps.weights[k] / sum);
        taps.count.push_back(hi - lo + 1);
    }
    return taps;
}

} // namespace

QImage resampleSpline36(const QImage& source, QSize size)
{
    // An empty size includes zero and negative sides, so makeTaps() never divides by a zero length
    // or scale.
    if (source.isNull() || size.isEmpty()) return {};
    const QImage in = source.convertToFormat(QImage::Format_RGB32);
    const int sw = in.width(), sh = in.height(), tw = size.width(), th = size.height();
    const Taps hTaps = makeTaps(sw, tw), vTaps = makeTaps(sh, th);

    // Horizontal pass into floating rows, then the vertical pass with clamping.
    std::vector<float> mid(std::size_t(tw) * sh * 3);
    for (int y = 0; y < sh; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        float* out = &mid[std::size_t(y) * tw * 3];
        for (int x = 0; x < tw; ++x) {
            float r = 0, g = 0, b = 0;
            const float* w = &hTaps.weights[std::size_t(hTaps.offset[x])];
            for (int k = 0; k < hTaps.count[x]; ++k) {
                const QRgb p = row[hTaps.first[x] + k];
                r += w[k] * qRed(p);
                g += w[k] * qGreen(p);
                b += w[k] * qBlue(p);
            }
            // Left unrounded and unclamped, so that the second pass works on the exact sums.
            out[x * 3] = r;
            out[x * 3 + 1] = g;
            out[x * 3 + 2] = b;
        }
    }
    QImage result(size, QImage::Format_RGB32);
    // The kernel has negative weights, so sums near a sharp edge can leave 0..255, and qRgb()
    // would keep only their low eight bits.
    auto clampByte = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < th; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const float* w = &vTaps.weights[std::size_t(vTaps.offset[y])];
        for (int x = 0; x < tw; ++x) {
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < vTaps.count[y]; ++k) {
                // Steps down one column of mid, whose rows are tw pixels of three floats.
                const float* p = &mid[(std::size_t(vTaps.first[y] + k) * tw + x) * 3];
                r += w[k] * p[0];
                g += w[k] * p[1];
                b += w[k] * p[2];
            }
            out[x] = qRgb(clampByte(r), clampByte(g), clampByte(b));
        }
    }
    return result;
}

} // namespace platform
