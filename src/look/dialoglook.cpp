/*
 * Supplies the dialogs' pictures, fonts, colours and captions for two looks, chosen by
 * SkinnedDialogs and PlainCaptionStyle in the shared state. Pictures are loaded by name from the
 * program's own resources or the graphics pack, and a null image stands for a missing one. Some
 * loaders answer a missing picture by calling DropPictureLook, which changes the look for later
 * drawing too, so callers should ask PictureLook again after them. GifPicture stands apart: it
 * owns one movie and shows it on a label it does not own.
 */
#include "look/dialoglook.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "look/cursors.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/notice.h"
#include "state/services.h"
#include "state/state.h"
#include "words/wordrow.h"

QColor SkinButtonFontColor(const SharedState& state)
{
    return colorFromTColor(static_cast<quint32>(state.SkinButtonFontColor));
}

QColor SkinEditColor(const SharedState& state)
{
    return colorFromTColor(static_cast<quint32>(state.SkinEditColor));
}

QImage LoadFormBackground(SharedState& state, const QString& name)
{
    QImage background;
    // The null image is still returned, so the caller must be ready to draw without it.
    if (!LoadJpegFromLib(name, QLatin1String(cards::GraphicsLibrary), background)) DropPictureLook(state);
    return background;
}

QImage OwnPng(const QString& name)
{
    QImage picture;
    LoadPngFromLib(name, QString(), picture);
    return picture;
}

// Unlike LoadFormBackground, this leaves the look as it is when the picture is missing; the caller
// decides what follows.
QImage GraphicsPng(const QString& name)
{
    QImage picture;
    LoadPngFromLib(name, QLatin1String(cards::GraphicsLibrary), picture);
    return picture;
}

QImage GraphicsJpeg(const QString& name)
{
    QImage picture;
    LoadJpegFromLib(name, QLatin1String(cards::GraphicsLibrary), picture);
    return picture;
}

void DropPictureLook(SharedState& state)
{
    // The two fields change together, and DrawFromGraphDll tests both to learn whether the look
    // was dropped before.
    state.SkinnedDialogs = false;
    state.PlainCaptionStyle = 2;
}

QString PictureLanguage(const SharedState& state)
{
    return PictureLanguageCode[state.Language];
}

void PaintFormColour(QWidget* form, bool pictureLook)
{
    setLookColour(*form, pictureLook);
    // The palette alone paints nothing on a child widget; this makes Qt fill it with the window
    // colour.
    form->setAutoFillBackground(true);
}

bool PictureLook(const SharedState& state)
{
    return state.SkinnedDialogs;
}

QImage StripFrame(const QImage& strip, int frame, int width)
{
    if (strip.isNull() || width <= 0) return {};
    // Frame 3 of width 48 starts at x = 96. The frame number is not checked, and an area outside
    // the strip comes out as blank pixels.
    return strip.copy((frame - 1) * width, 0, width, strip.height());
}

QFont DialogFont(const SharedState& state, const QString& kind, int designHeight, bool bold)
{
    return SlotFont(state, kind, ScaleFontSize(designHeight, kind, state.FontPercent), bold);
}

QFont FittedFont(QFont font, int height, const QString& text, const QSize& box, bool wrap)
{
    // Sizes are tried downwards and measured at each step; the rectangle is made very tall so that
    // only the width forces wrapping. From 40, a text that first fits at 31 stops there. Size 8 is
    // the floor and is taken without measuring.
    for (; height > 8; --height) {
        font.setPixelSize(height);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000),
                                                             wrap ? Qt::TextWordWrap : 0, text);
        if (needed.height() <= box.height() && needed.width() <= box.width()) break;
    }
    // Needed when the loop ran down to 8 or never ran because the height was 8 or less at the
    // start.
    font.setPixelSize(height);
    return font;
}

