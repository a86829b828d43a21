/*
 * Reads named pictures out of resource packs and resamples pictures in memory. The FromLib loaders
 * each hand a read function to withLibrary, which chooses the pack and keeps a named one open only
 * while that function runs. LoadJpegResource takes a pack the caller already holds open, which
 * suits several reads in a row.
 */
#include "look/piclib.h"

#include <memory>

#include <QBuffer>
#include <QImage>
#include <QMovie>

#include "platform/numeric.h"
#include "platform/resourcepack.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// Runs read on the named pack (opened for this one call) or on the program's own resources.
template <typename Read> bool withLibrary(const QString& library, Read read)
{
    if (library.isEmpty()) return read(ResourcePack::own());
    const std::unique_ptr<ResourcePack> pack = ResourcePack::open(library);
    // A pack that cannot be opened gives false without calling read.
    return pack && read(*pack);
}

bool loadImage(const ResourcePack& pack, ResourceKind kind, const QString& name, QImage& picture)
{
    // Reading into a local image first keeps the caller's picture intact on failure.
    QImage image = pack.readImage(kind, name);
    if (image.isNull()) return false;
    picture = std::move(image);
    return true;
}

} // namespace

bool LoadPngFromLib(const QString& name, const QString& library, QImage& picture)
{
    return withLibrary(
        library, [&](const ResourcePack& pack) { return loadImage(pack, ResourceKind::Png, name, picture); });
}

bool LoadGifFromLib(const QString& name, const QString& library, QMovie& movie)
{
    return withLibrary(library, [&](const ResourcePack& pack) {
        const std::optional<QByteArray> bytes = pack.read(ResourceKind::Gif, name);
        if (!bytes) return false;
        movie.stop();
        // The buffer is a child of the movie, because the movie reads from it during playback,
        // long after this call has returned.
        auto* buffer = new QBuffer(&movie);
        buffer->setData(*bytes);
        buffer->open(QIODevice::ReadOnly);
        movie.setDevice(buffer);
        // False here means the data is no playable animation; by then the movie already has the
        // new device, whereas a missing resource leaves it untouched.
        return movie.isValid();
    });
}

bool LoadJpegResource(const ResourcePack& module, const QString& name, QImage& picture)
{
    return loadImage(module, ResourceKind::Jpeg, name, picture);
}

bool LoadJpegFromLib(const QString& name, const QString& library, QImage& picture)
{
    return withLibrary(library,
                       [&](const ResourcePack& pack) { return LoadJpegResource(pack, name, picture); });
}

bool ResizePng(QImage& picture, int width, int height, QString* error)
{
    // This test comes before the format check, so a null picture gives true and no error text.
    if (picture.width() < 2 || picture.height() < 2 || width < 2 || height < 2) return true;
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono ||
        picture.format() == QImage::Format_MonoLSB || picture.format() == QImage::Format_Grayscale8 ||
        picture.format() == QImage::Format_Grayscale16 || picture.format() == QImage::Format_Invalid) {
        if (error) *error = QLatin1String(ResizePngFormatError);
        return false;
    }
    const bool alpha = picture.hasAlphaChannel();
    const QImage source = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    QImage target(width, height, source.format());
    for (int y = 0; y < height; ++y) {
        // Target row y maps to a fractional source row: 3 rows stretched to 4 give sy 0, 0.5, 1
        // and 1.5. The last one mixes source rows 1 and 2 equally. As sy stays below h - 1, iy + 1
        // is still a row of the source.
        const double sy = double(y) * (h - 1) / height;
        const int iy = int(sy);
        const double fy = sy - iy;
        const auto* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(iy));
        const auto* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(std::min(iy + 1, h - 1)));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double sx = double(x) * (w - 1) / width;
            const int ix = int(sx);
            const int ix1 = std::min(ix + 1, w - 1);
            const double fx = sx - ix;
            // The four weights add up to 1, so a flat area keeps its colour. With fx 0.25 and fy
            // 0.5 they are 0.375, 0.125, 0.375 and 0.125.
            const double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
            auto mix = [&](auto channel) {
                return platform::Round(w00 * channel(row0[ix]) + w10 * channel(row0[ix1]) +
                                       w01 * channel(row1[ix]) + w11 * channel(row1[ix1]));
            };
            // Without an alpha channel every pixel is written opaque.
            const int a = alpha ? mix([](QRgb p) { return qAlpha(p); }) : 255;
            out[x] = qRgba(mix([](QRgb p) { return qRed(p); }), mix([](QRgb p) { return qGreen(p); }),
                           mix([](QRgb p) { return qBlue(p); }), a);
        }
    }
    picture = target;
    return true;
}
