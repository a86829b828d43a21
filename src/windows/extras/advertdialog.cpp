/*
 * Shows a window with four advert bars, a refresh button and a close button, in a picture look or
 * one of three plain header styles. FormShow lays out the widgets, then LoadAdverts fetches the
 * list, chooses four adverts and fills the arrays of names, links and pictures that drawBar paints
 * from. Mouse signals redraw a bar or the refresh button as hovered or pressed, and a move over
 * the window itself puts them back. The picture look paints its caption and an animated icon
 * straight onto the window; the plain look uses child pictures instead.
 */
#include "windows/extras/advertdialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

#include "extras/advertclient.h"
#include "extras/extrassettings.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/linkopener.h"
#include "state/state.h"
#include "words/words.h"

namespace {

// Fixed at four in more places than here: the rows of barTops, the advert array in LoadAdverts and
// the list of bars in FormShow have to change with it.
constexpr int BarCount = 4;
// At 60 ms a frame the icon's loop takes 900 ms, and its strip is read up to 15 * 48 = 720 pixels
// across.
constexpr int IconFrames = 15;
const QString NoConnect = QStringLiteral("No Connect");

// The header layout of the plain look, by header style 1..3; the last row is the picture look's.
struct AdvLayout
{
    QPoint gift;
    int captionTop, captionHeight;
    QPoint refresh;
    int panelTop, clientHeight;
    std::array<int, BarCount> barTops;
    int buttonTop;
};
// In the first row the bars start 85 apart (70, 155, 240, 325), and at 81 high they leave gaps of
// 4; the last ends at 406, above the button at 420.
constexpr std::array<AdvLayout, 4> Layouts{{
    {{5, 5}, 5, 48, {345, 5}, 55, 455, {70, 155, 240, 325}, 420},
    {{6, 18}, 10, 64, {345, 18}, 80, 470, {90, 175, 260, 345}, 440},
    {{10, 32}, 10, 90, {340, 35}, 104, 500, {115, 200, 285, 370}, 465},
    {{10, 32}, 10, 90, {340, 32}, 104, 500, {115, 200, 285, 370}, 465},
}};

// The clamp keeps an unexpected style inside the table: 2 gives row 1, 0 gives row 0 and 7 gives
// row 2. Row 3 is reached through SkinnedDialogs alone.
const AdvLayout& currentLayout(const SharedState& s)
{
    if (s.SkinnedDialogs) return Layouts[3];
    return Layouts[static_cast<std::size_t>(std::clamp<int>(s.PlainCaptionStyle, 1, 3) - 1)];
}

PictureBox* makePicture(QWidget* parent, const QString& name, const QRect& place)
{
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->place(place);
    // Without tracking, moves would be reported only while a button is held, and there would be no
    // hover look.
    p->setMouseTracking(true);
    return p;
}

QFont barFont(const SharedState& s)
{
    QFont font(s.FontSlot[FontDecor]);
    font.setPixelSize(20);
    font.setBold(true);
    return font;
}

} // namespace

TFormAdv::TFormAdv(SharedState& state, const extras::ExtrasSettings& settings, QWidget* parent)
    : QDialog(parent), m_state(state), m_settings(settings)
{
    setObjectName(QStringLiteral("FormAdv"));
    // The window frees itself when closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(400, 500);
    setMouseTracking(true);
    m_random = [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); };
    Image0 = makePicture(this, QStringLiteral("Image0"), {60, 10, 280, 90});
    Image1 = makePicture(this, QStringLiteral("Image1"), {5, 32, 48, 48});
    Image2 = makePicture(this, QStringLiteral("Image2"), {340, 32, 51, 51});
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 105, 390, 6);
    Panel1->setStyleSheet(QStringLiteral("background:red"));
    for (int i = 0; i < BarCount; ++i) {
        PictureBox* bar =
            makePicture(this, QStringLiteral("ImageAdv%1").arg(i + 1), {5, 115 + 85 * i, 391, 81});
        ImageAdv[static_cast<std::size_t>(i)] = bar;
        connect(bar, &PictureBox::mouseMoved, this, [this, i] { drawBar(i, BarState::Hover); });
        connect(bar, &PictureBox::mousePressed, this, [this, i] { drawBar(i, BarState::Pressed); });
        connect(bar, &PictureBox::mouseReleased, this, [this, i] { drawBar(i, BarState::Hover); });
        connect(bar, &PictureBox::clicked, this, [this, i] { ImageAdvClick(i); });
    }
    connect(Image2, &PictureBox::mouseMoved, this,
            [this] { DrawAdvButton(Image2, QStringLiteral("AdvButG"), false); });
    connect(Image2, &PictureBox::mousePressed, this,
            [this] { DrawAdvButton(Image2, QStringLiteral("AdvButG"), true); });
    connect(Image2, &PictureBox::mouseReleased, this,
            [this] { DrawAdvButton(Image2, QStringLiteral("AdvButG"), false); });
    connect(Image2, &PictureBox::clicked, this, &TFormAdv::Image2Click);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(5, 465, 390, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormAdv::Button1Click);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    connect(Timer48, &QTimer::timeout, this, &TFormAdv::Timer48Timer);
    FormCreate();
}

