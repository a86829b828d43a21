#pragma once
// The titled hint balloon of the main window and the dialogs: a rounded box with an arrow that
// points at a control, opened from its centre, closing itself after its time. The text and
// picture balloons are small top-level windows of their own; CloseHintBalloons closes them all.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

struct BalloonStyle
{
    QString FontName = QStringLiteral("Comic Sans MS");
    QColor FontColor1 = QColor(0x80, 0, 0); // the title
    QColor FontColor2 = Qt::red;            // the text
    QColor BackColor = QColor(255, 255, 225);
    QColor BorderColor = Qt::red;
    int Duration = 5000; // ms
    int FontSize = 9;    // points
    int Kind = 1;        // 1 information, 2 warning, 3 error, other values no icon
};

// Where a balloon of that size stands at a control for an arrow position (0 top left, 1 top
// right, 2 bottom left, 3 bottom right), inside the bounds: the body and the arrow's tip. An
// arrow at the top hangs the body below the control, at the bottom it stands above; a body that
// does not fit on its side goes to the other side, and to the other hand of the tip likewise, so
// that it never lies over its control while it fits on either side.
struct BalloonPlace
{
    QRect body;
    QPoint tip;
    int arrow = 0; // the arrow position used after turning
};
BalloonPlace PlaceBalloon(const QRect& control, QSize body, int arrowPosition, const QRect& bounds);

// The balloon's lines: every line break of the text, however written, as one line feed.
QString BalloonLines(QString text);

// The colours as platform colour values (0x00BBGGRR) say them.
QColor colorFromBgr(unsigned value);

// A text balloon at a control: the control's own hint goes off while it shows.
QWidget* ShowBalloon(const QString& title, const QString& text, const BalloonStyle& style, int arrowPosition,
                     QWidget* control);
// A picture balloon (no title, no animation) at a control.
QWidget* ShowPictureBalloon(const QImage& picture, int arrowPosition, QWidget* control, int duration = 5000);
void CloseHintBalloons();
// The balloons open now.
int OpenHintBalloons();
