/*
 * Paints card faces, backs and empty places from the picture caches, and recolours pictures pixel
 * by pixel. The state's picture mode splits each draw into two paths: a fixed 71 x 96 frame with a
 * bitmap inside, or a picture brought to the state's card size by DrawPngScaled. That function
 * goes through a cache of resampled results shared by faces and backs. The versions for an image
 * only open a painter and pass on to those for a canvas. The caches must be loaded before drawing;
 * a null picture is skipped by DrawPngScaled.
 */
#include "look/carddraw.h"

#include <unordered_map>

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include "look/pictures.h"
#include "look/scales.h"
#include "platform/numeric.h"
#include "platform/spline36.h"
#include "state/state.h"

namespace {

bool pngMode(const SharedState& s)
{
    return s.CardPictureMode != 1;
}

// The rounded corner of a card picture at the window's scale.
int cardCorner(const SharedState& s)
{
    return ScaleSize(8, scalesOf(s));
}

// The open frame of a bitmap-mode card, 71 x 96 with its corners left out.
void drawFrame(QPainter& canvas, int x, int y)
{
    // Each line stops two pixels short of the corners: the top runs from x + 2 to x + 68. The 69 x
    // 94 picture laid at (1, 1) fits exactly inside.
    const QColor black(Qt::black);
    canvas.fillRect(x + 2, y, 67, 1, black);
    canvas.fillRect(x + 2, y + 95, 67, 1, black);
    canvas.fillRect(x, y + 2, 1, 92, black);
    canvas.fillRect(x + 70, y + 2, 1, 92, black);
}

// A back of the loaded family; a family of seven backs shows back n - 7 for a number above 7.
QImage backPicture(const SharedState& s, const std::array<QImage, 11>& backs)
{
    // Slot 0 holds no back, so the number is held to 1 to 10 before it is used as an index.
    const int n = std::clamp<int>(s.BackOfDay, 1, 10);
    if (!backs[std::size_t(n)].isNull()) return backs[std::size_t(n)];
    // With seven backs loaded, number 9 finds its slot null and shows (9 - 1) % 7 + 1 = 2. For
    // numbers up to 7 this is the same slot again, so the result may be null.
    return backs[std::size_t((n - 1) % 7 + 1)];
}

// Resampled pictures by source and size, so that a paint does not resample every card again.
QImage resampled(const QImage& picture, int width, int height, int corner)
{
    struct Key
    {
        qint64 source;
        int width, height;
        int corner;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.source, k.width, k.height, k.corner); }
    };
    // Shared by all calls and kept without a lock, so drawing has to stay on one thread.
    static std::unordered_map<Key, QImage, KeyHash> cache;
    // Qt changes cacheKey when an image's contents are altered, so a recoloured or reloaded
    // picture does not find the old result.
    const Key key{picture.cacheKey(), width, height, corner};
    if (const auto it = cache.find(key); it != cache.end()) return it->second;

    // Transparent pixels are settled against black first, so the resampling mixes opaque colours
    // only.
    QImage onBlack(picture.size(), QImage::Format_RGB32);
    onBlack.fill(Qt::black);
    QPainter p(&onBlack);
    p.drawImage(0, 0, picture);
    p.end();
    QImage result = platform::resampleSpline36(onBlack, QSize(width, height));
    if (corner > 0) {
        // Only the four corners outside the rounded rectangle become transparent.
        QImage mask(width, height, QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter m(&mask);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        // The radius is half of corner. The painter does not smooth edges by default, so a mask
        // pixel is either covered or fully transparent, which the test for alpha 0 below relies
        // on.
        m.drawRoundedRect(QRectF(0, 0, width, height), corner / 2.0, corner / 2.0);
        m.end();
        // The resampled picture needs an alpha channel before its corner pixels can be cleared.
        result = result.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
            const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (qAlpha(in[x]) == 0) row[x] = 0;
        }
    }
    // Bounds the memory by dropping everything once more than 512 results are held; the pictures
    // still in use are then resampled again on demand.
    if (cache.size() > 512) cache.clear();
    cache.emplace(key, result);
    return result;
}

bool isSpecial(const TStr2& code)
{
    return code == FaceDownCode() || code == EmptyPlaceCode() || code == NothingCode() || code.size() == 0;
}

} // namespace

void DrawPngScaled(QPainter& canvas, int x, int y, const QImage& picture, int width, int height, int corner)
{
    if (picture.isNull() || width <= 0 || height <= 0) return;
    if (picture.width() == width && picture.height() == height) {
        canvas.drawImage(x, y, picture);
        return;
    }
    canvas.drawImage(x, y, resampled(picture, width, height, corner));
}

