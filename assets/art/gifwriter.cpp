/*
 * Encodes a list of images as one looping GIF in memory through giflib. writeGif brings the frames
 * to one format and size, picks a single Palette for all of them, then writes the screen
 * descriptor with the global colour map, the loop extension and the frames, in the order the
 * format requires. giflib hands its output to appendBytes, which collects it in a QByteArray. A
 * failed step skips the remaining writes, and the result is then empty.
 */
#include "art/gifwriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace art {

namespace {

// The last index of the 256-entry colour map. As colours take the indexes 0 to 254, it also serves
// as their greatest number.
constexpr int Transparent = 255;

// The 255 colours every frame is drawn in, and the entry of each pixel.
class Palette
{
  public:
    // The frames' own colours, when there are few enough of them.
    static std::optional<Palette> exact(const std::vector<QImage>& frames)
    {
        Palette p;
        for (const QImage& f : frames)
            for (int y = 0; y < f.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(f.constScanLine(y));
                for (int x = 0; x < f.width(); ++x) {
                    // Transparent pixels take no palette entry; index() uses the same threshold.
                    if (qAlpha(row[x]) < 128) continue;
                    // Alpha is forced to full so that pixels differing only in alpha share an
                    // entry. index() must build the same key, because at() throws for a missing
                    // one.
                    const QRgb c = row[x] | 0xff000000u;
                    if (p.m_exact.count(c)) continue;
                    // Reached only for a new colour: with 255 stored, the next distinct one would
                    // need the transparent index.
                    if (p.m_exact.size() == Transparent) return std::nullopt;
                    // Taken before the insertion, which makes the map grow.
                    const auto i = GifByteType(p.m_exact.size());
                    p.m_exact[c] = i;
                    p.m_colours[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
                }
            }
        return p;
    }

    // 6 x 6 x 6 colours and 38 further greys.
    static Palette cube()
    {
        // Fills 216 + 38 = 254 entries, 0 to 253; entry 254 stays zero and is not chosen by
        // index().
        Palette p;
        p.m_cube = true;
        int i = 0;
        for (int r = 0; r < CubeLevels; ++r)
            for (int g = 0; g < CubeLevels; ++g)
                for (int b = 0; b < CubeLevels; ++b)
                    p.m_colours[std::size_t(i++)] = {GifByteType(r * 51), GifByteType(g * 51),
                                                     GifByteType(b * 51)};
        for (int k = 1; k <= Greys; ++k) {
            // The greys run from 7 to 248. Black and white are left out because the cube has them.
            const auto v = GifByteType(std::lround(k * 255.0 / (Greys + 1)));
            p.m_colours[std::size_t(i++)] = {v, v, v};
        }
        return p;
    }

    GifColorType* colours() { return m_colours.data(); }

    // Requires a palette made from the same pixels when it is exact; the cube accepts any colour.
    GifByteType index(QRgb c) const
    {
        if (qAlpha(c) < 128) return Transparent;
        if (!m_cube) return m_exact.at(c | 0xff000000u);
        // The nearest entry: the cube's, or a grey's when that is closer.
        const auto level = [](int v) { return (v + 25) / 51; };
        // The weights 36, 6 and 1 follow the loop order in cube(), with blue changing fastest.
        const int cubeIndex = level(qRed(c)) * 36 + level(qGreen(c)) * 6 + level(qBlue(c));
        const auto distance = [&](const GifColorType& e) {
            const int dr = e.Red - qRed(c), dg = e.Green - qGreen(c), db = e.Blue - qBlue(c);
            return dr * dr + dg * dg + db * db;
        };
        // The inverse of the grey formula in cube(). A grey of 128 gives 20, whose entry is 131,
        // at index 216 + 19 = 235. The cube offers only 153, so the grey wins; on a tie the cube
        // does.
        const int grey = std::clamp(int(std::lround(qGray(c) * (Greys + 1) / 255.0)), 1, Greys);
        const int greyIndex = CubeLevels * CubeLevels * CubeLevels + grey - 1;
        return GifByteType(distance(m_colours[std::size_t(greyIndex)]) <
                                   distance(m_colours[std::size_t(cubeIndex)])
                               ? greyIndex
                               : cubeIndex);
    }

  private:
    static constexpr int CubeLevels = 6, Greys = 38;
    std::array<GifColorType, 256> m_colours{};
    std::map<QRgb, GifByteType> m_exact;
    bool m_cube = false;
};

// giflib's write callback. UserData is the pointer given to EGifOpen, and returning the full
// length reports success.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

bool putLoop(GifFileType* gif)
{
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loopForever[] = {1, 0, 0};
    // Has to come after the screen descriptor and before the first frame.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof(netscape), netscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof(loopForever), loopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const QImage& frame, int delayCentiseconds, const Palette& palette)
{
    GraphicsControlBlock control{};
    // Clears each frame before the next; otherwise the old picture would show through the new
    // one's transparent pixels.
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = Transparent;
    GifByteType extension[4];
    const auto size = EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it is written before the image
    // descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(size), extension) != GIF_OK) return false;
    // The null map makes the frame use the global colours.
    if (EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr) != GIF_OK) return false;
    std::vector<GifPixelType> line(std::size_t(frame.width()));
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[std::size_t(x)] = palette.index(row[x]);
        if (EGifPutLine(gif, line.data(), frame.width()) != GIF_OK) return false;
    }
    return true;
}

} // namespace

QByteArray writeGif(const std::vector<QImage>& frames, int delayCentiseconds)
{
    if (frames.empty()) return {};
    const QSize size = frames.front().size();
    std::vector<QImage> argb;
    for (const QImage& f : frames)
        argb.push_back(f.convertToFormat(QImage::Format_ARGB32).scaled(size));
    Palette palette = Palette::exact(argb).value_or(Palette::cube());
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (!gif) return {};
    ColorMapObject* map = GifMakeMapObject(256, palette.colours());
    // The version is written together with the screen descriptor, so it must be set first.
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, size.width(), size.height(), 8, Transparent, map) == GIF_OK &&
              putLoop(gif);
    for (const QImage& f : argb)
        ok = ok && putFrame(gif, f, delayCentiseconds, palette);
    GifFreeMapObject(map);
    // Closing also frees the handle, so it runs even after a failure, and its own failure counts
    // too.
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    return ok ? out : QByteArray();
}

} // namespace art