void ApplyDialogButton(const SharedState& state, TQorCardsButton* button, const QColor& plainText)
{
    // The look is read once, so a button must be passed here again after the look or the fonts
    // change.
    const bool pictures = PictureLook(state);
    button->setColorSB(pictures ? DCards : DRed);
    button->setFontColour(pictures ? SkinButtonFontColor(state) : plainText);
    button->setColorMouse(Qt::yellow);
    button->setFont(DialogFont(state, QStringLiteral("decor"), 20, true));
    button->setNewStyle(state.NewButtons);
    // Going through ScreenCursors instead of setting the cursor directly lets an animated one
    // advance on the button.
    ScreenCursors::instance().put(button, CursorOf(state, CursorKind::Clickable));
    button->update();
}

void setLookColour(QWidget& window, bool pictureLook)
{
    QPalette pal = window.palette();
    // The plain colour comes from the window's own palette, so a changed Button colour is
    // followed.
    pal.setColor(QPalette::Window, pictureLook ? QColor(Qt::black) : pal.color(QPalette::Button));
    window.setPalette(pal);
}

void drawCaptionIcon(PictureBox& box, const QString& picture)
{
    {
        // The inner block ends the painter before the refresh, so the canvas is no longer being
        // painted when it is shown.
        QPainter p(&box.canvas());
        p.fillRect(box.canvas().rect(), box.parentWidget()->palette().color(QPalette::Button));
        p.drawImage(0, 0, OwnPng(picture));
    }
    box.refresh();
}

void shrinkToWidth(QFont& font, const QString& text, int room)
{
    // The size must be set in pixels: a font set in points reports -1 and is left unchanged. At 9
    // the loop ends even if the text is still too wide.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
}

QImage drawHeaderPicture(SharedState& state, QPainter& canvas, const QString& name, bool sayMissing)
{
    const QImage header = GraphicsPng(name);
    if (header.isNull()) {
        // With sayMissing set, the notice comes at each call that finds no picture, not just the
        // first.
        if (sayMissing)
            sharedServices().ShowNotice(QStringLiteral("Can`t find the file"),
                                        QString::fromLatin1(cards::GraphicsLibrary), QString());
        DropPictureLook(state);
    }
    // Drawing a null image does nothing, so the missing case needs no early return.
    canvas.drawImage(0, 0, header);
    return header;
}

void drawRibbonTitle(const SharedState& state, QPainter& canvas, const QString& title, int design, int x1,
                     int x2, int top, int room)
{
    const QString upper = title.toUpper();
    QFont font(state.FontSlot[FontSerif]);
    // A pixel size must be above zero, so a design height scaled down to nothing is raised to 1.
    font.setPixelSize(std::max(1, ScaleFontSize(design, QStringLiteral("serif"), state.FontPercent)));
    font.setBold(true);
    shrinkToWidth(font, upper, room);
    canvas.setFont(font);
    // A font 40 pixels high starts at (64 - 40) / 2 = 12. The height is taken after shrinking, so
    // the final size is the one centred.
    const int y = top >= 0 ? top : (64 - QFontMetrics(font).height()) / 2;
    TextOutShadow(upper, x1, x2, y, canvas, Qt::yellow, 'c');
}

void DrawPlainCaption(SharedState& state, QImage& band, int style, const PlainCaption& caption,
                      const QColor& face)
{
    // The fill wipes the former caption, which would otherwise show wherever the new pictures do
    // not cover the band.
    band.fill(face);
    QPainter p(&band);
    const QString code = PictureLanguage(state);
    switch (style) {
    case 1:
        // If the picture is missing, the state turns to style 2 but this band keeps only its face
        // colour, because the style was passed by value. The caption appears when the band is
        // drawn again with the new style.
        DrawFromGraphDll(state, caption.picture + code, p, caption.pictureAt);
        break;
    case 2: {
        p.drawImage(0, 0, OwnPng(caption.ribbon2));
        const QString text = caption.text2.toUpper();
        const int height = ScaleFontSize(caption.text2Height, QStringLiteral("serif"), state.FontPercent);
        // The box leaves 20 pixels of width free and only the height below text2Top: a band of 400
        // x 64 with top 10 gives 380 x 54.
        p.setFont(FittedFont(SlotFont(state, QStringLiteral("serif"), height, true), height, text,
                             QSize(band.width() - 20, band.height() - caption.text2Top), false));
        TextOutShadow(text, 0, band.width(), caption.text2Top, p, Qt::yellow, 'c');
        break;
    }
    // Style 3 and any number other than 1 or 2 come here. A missing title leaves the bare ribbon
    // and does not drop the look.
    default:
        p.drawImage(caption.ribbon3At, OwnPng(caption.ribbon3));
        p.drawImage(caption.title3At,
                    GraphicsPng(caption.title3 + (caption.title3Language ? code : QString())));
        break;
    }
}

