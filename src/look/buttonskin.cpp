/*
 * Works out what a skinned button's face is made of from its height and colour scheme. pictureSet
 * sorts a height into one of three size classes, and both pictureName and capWidth build on that
 * class, so name and width agree. recolorPixel is the one place where a scheme changes channels:
 * recolorPicture runs it over a whole picture and recolorTColor over a single colour, which lets
 * gradient lines and pictures take the same scheme. Nothing here keeps state, so the functions may
 * be called in any order.
 */
#include "look/buttonskin.h"

#include <cmath>

#include "platform/numeric.h"

namespace buttonskin {

namespace {

// Entry i belongs to face line i + 1, hence 29 entries for a height of 30. Red sits in the low
// byte: 0x0000EE is red 238, not blue. The two tables below follow the same rule with 44 and 59
// entries.
constexpr std::array<std::uint32_t, 29> Gradient30{
    0x000080, 0x000011, 0x5B5B87, 0xADADE8, 0xA3A3DF, 0x9999D7, 0x9191CF, 0x8888C8, 0x7F7FC2, 0x7575BC,
    0x6C6CB8, 0x6363B4, 0x5959B2, 0x5050B0, 0x242498, 0x000088, 0x000090, 0x000099, 0x0000A1, 0x0000AA,
    0x0000B2, 0x0000BB, 0x0000C3, 0x0000CC, 0x0000D4, 0x0000DD, 0x0000E5, 0x0000EE, 0x000080};

constexpr std::array<std::uint32_t, 44> Gradient45{
    0x000080, 0x00000B, 0x5D5D84, 0xB4B4EF, 0xAFAFE9, 0xA9A9E3, 0xA2A2DD, 0x9C9CD7, 0x9696D2,
    0x9090CE, 0x8B8BC9, 0x8585C4, 0x7F7FC1, 0x7979BD, 0x7373BA, 0x6D6DB7, 0x6767B5, 0x6161B2,
    0x5B5BB2, 0x5555B0, 0x4F4FB0, 0x4A4AAF, 0x222299, 0x000088, 0x00008D, 0x000093, 0x000099,
    0x00009E, 0x0000A4, 0x0000AA, 0x0000AF, 0x0000B5, 0x0000BB, 0x0000C0, 0x0000C6, 0x0000CC,
    0x0000D1, 0x0000D7, 0x0000DD, 0x0000E3, 0x0000E8, 0x0000EE, 0x0000F4, 0x000080};

constexpr std::array<std::uint32_t, 59> Gradient60{
    0x000080, 0x000009, 0x5E5E83, 0xB7B7F3, 0xB2B2ED, 0xAEAEE8, 0xA9A9E4, 0xA5A5E0, 0x9F9FDB, 0x9C9CD6,
    0x9797D2, 0x9393CE, 0x8E8ECA, 0x8A8AC7, 0x8686C4, 0x8181C1, 0x7D7DBE, 0x7878BD, 0x7474B9, 0x6F6FB7,
    0x6B6BB5, 0x6666B4, 0x6161B1, 0x5D5DB0, 0x5959AF, 0x5454AE, 0x5050AD, 0x4B4BAC, 0x4747AC, 0x212196,
    0x000084, 0x000088, 0x00008C, 0x000090, 0x000094, 0x000099, 0x00009D, 0x0000A1, 0x0000A5, 0x0000AA,
    0x0000AE, 0x0000B2, 0x0000B6, 0x0000BB, 0x0000BF, 0x0000C3, 0x0000C8, 0x0000CC, 0x0000D0, 0x0000D4,
    0x0000D9, 0x0000DD, 0x0000E1, 0x0000E5, 0x0000EA, 0x0000EE, 0x0000F2, 0x0000F6, 0x000080};

QColor fromTColor(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Compares squares, so no root is needed. (128, 0, 0) gives 127 * 127 = 16129, under 32400, and
// counts as red; white gives 130050 and does not.
bool nearRed(int r, int g, int b)
{
    // Distance from pure red below 180.
    return (r - 255) * (r - 255) + g * g + b * b < 180 * 180;
}

} // namespace

int heightOf(THeightSB heightClass)
{
    switch (heightClass) {
    case D30:
        return 30;
    case D45:
        return 45;
    case D60:
        return 60;
    }
    // Reached only by a value outside the three enumerators.
    return 30;
}

int standardIndex(int height)
{
    return height == 30 ? 1 : height == 45 ? 2 : height == 60 ? 3 : 0;
}

int pictureSet(int height)
{
    return height <= 30 ? 29 : height <= 45 ? 44 : 59;
}

int capWidth(int height)
{
    switch (pictureSet(height)) {
    case 29:
        return platform::Round(8.0 * height / 30);
    case 44:
        return platform::Round(13.0 * height / 45);
    default:
        return platform::Round(17.0 * height / 60);
    }
}

QString pictureName(bool newStyle, int height, char part)
{
    return QLatin1Char(newStyle ? 'Q' : 'R') + QString::number(pictureSet(height)) + QLatin1Char('_') +
           QLatin1Char(part);
}

QRgb recolorPixel(QRgb pixel, TColorSB scheme, int lightPercent, bool selective)
{
    int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    // Judged before the scheme moves the channels, because the lightening below needs the verdict
    // on the original pixel, not on the recoloured one.
    const bool red = nearRed(r, g, b);
    if (!selective || red) {
        switch (scheme) {
        case DRed:
            break;
        case DGreen:
            std::swap(r, g);
            break;
        // The old red goes to both green and blue: (200, 40, 60) becomes (60, 200, 200). DNavy
        // only swaps, giving (60, 40, 200).
        case DBlue: {
            const int oldR = r;
            r = b;
            g = oldR;
            b = oldR;
            break;
        }
        case DNavy:
            std::swap(r, b);
            break;
        case DYellow:
            g = r;
            break;
        case DViolet:
            b = r;
            break;
        case DOrang:
            // Only pixels with red strictly strongest are mixed, so greys and white stay neutral.
            // (200, 40, 60) gives blue 42, then green 42 + 63 = 105. Green is computed from the
            // new blue, so the order matters.
            if (r > g && r > b) {
                b = platform::Round(0.7 * b);
                g = b + platform::Round(0.4 * std::abs(r - b));
            }
            break;
        case DCards:
            if (selective) {
                b = r;
                g = platform::Round(0.7 * g);
                r = platform::Round(0.6 * r);
            } else {
                b = r;
                g = 0;
                r = platform::Round(0.7 * r);
            }
            break;
        }
    }
    if (lightPercent != 0 && (!selective || red)) {
        const auto lighten = [lightPercent](int c) {
            // Moves a channel the given percentage of its way to 255: 100 at 20 percent becomes
            // 131. A percentage from 0 to 100 keeps the result within a byte.
            return platform::Round(c + (255 - c) * lightPercent / 100.0);
        };
        r = lighten(r);
        g = lighten(g);
        b = lighten(b);
    }
    return qRgba(r, g, b, qAlpha(pixel));
}

QImage recolorPicture(const QImage& picture, TColorSB scheme, int lightPercent, bool selective)
{
    if (picture.isNull() || (scheme == DRed && lightPercent == 0)) return picture;
    // The loop reads each line as QRgb values, which needs a format of 32 bits with unscaled
    // colour channels. Writing through scanLine detaches the copy, so the caller's picture stays
    // unchanged.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = recolorPixel(line[x], scheme, lightPercent, selective);
    }
    return out;
}

QColor recolorTColor(std::uint32_t bgr, TColorSB scheme, int lightPercent)
{
    const QColor c = fromTColor(bgr);
    return QColor::fromRgb(recolorPixel(c.rgb(), scheme, lightPercent, false));
}

// The span views a constant table and stays valid for the whole run. Any index but 1 to 3, such as
// the 0 standardIndex gives for a free height, yields an empty span, so test for that before
// indexing.
std::span<const std::uint32_t> gradientTable(int standardIndex)
{
    switch (standardIndex) {
    case 1:
        return Gradient30;
    case 2:
        return Gradient45;
    case 3:
        return Gradient60;
    default:
        return {};
    }
}

QColor focusColour(TColorSB scheme, bool newStyle)
{
    if (newStyle) {
        switch (scheme) {
        case DRed:
            return Qt::yellow;
        case DYellow:
            return Qt::red;
        case DGreen:
        case DBlue:
            return Qt::blue;
        case DNavy:
            return Qt::green;
        case DViolet:
        case DOrang:
            return Qt::white;
        case DCards:
            return fromTColor(0xFFB4DC);
        }
        return Qt::white;
    }
    // These constants have blue in the high byte: 0xC8C8FF is a light red and 0xFFC8C8 a light
    // blue.
    switch (scheme) {
    case DRed:
    case DYellow:
        return fromTColor(0xC8C8FF);
    case DGreen:
        return fromTColor(0xFFC8C8);
    case DBlue:
    case DNavy:
        return fromTColor(0xC8FFC8);
    case DViolet:
        return fromTColor(0xC8FFFF);
    case DOrang:
        return fromTColor(0x4080FF);
    case DCards:
        return fromTColor(0x32AFC8);
    }
    return Qt::white;
}

} // namespace buttonskin
