/*
 * Shows a modal dialog with four read-only fields holding payment ids, in a picture look or one of
 * three plain header styles. The constructor creates the controls at provisional places, and each
 * show by the program sets their rows, draws the pictures and fills the fields from the settings.
 * The dialog's own surface is composed in m_surface, which paintEvent merely copies to the screen.
 * In the picture look a timer advances the icon in that same image. Placement must come before
 * drawing, because canvases, fitted fonts and the surface all take their sizes from the layout.
 */
#include "windows/extras/supportdialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "extras/extrassettings.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/redrule.h"
#include "platform/numeric.h"
#include "state/state.h"
#include "words/words.h"

using namespace extras;

namespace {

constexpr int IconFrames = 30;
// Used both when the surface is composed and when the timer steps the icon, so the animation stays
// on the spot where the icon was first drawn.
constexpr QPoint IconAt(20, 39);

// The places of one channel: title plate, field plate and field (left, width, font height).
struct ChannelPlace
{
    // Part of the object names: "Y" gives ImageY1, ImageY2 and EditY.
    const char* letter;
    int titleLeft, plateLeft, fieldLeft, fieldWidth, fieldFont;
    bool secondRow;
};
// The order of the entries is the channel number used throughout; channelTitle and channelAccount
// list their values in the same order, so a change here must be made there too.
constexpr ChannelPlace ChannelPlaces[4] = {{"Y", 40, 30, 44, 155, 16, false},
                                           {"Z", 277, 267, 292, 145, 15, false},
                                           {"E", 40, 30, 55, 145, 15, true},
                                           {"R", 282, 267, 287, 145, 14, true}};

// By header style 1..3 (the picture look takes style 3's rows).
struct StylePlace
{
    // Tops are in pixels of the client area. The first row of channels has a separate field top
    // for each of its two channels, while the second row shares one.
    int clientHeight;
    QPoint image1;
    int image0Left, image0Height, panelTop, imageBgTop;
    int titleTop, plateTop, fieldYTop, fieldZTop, title2Top, plate2Top, field2Top, buttonTop;
};
// In style 1 the first plates start at 187 and are 70 high, so they end at 257, ahead of the
// second titles at 272. The button at 375 is 30 high and leaves 10 pixels to the bottom edge at
// 415.
constexpr StylePlace StylePlaces[3] = {
    {415, {5, 5}, 58, 48, 62, 75, 162, 187, 212, 214, 272, 297, 324, 375},
    {430, {6, 12}, 57, 64, 77, 90, 177, 202, 227, 229, 287, 312, 339, 390},
    {500, {25, 30}, 80, 100, 110, 140, 247, 272, 297, 299, 357, 382, 409, 460},
};

// The channel number k must be 0..3, as the array is read without a check; the same holds for
// channelAccount.
QString channelTitle(int k, int language)
{
    const WordRow* rows[4] = {&UWords::ChannelYMoney, &UWords::ChannelSberbank, &UWords::ChannelTinkoff,
                              &UWords::ChannelPayPal};
    return (*rows[k])[language];
}

QString channelAccount(const ExtrasSettings& e, int k)
{
    const QString* values[4] = {&e.SupportAccountYMoney, &e.SupportAccountSberbank, &e.SupportAccountTinkoff,
                                &e.SupportAccountPayPal};
    return *values[k];
}

// The appeal, or, when the club has named no payment id, the plain word that it has none.
std::pair<QString, QString> appealRows(const ExtrasSettings& e, int language)
{
    // One id that is filled in is enough for the appeal; the other wording needs all four to be
    // empty.
    for (int k = 0; k < 4; ++k)
        if (!channelAccount(e, k).isEmpty())
            return {UWords::SupportAppeal1[language], UWords::SupportAppeal2[language]};
    return {UWords::SupportNone1[language], UWords::SupportNone2[language]};
}

// The size is set in pixels, not points, so texts keep to the pixel layout whatever the screen's
// resolution setting. Here slot 0 serves the appeal and slot 1 the titles.
QFont faceOf(const SharedState& s, int slot, int pixelHeight, bool bold, bool italic)
{
    QFont f(s.FontSlot[static_cast<std::size_t>(slot)]);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

TFormThank::TFormThank(SharedState& state, const ExtrasSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_settings(settings)
{
    setObjectName(QStringLiteral("FormThank"));
    const auto picture = [this](const QString& name, const QRect& at) {
        return NewPictureBox(this, name, at);
    };
    Image1 = picture(QStringLiteral("Image1"), {5, 5, 48, 48});
    Image0 = picture(QStringLiteral("Image0"), {58, 5, 420, 48});
    Panel1 = NewRedRule(this, QStringLiteral("Panel1"), {5, 55, 470, 6});
    ImageBg = picture(QStringLiteral("ImageBg"), {65, 65, 350, 80});
    LabelBg = new QLabel(this);
    LabelBg->setObjectName(QStringLiteral("LabelBg"));
    LabelBg->setGeometry(90, 140, 300, 80);
    LabelBg->setAlignment(Qt::AlignCenter);
    LabelBg->setWordWrap(true);
    // The tops of 0 are placeholders: the row depends on the header style, and placeControls sets
    // it at each show.
    for (int k = 0; k < 4; ++k) {
        const ChannelPlace& c = ChannelPlaces[k];
        Channel& ch = Channels[static_cast<std::size_t>(k)];
        ch.title = picture(QStringLiteral("Image%1%2").arg(QLatin1String(c.letter)).arg(1),
                           {c.titleLeft, 0, 160, 20});
        ch.plate = picture(QStringLiteral("Image%1%2").arg(QLatin1String(c.letter)).arg(2),
                           {c.plateLeft, 0, 180, 70});
        ch.field = new QLineEdit(this);
        ch.field->setObjectName(QStringLiteral("Edit%1").arg(QLatin1String(c.letter)));
        // The ids are there to be copied, never changed.
        ch.field->setReadOnly(true);
        ch.field->setFrame(false);
        ch.field->setGeometry(c.fieldLeft, 0, c.fieldWidth, 28);
        // White and black are fixed here so that the field stays readable on its plate under a
        // dark system palette.
        QPalette white = ch.field->palette();
        white.setColor(QPalette::Base, Qt::white);
        white.setColor(QPalette::Text, Qt::black);
        ch.field->setPalette(white);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(c.fieldFont);
        font.setBold(true);
        ch.field->setFont(font);
    }
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    Button1->setGeometry(5, 460, 470, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormThank::Button1Click);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    connect(Timer48, &QTimer::timeout, this, &TFormThank::Timer48Timer);
    FormCreate();
}

// Runs once per dialog, so the caption keeps the language that was set when the dialog was
// created. The timer starts here as well, before there is a surface to draw on; its handler allows
// for that.
void TFormThank::FormCreate()
{
    Timer48->start();
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormThank"));
    const QString code = PictureLanguageCode[m_state.Language];
    m_caption = GraphicsPng(QStringLiteral("GFormThank") + code);
    m_icons = GraphicsPng(QStringLiteral("GIcon48Thank"));
}

void TFormThank::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event from the window system, such as a restore from the taskbar, does not rebuild
    // the dialog.
    if (!event->spontaneous()) FormShow();
}

// Must come before a transparent picture is drawn on a box. The offset lines the background up
// with the dialog: a box at (30, 272) receives the part that starts at that point.
void TFormThank::PaintThankBackground(QImage& canvas, const QRect& at) const
{
    QPainter p(&canvas);
    if (PictureLook(m_state))
        p.drawImage(-at.left(), -at.top(), m_background);
    else
        p.fillRect(canvas.rect(), palette().color(QPalette::Button));
}

// Expects a style of 1..3, which FormShow ensures by clamping; it is used as an index without a
// further check.
void TFormThank::placeControls(int style)
{
    const bool pictures = PictureLook(m_state);
    // The picture look ignores the header style and takes entry 2; in the plain look style 1 reads
    // entry 0.
    const StylePlace& s = StylePlaces[pictures ? 2 : style - 1];
    setFixedSize(ClientWidth, s.clientHeight);
    // The plain header's boxes and the label exclude each other: the picture look carries the
    // heading in its caption picture and the appeal in LabelBg.
    for (QWidget* w : {static_cast<QWidget*>(Image0), static_cast<QWidget*>(Image1),
                       static_cast<QWidget*>(Panel1), static_cast<QWidget*>(ImageBg)})
        w->setVisible(!pictures);
    LabelBg->setVisible(pictures);
    Image1->place(QRect(s.image1, QSize(48, 48)));
    // The header starts further right in some styles, so its width is cut to end 5 pixels before
    // the window's right edge.
    Image0->place(QRect(s.image0Left, 5, std::min(420, ClientWidth - 5 - s.image0Left), s.image0Height));
    Panel1->move(5, s.panelTop);
    ImageBg->place(QRect(65, s.imageBgTop, 350, 80));
    for (int k = 0; k < 4; ++k) {
        const ChannelPlace& c = ChannelPlaces[k];
        Channel& ch = Channels[static_cast<std::size_t>(k)];
        ch.title->place(QRect(c.titleLeft, c.secondRow ? s.title2Top : s.titleTop, 160, 20));
        ch.plate->place(QRect(c.plateLeft, c.secondRow ? s.plate2Top : s.plateTop, 180, 70));
        // In the first row channel 0 uses fieldYTop and channel 1 uses fieldZTop, 2 pixels lower
        // in all three styles.
        const int fieldTop = c.secondRow ? s.field2Top : (k == 0 ? s.fieldYTop : s.fieldZTop);
        ch.field->move(c.fieldLeft, fieldTop);
    }
    Button1->move(5, s.buttonTop);
}

// Needs the boxes already placed, since it draws at the sizes of their canvases. FormShow skips it
// in the picture look, where these boxes are hidden.
void TFormThank::drawPlainHeader(int style)
{
    const int language = m_state.Language;
    QImage& caption = Image0->canvas();
    caption.fill(palette().color(QPalette::Button));
    QPainter p(&caption);
    switch (style) {
    case 1:
        p.drawImage(0, 0, GraphicsPng(QStringLiteral("SupportUs") + PictureLanguageCode[language]));
        break;
    case 2: {
        const QImage ribbon = OwnPng(QStringLiteral("GCap430"));
        if (!ribbon.isNull())
            p.drawImage(0, 0,
                        ribbon.scaled(caption.width() - 5, caption.height(), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation));
        const QString title = UWords::SupportUs[language].toUpper();
        const int height = ScaleFontSize(36, QStringLiteral("serif"), m_state.FontPercent);
        // The title starts from the user's scaled size and is fitted to the caption less 30 by 12
        // pixels, as its length varies with the language.
        p.setFont(FittedFont(faceOf(m_state, 1, height, true, false), height, title,
                             caption.size() - QSize(30, 12), false));
        TextOutShadow(title, 0, caption.width(), 12, p, Qt::yellow, 'c');
        break;
    }
    default: {
        const QImage ribbon = OwnPng(QStringLiteral("GLenta300x100"));
        if (!ribbon.isNull()) p.drawImage(QRect(10, 0, 300, 100), ribbon);
        const QImage title = GraphicsPng(QStringLiteral("GFormThank") + PictureLanguageCode[language]);
        // The target reaches beyond the canvas on purpose of placement: from y = -11 and 150 high,
        // a canvas of 100 rows shows rows 11 to 110 of the scaled title.
        if (!title.isNull()) p.drawImage(QRect(-40, -11, 400, 150), title);
        break;
    }
    }
    p.end();
    Image0->refresh();

    PaintThankBackground(Image1->canvas(), Image1->geometry());
    // The unnamed painter ends with this statement, so the canvas is free again before the
    // refresh.
    QPainter(&Image1->canvas()).drawImage(0, 0, OwnPng(QStringLiteral("AdvGiftG")));
    Image1->refresh();

    PaintThankBackground(ImageBg->canvas(), ImageBg->geometry());
    QPainter bar(&ImageBg->canvas());
    bar.drawImage(0, 0, OwnPng(QStringLiteral("AdvBar3")));
    bar.setPen(QColor(128, 0, 0));
    const QSize row(ImageBg->width() - 20, 20);
    const auto [first, second] = appealRows(m_settings, language);
    // Each line of the appeal is fitted on its own to 350 - 20 = 330 pixels, so a long first line
    // does not shrink the second.
    for (const auto& [text, y] : {std::pair(first, 20), std::pair(second, 40)}) {
        bar.setFont(FittedFont(faceOf(m_state, 0, 18, true, true), 18, text, row, false));
        TextOutCenter(text, 0, ImageBg->width(), y, bar);
    }
    bar.end();
    ImageBg->refresh();
}

// Draws plates and titles and fills the fields in both looks; the background must be laid before
// each picture, or the transparent parts would keep what was drawn at an earlier show.
void TFormThank::drawPlates()
{
    const int language = m_state.Language;
    const QImage plate = OwnPng(QStringLiteral("AdvBar4"));
    const QImage titlePlate = OwnPng(QStringLiteral("SPRed"));
    for (int k = 0; k < 4; ++k) {
        Channel& ch = Channels[static_cast<std::size_t>(k)];
        PaintThankBackground(ch.plate->canvas(), ch.plate->geometry());
        QPainter(&ch.plate->canvas()).drawImage(0, 0, plate);
        ch.plate->refresh();
        PaintThankBackground(ch.title->canvas(), ch.title->geometry());
        QPainter p(&ch.title->canvas());
        p.drawImage(0, 0, titlePlate);
        p.setPen(Qt::white);
        const QString title = channelTitle(k, language);
        p.setFont(FittedFont(faceOf(m_state, 1, 18, true, false), 18, title, ch.title->size() - QSize(8, 0),
                             false));
        TextOutCenter(title, 0, ch.title->width(), 1, p);
        p.end();
        ch.title->refresh();
        // The id goes in before the font is fitted, because the fitting measures the field's text.
        // An empty id leaves the field blank, and the placeholder appears instead.
        ch.field->setText(channelAccount(m_settings, k));
        ch.field->setPlaceholderText(UWords::PaymentNotSetUp[language]);
        // Fitting starts again from the table's size, so a font reduced at one show does not
        // become the starting size of the next.
        const int fontHeight = ChannelPlaces[k].fieldFont;
        ch.field->setFont(FittedFont(ch.field->font(), fontHeight, ch.field->text(),
                                     ch.field->size() - QSize(6, 0), false));
        // Brings the start of the id into view if it is wider than the field.
        ch.field->setCursorPosition(0);
        ScreenCursors::instance().put(ch.field, CursorOf(m_state, CursorKind::Text));
    }
}

// Builds the image that paintEvent shows, at the size fixed by placeControls. In the plain look it
// is just the window colour, as the header consists of separate boxes.
void TFormThank::drawSurface()
{
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Window));
    if (!PictureLook(m_state)) return;
    QPainter p(&m_surface);
    p.drawImage(0, 0, m_background);
    p.drawImage(0, 0, m_caption);
    // Frame 0 means that no step has been made yet, so no icon is drawn; on a later show the icon
    // resumes at its current frame.
    if (m_iconFrame > 0) p.drawImage(IconAt, StripFrame(m_icons, m_iconFrame, 48));
}

