/*
 * Shows the result of a finished cycle in a modal window, in a plain or a picture look. When the
 * window is shown, FormShow stores the verdict and the style and places the widgets; FormActivate
 * then relies on both to start the animation, paint the backgrounds and rows, build the surface
 * and play the sound. Text, medal and prize are painted straight into the canvases of the picture
 * boxes, so the order of drawing decides what covers what.
 */
#include "windows/match/endofcycle.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/appservices.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr QPoint IconAt(34, 49);
constexpr int IconFrames = 20;
constexpr QSize SkinnedClient(620, 720);
// The two areas are stacked with a gap of 5: the upper one ends at 160 + 360 = 520 and the lower
// one starts at 525. Drawing in them uses coordinates local to each canvas.
constexpr QRect SkinnedImage1(110, 160, 400, 360), SkinnedImage2(10, 525, 600, 150);

// The plain look's places by header style.
struct StylePlace
{
    QSize client;
    int image0Height, panelTop, image1Top, buttonTop, emblemTop, animationTop;
};
// The button is 30 high with 5 below it, so the client height is buttonTop + 35 in each row, as in
// 655 + 35 = 690. A change to one needs the other.
constexpr StylePlace StylePlaces[3] = {
    {{560, 690}, 48, 55, 75, 655, 480, 220},
    {{560, 705}, 64, 70, 90, 670, 495, 240},
    {{560, 760}, 120, 130, 145, 725, 550, 280},
};

// The five row heights l, m, o, r, t of the text area.
struct RowHeights
{
    int l, m, o, r, t;
};

// A prize tightens the rows to make room for its line: in the picture look the step falls from 75
// to 65, and in the plain look the first four rows go from 75 to 40 apart. There t is the top of
// the medal, while the picture look uses it only for the prize line.
RowHeights rowHeights(bool pictures, bool prize)
{
    if (pictures) return prize ? RowHeights{40, 105, 170, 235, 300} : RowHeights{50, 125, 200, 275, 350};
    return prize ? RowHeights{80, 120, 160, 200, 240} : RowHeights{100, 175, 250, 325, 370};
}

} // namespace

TFormEndGame::TFormEndGame(SharedState& state, const app::GameFlow& flow, QWidget* parent)
    : IconDialog(state, parent, IconAt, IconFrames, 60), m_flow(flow)
{
    setObjectName(QStringLiteral("FormEndGame"));
    Image2 = addPicture("Image2");
    const auto animation = [this](const char* name, QSize size) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->resize(size);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    RxGIFAn1 = animation("RxGIFAn1", {100, 200});
    RxGIFAn2 = animation("RxGIFAn2", {60, 75});
    // These players work on the labels. As members they are destroyed before the base class
    // deletes its child widgets, so they never outlive the labels.
    m_animation = std::make_unique<GifPicture>(RxGIFAn1);
    m_emblem = std::make_unique<GifPicture>(RxGIFAn2);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    connect(Button1, &QPushButton::clicked, this, &TFormEndGame::Button1Click);
    FormCreate();
}

// Defined here because the header only declares GifPicture, and deleting through unique_ptr needs
// the complete type.
TFormEndGame::~TFormEndGame() = default;

QString TFormEndGame::word(const WordRow& row) const
{
    return row[m_state.Language];
}

void TFormEndGame::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormEndG"));
    m_title = GraphicsPng(QStringLiteral("GFormEndG") + PictureLanguage(m_state));
    m_icons = GraphicsPng(QStringLiteral("GIcon48WT"));
}

void TFormEndGame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window sends a spontaneous show event; going on would play the sound
    // and start the animation again.
    if (event->spontaneous()) return;
    FormShow();
    FormActivate();
    Timer48->start();
}

void TFormEndGame::FormShow()
{
    const bool pictures = PictureLook(m_state);
    // Taken before the layout, since placePlain already reads the emblem from it.
    m_verdict = CurrentEndGameVerdict(m_state, m_flow);
    // Keeps the later StylePlaces[m_style - 1] inside the table: 0 becomes 1 and 7 becomes 3.
    m_style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    PaintFormColour(this, pictures);
    Image0->setVisible(!pictures);
    Panel1->setVisible(!pictures);
    Image2->setVisible(pictures);
    if (pictures) {
        setFixedSize(SkinnedClient);
        Image1->place(SkinnedImage1);
        Image2->place(SkinnedImage2);
        Button1->setGeometry(10, 682, 600, 30);
    } else {
        placePlain(m_style);
    }
    ApplyDialogButton(m_state, Button1, Qt::white);
}

