/*
 * Plays a pack's GIF in a label through one QMovie that lives as long as the sign. Loading clears
 * the old picture first and notes name and library on success alone, so asking again for the shown
 * GIF costs nothing, while a failed load is tried afresh.
 */
#include "view/gifsign.h"

#include <QMouseEvent>
#include <QMovie>

#include "look/piclib.h"

GifSign::GifSign(QWidget* parent) : QLabel(parent), m_movie(std::make_unique<QMovie>()) {}

GifSign::~GifSign() = default;

bool GifSign::loadGif(const QString& name, const QString& library)
{
    if (name == m_name && library == m_library && m_movie->isValid()) return true;
    clearGif();
    if (!LoadGifFromLib(name, library, *m_movie)) return false;
    m_name = name;
    m_library = library;
    setMovie(m_movie.get());
    m_movie->jumpToFrame(0);
    return true;
}

void GifSign::setAnimated(bool on, int standingFrame)
{
    if (!m_movie->isValid()) return;
    if (on) {
        if (m_movie->state() != QMovie::Running) m_movie->start();
        return;
    }
    m_movie->stop();
    // A GIF cannot be entered in the middle: its frames are stepped through from the first.
    m_movie->jumpToFrame(0);
    for (int frame = 0; frame < standingFrame; ++frame)
        if (!m_movie->jumpToNextFrame()) break;
}

int GifSign::currentFrame() const
{
    return m_movie->currentFrameNumber();
}

bool GifSign::animated() const
{
    return m_movie->state() == QMovie::Running;
}

void GifSign::clearGif()
{
    m_movie->stop();
    setMovie(nullptr);
    clear();
    m_name.clear();
    m_library.clear();
}

void GifSign::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The place of the release decides: letting go outside the sign after pressing on it gives no
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