void DrawCardOnCanvas(const SharedState& s, int x, int y, const TStr2& code, QPainter& canvas)
{
    if (pngMode(s)) {
        // In the PNG modes the special codes draw nothing at all, not even an outline.
        if (!isSpecial(code))
            DrawPngScaled(canvas, x, y, GetCardPng(code), s.CardWidth, s.CardHeight, cardCorner(s));
        return;
    }
    // Must come before the frame: a face-down card gets its frame and picture from
    // DrawBackOnCanvas.
    if (code == FaceDownCode()) return;
    drawFrame(canvas, x, y);
    // No picture will cover the inside here, so four single pixels close the diagonal gaps that
    // drawFrame leaves at the corners.
    if (code == EmptyPlaceCode()) {
        for (const QPoint pt :
             {QPoint(x + 1, y + 1), QPoint(x + 69, y + 1), QPoint(x + 1, y + 94), QPoint(x + 69, y + 94)})
            canvas.fillRect(pt.x(), pt.y(), 1, 1, Qt::black);
        return;
    }
    if (!isSpecial(code)) canvas.drawImage(x + 1, y + 1, GetCardBitmap(code));
}

void DrawCardOnImage(const SharedState& state, int x, int y, const TStr2& code, QImage& image)
{
    // The painter ends when it leaves scope, so the image is free for other use on return. No
    // other painter may be active on it meanwhile.
    QPainter canvas(&image);
    DrawCardOnCanvas(state, x, y, code, canvas);
}

void DrawBackOnCanvas(const SharedState& s, int x, int y, QPainter& canvas)
{
    if (pngMode(s)) {
        DrawPngScaled(canvas, x, y, backPicture(s, pictures().BackPictures), s.CardWidth, s.CardHeight,
                      cardCorner(s));
        return;
    }
    drawFrame(canvas, x, y);
    canvas.drawImage(x + 1, y + 1, backPicture(s, pictures().BackBitmaps));
}

void DrawBackOnImage(const SharedState& state, int x, int y, QImage& image)
{
    QPainter canvas(&image);
    DrawBackOnCanvas(state, x, y, canvas);
}

namespace {

QRgb recolor(QRgb pixel, int source, int target)
{
    int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int a = qAlpha(pixel);
    using platform::Round;
    // Tested first because grey does not depend on the source kind. The weights add up to 1, so
    // white stays white; (200, 100, 0) gives 60 + 59 = 119.
    if (target == 8) {
        const int grey = Round(0.3 * r + 0.59 * g + 0.11 * b);
        return qRgba(grey, grey, grey, a);
    }
    // Source and target number their colours differently: green is source 2 but target 4, blue is
    // source 3 but target 6. So 24 and 36 need no case, and a pair without one leaves the pixel as
    // it is.
    switch (source * 10 + target) {
    case 12: // red to orange
        // Greys and white fail this test and keep their colour. (200, 60, 40) gives blue 28, then
        // green 28 + 69 = 97.
        if (r > g && r > b) {
            b = Round(0.7 * std::min(b, g));
            g = b + Round(0.4 * std::abs(r - b));
        }
        break;
    case 13:
        g = r;
        break;
    case 14:
        std::swap(r, g);
        break;
    case 15: {
        const int oldR = r;
        r = b;
        g = oldR;
        b = oldR;
        break;
    }
    case 16:
        std::swap(r, b);
        break;
    case 17:
        b = r;
        break;
    case 21:
        std::swap(r, g);
        break;
    case 23:
        r = g;
        break;
    case 25:
        b = g;
        break;
    case 26:
        std::swap(g, b);
        break;
    case 27: {
        const int oldG = g;
        g = b;
        r = oldG;
        b = oldG;
        break;
    }
    case 31:
        std::swap(r, b);
        break;
    case 33: {
        const int oldB = b;
        b = g;
        r = oldB;
        g = oldB;
        break;
    }
    case 34:
        std::swap(g, b);
        break;
    case 35:
        g = b;
        break;
    case 37:
        r = b;
        break;
    default:
        break;
    }
    return qRgba(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), a);
}

} // namespace

void RecolorPng(QImage& picture, int sourceKind, int targetKind)
{
    if (picture.isNull()) return;
    // Pixels are handled as plain QRgb below. Other formats may be narrower or hold channels
    // already multiplied by alpha, so they are converted, keeping alpha if there is any.
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32)
        picture =
            picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = picture.height() - 1; y >= 0; --y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = recolor(row[x], sourceKind, targetKind);
    }
}