TFormAdv::~TFormAdv() = default;

void TFormAdv::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormAdv"));
    m_caption = GraphicsPng(QStringLiteral("GFormAdv") + PictureLanguage(m_state));
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Adv"));
}

void TFormAdv::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// The order counts: the layout fixes the places first, because drawing a bar or button cuts its
// background from its place in the window.
void TFormAdv::FormShow()
{
    const bool pictureLook = m_state.SkinnedDialogs;
    PaintFormColour(this, pictureLook);
    if (pictureLook)
        applyPictureLook();
    else
        applyPlainLook();
    setWindowTitle(Qor_1_WordsAll::Advertising[m_state.Language]);
    SetCursorKind(m_state, this, CursorKind::Plain);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button1, Image2, ImageAdv[0], ImageAdv[1], ImageAdv[2], ImageAdv[3]})
        SetCursorKind(m_state, w, CursorKind::Clickable);
    applyFonts();
    // The fetches hand back their results directly, so the window waits here for the list and up
    // to four pictures.
    LoadAdverts();
    Button1->setNewStyle(m_state.NewButtons);
    DrawAdvButton(Image2, QStringLiteral("AdvButR"), false);
    PlaceDialog(*this);
    if (pictureLook) Timer48->start();
}

void TFormAdv::applyPlainLook()
{
    const AdvLayout& l = currentLayout(m_state);
    Button1->setColorSB(DRed);
    Button1->setFontColour(Qt::yellow);
    setFixedSize(400, l.clientHeight);
    Image1->place({l.gift, QSize(48, 48)});
    Image0->place({60, l.captionTop, 280, l.captionHeight});
    Image2->place({l.refresh, QSize(51, 51)});
    Panel1->move(5, l.panelTop);
    for (int i = 0; i < BarCount; ++i)
        ImageAdv[static_cast<std::size_t>(i)]->place({5, l.barTops[static_cast<std::size_t>(i)], 391, 81});
    Button1->move(5, l.buttonTop);
    DrawAdvButton(Image1, QStringLiteral("AdvGiftR"), false);
    drawCaption();
    for (QWidget* w : {static_cast<QWidget*>(Image0), static_cast<QWidget*>(Image1), Panel1})
        w->show();
}

// Image0, Image1 and Panel1 are hidden because paintEvent puts the caption and the icon on the
// window itself. The bars and Button1 are not moved: the constructor's places, 115 + 85 * i and
// 465, already equal the last row of Layouts, so the two must change together.
void TFormAdv::applyPictureLook()
{
    const AdvLayout& l = currentLayout(m_state);
    setFixedSize(400, l.clientHeight);
    Image2->place({l.refresh, QSize(51, 51)});
    Button1->setColorSB(DCards);
    Button1->setFontColour(SkinButtonFontColor(m_state));
    for (QWidget* w : {static_cast<QWidget*>(Image0), static_cast<QWidget*>(Image1), Panel1})
        w->hide();
}

void TFormAdv::applyFonts()
{
    QFont font(m_state.FontSlot[FontDecor]);
    font.setPixelSize(ScaleFontSize(20, QStringLiteral("decor"), m_state.FontPercent));
    font.setBold(true);
    Button1->setFont(font);
    Button1->setText(Qor_1_WordsAll::Ok[m_state.Language]);
}

// The plain look's caption, by header style.
void TFormAdv::drawCaption()
{
    QImage& canvas = Image0->canvas();
    QPainter p(&canvas);
    PaintAdvBackground(p, Image0->geometry());
    switch (std::clamp<int>(m_state.PlainCaptionStyle, 1, 3)) {
    case 1:
        p.drawImage(0, 0, GraphicsPng(QStringLiteral("OurGames") + PictureLanguage(m_state)));
        break;
    case 2: {
        p.drawImage(QRect(0, 0, 280, 64), OwnPng(QStringLiteral("GCap280")));
        QFont font(m_state.FontSlot[FontSerif]);
        font.setPixelSize(ScaleFontSize(40, QStringLiteral("serif"), m_state.FontPercent));
        font.setBold(true);
        // A longer word than the English one is set smaller, so that it stays on the ribbon.
        const QString caption = Qor_1_WordsAll::OurGames[m_state.Language].toUpper();
        // 260 of the 280 pixels leaves 10 free at either side of the centred word. From 40 the
        // size goes 38, 36 and so on, and stops at 12 even when the word is still too wide.
        while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(caption) > 260)
            font.setPixelSize(font.pixelSize() - 2);
        p.setFont(font);
        TextOutShadow(caption, 0, 280, 10, p, Qt::yellow, 'c');
        break;
    }
    default:
        p.drawImage(QRect(0, 0, 280, 90), OwnPng(QStringLiteral("GLenta280x090")));
        p.drawImage(QRect(0, -1, 280, 90), m_caption);
    }
    p.end();
    Image0->refresh();
}

