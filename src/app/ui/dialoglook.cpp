/*
 * Draws the captions and icon frames of the small dialogs and plays their GIFs on labels. A
 * missing caption picture has an effect beyond its own dialog: it changes the look settings in the
 * shared state, which later dialogs read too.
 */
#include "app/ui/dialoglook.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPainter>

#include "extras/ui/look.h"
#include "shared/draw.h"
#include "shared/notice.h"
#include "shared/piclib.h"
#include "shared/state.h"
#include "view/fontscale.h"
#include "view/mainfonts.h"

namespace app {

void DrawPlainCaption(QImage& band, int style, const PlainCaption& caption, const QColor& face)
{
    band.fill(face);
    QPainter p(&band);
    const QString code = extras::PictureLanguage();
    switch (style) {
    // If the picture is missing, this band keeps its bare face; the change to style 2 shows only
    // when a caption is next drawn with the new setting.
    case 1:
        DrawFromGraphDll(caption.picture + code, p, caption.pictureAt);
        break;
    case 2: {
        p.drawImage(0, 0, extras::OwnPng(caption.ribbon2));
        const QString text = caption.text2.toUpper();
        const int height = ScaleFontSize(caption.text2Height, QStringLiteral("serif"));
        // The caption is fitted to the band less 20 pixels of width and to the height left below
        // text2Top, so long translations stay inside.
        p.setFont(extras::FittedFont(SlotFont(QStringLiteral("serif"), height, true), height, text,
                                     QSize(band.width() - 20, band.height() - caption.text2Top), false));
        TextOutShadow(text, 0, band.width(), caption.text2Top, p, Qt::yellow, 'c');
        break;
    }
    // Any style other than 1 and 2 is drawn as style 3.
    default:
        p.drawImage(caption.ribbon3At, extras::OwnPng(caption.ribbon3));
        p.drawImage(caption.title3At,
                    extras::GraphicsPng(caption.title3 + (caption.title3Language ? code : QString())));
        break;
    }
}

bool DrawFromGraphDll(const QString& name, QPainter& canvas, QPoint at)
{
    const QImage picture = extras::GraphicsPng(name);
    if (!picture.isNull()) {
        canvas.drawImage(at, picture);
        return true;
    }
    SharedState& s = shared();
    // Read before the two settings are overwritten: the notice appears only if this call changes
    // the look, not when the program already has it.
    const bool first = s.SkinnedDialogs || s.PlainCaptionStyle != 2;
    s.SkinnedDialogs = false;
    s.PlainCaptionStyle = 2;
    if (first) noticeMissingFile(QLatin1String(extras::GraphicsPack));
    return false;
}

void StepIconFrame(QImage& canvas, QPoint at, const QImage& strip, const QImage& background, int frames,
                   int& frame)
{
    // The caller keeps the frame number. Starting from 0 the first step gives 1, and with 8 frames
    // 8 is followed by 1.
    frame = frame >= frames ? 1 : frame + 1;
    QPainter p(&canvas);
    // The background goes first, or the previous frame would show through the transparent parts of
    // the new one.
    p.drawImage(at, background, QRect(at, QSize(48, 48)));
    p.drawImage(at, extras::StripFrame(strip, frame, 48));
}

GifPicture::GifPicture(QLabel* label) : m_label(label) {}

// The label is still used here, so it must outlive this object.
GifPicture::~GifPicture()
{
    clear();
}

bool GifPicture::play(const QString& name, const QString& library, bool running, int standFrame,
                      int stopFrame)
{
    // Clearing first leaves the label empty when the loading below fails.
    clear();
    m_standing = -1;
    auto movie = std::make_unique<QMovie>();
    if (!LoadGifFromLib(name, library, *movie) || !movie->isValid()) return false;
    m_movie = std::move(movie);
    m_stopFrame = stopFrame;
    if (running) {
        m_label->setMovie(m_movie.get());
        // Frame numbers start at 0, so a stop frame of -1 never matches and the GIF keeps running.
        QObject::connect(m_movie.get(), &QMovie::frameChanged, m_label, [this](int frame) {
            if (frame == m_stopFrame) m_movie->setPaused(true);
        });
        m_movie->start();
    } else {
        // A GIF cannot jump to a frame: read up to it (the last one when it has fewer) and show it.
        QBuffer bytes;
        // The cast relies on the loaded movie reading from a QBuffer. A second buffer over the
        // same bytes leaves the movie's own read position alone.
        bytes.setData(static_cast<QBuffer*>(m_movie->device())->data());
        bytes.open(QIODevice::ReadOnly);
        QImageReader reader(&bytes, "gif");
        QImage still;
        // With standFrame 5 and a GIF of 3 frames, the loop ends after frame 2, which is shown and
        // kept in m_standing.
        for (int k = 0; k <= standFrame && reader.canRead(); ++k) {
            QImage next = reader.read();
            if (next.isNull()) break;
            still = std::move(next);
            m_standing = k;
        }
        m_label->setPixmap(QPixmap::fromImage(still));
    }
    return true;
}

void GifPicture::clear()
{
    // The label lets go of the movie before it is destroyed.
    m_label->setMovie(nullptr);
    m_label->clear();
    m_movie.reset();
}

bool GifPicture::running() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

int GifPicture::frame() const
{
    if (!m_movie) return -1;
    // A standing movie is never started, so its own frame number would not tell what the label
    // shows.
    return m_standing >= 0 ? m_standing : m_movie->currentFrameNumber();
}

} // namespace app