void TFormThank::FormShow()
{
    const SharedState& s = m_state;
    const int style = std::clamp<int>(s.PlainCaptionStyle, 1, 3);
    PaintFormColour(this, PictureLook(m_state));
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    placeControls(style);
    if (!PictureLook(m_state)) drawPlainHeader(style);
    setWindowTitle(UWords::SupportCaption[s.Language]);
    ApplyDialogButton(m_state, Button1, Qt::yellow);
    drawPlates();
    const auto [first, second] = appealRows(m_settings, s.Language);
    // The label takes both rows as one text and wraps it itself, unlike the plain bar with its two
    // fixed lines. The text must be set before the font, which is fitted to it.
    LabelBg->setText(first + QLatin1Char(' ') + second);
    LabelBg->setFont(
        FittedFont(faceOf(m_state, 0, 20, true, true), 20, LabelBg->text(), LabelBg->size(), true));
    QPalette yellow = LabelBg->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    LabelBg->setPalette(yellow);
    drawSurface();
    PlaceDialog(*this);
}

void TFormThank::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_surface);
}

void TFormThank::Timer48Timer()
{
    // Ticks also arrive in the plain look and before the first show, when the surface is still
    // null; nothing is drawn then.
    if (!PictureLook(m_state) || m_icons.isNull() || m_surface.isNull()) return;
    StepIconFrame(m_surface, IconAt, m_icons, m_background, IconFrames, m_iconFrame);
    // Requests a repaint of the icon's 48 by 48 pixels alone, so the rest of the dialog is not
    // redrawn at each tick.
    update(QRect(IconAt, QSize(48, 48)));
}

void TFormThank::Button1Click()
{
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(Button1);
    close();
}

// The dialog lives on the stack and exec() returns once it is closed, so it must not be given the
// delete-on-close attribute. It holds references to state and settings, which have to exist until
// then.
void ShowFormThank(SharedState& state, const ExtrasSettings& settings, QWidget* parent)
{
    TFormThank form(state, settings, parent);
    form.exec();
}
