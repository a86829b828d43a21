/*
 * Records the window as a GIF while SaveGamesAsGif is on. StartGifRecording opens the stream and
 * starts the timer; the timer and direct calls of CaptureGifFrame then add frames, and SaveGif
 * finishes the file. An open stream is what counts as recording, so captures outside one do
 * nothing. A failure at any of these stages ends in stopWithMessage, which drops the stream and
 * reports the reason.
 */
#include "view/gifcapture.h"

#include <QDebug>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "look/draw.h"
#include "look/fontscale.h"
#include "look/graphics.h"
#include "look/picturebox.h"
#include "platform/numeric.h"
#include "platform/resourcepack.h"
#include "state/state.h"
#include "view/gifstream.h"
#include "words/words.h"

QString GifFileName(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyy.MM.dd-hh.mm.ss")) + QStringLiteral(".gif");
}

bool FramesEqual(const QImage& a, const QImage& b)
{
    // Sizes are compared first, so ChangedRect only sees pictures of one size.
    return a.size() == b.size() && ChangedRect(a, b).isEmpty();
}

GifCapture::GifCapture(const SharedState& state, QWidget* window)
    : QObject(window), m_state(state), m_window(window), m_timer(new QTimer(this)),
      m_stream(std::make_unique<GifStream>())
{
    // A function, so the folder is worked out from ProgramDir at each use and can be replaced from
    // outside.
    folder = [this] { return m_state.ProgramDir + QLatin1String(GifFolderName); };
    reportFailure = [](const QString& text) { qWarning().noquote() << text; };
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_state.SaveGamesAsGif) CaptureGifFrame();
    });
}

GifCapture::~GifCapture() = default;

bool GifCapture::recording() const
{
    return m_stream->isOpen();
}

void GifCapture::StartGifRecording()
{
    // Reset even when recording is off, so no count or frame of an earlier game remains.
    m_frameCount = 0;
    m_lastFrame = QImage();
    if (!m_state.SaveGamesAsGif) return;
    if (!m_stream->open(folder(), m_window->size())) {
        stopWithMessage();
        return;
    }
    // Started before the first capture: if that capture fails, stopWithMessage stops the timer,
    // which a later start would set running again.
    m_timer->start(100);
    CaptureGifFrame();
}

void GifCapture::CaptureGifFrame()
{
    if (!m_state.SaveGamesAsGif || !recording() || m_frameCount >= MaxFrames) return;
    // One fixed format without alpha keeps successive frames comparable.
    const QImage frame = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // An unchanged window adds no frame and does not count towards MaxFrames.
    if (m_frameCount > 0 && FramesEqual(frame, m_lastFrame)) return;
    // A tenth of the setting, at least 1: 100 gives 10, and 4 rounds to 0 and becomes 1.
    const int delay = std::max(1, platform::Round(m_state.GifFrameDelay / 10.0));
    if (!m_stream->add(frame, delay)) {
        stopWithMessage();
        return;
    }
    ++m_frameCount;
    m_lastFrame = frame;
}

void GifCapture::SaveGif()
{
    if (!m_state.SaveGamesAsGif || !recording()) return;
    // The notice lives until this method returns, so it stays up while the file is finished.
    const std::unique_ptr<QWidget> notice = showCreatingNotice();
    const QString path = folder() + QLatin1Char('/') + GifFileName(now());
    const bool saved = m_stream->finish(path, LastFrameCentiseconds);
    m_timer->stop();
    m_lastFrame = QImage();
    if (!saved) stopWithMessage();
}

void GifCapture::stopWithMessage()
{
    // Read before abandon, so that dropping the stream cannot lose the reason.
    const QString reason = m_stream->error();
    m_stream->abandon();
    m_timer->stop();
    m_lastFrame = QImage();
    reportFailure(ScreenWords::GifNotWritten[m_state.Language] + QStringLiteral(" (") + reason +
                  QLatin1Char(')'));
}

// "Creating a GIF..." over the middle of the window while the file is closed.
std::unique_ptr<QWidget> GifCapture::showCreatingNotice()
{
    auto notice = std::make_unique<PictureBox>(m_window);
    // Centres the 175 x 40 notice: a window 1025 wide and 600 high puts it at 425, 280.
    notice->place(QRect(platform::Round(m_window->width() / 2.0 - 87.5),
                        platform::Round(m_window->height() / 2.0 - 20), 175, 40));
    QPainter p(&notice->canvas());
    // Grabbed before the notice is shown, so it holds only the window beneath, which serves as the
    // background for the bar.
    const QImage under = m_window->grab(notice->geometry()).toImage();
    p.drawImage(0, 0, under);
    QImage bar =
        platform::ResourcePack::own().readImage(platform::ResourceKind::Png, QStringLiteral("AdvBar3"));
    // Without the bar picture the text stands directly on the window's image.
    if (!bar.isNull()) p.drawImage(notice->canvas().rect(), bar);
    QFont font(m_state.FontSlot[1]);
    font.setPixelSize(std::max(1, ScaleFontSize(20, QStringLiteral("serif"), m_state.FontPercent)));
    p.setFont(font);
    p.setPen(Qt::red);
    TextOutCenter(ScreenWords::CreatingGif[m_state.Language], 0, 175, 10, p);
    p.end();
    notice->show();
    notice->raise();
    // Painted at once, because finishing the file keeps the event loop from doing it in time.
    notice->repaint();
    return notice;
}
