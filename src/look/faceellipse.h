#pragma once
// The card picture packs keep their faces with an elliptical area inverted; the loader inverts it
// back. Both use this one routine, so that the two shapes agree pixel for pixel.
class QImage;

namespace cards {

// The inset of the ellipse from every side of the face.
inline constexpr int FaceEllipseMargin = 4;

// Complements the colour samples (alpha stays) of every pixel whose centre lies inside the
// ellipse bounded by the picture's rectangle inset by FaceEllipseMargin. Doing it twice restores
// the picture.
void invertFaceEllipse(QImage& face);

} // namespace cards