// The place is in window coordinates. Drawing the background shifted back by it gives the canvas
// the piece it covers: for a button at (340, 32) the picture starts at (-340, -32). A missing
// background picture falls back to the plain fill.
void TFormAdv::PaintAdvBackground(QPainter& canvas, const QRect& place) const
{
    if (m_state.SkinnedDialogs && !m_background.isNull())
        canvas.drawImage(-place.left(), -place.top(), m_background);
    else
        canvas.fillRect(-1, -1, place.width() + 2, place.height() + 2, palette().color(QPalette::Button));
}

void TFormAdv::DrawAdvButton(PictureBox* image, const QString& pictureName, bool pressed)
{
    QPainter p(&image->canvas());
    PaintAdvBackground(p, image->geometry());
    p.drawImage(pressed ? 1 : 0, pressed ? 1 : 0, OwnPng(pictureName));
    p.end();
    image->refresh();
}

// Hover and Pressed share the AdvBar2 picture; Pressed differs by a shift of one pixel right and
// down, which the advert's picture and name follow. Reads the advert arrays, so they must be
// filled before the call.
void TFormAdv::drawBar(int bar, BarState state)
{
    PictureBox* image = ImageAdv[static_cast<std::size_t>(bar)];
    const int shift = state == BarState::Pressed ? 1 : 0;
    QPainter p(&image->canvas());
    PaintAdvBackground(p, image->geometry());
    p.drawImage(shift, shift,
                OwnPng(state == BarState::Normal ? QStringLiteral("AdvBar1") : QStringLiteral("AdvBar2")));
    const QImage& picture = AdvertPictures[static_cast<std::size_t>(bar)];
    if (!picture.isNull()) p.drawImage(20 + shift, 16 + shift, picture);
    p.setFont(barFont(m_state));
    p.setPen(Qt::red);
    TextOutCenter(AdvertNames[static_cast<std::size_t>(bar)], 60 + shift, 390 + shift, 31 + shift, p);
    p.end();
    image->refresh();
}

void TFormAdv::LoadAdverts()
{
    // Old pictures are dropped first, so that a failed refresh does not leave them beside the No
    // Connect names.
    AdvertPictures = {};
    std::optional<std::array<extras::Advert, 4>> chosen;
    if (const std::optional<QString> list = extras::FetchAdvertList(m_settings, m_settings.AdvertListAddress))
        chosen = extras::ChooseAdverts(*list, m_random);
    // Without a list the bars read No Connect, their links are empty and a click opens nothing.
    AdvertsLoaded = chosen.has_value();
    for (std::size_t i = 0; i < BarCount; ++i) {
        AdvertNames[i] = chosen ? (*chosen)[i].name : NoConnect;
        AdvertLinks[i] = chosen ? (*chosen)[i].link : QString();
        if (chosen) AdvertPictures[i] = extras::FetchAdvertPicture(m_settings, (*chosen)[i].picture);
        drawBar(static_cast<int>(i), BarState::Normal);
    }
}

void TFormAdv::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_state.SkinnedDialogs || m_background.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    p.drawImage(0, 0, m_caption);
    if (!m_iconStrip.isNull()) p.drawImage(QPoint(10, 32), m_iconStrip, QRect(48 * m_iconFrame, 0, 48, 48));
}

// Clears the highlight: the bars and the refresh button report moves through their own signals, so
// a move that arrives here is taken as the pointer having left them.
void TFormAdv::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    DrawAdvButton(Image2, QStringLiteral("AdvButR"), false);
    for (int i = 0; i < BarCount; ++i)
        drawBar(i, BarState::Normal);
}

void TFormAdv::ImageAdvClick(int bar)
{
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(ImageAdv[static_cast<std::size_t>(bar)]);
    if (AdvertsLoaded) platform::openWebLink(AdvertLinks[static_cast<std::size_t>(bar)]);
}

void TFormAdv::Image2Click()
{
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(Image2);
    LoadAdverts();
}

void TFormAdv::Button1Click()
{
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(Button1);
    // With WA_DeleteOnClose set, close() also gives the window up for deletion, so it comes last.
    close();
}

void TFormAdv::Timer48Timer()
{
    // Runs 0 to 14 and back to 0. The update rectangle must match the icon's place in paintEvent;
    // it keeps the repaint to those 48 by 48 pixels.
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    update(10, 32, 48, 48);
}
