/*
 * Takes a picture of the window, lays it over the controls and paints from it whatever strip is
 * asked for. A flight draws into that picture between cover and uncover.
 */
#include "view/flightoverlay.h"

#include <QPaintEvent>
#include <QPainter>

FlightOverlay::FlightOverlay(QWidget* window) : QWidget(window)
{
    // Clicks pass through to the controls below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not clear the background first, so paintEvent must fill the whole strip itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

QImage FlightOverlay::snapshot()
{
    QWidget* window = parentWidget();
    QImage picture(window->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(window->palette().window().color());
    // Hidden without an event loop turn in between, so nothing flickers.
    const bool wasVisible = isVisible();
    // Otherwise the render would include the overlay's own old picture.
    setVisible(false);
    window->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    setVisible(wasVisible);
    return picture;
}

void FlightOverlay::cover(const QImage& picture)
{
    m_screen = picture;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    // Paints now rather than at the next event loop turn, which a blocking flight would hold up.
    repaint();
}

void FlightOverlay::uncover()
{
    hide();
    m_screen = QImage();
}

void FlightOverlay::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), m_screen, event->rect());
}
