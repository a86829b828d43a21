#include "art/gifwriter.h"

#include <gif_lib.h>
#include <map>

namespace art {

namespace {

int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

bool putLoop(GifFileType* gif)
{
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof(netscape), netscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof(loop), loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

} // namespace

QByteArray writeGif(const std::vector<QImage>& frames, int delayCentiseconds)
{
    if (frames.empty()) return {};
    const int w = frames[0].width(), h = frames[0].height();
    // One palette for every frame; index 0 is the transparent one.
    std::map<QRgb, int> index;
    std::vector<QImage> argb;
    for (const QImage& f : frames) {
        argb.push_back(f.convertToFormat(QImage::Format_ARGB32).scaled(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = argb.back().pixel(x, y);
                if (qAlpha(c) >= 128 && !index.count(c | 0xff000000u)) {
                    const int next = static_cast<int>(index.size()) + 1;
                    index[c | 0xff000000u] = next;
                }
            }
    }
    if (index.size() > 255) return {};
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (const auto& [colour, i] : index)
        map->Colors[i] = {static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                          static_cast<GifByteType>(qBlue(colour))};
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    bool ok = gif != nullptr;
    if (ok) {
        EGifSetGifVersion(gif, true);
        ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK && putLoop(gif);
        GraphicsControlBlock gcb{DISPOSE_BACKGROUND, false, delayCentiseconds, 0};
        GifByteType extension[4];
        for (const QImage& f : argb) {
            if (!ok) break;
            const std::size_t length = EGifGCBToExtension(&gcb, extension);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
                     GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
            std::vector<GifPixelType> line(static_cast<std::size_t>(w));
            for (int y = 0; ok && y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const QRgb c = f.pixel(x, y);
                    line[static_cast<std::size_t>(x)] =
                        qAlpha(c) >= 128 ? static_cast<GifPixelType>(index[c | 0xff000000u]) : 0;
                }
                ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
            }
        }
        ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    }
    GifFreeMapObject(map);
    return ok ? out : QByteArray();
}

} // namespace art
