/*
 * Lays out and fills a modal dialog for one of two looks, chosen afresh whenever the program shows
 * it. The constructor builds the widgets and loads the images, and FormShow then sets texts and
 * fonts, lets showPlain or showSkinned fix the size and positions, and only after that fits the
 * captions and paints the backing surface. That order matters, because the fitting reads positions
 * and the surface takes the dialog's final size. Captions, figures and label positions are
 * parallel arrays of seven, tied together only by index. Both looks end in playEmblems, which
 * picks the emblem pictures from the game flow and network state.
 */
#include "windows/match/generalscore.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/cp1251.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr QPoint IconAt(9, 22);
constexpr int IconFrames = 60;
constexpr int ClientWidth = 325;
constexpr QSize CaptionSize(137, 25), ValueSize(73, 25);

// The plain look's places by header style.
struct StylePlace
{
    // The tops are form coordinates, while account and lamp are points on Image0's own canvas.
    // Captions and values have separate tops because their fonts differ in size.
    int clientHeight, image0Height, panelTop, image1Top, label1Top;
    std::array<int, 7> captionTops, valueTops;
    int animationTop, buttonTop, emblemTop;
    QPoint account, lamp;
};
// Indexed by style minus one. In each row the button starts 35 pixels above the bottom edge, for
// example 510 - 475, which leaves 5 pixels under its height of 30, and the lamp is drawn 24 pixels
// to the right of the account picture.
constexpr StylePlace StylePlaces[3] = {
    {510,
     48,
     55,
     65,
     120,
     {155, 180, 220, 245, 270, 295, 320},
     {152, 181, 217, 242, 267, 292, 317},
     330,
     475,
     350,
     {23, 0},
     {47, 0}},
    {525,
     64,
     72,
     82,
     135,
     {170, 195, 235, 260, 285, 310, 335},
     {167, 196, 232, 257, 282, 307, 332},
     345,
     490,
     365,
     {25, 7},
     {49, 7}},
    {560,
     100,
     107,
     117,
     170,
     {205, 230, 270, 295, 320, 345, 370},
     {202, 231, 267, 292, 317, 342, 367},
     380,
     525,
     400,
     {0, 25},
     {24, 25}},
};

// The picture look keeps the form's own layout.
constexpr int SkinnedLabel1Top = 120;
// These two arrays, like those in StylePlace, are indexed in the order of CaptionWords.
constexpr std::array<int, 7> SkinnedCaptionTops{158, 180, 219, 248, 279, 309, 339};
constexpr std::array<int, 7> SkinnedValueTops{155, 185, 215, 245, 275, 305, 335};
constexpr int SkinnedHeight = 510, SkinnedButtonTop = 475;
// Serves twice: as the place of Image2 on the form and as the piece of the background copied into
// it. Both uses must keep the same rectangle, or the patch would no longer match its surroundings.
constexpr QRect SkinnedAccount(260, 20, 48, 48);

// Holds pointers to whole word rows, so the language is picked when the dialog is shown. The order
// must match the figures array in FormShow, since a caption and its figure share nothing but the
// index.
const std::array<const WordRow*, 7> CaptionWords{&UWords::GeneralNumberOfGame, &UWords::RoundInCycle,
                                                 &GameDialogs::InitialScore,   &GameDialogs::CurrentScore,
                                                 &GameDialogs::TotalScore,     &GameDialogs::InitialRating,
                                                 &GameDialogs::CurrentRating};

// Changes one role in a copy of the label's palette, so its other colours stay as they were.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Any state other than SignedIn and RatedGame falls to the LampR24 picture, so a new account state
// would show that one until it gets a case here.
QString lampName(int accountState)
{
    switch (accountState) {
    case app::SignedIn:
        return QStringLiteral("LampY24");
    case app::RatedGame:
        return QStringLiteral("LampG24");
    default:
        return QStringLiteral("LampR24");
    }
}

} // namespace

