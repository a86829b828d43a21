/*
 * Complements the colours inside a centred ellipse, in place, after bringing the picture to a
 * 32-bit format whose rows can be read as QRgb.
 */
#include "look/faceellipse.h"

#include <QImage>

namespace cards {

void invertFaceEllipse(QImage& face)
{
    if (face.format() != QImage::Format_ARGB32 && face.format() != QImage::Format_RGB32)
        face = face.convertToFormat(face.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const double rx = (face.width() - 2 * FaceEllipseMargin) / 2.0;
    const double ry = (face.height() - 2 * FaceEllipseMargin) / 2.0;
    // A face 8 pixels or less across has no ellipse; leaving here also keeps the divisions below
    // off zero.
    if (rx <= 0 || ry <= 0) return;
    const double cx = face.width() / 2.0, cy = face.height() / 2.0;
    for (int y = 0; y < face.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
        const double dy = (y + 0.5 - cy) / ry;
        for (int x = 0; x < face.width(); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            if (dx * dx + dy * dy <= 1.0) row[x] ^= 0x00ffffffu;
        }
    }
}

} // namespace cards
