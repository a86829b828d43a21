#include "view/toucheffect.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include "look/cardnames.h"
#include "look/piclib.h"

namespace {

// The square over the window: it shows the saved piece with one frame of the strip over it.
class TouchSquare : public QWidget
{
  public:
    TouchSquare(QWidget* window, const QRect& place, QImage saved)
        : QWidget(window), m_saved(std::move(saved)), m_frame(m_saved)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(place);
        show();
        raise();
    }
    void showFrame(const QImage& strip, int frame)
    {
        m_frame = m_saved;
        QPainter p(&m_frame);
        p.drawImage(QPoint(0, 0), strip, QRect((frame - 1) * TouchSize, 0, TouchSize, TouchSize));
        p.end();
        repaint();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_frame); }

  private:
    QImage m_saved, m_frame;
};

} // namespace

QWidget* OwnWindowAt(QPoint globalPos)
{
    QWidget* under = QApplication::widgetAt(globalPos);
    return under ? under->window() : nullptr;
}

bool TouchEffect(const QWidget* control, const std::function<void(int ms)>& pause)
{
    // 1. The strip, from the graphics pack (by its bare name, then in the parent folder).
    QImage strip;
    if (!LoadPngFromLib(QStringLiteral("GTouch"), QLatin1String(cards::GraphicsLibrary), strip)) return false;
    // 2-3. The window under the pointer and the square there.
    const QPoint at = QCursor::pos();
    QWidget* window = OwnWindowAt(at);
    if (!window) return false;
    if (control && !(control->isVisible() && control->rect().contains(control->mapFromGlobal(at))))
        return false;
    const QRect place(window->mapFromGlobal(at) - QPoint(TouchSize / 2, TouchSize / 2),
                      QSize(TouchSize, TouchSize));
    QImage saved = window->grab(place).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (saved.size() != place.size()) saved = saved.copy(QRect(QPoint(0, 0), place.size()));
    // 4-6. The frames, then the square as it was (the window draws itself again).
    TouchSquare square(window, place, saved);
    for (int i = 1; i <= TouchFrames; ++i) {
        square.showFrame(strip, i);
        if (pause)
            pause(TouchFrameMs);
        else
            QThread::msleep(TouchFrameMs);
    }
    return true;
}