TFormCount::TFormCount(SharedState& state, const app::GameFlow& flow, QWidget* parent)
    : IconDialog(state, parent, IconAt, IconFrames, 50), m_flow(flow)
{
    setObjectName(QStringLiteral("FormCount"));
    Image2 = addPicture("Image2");
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->resize(ClientWidth - 20, 28);
    // Object names count from 1 while the arrays count from 0: k = 0 gives Label1a and Label1b.
    for (int k = 0; k < 7; ++k) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("Label%1a").arg(k + 1));
        caption->resize(CaptionSize);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Label%1b").arg(k + 1));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->resize(ValueSize);
        Captions[static_cast<std::size_t>(k)] = caption;
        Values[static_cast<std::size_t>(k)] = value;
    }
    const auto animation = [this](const char* name, QSize size) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->resize(size);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    RxGIFAn1 = animation("RxGIFAn1", {100, 90});
    RxGIFAn2 = animation("RxGIFAn2", {60, 75});
    RxGIFAn3 = animation("RxGIFAn3", {60, 75});
    // Each player works on a label that is a child of the dialog. The players are members of this
    // class, so they are destroyed before the base class deletes the child labels.
    m_animation = std::make_unique<GifPicture>(RxGIFAn1);
    m_left = std::make_unique<GifPicture>(RxGIFAn2);
    m_right = std::make_unique<GifPicture>(RxGIFAn3);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    connect(Button1, &QPushButton::clicked, this, &TFormCount::Button1Click);
    FormCreate();
}

// Defined here because the header only forward-declares GifPicture, and unique_ptr needs the
// complete type to delete it.
TFormCount::~TFormCount() = default;

void TFormCount::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormCount"));
    m_icons = GraphicsPng(QStringLiteral("GIcon48COunt"));
}

void TFormCount::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the layout and animations from being set up again.
    if (!event->spontaneous()) FormShow();
}

// Sets the full-size fonts again on every show, which also undoes any shrinking left by an earlier
// fitCaptions. It has to run before fitCaptions, which measures the figures in the fonts set here.
void TFormCount::applyFonts()
{
    const QString serif = QStringLiteral("serif");
    ApplyDialogButton(m_state, Button1, Qt::white);
    Label1->setFont(SlotFont(m_state, serif, ScaleFontSize(20, serif, m_state.FontPercent), false));
    const int captionHeight = ScaleFontSize(16, serif, m_state.FontPercent);
    for (int k = 0; k < 7; ++k) {
        QFont face = SlotFont(m_state, serif, captionHeight, false);
        // Only the third caption, the initial score, gets another family; its size stays that of
        // its neighbours.
        if (k == 2) face.setFamily(QStringLiteral("Comic Sans MS"));
        Captions[static_cast<std::size_t>(k)]->setFont(face);
        Values[static_cast<std::size_t>(k)]->setFont(
            SlotFont(m_state, serif, ScaleFontSize(24, serif, m_state.FontPercent), false));
    }
}

// Needs texts, fonts and positions to be set already, as it works from all three.
void TFormCount::fitCaptions()
{
    const int captionHeight = ScaleFontSize(16, QStringLiteral("serif"), m_state.FontPercent);
    for (int k = 0; k < 7; ++k) {
        QLabel* caption = Captions[static_cast<std::size_t>(k)];
        const QLabel* value = Values[static_cast<std::size_t>(k)];
        // A caption may run on under its value's box up to the figure itself; a longer
        // translation is drawn smaller rather than cut.
        const int figure = value->fontMetrics().horizontalAdvance(value->text().trimmed());
        // The values are right-aligned, so the free space ends where the figure begins, less a gap
        // of 6. In the plain look a caption at x = 63 and a value box from 200 to 272 with a
        // 40-pixel figure give 272 - 40 - 6 - 63 = 163. An 80-pixel figure gives 123, so the
        // standard 137 is used.
        const int width =
            std::max(CaptionSize.width(), value->geometry().right() - figure - 6 - caption->x());
        // Resized first, because the fitting below takes the label's new size as its limit.
        caption->resize(width, CaptionSize.height());
        caption->setFont(FittedFont(caption->font(), captionHeight, caption->text(), caption->size(), false));
    }
}

