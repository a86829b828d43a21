#pragma once
// The one look of the program's dialogs: the picture look over the graphics pack (whose missing
// pictures turn every window to the plain look, header style 2), the pictures of the program's own
// resources, the colours and fonts of both looks, the caption band of the plain look in its three
// header styles with its pieces, the icon strips and the animated pictures.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

#include "look/cardnames.h"

class PictureBox;
class QLabel;
class QMovie;
class QPainter;
class QWidget;
class TQorCardsButton;
struct SharedState;

// The skinned buttons' caption colour and the edit colour of the picture look.
QColor SkinButtonFontColor(const SharedState& state);
QColor SkinEditColor(const SharedState& state);

// The picture-look background JPEG of the graphics pack. When it is missing the program turns to
// the plain look, header style 2, for this and every later window.
QImage LoadFormBackground(SharedState& state, const QString& name);
// A PNG of the program's own resources, or a PNG or JPEG of the graphics pack; null when missing.
QImage OwnPng(const QString& name);
QImage GraphicsPng(const QString& name);
QImage GraphicsJpeg(const QString& name);
// The suffix of the pictures drawn per language.
QString PictureLanguage(const SharedState& state);
// The form's window colour: black in the picture look, else the button face.
void PaintFormColour(QWidget* form, bool pictureLook);

// Whether the windows are drawn in the picture look now; a window whose background is missing
// drops it for the whole program, with header style 2.
bool PictureLook(const SharedState& state);
void DropPictureLook(SharedState& state);
// Frame `frame` (1-based) of a strip of frames `width` wide laid side by side.
QImage StripFrame(const QImage& strip, int frame, int width);
// A font of a kind's slot ("decor", "serif") at its scaled design height.
QFont DialogFont(const SharedState& state, const QString& kind, int designHeight, bool bold);
// The font at the largest pixel height up to `height` at which the text fits the box (wrapped
// at words when asked), so that a long translation is never cut.
QFont FittedFont(QFont font, int height, const QString& text, const QSize& box, bool wrap);
// The look of a window's "Ok": the cards scheme in the picture look, red with plainText
// otherwise; the decor face at 20, bold; the second skin when chosen; the hand cursor.
void ApplyDialogButton(const SharedState& state, TQorCardsButton* button, const QColor& plainText);

// Black under the pictures, the button face in the plain look.
void setLookColour(QWidget& window, bool pictureLook);

// One of our own pictures over the window's button face, shown at once.
void drawCaptionIcon(PictureBox& box, const QString& picture);

// Shrinks the font a pixel at a time, down to 9, until the text fits `room`.
void shrinkToWidth(QFont& font, const QString& text, int room);

// The library's header picture at the corner; a missing one drops the picture look, after telling
// the player which library is missing when asked. Returns the picture (null when missing).
QImage drawHeaderPicture(SharedState& state, QPainter& canvas, const QString& name, bool sayMissing);

// The title in capitals, yellow with its shadow, between x1 and x2 over a 64-high ribbon: the
// serif face at a design height, shrunk to `room`; centred on the ribbon when top is negative.
void drawRibbonTitle(const SharedState& state, QPainter& canvas, const QString& title, int design, int x1,
                     int x2, int top, int room);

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
void DrawPlainCaption(SharedState& state, QImage& band, int style, const PlainCaption& caption,
                      const QColor& face);

// Draws the PNG of the graphics pack at `at`. A missing picture turns the program to the plain
// look, header style 2, and says once which file is missing.
bool DrawFromGraphDll(SharedState& state, const QString& name, QPainter& canvas, QPoint at);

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
