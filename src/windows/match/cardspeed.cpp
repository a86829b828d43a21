/*
 * Runs a small modal dialog that edits the flight speed directly in the shared state and previews
 * it with a turning icon. The constructor builds the widgets and loads the pictures; showing the
 * form lays them out for the plain or the picture look, sets fonts, copies the stored speed to the
 * slider and rebuilds the drawing surface. After that the slider and the timer meet only in the
 * state: a move writes the speed and the next tick reads it.
 */
#include "windows/match/cardspeed.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/appservices.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr QPoint IconAt(55, 138);
constexpr int IconFrames = 10;
constexpr QSize SkinnedClient(340, 280);
constexpr int DigitLefts[6] = {145, 170, 195, 220, 245, 270};

// The plain look's places by header style.
struct StylePlace
{
    QSize client;
    int image0Height, panelTop;
    QPoint image1, label0, trackBar;
    int digitTop, buttonTop;
};
// The row is the style less one. A taller header pushes the rest down: from the first row to the
// second everything moves by 15, from the second to the third by 20, except the panel, which moves
// by 25.
constexpr StylePlace StylePlaces[3] = {
    {{310, 260}, 48, 55, {10, 70}, {140, 80}, {140, 120}, 160, 205},
    {{310, 275}, 64, 70, {10, 85}, {140, 95}, {140, 135}, 175, 220},
    {{310, 295}, 90, 95, {10, 105}, {140, 115}, {140, 155}, 195, 240},
};

// The picture look keeps the form's own layout.
constexpr QPoint SkinnedLabel0(130, 70), SkinnedTrackBar(130, 120);
constexpr int SkinnedDigitLeft = 135, SkinnedDigitTop = 160, SkinnedButtonTop = 235;
constexpr QSize Label0Size(165, 40), TrackBarSize(150, 32);

} // namespace

int SpeedPreviewInterval(int flightSpeed)
{
    constexpr int intervals[6] = {110, 95, 80, 65, 40, 25};
    // Speeds outside the range take the nearest end: 0 gives 110 ms and 9 gives 25 ms. Speed 5
    // reads entry 4, 40 ms.
    return intervals[std::clamp(flightSpeed, 1, 6) - 1];
}

TFormSpeed::TFormSpeed(SharedState& state, QWidget* parent)
    : IconDialog(state, parent, IconAt, IconFrames, 100)
{
    setObjectName(QStringLiteral("FormSpeed"));
    Label0 = new QLabel(this);
    Label0->setObjectName(QStringLiteral("Label0"));
    Label0->setWordWrap(true);
    Label0->resize(Label0Size);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(1, 6);
    // The default page step of a Qt slider is 10, which would throw this one from end to end on a
    // click beside the handle.
    TrackBar1->setPageStep(1);
    TrackBar1->setSingleStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->resize(TrackBarSize);
    for (int k = 0; k < 6; ++k) {
        auto* digit = new QLabel(QString::number(k + 1), this);
        digit->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        digit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        digit->resize(20, 28);
        // The array counts from 0 and the object names from 1: Labels[0] is Label1 and shows 1.
        Labels[static_cast<std::size_t>(k)] = digit;
    }
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    connect(TrackBar1, &QSlider::valueChanged, this, &TFormSpeed::TrackBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TFormSpeed::Button1Click);
    FormCreate();
}

void TFormSpeed::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormSpeed"));
    // The title picture follows the language at construction. ShowSpeedDialog builds a new form
    // for each call, so a changed language is seen at the next opening.
    m_title = GraphicsPng(QStringLiteral("GFormSpeed") + PictureLanguage(m_state));
    m_icons = GraphicsPng(QStringLiteral("GIcon48Speed"));
}

void TFormSpeed::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; laying out again would also move the dialog.
    if (!event->spontaneous()) FormShow();
}

void TFormSpeed::FormShow()
{
    const bool pictures = PictureLook(m_state);
    PaintFormColour(this, pictures);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* w :
         {static_cast<QWidget*>(Image0), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Image1)})
        w->setVisible(!pictures);
    Label0->setText(GameDialogs::SelectFlightSpeed[m_state.Language]);
    if (pictures)
        showSkinned();
    else
        showPlain(std::clamp<int>(m_state.PlainCaptionStyle, 1, 3));
    // Must follow the text and the layout, since the font of Label0 is fitted to the text it holds
    // at that moment.
    applyFonts();
    {
        // Without the blocker setValue could fire TrackBar1Change and write the clamped value
        // back, so that merely opening the dialog would turn a stored 0 into 1.
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setValue(std::clamp<int>(m_state.FlightSpeed, 1, 6));
    }
    ScreenCursors& cursors = ScreenCursors::instance();
    cursors.put(this, CursorOf(m_state, CursorKind::Plain));
    cursors.put(TrackBar1, CursorOf(m_state, CursorKind::Clickable));
    setWindowTitle(GameDialogs::ChoiceOfSpeed[m_state.Language]);
    // Made after the layout has fixed the window's size, which differs by look and header style.
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Window));
    if (pictures) {
        QPainter p(&m_surface);
        p.drawImage(0, 0, m_background);
        p.drawImage(0, 0, m_title);
    }
    Timer48->start();
    PlaceDialog(*this);
}