void TFormCount::FormShow()
{
    const SharedState& s = m_state;
    const bool pictures = PictureLook(m_state);
    PaintFormColour(this, pictures);
    // The plain look's three parts and Image2 exclude each other, so both sides are set on every
    // show in case the look has changed since the last one.
    for (QWidget* w :
         {static_cast<QWidget*>(Image0), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Image1)})
        w->setVisible(!pictures);
    Image2->setVisible(pictures);
    Label1->setText(GameDialogs::InformationAboutGame[m_state.Language]);
    for (int k = 0; k < 7; ++k)
        Captions[static_cast<std::size_t>(k)]->setText(
            (*CaptionWords[static_cast<std::size_t>(k)])[m_state.Language]);
    const TCount& c = s.Count;
    // Same order as CaptionWords. The array holds addresses of strings in the shared state, so
    // nothing is copied until setText.
    const std::array<const QString*, 7> figures{&c.Count_KonAll, &c.Count_KonCur, &c.Count_ScoBeg,
                                                &c.Count_ScoCur, &c.Count_ScoAll, &c.Count_ReiBeg,
                                                &c.Count_ReiCur};
    for (int k = 0; k < 7; ++k)
        Values[static_cast<std::size_t>(k)]->setText(*figures[static_cast<std::size_t>(k)]);
    applyFonts();
    // The clamp keeps the index into StylePlaces valid: a stored style of 0 is drawn as 1, and 7
    // as 3.
    if (pictures)
        showSkinned();
    else
        showPlain(std::clamp<int>(s.PlainCaptionStyle, 1, 3));
    fitCaptions();
    // Button1Click hides this label, so a form shown a second time has to bring it back.
    RxGIFAn1->show();
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    setWindowTitle(AccountWords::Player[m_state.Language] + QStringLiteral(":  ") +
                   platform::fromCp1251(s.PlayerName).trimmed());
    // Made after the look's method has fixed the dialog's size. The window colour goes in first,
    // so it remains wherever the background picture does not reach.
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Window));
    if (pictures) QPainter(&m_surface).drawImage(0, 0, m_background);
    PlaceDialog(*this);
}

// Expects a style from 1 to 3, which FormShow's clamp provides; the value is used as an index
// without another check.
void TFormCount::showPlain(int style)
{
    const StylePlace& s = StylePlaces[style - 1];
    setFixedSize(ClientWidth, s.clientHeight);
    // Timer48 runs only in the picture look: showSkinned starts it, and it is stopped here in case
    // an earlier show left it running.
    Timer48->stop();
    setTextColour(Label1, QColor(128, 0, 0));
    Label1->move(10, s.label1Top);
    for (int k = 0; k < 7; ++k) {
        Captions[static_cast<std::size_t>(k)]->move(63, s.captionTops[static_cast<std::size_t>(k)]);
        Values[static_cast<std::size_t>(k)]->move(200, s.valueTops[static_cast<std::size_t>(k)]);
    }
    Image0->place(QRect(5, 5, 315, s.image0Height));
    Panel1->setGeometry(5, s.panelTop, 315, 6);
    Image1->place(QRect(5, s.image1Top, 315, 400));
    // Image1 covers most of the form beneath the header, so it goes to the bottom of the stacking
    // order; otherwise it could hide the labels and the animation.
    Image1->lower();
    RxGIFAn1->move(112, s.animationTop);
    m_animation->play(QStringLiteral("GGenCount"), QString(), m_state.GifAnimationOn, 14);
    Button1->setGeometry(5, s.buttonTop, 315, 30);

    const QColor face = palette().color(QPalette::Button);
    // The button colour is laid down first so that it shows through wherever the scroll picture is
    // transparent.
    Image1->canvas().fill(face);
    QImage scroll = OwnPng(QStringLiteral("GSvitok"));
    ResizePng(scroll, 315, 400);
    QPainter(&Image1->canvas()).drawImage(0, 0, scroll);
    Image1->refresh();

    // Styles 2 and 3 hand the whole description to DrawPlainCaption, while style 1 uses only its
    // picture name.
    PlainCaption caption;
    caption.picture = QStringLiteral("CountInfo");
    caption.ribbon2 = QStringLiteral("GCap300");
    caption.text2 = GameDialogs::InfoCaption[m_state.Language];
    caption.ribbon3 = QStringLiteral("GLenta200x100");
    caption.ribbon3At = QPoint(50, 0);
    caption.title3 = QStringLiteral("GFormCountL");
    caption.title3Language = false;
    caption.title3At = QPoint(50, -7);
    QImage& band = Image0->canvas();
    // Style 1's picture stands without a language code.
    if (style == 1) {
        band.fill(face);
        QPainter p(&band);
        DrawFromGraphDll(m_state, caption.picture, p, QPoint(0, 0));
    } else {
        DrawPlainCaption(m_state, band, style, caption, face);
    }
    {
        // Drawn after the header, which fills the band and would cover these two. The inner block
        // ends the painter before refresh is called.
        QPainter p(&band);
        p.drawImage(s.account, OwnPng(QStringLiteral("Account48")));
        p.drawImage(s.lamp, OwnPng(lampName(m_flow.AccountState)));
    }
    Image0->refresh();
    playEmblems(false, s.emblemTop);
}

