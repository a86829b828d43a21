#include "art/gifwriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {

namespace {

// 6 x 6 x 6 colours, 38 further greys, the transparent entry last.
constexpr int CubeLevels = 6, Greys = 38, Transparent = 255;

struct Palette
{
    std::array<GifColorType, 256> colours{};
    Palette()
    {
        int i = 0;
        for (int r = 0; r < CubeLevels; ++r)
            for (int g = 0; g < CubeLevels; ++g)
                for (int b = 0; b < CubeLevels; ++b)
                    colours[static_cast<std::size_t>(i++)] = {GifByteType(r * 51), GifByteType(g * 51),
                                                              GifByteType(b * 51)};
        for (int k = 1; k <= Greys; ++k) {
            const auto v = GifByteType(std::lround(k * 255.0 / (Greys + 1)));
            colours[static_cast<std::size_t>(i++)] = {v, v, v};
        }
    }
    // The nearest entry: the cube's, or a grey's when that is closer.
    GifByteType index(QRgb c) const
    {
        const auto level = [](int v) { return (v + 25) / 51; };
        const int r = level(qRed(c)), g = level(qGreen(c)), b = level(qBlue(c));
        const int cube = r * 36 + g * 6 + b;
        const auto distance = [&](const GifColorType& e) {
            const int dr = e.Red - qRed(c), dg = e.Green - qGreen(c), db = e.Blue - qBlue(c);
            return dr * dr + dg * dg + db * db;
        };
        const int grey = std::clamp(int(std::lround(qGray(c) * (Greys + 1) / 255.0)), 1, Greys);
        const int greyIndex = CubeLevels * CubeLevels * CubeLevels + grey - 1;
        return GifByteType(distance(colours[static_cast<std::size_t>(greyIndex)]) <
                                   distance(colours[static_cast<std::size_t>(cube)])
                               ? greyIndex
                               : cube);
    }
};

int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

bool putLoop(GifFileType* gif)
{
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType loopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, netscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loopForever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const QImage& frame, int delayCs, const Palette& palette)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.DelayTime = delayCs;
    control.TransparentColor = Transparent;
    GifByteType extension[4];
    const auto size = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(size), extension) != GIF_OK) return false;
    if (EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr) != GIF_OK) return false;
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.width()));
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[static_cast<std::size_t>(x)] = qAlpha(row[x]) < 128 ? Transparent : palette.index(row[x]);
        if (EGifPutLine(gif, line.data(), frame.width()) != GIF_OK) return false;
    }
    return true;
}

} // namespace

QByteArray encodeAnimatedGif(const QList<QImage>& frames, int delayCs)
{
    if (frames.isEmpty()) return {};
    static const Palette palette;
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (!gif) return {};
    ColorMapObject* map = GifMakeMapObject(256, palette.colours.data());
    const QSize size = frames.first().size();
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, size.width(), size.height(), 8, Transparent, map) == GIF_OK &&
              putLoop(gif);
    for (const QImage& f : frames)
        ok = ok && putFrame(gif, f.convertToFormat(QImage::Format_ARGB32).scaled(size), delayCs, palette);
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    return ok ? out : QByteArray();
}

} // namespace art
