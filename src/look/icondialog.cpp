/*
 * Sets up the dialog's timer and pictures and turns its icon. Each tick draws a frame into
 * m_surface, and paintEvent only copies that surface to the window. The constructor leaves Timer48
 * stopped and hiding stops it again, so it has to be started for each show.
 */
#include "look/icondialog.h"

#include <QFrame>
#include <QPainter>
#include <QTimer>

#include "look/dialoglook.h"
#include "look/picturebox.h"
#include "look/redrule.h"

namespace app {

IconDialog::IconDialog(SharedState& state, QWidget* parent, QPoint iconAt, int iconFrames, int interval)
    : QDialog(parent), m_state(state), m_iconAt(iconAt), m_iconFrames(iconFrames)
{
    Timer48 = new QTimer(this);
    Timer48->setInterval(interval);
    // The call is virtual, so a subclass's override runs on the tick.
    connect(Timer48, &QTimer::timeout, this, [this] { Timer48Timer(); });
    Image0 = addPicture("Image0");
    Panel1 = NewRedRule(this, QStringLiteral("Panel1"));
    Image1 = addPicture("Image1");
}

PictureBox* IconDialog::addPicture(const char* name)
{
    return NewPictureBox(this, QLatin1String(name));
}

void IconDialog::Timer48Timer()
{
    if (!PictureLook(m_state) || m_icons.isNull() || m_surface.isNull()) return;
    StepIconFrame(m_surface, m_iconAt, m_icons, m_background, m_iconFrames, m_iconFrame);
    // Only the icon's square is repainted.
    update(QRect(m_iconAt, QSize(48, 48)));
}

void IconDialog::hideEvent(QHideEvent* event)
{
    Timer48->stop();
    QDialog::hideEvent(event);
}

void IconDialog::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_surface);
}

} // namespace app
