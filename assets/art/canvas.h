#pragma once
// Where every drawn picture starts: a transparent canvas, smooth painting and the game's rounded
// face.
#include <QFont>
#include <QImage>

class QPainter;

namespace art {

QImage canvas(QSize size);
inline QImage canvas(int w, int h)
{
    return canvas(QSize(w, h));
}
// Smooth edges and smooth text.
void smooth(QPainter& p);
// Andika, which stands in for "Comic Sans MS" (Latin and Cyrillic in one face), at a pixel size.
QFont comicFace(int pixels, bool bold = true);

} // namespace art
