/*
 * Builds the caption band's widgets once, then lays them out and redraws them on each show(),
 * which reads the header style and the GIF setting afresh from the shared state. LoadGif ties a
 * movie to its label, and RunGif starts it or holds it on one frame. The widgets are children of
 * the form, which frees them; stop() halts both movies.
 */
#include "windows/login/logincaption.h"

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "look/dialoglook.h"
#include "look/draw.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/redrule.h"
#include "state/state.h"

namespace {
constexpr int Left = 70, Top = 4, Width = 300;
constexpr int KeySize = 48;
} // namespace

QMovie* LoadGif(QLabel* label, const QString& name, const QString& library)
{
    // The label owns the movie, and the pointer comes back even when loading failed, so callers
    // test isValid() and not null.
    auto* movie = new QMovie(label);
    if (LoadGifFromLib(name, library, *movie)) label->setMovie(movie);
    return movie;
}

bool RunGif(QMovie* movie, bool animationOn)
{
    if (!movie->isValid()) return false;
    if (animationOn)
        movie->start();
    else
        movie->jumpToFrame(0);
    return true;
}

LoginCaption::LoginCaption(const SharedState& state, QWidget* form) : m_state(state)
{
    Image0 = new PictureBox(form);
    Image0->setObjectName(QStringLiteral("Image0"));
    // The band's pictures leave clear corners: the dialog is painted beneath them.
    Image0->setAttribute(Qt::WA_OpaquePaintEvent, false);
    Panel1 = NewRedRule(form, QStringLiteral("Panel1"));
    RxGIFAn1 = new QLabel(form);
    RxGIFAn1->setObjectName(QStringLiteral("RxGIFAn1"));
    RxGIFAn2 = new QLabel(form);
    RxGIFAn2->setObjectName(QStringLiteral("RxGIFAn2"));
    m_key = LoadGif(RxGIFAn1, QStringLiteral("GPw"), QString());
    m_caption = LoadGif(RxGIFAn2, QStringLiteral("Pw"), QLatin1String(cards::GraphicsLibrary));
}

int LoginCaption::show()
{
    // Values outside 1..3 still draw: 0 counts as style 1, 7 as style 3.
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    const int height = style == 3 ? 90 : 64;
    const QRect band(Left, Top, Width, height);
    Image0->place(band);
    Image0->canvas().fill(Qt::transparent);
    RxGIFAn2->setGeometry(band);
    // RxGIFAn2 and Image0 share one place, and just one of them is shown. A missing GIF in style 1
    // leaves the cleared, transparent Image0.
    const bool animated = style == 1 && RunGif(m_caption, m_state.GifAnimationOn);
    RxGIFAn2->setVisible(animated);
    Image0->setVisible(!animated);
    if (style == 2) {
        QPainter p(&Image0->canvas());
        p.drawImage(0, 0, OwnPng(QStringLiteral("GCap300")));
        p.setFont(DialogFont(m_state, QStringLiteral("decor"), 36, true));
        TextOutShadow(QStringLiteral("WELCOME"), 0, Width, 10, p, Qt::yellow, 'c');
    } else if (style == 3) {
        QPainter p(&Image0->canvas());
        p.drawImage(QRect(10, 0, 280, 90), OwnPng(QStringLiteral("GLenta280x090")));
        p.drawImage(QRect(10, 0, 280, 90), GraphicsPng(QStringLiteral("GFormPwL")));
    }
    Image0->refresh();
    RxGIFAn1->setGeometry(12, Top + (height - KeySize) / 2, KeySize, KeySize);
    RunGif(m_key, m_state.GifAnimationOn);
    Panel1->setGeometry(10, Top + height + 4, 420, 4);
    // With height 64 the rule covers rows 72 to 75 and the result is 76; with height 90 it is 102.
    return Panel1->geometry().bottom() + 1;
}

void LoginCaption::stop()
{
    m_key->stop();
    m_caption->stop();
}
