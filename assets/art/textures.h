#pragma once
// Table backgrounds: ten textures (felt, cloth, wood, marble, leather, damask, pinstripes,
// quilting, granite, velvet), each tinted in the seven table colours.
#include <QImage>

namespace art {

// The texture's light at each pixel, 0..255, for style 1..10.
QImage textureShade(int style, QSize size);
// The shade tinted in colour 0..6 (green, red, orange, yellow, light blue, blue, violet).
QImage tintTexture(const QImage& shade, int colour);

// A lilac backdrop of the cards look of the main menu, strewn with faint suit symbols.
QImage drawLilacBackdrop(QSize size);

} // namespace art