void TFormEndGame::placePlain(int style)
{
    const StylePlace& s = StylePlaces[style - 1];
    setFixedSize(s.client);
    Image0->place(QRect(5, 5, 550, s.image0Height));
    Panel1->setGeometry(5, s.panelTop, 550, 6);
    Image1->place(QRect(5, s.image1Top, 450, 570));
    Button1->setGeometry(5, s.buttonTop, 550, 30);
    RxGIFAn2->setGeometry(335, s.emblemTop, 60, 75);
    // Only the plain look starts its emblem here; the picture look does so in FormActivate, from
    // emblemSkin. An empty name means this verdict has no emblem.
    if (!m_verdict.emblem.isEmpty()) m_emblem->play(m_verdict.emblem, QString(), m_state.GifAnimationOn, 0);
    PlainCaption caption;
    caption.picture = QStringLiteral("EndGame");
    caption.ribbon2 = QStringLiteral("GCap550");
    caption.text2 = word(GameDialogs::CompletionOfGame);
    caption.text2Height = 36;
    caption.text2Top = 12;
    caption.ribbon3 = QStringLiteral("GLenta380x120");
    caption.ribbon3At = QPoint(85, 0);
    caption.title3 = QStringLiteral("GFormEndG");
    caption.title3At = QPoint(-35, -9);
    DrawPlainCaption(m_state, Image0->canvas(), style, caption, palette().color(QPalette::Button));
    Image0->refresh();
}

void TFormEndGame::FormActivate()
{
    const SharedState& s = m_state;
    const bool pictures = PictureLook(m_state);
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    setWindowTitle(word(GameDialogs::CompletionOfGame));

    // The large animation.
    RxGIFAn1->move(pictures ? QPoint(517, 260) : QPoint(455, StylePlaces[m_style - 1].animationTop));
    // Best passes 25 and Good 24 as the frame to stop at, while Regret passes -1 and keeps
    // looping.
    m_animation->play(m_verdict.animation, QString(), s.GifAnimationOn, m_verdict.standFrame,
                      m_verdict.loops ? -1 : m_verdict.stopFrame);

    // The text stands on the background: the picture look's pieces under the two areas, else
    // the scroll.
    const QColor face = palette().color(QPalette::Button);
    if (pictures) {
        // The graphics pack's emblems are larger than the plain look's.
        RxGIFAn2->setGeometry(527, 42, 70, 70);
        if (!m_verdict.emblemSkin.isEmpty())
            m_emblem->play(m_verdict.emblemSkin, QLatin1String(cards::GraphicsLibrary), s.GifAnimationOn, 0);
        // The source rectangle is the box's own place in the window, so each canvas receives the
        // piece of background behind it and the box seems transparent. Image1, for instance,
        // copies from (110, 160).
        for (PictureBox* box : {Image1, Image2})
            QPainter(&box->canvas()).drawImage(QPoint(0, 0), m_background, box->geometry());
    } else {
        // The scroll is drawn for a larger window: it is fitted to the text area, rolls and all.
        Image1->canvas().fill(face);
        QImage scroll = OwnPng(QStringLiteral("GSvitok"));
        ResizePng(scroll, Image1->width(), Image1->height());
        QPainter(&Image1->canvas()).drawImage(0, 0, scroll);
    }
    // Has to follow the background painting, which would otherwise cover the text.
    drawRows();
    Image1->refresh();
    Image2->refresh();

    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Window));
    if (pictures) {
        QPainter p(&m_surface);
        p.drawImage(0, 0, m_background);
        p.drawImage(0, 0, m_title);
    }
    app::services().sound.PlaySound(m_verdict.sound);
    PlaceDialog(*this);
}

// Draws one line between x1 and x2 and records it in m_rows. The font is fitted to a box 10
// narrower than the span and twice the pixel size high: 28 pixels between 50 and 400 get 340 by
// 56.
void TFormEndGame::drawText(QImage& on, const QString& text, int pixels, const QColor& colour, int y, int x1,
                            int x2, bool bold)
{
    QPainter p(&on);
    p.setPen(colour);
    const QFont face = SlotFont(m_state, QStringLiteral("serif"), pixels, bold);
    // A long translation is drawn smaller rather than cut at the scroll's edges.
    p.setFont(FittedFont(face, pixels, text, QSize(x2 - x1 - 10, pixels * 2), false));
    TextOutCenter(text, x1, x2, y, p);
    m_rows << text;
}

