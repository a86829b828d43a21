/*
 * Computes table textures pixel by pixel from an integer hash, so the same style and size give the
 * same picture on each run. The hash feeds smoothed noise, several octaves of noise are summed,
 * and shadeAt turns them into one light value per pixel, darkened towards the corners.
 * textureShade stores that light as a grey image and tintTexture maps the grey to a table colour,
 * so one shade can serve several colours. The lilac backdrop takes a separate path, painted with
 * QPainter.
 */
#include "art/textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QPainter>

#include "art/suits.h"

namespace art {

namespace {

// A hash of integer lattice points to 0..1, the seed of every texture (no random state).
double lattice(int x, int y, int seed)
{
    // The casts come before the products because unsigned arithmetic wraps; signed overflow would
    // be undefined.
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease; 0.25 gives
// about 0.156.
double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, int seed)
{
    // Rounds down rather than towards zero, so the fraction stays in 0..1 for negative input: -0.3
    // is cell -1, fraction 0.7.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = smooth(x - ix), fy = smooth(y - iy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fractal(double x, double y, int seed, int octaves)
{
    // Each octave has half the weight and about twice the detail of the one before, with its own
    // seed. Dividing by the summed weights (0.875 for three octaves) brings the result back to
    // 0..1, so octaves must be at least 1.
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + o * 17) * amp;
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Light 0..1 of a style at (x, y) in pixels of a picture whose width is w.
double shadeAt(int style, double x, double y, double w, double h)
{
    const double k = 1920.0 / w; // textures keep their grain in proportion to the picture
    const double X = x * k, Y = y * k;
    // The offsets run from -0.8 to 0.8, so the light factor falls from 1 in the centre to about
    // 0.55 in the corners.
    const double vx = (x / w - 0.5) * 1.6, vy = (y / h - 0.5) * 1.6;
    const double vignette = 1.0 - 0.35 * (vx * vx + vy * vy);
    double v = 0.5;
    switch (style) {
    case 1: // felt: fine fibres over soft clouds
        v = 0.55 + 0.25 * (fractal(X / 180, Y / 180, 1, 3) - 0.5) + 0.18 * (lattice(int(X), int(Y), 2) - 0.5);
        break;
    case 2: { // woven cloth: threads of three pixels passing over and under
        // Uses the unscaled x and y, so a thread stays three pixels wide at any picture size,
        // while the clouds scale with it.
        const double cx = std::fmod(x, 3) / 3, cy = std::fmod(y, 3) / 3;
        const bool over = ((int(x / 3) + int(y / 3)) & 1) != 0;
        const double thread = over ? std::sin(cy * M_PI) : std::sin(cx * M_PI);
        v = 0.44 + 0.12 * thread + 0.16 * (fractal(X / 240, Y / 240, 3, 3) - 0.5) +
            0.05 * (lattice(int(x / 3), int(y / 3), 4) - 0.5);
        break;
    }
    case 3: { // wood: planks with grain running along them
        const double plank = std::floor(Y / 230);
        const double t = Y / 6 + 7 * fractal(X / 700 + plank * 3.1, Y / 45, 4, 3);
        // The cube narrows the bright part of the sine into thin lines of grain.
        const double ring = std::pow(0.5 + 0.5 * std::sin(t), 3);
        v = 0.44 + 0.2 * ring + 0.08 * (fractal(X / 50, Y / 1.5, 5, 2) - 0.5) +
            0.04 * (lattice(int(plank), 0, 21) - 0.5);
        // Draws the dark joints. The shift of 517 per plank staggers the end joints: plank 0 has
        // one at X 0, plank 1 at 883, plank 2 at 366.
        if (std::fmod(Y, 230) < 3 || std::fmod(X + plank * 517, 1400) < 3) v = 0.16;
        break;
    }
    case 4: { // marble: veins
        const double t = X / 300 + Y / 500 + 5 * fractal(X / 350, Y / 350, 6, 5);
        // The small exponent keeps the value near 1 except close to a zero of the sine, which
        // leaves thin dark veins: 0.27 in a vein, up to 0.62 between them.
        v = 0.62 + 0.35 * std::pow(std::abs(std::sin(t * 3.14)), 0.25) - 0.35;
        v += 0.12 * (fractal(X / 60, Y / 60, 7, 3) - 0.5);
        break;
    }
    case 5: { // leather: cells of grain
        const double cell = fractal(X / 14, Y / 14, 8, 2);
        v = 0.5 + 0.3 * (cell - 0.5) + 0.15 * (fractal(X / 300, Y / 300, 9, 3) - 0.5);
        break;
    }
    case 6: { // damask: a repeating flourish in two sheens
        const double u = std::fmod(X, 160) / 160 - 0.5, t = std::fmod(Y, 160) / 160 - 0.5;
        const double r = std::sqrt(u * u + t * t), a = std::atan2(t, u);
        const double motif = std::cos(a * 4) * 0.5 + 0.5;
        // The outer radius swings from 0.18 on the diagonals to 0.38 along the axes, giving four
        // petals around a hole of radius 0.06.
        const bool on = r < 0.18 + 0.2 * motif && r > 0.06;
        v = (on ? 0.64 : 0.48) + 0.08 * (fractal(X / 200, Y / 200, 10, 3) - 0.5);
        break;
    }
    case 7: { // pinstripes on worsted
        const bool stripe = std::fmod(X, 48) < 2.2;
        v = (stripe ? 0.75 : 0.48) + 0.1 * (lattice(int(X / 2), int(Y), 11) - 0.5) +
            0.08 * (fractal(X / 200, Y / 200, 12, 2) - 0.5);
        break;
    }
    case 8: { // quilting: stitched diamonds with puffed centres
        // fmod keeps the sign of its input, so 120000, a multiple of 120, is added to keep X - Y
        // positive without moving the pattern.
        const double d1 = std::fmod(X + Y, 120) / 120, d2 = std::fmod(X - Y + 120000, 120) / 120;
        const double puff = std::sin(d1 * M_PI) * std::sin(d2 * M_PI);
        v = 0.35 + 0.35 * puff + 0.06 * (lattice(int(X), int(Y), 13) - 0.5);
        if (d1 < 0.015 || d2 < 0.015) v = 0.25;
        break;
    }
    case 9: { // granite: speckles of three minerals
        const double n = lattice(int(X / 3), int(Y / 3), 14);
        v = 0.5 + 0.15 * (fractal(X / 40, Y / 40, 15, 3) - 0.5) + (n > 0.93 ? 0.25 : n < 0.07 ? -0.25 : 0);
        break;
    }
    // Takes style 10 and also any number without a case of its own.
    default: { // velvet: soft folds
        v = 0.5 + 0.3 * (fractal(X / 500 + std::sin(Y / 300), Y / 800, 16, 4) - 0.5) +
            0.05 * (lattice(int(X), int(Y), 17) - 0.5);
        break;
    }
    }
    // The caller scales this to a byte, so it must not leave 0..1.
    return std::clamp(v * vignette, 0.0, 1.0);
}

// The colour number is the index here, and the clamp in tintTexture relies on there being seven
// entries.
const QColor TableColours[7] = {QColor(24, 110, 52),  QColor(150, 28, 34),  QColor(196, 100, 22),
                                QColor(196, 164, 40), QColor(70, 150, 206), QColor(28, 56, 150),
                                QColor(104, 44, 146)};

} // namespace

QImage textureShade(int style, QSize size)
{
    QImage shade(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        // Rows are reached through scanLine because QImage pads them to four bytes.
        uchar* row = shade.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            row[x] = uchar(std::lround(shadeAt(style, x, y, size.width(), size.height()) * 255));
    }
    return shade;
}

// Reads one byte per pixel, so the shade must be 8-bit grey, as textureShade makes it.
QImage tintTexture(const QImage& shade, int colour)
{
    const QColor base = TableColours[std::clamp(colour, 0, 6)];
    QImage image(shade.size(), QImage::Format_RGB32);
    for (int y = 0; y < shade.height(); ++y) {
        const uchar* in = shade.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < shade.width(); ++x) {
            // Light 0.5 is the colour itself; darker towards black, lighter towards a pale tint.
            const double l = in[x] / 255.0;
            // For a channel of 24, light 0.25 gives 12 and full light gives 128, so highlights
            // stop short of white.
            auto channel = [l](int c) {
                const double v = l < 0.5 ? c * (l * 2) : c + (255 - c) * (l - 0.5) * 0.9;
                return std::clamp(int(std::lround(v)), 0, 255);
            };
            out[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return image;
}

QImage drawLilacBackdrop(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(size.width() * 0.5, size.height() * 0.4), size.width() * 0.7);
    g.setColorAt(0, QColor(196, 160, 226));
    g.setColorAt(0.6, QColor(132, 86, 178));
    g.setColorAt(1, QColor(70, 36, 110));
    p.fillRect(image.rect(), g);
    // Sixteen symbols span the width. Odd rows shift by half a step, and the loops run a step past
    // the edges to leave no gap there.
    const double step = size.width() / 16.0;
    for (int row = 0; row * step < size.height() + step; ++row)
        for (int col = 0; col * step < size.width() + step; ++col)
            drawSuit(p, (row + col) % 4 + 1, col * step + (row % 2) * step / 2, row * step, step * 0.4,
                     QColor(255, 255, 255, 28));
    p.end();
    return image;
}

} // namespace art
