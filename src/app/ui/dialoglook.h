#pragma once
// What the small game dialogs (card speed, end of a cycle, general score, zoning map) share: the
// caption band of the plain look in its three header styles, the library picture that turns the
// program to the plain look when it is missing, the icon strip of the picture look, and the
// animated pictures that run or stand on one frame.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

class QLabel;
class QMovie;
class QPainter;
class QWidget;

namespace app {

// The caption band of a plain-look dialog: style 1 a picture of the graphics pack (with the
// picture language code), style 2 a ribbon with the caption in capitals, style 3 a ribbon with the
// dialog's title picture over it.
struct PlainCaption
{
    QString picture; // style 1, the language code is added
    QPoint pictureAt;
    QString ribbon2; // style 2, own PNG at (0, 0)
    QString text2;   // drawn in capitals
    int text2Height = 40;
    int text2Top = 10;
    QString ribbon3; // style 3, own PNG
    QPoint ribbon3At;
    QString title3; // style 3, picture of the graphics pack (the language code is added when asked)
    bool title3Language = true;
    QPoint title3At;
};
// Clears the band to the button face and draws the style's caption on it.
void DrawPlainCaption(QImage& band, int style, const PlainCaption& caption, const QColor& face);

// Draws the PNG of the graphics pack at `at`. A missing picture turns the program to the plain
// look, header style 2, and says once which file is missing.
bool DrawFromGraphDll(const QString& name, QPainter& canvas, QPoint at);

// The next frame (1..frames, wrapping) of a strip of 48 x 48 frames, drawn at `at` over the piece
// of the background under it.
void StepIconFrame(QImage& canvas, QPoint at, const QImage& strip, const QImage& background, int frames,
                   int& frame);

// An animated picture on a label: a GIF of the program's own resources (library empty) or of the
// graphics pack. It runs, or stands on one frame; a running one can stop itself on a frame.
class GifPicture
{
  public:
    explicit GifPicture(QLabel* label);
    ~GifPicture();
    // False (and an empty label) when the picture is missing.
    bool play(const QString& name, const QString& library, bool running, int standFrame, int stopFrame = -1);
    void clear();
    bool running() const;
    int frame() const;

  private:
    QLabel* m_label;
    std::unique_ptr<QMovie> m_movie;
    int m_stopFrame = -1;
    int m_standing = -1; // the frame shown when it stands
};

} // namespace app