void TFormCount::showSkinned()
{
    setFixedSize(ClientWidth, SkinnedHeight);
    Timer48->start();
    for (QLabel* l : Captions)
        setTextColour(l, Qt::yellow);
    for (QLabel* l : Values)
        setTextColour(l, Qt::yellow);
    setTextColour(Label1, Qt::yellow);
    Label1->move(5, SkinnedLabel1Top);
    for (int k = 0; k < 7; ++k) {
        Captions[static_cast<std::size_t>(k)]->move(55, SkinnedCaptionTops[static_cast<std::size_t>(k)]);
        Values[static_cast<std::size_t>(k)]->move(200, SkinnedValueTops[static_cast<std::size_t>(k)]);
    }
    RxGIFAn1->move(115, 370);
    m_animation->play(QStringLiteral("GGenCount"), QString(), m_state.GifAnimationOn, 14);
    Button1->setGeometry(5, SkinnedButtonTop, 315, 30);
    Image2->place(SkinnedAccount);
    {
        QPainter p(&Image2->canvas());
        // Copies the piece of background that lies under Image2, so the account picture and lamp
        // seem to stand directly on the form.
        p.drawImage(QPoint(0, 0), m_background, SkinnedAccount);
        p.drawImage(0, 0, OwnPng(QStringLiteral("Account48")));
        p.drawImage(24, 0, OwnPng(lampName(m_flow.AccountState)));
    }
    Image2->refresh();
    playEmblems(true, 400);
}

// Called at the end of both looks, with top in form coordinates.
void TFormCount::playEmblems(bool pictures, int top)
{
    const bool tour = m_flow.TourGame != 0;
    const bool net = m_state.NetworkMode;
    const bool rated = m_flow.AccountState == app::RatedGame;
    // The tests run in order of precedence: tournament, network, rated, then everything else. A
    // tournament played over the network therefore shows GClubE alone, while a rated game outside
    // both shows GClubA on the left and GClubB on the right. An empty second name means there is
    // no right emblem.
    const char* own[2] = {tour    ? "GClubE"
                          : net   ? "GClubG"
                          : rated ? "GClubA"
                                  : "GClubC",
                          tour || net ? ""
                          : rated     ? "GClubB"
                                      : "GClubF"};
    // Must follow the same choices as the array above, only with the names used in the graphics
    // library.
    const char* skin[2] = {tour    ? "GifE"
                           : net   ? "GifG"
                           : rated ? "GifA"
                                   : "GifC",
                           tour || net ? ""
                           : rated     ? "GifB"
                                       : "GifF"};
    // The graphics pack's emblems are larger than the plain look's.
    const QSize size = pictures ? QSize(70, 70) : QSize(60, 75);
    RxGIFAn2->setGeometry(QRect(QPoint(pictures ? 45 : 50, top), size));
    RxGIFAn3->setGeometry(QRect(QPoint(215, top), size));
    // The animation switch counts only in the picture look; the plain look's emblems are always
    // started as running.
    const bool running = !pictures || m_state.GifAnimationOn;
    const QString library = pictures ? QLatin1String(cards::GraphicsLibrary) : QString();
    const char* const* names = pictures ? skin : own;
    m_left->play(QLatin1String(names[0]), library, running, 0);
    // Tests the first character, so an empty name hides the label. The player is cleared as well,
    // so that no emblem from an earlier show stays loaded.
    RxGIFAn3->setVisible(*names[1] != 0);
    if (*names[1])
        m_right->play(QLatin1String(names[1]), library, running, 0);
    else
        m_right->clear();
}

// Plays the press effect while the dialog is still open, then clears the main animation before
// closing. FormShow starts it again on the next show.
void TFormCount::Button1Click()
{
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button1);
    m_animation->clear();
    RxGIFAn1->hide();
    close();
}

// The form lives on the stack and keeps references to state and flow. That is sound because exec
// returns only once the dialog is closed.
void ShowGeneralScore(QWidget* parent, SharedState& state, const app::GameFlow& flow)
{
    TFormCount form(state, flow, parent);
    form.exec();
}
