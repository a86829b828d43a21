/*
 * Turns pictures of a window into an animated GIF through giflib, whose output reaches a safe file
 * by way of writeToFile. open() writes the header, add() holds back the newest frame and writes
 * the one before it, and finish() writes the last frame and commits the file. Errors go through
 * fail(), which keeps the message and abandons the file, so add() and finish() return false until
 * the next open().
 */
#include "view/gifstream.h"

#include <gif_lib.h>

#include <QDir>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/safefile.h"

namespace {

constexpr int CubeLevels = 6;
constexpr int Greys = 40;
constexpr int PaletteSize = 256;

// The fixed palette: 6 x 6 x 6 colours, then greys between the cube's own.
const std::array<GifColorType, PaletteSize>& palette()
{
    static const std::array<GifColorType, PaletteSize> colours = [] {
        std::array<GifColorType, PaletteSize> c{};
        int i = 0;
        for (int r = 0; r < CubeLevels; ++r)
            for (int g = 0; g < CubeLevels; ++g)
                for (int b = 0; b < CubeLevels; ++b)
                    c[std::size_t(i++)] = {GifByteType(r * 51), GifByteType(g * 51), GifByteType(b * 51)};
        // The cube fills 216 entries, so 40 greys complete the 256. They run from 6 (255 / 41) to
        // 248 (10200 / 41); black and white are already in the cube.
        for (int k = 1; k <= Greys; ++k) {
            const auto v = GifByteType(k * 255 / (Greys + 1));
            c[std::size_t(i++)] = {v, v, v};
        }
        return c;
    }();
    return colours;
}

// The nearest palette entry of every colour with five bits a channel, worked out once, so that a
// pixel costs one look-up.
const std::vector<GifByteType>& nearest()
{
    static const std::vector<GifByteType> table = [] {
        std::vector<GifByteType> t(32 * 32 * 32);
        const auto& p = palette();
        for (int key = 0; key < 32 * 32 * 32; ++key) {
            // Spreads 0..31 over the full 0..255, so that 31 meets the cube's 255 exactly; 16
            // becomes 131.
            const int r = ((key >> 10) & 31) * 255 / 31, g = ((key >> 5) & 31) * 255 / 31,
                      b = (key & 31) * 255 / 31;
            int best = 0, bestDistance = 1 << 30;
            for (int i = 0; i < PaletteSize; ++i) {
                const int dr = p[std::size_t(i)].Red - r, dg = p[std::size_t(i)].Green - g,
                          db = p[std::size_t(i)].Blue - b;
                // Green weighs most and blue least, roughly as the eye sees them. The largest sum,
                // 9 * 255 * 255, stays well below the starting 1 << 30.
                const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            t[std::size_t(key)] = GifByteType(best);
        }
        return t;
    }();
    return table;
}

int writeToFile(GifFileType* gif, const GifByteType* data, int length)
{
    auto* file = static_cast<platform::SafeFile*>(gif->UserData);
    // giflib takes a count other than length as a failed write, so 0 carries the file's failure
    // back into its own error code.
    return file->write(QByteArrayView(reinterpret_cast<const char*>(data), length)) ? length : 0;
}

// The looping extension: a block with the application's name, then a block with its id 1 and a
// 16-bit repeat count, low byte first, where 0 repeats without end. It belongs before the first
// frame, hence the call in open().
bool putLoop(GifFileType* gif)
{
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof(netscape), netscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof(loopForever), loopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

} // namespace

QRect ChangedRect(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) return b.rect();
    const int width = b.width();
    // Counts on four bytes a pixel; add() converts its frames to RGB32 before they come here.
    const auto bytes = std::size_t(width) * 4;
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < b.height(); ++y) {
        const auto* ra = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        if (std::memcmp(ra, rb, bytes) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int x0 = 0;
        // Searches just the columns outside the span found so far. With left at 40, a row that
        // first differs at 60 stops at 40 and leaves left as it was; the search from the right
        // works the same way against right.
        while (x0 < left && ra[x0] == rb[x0])
            ++x0;
        int x1 = width - 1;
        while (x1 > right && ra[x1] == rb[x1])
            --x1;
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

GifStream::GifStream() = default;

GifStream::~GifStream()
{
    abandon();
}

bool GifStream::open(const QString& folder, QSize size)
{
    abandon();
    m_error.clear();
    m_frames = 0;
    m_size = size;
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("cannot make the folder ") + folder);
    // Named for its folder until finish() gives it its own name.
    m_file =
        std::make_unique<platform::SafeFile>(folder + QLatin1Char('/') + QLatin1String(GifRecordingName));
    if (!m_file->open()) return fail(m_file->error());
    int error = 0;
    m_gif = EGifOpen(m_file.get(), writeToFile, &error);
    if (!m_gif) return fail(QString::fromLatin1(GifErrorString(error)));
    ColorMapObject* map = GifMakeMapObject(PaletteSize, palette().data());
    EGifSetGifVersion(m_gif, true);
    // The version has to be set before this, because the screen description writes the file's
    // signature. giflib copies the palette, so the map can be freed whatever the result.
    const bool ok =
        map && EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, map) == GIF_OK && putLoop(m_gif);
    GifFreeMapObject(map);
    return ok || fail(QString::fromLatin1(GifErrorString(m_gif->Error)));
}

bool GifStream::add(const QImage& frame, int delayCentiseconds)
{
    if (!m_gif) return false;
    QImage rgb = frame.size() == m_size ? frame : frame.scaled(m_size);
    if (rgb.format() != QImage::Format_RGB32) rgb = rgb.convertToFormat(QImage::Format_RGB32);
    // The first frame has nothing to be compared with and is stored whole.
    const QRect changed = m_pending.isNull() ? rgb.rect() : ChangedRect(m_pending, rgb);
    if (changed.isEmpty()) return true;
    // The held frame must be written before it is replaced below, with the delay that came with it
    // and not the new frame's.
    if (!m_pending.isNull() && !writePending(m_pendingDelay)) return false;
    m_pending = std::move(rgb);
    m_pendingRect = changed;
    m_pendingDelay = delayCentiseconds;
    return true;
}

bool GifStream::writePending(int delayCentiseconds)
{
    GraphicsControlBlock control{};
    // Leaving the old picture standing is what lets a frame hold just its changed rectangle: the
    // pixels around it stay from the frames before.
    control.DisposalMode = DISPOSE_DO_NOT;
    // The GIF field has 16 bits, which sets the upper limit.
    control.DelayTime = std::clamp(delayCentiseconds, 1, 65535);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto size = EGifGCBToExtension(&control, extension);
    const QRect& r = m_pendingRect;
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(size), extension) != GIF_OK ||
        EGifPutImageDesc(m_gif, r.x(), r.y(), r.width(), r.height(), false, nullptr) != GIF_OK)
        return fail(QString::fromLatin1(GifErrorString(m_gif->Error)));
    const std::vector<GifByteType>& lut = nearest();
    std::vector<GifPixelType> line(std::size_t(r.width()));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(m_pending.constScanLine(y)) + r.x();
        for (int x = 0; x < r.width(); ++x) {
            const QRgb c = row[x];
            // Packs the top five bits of each channel into the key nearest() is built on. Orange
            // 0xFF8000 gives 31, 16 and 0, key 32256, which the table reads as (255, 131, 0) and
            // maps to entry 198, (255, 153, 0).
            line[std::size_t(x)] =
                lut[std::size_t(((c >> 9) & 0x7c00) | ((c >> 6) & 0x3e0) | ((c >> 3) & 0x1f))];
        }
        if (EGifPutLine(m_gif, line.data(), r.width()) != GIF_OK)
            return fail(QString::fromLatin1(GifErrorString(m_gif->Error)));
    }
    ++m_frames;
    return true;
}

bool GifStream::finish(const QString& path, int lastDelayCentiseconds)
{
    if (!m_gif) return false;
    if (!m_pending.isNull() && !writePending(lastDelayCentiseconds)) return false;
    int error = 0;
    // Closing writes the GIF's end mark through m_file, so it comes before the commit. giflib
    // frees the handle here; m_gif is cleared before any call of fail(), which would close it a
    // second time.
    const int closed = EGifCloseFile(m_gif, &error);
    m_gif = nullptr;
    m_pending = QImage();
    if (closed != GIF_OK) return fail(QString::fromLatin1(GifErrorString(error)));
    if (!m_file->commit(path)) return fail(m_file->error());
    m_file.reset();
    return true;
}

void GifStream::abandon()
{
    // The GIF goes before the file, since closing it still writes through m_file.
    if (m_gif) {
        int error = 0;
        EGifCloseFile(m_gif, &error);
        m_gif = nullptr;
    }
    m_file.reset(); // removes the temporary file
    m_pending = QImage();
}

bool GifStream::fail(const QString& what)
{
    // The caller has built the message before this runs, so text taken from m_gif or m_file
    // outlives abandon().
    m_error = what;
    abandon();
    return false;
}
