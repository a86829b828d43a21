/*
 * Shows a step with repaint, which paints at once, because a blocking flight never returns to the
 * event loop between steps.
 */
#include "view/flightpacer.h"

#include <QThread>
#include <QWidget>

void SleepingPacer::present(const QRect& strip)
{
    if (m_window) m_window->repaint(strip);
}

void SleepingPacer::pause(int milliseconds)
{
    if (m_sleeping && milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}