void TFormEndGame::drawRows()
{
    const bool pictures = PictureLook(m_state);
    const EndGameVerdict& v = m_verdict;
    const RowHeights h = rowHeights(pictures, v.prize);
    // Both spans share their middle with the canvas: (50 + 400) / 2 = 225 for the plain width of
    // 450, and 200 for the picture width of 400.
    const int x1 = pictures ? 0 : 50, x2 = 400;
    // Only the score line of Best and Good follows the user's font percentage; the other rows have
    // fixed sizes.
    const int serif = ScaleFontSize(24, QStringLiteral("serif"), m_state.FontPercent);
    QImage& area = Image1->canvas();
    const QString result = word(UWords::ResultLabel) + QLatin1Char(' ') + QString::number(v.score);
    const QColor yellow(Qt::yellow), green(pictures ? QColor(0, 200, 0) : QColor(0, 128, 0));
    // drawText appends, so a second show would otherwise double the list.
    m_rows.clear();
    switch (v.kind) {
    case EndGameVerdict::Best:
    case EndGameVerdict::Good: {
        const QColor colour = pictures                         ? yellow
                              : v.kind == EndGameVerdict::Best ? QColor(128, 0, 128)
                                                               : QColor(128, 0, 0);
        drawText(area, word(GameDialogs::Congratulations), 32, colour, h.l, x1, x2, true);
        drawText(area,
                 word(v.kind == EndGameVerdict::Best ? GameDialogs::ResultTheBest : GameDialogs::GoodResult),
                 28, colour, h.m, x1, x2, true);
        drawText(area, result, serif, green, h.o, x1, x2, true);
        // Good has a fixed line here. Best takes the verdict's title, which can be null, and then
        // the row is left out.
        const WordRow* title = v.kind == EndGameVerdict::Best ? v.title : &GameDialogs::HitTopTen;
        if (title) drawText(area, word(*title), pictures ? 20 : 22, colour, h.r, x1, x2, false);
        break;
    }
    case EndGameVerdict::Regret: {
        const QColor colour = pictures ? yellow : QColor(0, 0, 128);
        drawText(area, word(GameDialogs::OurRegrets), 32, colour, h.l, x1, x2, true);
        drawText(area, word(GameDialogs::ResultKeepsToWish), pictures ? 18 : 20, colour, h.m, x1, x2, false);
        // Only a place above 10 is spelled out after the score; place 0 stands for none, so the
        // score goes alone.
        const QString placed = v.place > 10 ? result + QStringLiteral(" ; ") + word(GameDialogs::PlaceLabel) +
                                                  QLatin1Char(' ') + QString::number(v.place)
                                            : result;
        drawText(area, placed, 28, pictures ? QColor(Qt::red) : green, h.o, x1, x2, true);
        drawText(area, word(GameDialogs::NotHitTopTen), pictures ? 18 : 20, colour, h.r, x1, x2, false);
        break;
    }
    }

    // The medal with the place.
    if (v.place >= 1 && v.place <= 10) {
        const QImage place = OwnPng(QStringLiteral("GPlace%1").arg(v.place, 2, 10, QLatin1Char('0')));
        if (pictures) {
            QPainter(&Image2->canvas()).drawImage(248, 27, place);
        } else {
            QPainter p(&area);
            // The medal goes first, as the place picture is laid over it at the same point.
            p.drawImage(173, h.t, OwnPng(QStringLiteral("GMedal")));
            p.drawImage(173, h.t, place);
        }
    }
    // Comes after the rows, which makes the prize text the last entry of m_rows.
    if (v.prize) drawPrize(h.t);
    // The account picture marks a rated cycle with or without a prize.
    if (v.rated) {
        QImage account = OwnPng(QStringLiteral("Account48"));
        ResizePng(account, 32, 32);
        QPainter(&area).drawImage(pictures ? QPoint(328, 15) : QPoint(358, 70), account);
    }
}

// rowT counts only in the picture look; the plain look puts the line at a fixed 360, below the
// medal's top at 240.
void TFormEndGame::drawPrize(int rowT)
{
    const bool pictures = PictureLook(m_state);
    const QString amount = QString::number(m_verdict.prizeAmount);
    const QString text = word(GameDialogs::YouGet) + QLatin1Char(' ') + amount + QLatin1Char(' ') +
                         word(AccountWords::QorsWord) + QStringLiteral("!!!");
    const int x1 = pictures ? 0 : 50;
    drawText(Image1->canvas(), text, 20, pictures ? QColor(0, 200, 0) : QColor(Qt::red),
             pictures ? rowT : 360, x1, 400, true);
    // The picture look splits the prize, with the text in the upper area and the coins in the
    // lower band; the plain look has both on its one canvas.
    QImage& on = pictures ? Image2->canvas() : Image1->canvas();
    QPainter p(&on);
    // In the picture look the canvas is 150 high, so a coin 128 high would be drawn at 150 - 128 =
    // 22 instead of 45.
    const QImage coin = OwnPng(QStringLiteral("GQors128"));
    // The lower band is lower than the coin at its place: the coin is raised to stand whole.
    p.drawImage(pictures ? QPoint(80, std::min(45, on.height() - coin.height())) : QPoint(80, 405), coin);
    // Must equal the x of the second coin drawn next: the amount is written over that coin, across
    // the 128 pixels from here.
    const int coinLeft = pictures ? 430 : 161;
    p.drawImage(pictures ? QPoint(430, 20) : QPoint(161, 380), OwnPng(QStringLiteral("GQorsT128")));
    p.setFont(SlotFont(m_state, QStringLiteral("serif"), 44, true));
    TextOutShadow(amount, coinLeft, coinLeft + 128, pictures ? 50 : 410, p, Qt::yellow, 'c');
}

bool TFormEndGame::animationRunning() const
{
    return m_animation->running();
}

int TFormEndGame::animationFrame() const
{
    return m_animation->frame();
}

void TFormEndGame::Button1Click()
{
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button1);
    m_animation->clear();
    m_emblem->clear();
    close();
}

void ShowEndGame(QWidget* parent, SharedState& state, const app::GameFlow& flow)
{
    // The form keeps references to the state and the flow; exec() blocks until it closes, so both
    // need to last only for this call.
    TFormEndGame form(state, flow, parent);
    form.exec();
}
