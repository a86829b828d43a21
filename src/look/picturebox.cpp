/*
 * Keeps an off-screen image that paint events copy to the screen, so new drawing shows only after
 * a repaint. The widget and its image have separate sizes, which place() sets together. Mouse
 * events become signals with positions in widget coordinates.
 */
#include "look/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // Qt then does not clear the background before a paint, which leaves the covering to
    // paintEvent().
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::place(const QRect& rect)
{
    setGeometry(rect);
    setPictureSize(rect.size());
}

void PictureBox::setPictureSize(const QSize& size)
{
    // An unchanged size keeps the drawn contents; a real change gives a fresh black picture.
    if (m_canvas.size() == size) return;
    m_canvas = QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    m_canvas.fill(Qt::black);
}

void PictureBox::refresh()
{
    repaint();
}

// Only the dirty rectangles are copied: the bounding box of pieces far apart (the menu's tiles and
// its corners) would be most of the window.
void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.drawImage(r.topLeft(), m_canvas, r);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
    // Qt keeps sending events to the pressed widget while the button is held, so a release can
    // arrive from outside it and must not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

void PictureBox::enterEvent(QEnterEvent*)
{
    emit mouseEntered();
}

PictureBox* NewPictureBox(QWidget* parent, const QString& name, const QRect& at)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    if (!at.isNull()) box->place(at);
    return box;
}