void TFormSpeed::showPlain(int style)
{
    // The caller clamps the style to 1..3; anything else would read outside the table.
    const StylePlace& s = StylePlaces[style - 1];
    setFixedSize(s.client);
    Image0->place(QRect(5, 5, 300, s.image0Height));
    Panel1->setGeometry(5, s.panelTop, 300, 6);
    Image1->place(QRect(s.image1, QSize(128, 128)));
    Label0->move(s.label0);
    TrackBar1->move(s.trackBar);
    // Each label is 20 wide with its digit centred: the first stands at 145 - 5 = 140, so its
    // digit is centred on 150, and the last on 275, both within the track bar's 140..290.
    for (int k = 0; k < 6; ++k)
        Labels[static_cast<std::size_t>(k)]->move(DigitLefts[k] - 5, s.digitTop);
    Button1->setGeometry(5, s.buttonTop, 300, 30);

    PlainCaption caption;
    caption.picture = QStringLiteral("Speed");
    caption.ribbon2 = QStringLiteral("GCap300");
    caption.text2 = UWords::Speed[m_state.Language];
    caption.ribbon3 = QStringLiteral("GLenta280x090");
    caption.ribbon3At = QPoint(10, 0);
    caption.title3 = QStringLiteral("GFormSpeed");
    caption.title3At = QPoint(-20, -5);
    const QColor face = palette().color(QPalette::Button);
    DrawPlainCaption(m_state, Image0->canvas(), style, caption, face);
    Image0->refresh();
    Image1->canvas().fill(face);
    // The temporary painter ends with this statement, so painting on the canvas is over before
    // refresh().
    QPainter(&Image1->canvas()).drawImage(0, 0, OwnPng(QStringLiteral("GSpeedDial")));
    Image1->refresh();
}

void TFormSpeed::showSkinned()
{
    setFixedSize(SkinnedClient);
    Label0->move(SkinnedLabel0);
    TrackBar1->move(SkinnedTrackBar);
    // Lefts run from 135 to 260, which centres the digits on 145 to 270 under a track bar that
    // spans 130..280.
    for (int k = 0; k < 6; ++k)
        Labels[static_cast<std::size_t>(k)]->move(SkinnedDigitLeft + 25 * k, SkinnedDigitTop);
    Button1->setGeometry(20, SkinnedButtonTop, 300, 30);
    const QString colour = QStringLiteral("color: %1").arg(SkinButtonFontColor(m_state).name());
    for (QLabel* l : Labels)
        l->setStyleSheet(colour);
    Label0->setStyleSheet(colour);
}

void TFormSpeed::applyFonts()
{
    const bool pictures = PictureLook(m_state);
    ApplyDialogButton(m_state, Button1, Qt::white);
    const int height = ScaleFontSize(20, QStringLiteral("serif"), m_state.FontPercent);
    const QFont decor = SlotFont(m_state, QStringLiteral("decor"), height, pictures);
    Label0->setFont(FittedFont(decor, height, Label0->text(), Label0->size(), true));
    for (QLabel* l : Labels)
        l->setFont(decor);
    ScreenCursors::instance().put(Button1, CursorOf(m_state, CursorKind::Clickable));
}

void TFormSpeed::TrackBar1Change()
{
    // The slider's range of 1..6 keeps the narrowing cast free of loss.
    m_state.FlightSpeed = static_cast<std::uint8_t>(TrackBar1->value());
}

// The icon turns at the pace of the chosen speed.
void TFormSpeed::Timer48Timer()
{
    // The interval is set on each tick, not on a slider move, so a new speed shows once the
    // current wait has run out.
    Timer48->setInterval(SpeedPreviewInterval(m_state.FlightSpeed));
    IconDialog::Timer48Timer();
}

void TFormSpeed::Button1Click()
{
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button1);
    // No result is passed on: the speed is already in the state, so leaving by the close box keeps
    // it just as Ok does.
    close();
}

void ShowSpeedDialog(QWidget* parent, SharedState& state)
{
    TFormSpeed form(state, parent);
    form.exec();
}