bool DrawFromGraphDll(SharedState& state, const QString& name, QPainter& canvas, QPoint at)
{
    const QImage picture = GraphicsPng(name);
    if (!picture.isNull()) {
        canvas.drawImage(at, picture);
        return true;
    }
    // This must be read before DropPictureLook, which sets both fields to the very values tested
    // here; afterwards the notice would never be shown.
    const bool first = state.SkinnedDialogs || state.PlainCaptionStyle != 2;
    DropPictureLook(state);
    if (first) noticeMissingFile(state.Language, QLatin1String(cards::GraphicsLibrary));
    return false;
}

void StepIconFrame(QImage& canvas, QPoint at, const QImage& strip, const QImage& background, int frames,
                   int& frame)
{
    // The frame is moved on before drawing: with 8 frames, 3 becomes 4 and 8 becomes 1. A caller
    // starting at 0 gets frame 1 first.
    frame = frame >= frames ? 1 : frame + 1;
    QPainter p(&canvas);
    // The background goes down first, so the previous frame does not show through transparent
    // parts. It is read at the same position, so canvas and background must share coordinates.
    p.drawImage(at, background, QRect(at, QSize(48, 48)));
    p.drawImage(at, StripFrame(strip, frame, 48));
}

GifPicture::GifPicture(QLabel* label) : m_label(label) {}

GifPicture::~GifPicture()
{
    // The label is used here, so it must still be alive when this object is destroyed.
    clear();
}

bool GifPicture::play(const QString& name, const QString& library, bool running, int standFrame,
                      int stopFrame)
{
    // Clearing before the load means a failed one leaves an empty label and no movie.
    clear();
    m_standing = -1;
    auto movie = std::make_unique<QMovie>();
    if (!LoadGifFromLib(name, library, *movie) || !movie->isValid()) return false;
    m_movie = std::move(movie);
    m_stopFrame = stopFrame;
    if (running) {
        m_label->setMovie(m_movie.get());
        // Connected before the start so that frame 0 can also be the stop frame. The default of -1
        // matches no frame, so the movie is never paused here.
        QObject::connect(m_movie.get(), &QMovie::frameChanged, m_label, [this](int frame) {
            if (frame == m_stopFrame) m_movie->setPaused(true);
        });
        m_movie->start();
    } else {
        // A GIF cannot jump to a frame: read up to it (the last one when it has fewer) and show it.
        QBuffer bytes;
        // The cast requires the movie's device to be a QBuffer, as LoadGifFromLib must leave it. A
        // separate buffer over the same bytes keeps the movie's own read position untouched.
        bytes.setData(static_cast<QBuffer*>(m_movie->device())->data());
        bytes.open(QIODevice::ReadOnly);
        QImageReader reader(&bytes, "gif");
        QImage still;
        // Frames count from 0: with standFrame 5 and a GIF of 3 frames, the last one read is 2,
        // and frame() reports that.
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
    // The label must let go of the movie before it is destroyed below.
    m_label->setMovie(nullptr);
    m_label->clear();
    m_movie.reset();
}

bool GifPicture::running() const
{
    // A movie paused on its stop frame no longer counts as running.
    return m_movie && m_movie->state() == QMovie::Running;
}

int GifPicture::frame() const
{
    if (!m_movie) return -1;
    // A standing picture never starts its movie, so its frame number comes from the one read in
    // play.
    return m_standing >= 0 ? m_standing : m_movie->currentFrameNumber();
}
