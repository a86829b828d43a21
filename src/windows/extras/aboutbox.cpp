/*
 * Builds and runs the modal about box with its credits, two clickable addresses and two looping
 * animations. The constructor creates the widgets without texts or colours; a show then runs
 * FormShow for the colours, the chosen site and the animations, and FormActivate for the
 * translated texts and the fonts. That order matters, because fonts are fitted to texts already in
 * the labels and the picture canvases are filled with colours set just before. The timer can run
 * from FormShow until hideEvent, and one frame counter shared by both animations keeps them in
 * step.
 */
#include "windows/extras/aboutbox.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

#include "extras/extrassettings.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/linkopener.h"
#include "state/services.h"
#include "state/state.h"
#include "words/words.h"

using namespace extras;

namespace {

const QString Version = QStringLiteral("V 5.7f");

// The two panel animations: frame strips of the program's own pictures.
constexpr int AnimationFrames = 12;
constexpr int AnimationMs = 100;

void setColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// The fit is worked out from the label's present text, size and word wrap, so it has to be
// repeated whenever one of them changes.
void fitFont(QLabel* label, const QFont& font, int height)
{
    label->setFont(FittedFont(font, height, label->text(), label->size(), label->wordWrap()));
}

} // namespace

TFormAbout::TFormAbout(SharedState& state, const extras::ExtrasSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_settings(settings)
{
    setObjectName(QStringLiteral("FormAbout"));
    setFixedSize(ClientWidth, ClientHeight);
    const auto picture = [](QWidget* parent, const QString& name, const QRect& at) {
        auto* box = new PictureBox(parent);
        box->setObjectName(name);
        box->place(at);
        return box;
    };
    const auto label = [](QWidget* parent, const QString& name, const QRect& at) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setGeometry(at);
        l->setAlignment(Qt::AlignCenter);
        // Plain text keeps a translated word or an address from the settings from being read as
        // markup.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    Image1 = picture(this, QStringLiteral("Image1"), {70, 8, 48, 48});
    ImageCap = picture(this, QStringLiteral("ImageCap"), {184, 12, 244, 40});
    // The version and the date are centred on the icon's column, wide enough for every language.
    Label2 = label(this, QStringLiteral("Label2"), {10, 71, 165, 17});
    Label3 = label(this, QStringLiteral("Label3"), {10, 92, 165, 24});
    Image3 = picture(this, QStringLiteral("Image3"), {58, 356, 64, 64});
    // The credits stand a little closer than at design, so that the thank-you note has room for
    // its longer translations.
    Label5 = label(this, QStringLiteral("Label5"), {180, 66, 250, 16});
    Label6 = label(this, QStringLiteral("Label6"), {180, 81, 250, 20});
    LabelPhp1 = label(this, QStringLiteral("LabelPhp1"), {180, 103, 250, 16});
    LabelPhp2 = label(this, QStringLiteral("LabelPhp2"), {180, 118, 250, 20});
    Label7 = label(this, QStringLiteral("Label7"), {180, 140, 250, 16});
    Label8 = label(this, QStringLiteral("Label8"), {180, 155, 250, 20});
    Label9 = label(this, QStringLiteral("Label9"), {180, 178, 250, 18});
    Label10 = label(this, QStringLiteral("Label10"), {180, 197, 250, 65});
    Label10->setWordWrap(true);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(180, 265, 250, 120);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the panel's own Window colour would not be painted and the form would show
    // through behind its labels.
    Panel1->setAutoFillBackground(true);
    Label11 = label(Panel1, QStringLiteral("Label11"), {5, 33, 240, 17});
    LabelSite = label(Panel1, QStringLiteral("LabelSite"), {5, 50, 240, 20});
    Label12 = label(Panel1, QStringLiteral("Label12"), {95, 79, 150, 17});
    LabelMail = label(Panel1, QStringLiteral("LabelMail"), {95, 96, 150, 20});
    // QLabel has no click signal, so eventFilter watches the two links for a mouse release.
    for (QLabel* link : {LabelSite, LabelMail})
        link->installEventFilter(this);
    RxGIFAn1 = picture(Panel1, QStringLiteral("RxGIFAn1"), {60, 5, 130, 28});
    RxGIFAn2 = picture(Panel1, QStringLiteral("RxGIFAn2"), {56, 78, 35, 35});
    Bevel1 = new QFrame(this);
    // From -8 to 442 the line runs past both sides of the 440 wide client area, so its ends stay
    // out of sight.
    Bevel1->setGeometry(-8, 63, 450, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    Button1->setGeometry(180, 390, 250, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormAbout::Button1Click);
    m_animation = new QTimer(this);
    m_animation->setInterval(AnimationMs);
    connect(m_animation, &QTimer::timeout, this, &TFormAbout::stepAnimations);
    FormCreate();
}

void TFormAbout::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormAbout"));
}

void TFormAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; it must not pick another site or restart the animations.
    if (event->spontaneous()) return;
    // FormShow goes first: it puts the addresses into LabelSite and LabelMail, which applyFonts
    // measures at the end of FormActivate.
    FormShow();
    FormActivate();
}

// Paints the canvas anew from what lies behind the box, then the picture stretched to the full
// canvas without regard to its proportions. Redrawing the background keeps the previous animation
// frame from showing through transparent parts of the next one.
void TFormAbout::drawPicture(PictureBox* box, const QImage& picture)
{
    QImage& canvas = box->canvas();
    QPainter p(&canvas);
    if (box->parentWidget() == Panel1) {
        p.fillRect(canvas.rect(), Panel1->palette().color(QPalette::Window));
    } else if (PictureLook(m_state)) {
        // The background is shifted by the box's place in the form so that it joins the
        // surrounding picture: for Image1 at (70, 8) it is drawn at (-70, -8), which brings its
        // pixel (70, 8) to the canvas corner.
        const QPoint at = box->mapTo(this, QPoint(0, 0));
        p.drawImage(-at.x(), -at.y(), m_background);
    } else {
        p.fillRect(canvas.rect(), palette().color(QPalette::Button));
    }
    if (!picture.isNull())
        p.drawImage(canvas.rect(),
                    picture.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.end();
    box->refresh();
}

void TFormAbout::applyColours()
{
    const bool pictures = PictureLook(m_state);
    PaintFormColour(this, PictureLook(m_state));
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    QPalette panel = Panel1->palette();
    // drawPicture fills the canvases on the panel with this colour, so it must be set before the
    // animations are drawn.
    panel.setColor(QPalette::Window, pictures ? QColor(240, 210, 255) : palette().color(QPalette::Button));
    Panel1->setPalette(panel);
    const QColor teal(0, 128, 128), purple(128, 0, 128);
    setColour(Label2, pictures ? QColor(Qt::yellow) : QColor(Qt::blue));
    setColour(Label3, pictures ? QColor(Qt::white) : QColor(Qt::red));
    for (QLabel* caption : {Label5, LabelPhp1, Label7, Label9})
        setColour(caption, pictures ? QColor(Qt::yellow) : teal);
    for (QLabel* names : {Label6, LabelPhp2, Label8, Label10})
        setColour(names, pictures ? QColor(Qt::white) : purple);
    for (QLabel* l : {Label11, Label12})
        setColour(l, Qt::black);
    setColour(LabelSite, Qt::blue);
    setColour(LabelMail, Qt::red);
    ApplyDialogButton(m_state, Button1, Qt::white);
}

// Needs the texts in place. Label2 and Label3 keep the common font as it is; the others are fitted
// to their own text and box, Label10 with word wrap.
void TFormAbout::applyFonts()
{
    const QFont text = DialogFont(m_state, QStringLiteral("serif"), 16, false);
    for (QLabel* l : {Label2, Label3, Label6, LabelPhp2, Label8, Label9, Label11, Label12})
        l->setFont(text);
    // The credit captions stand over their names, a size smaller.
    for (QLabel* l : {Label5, LabelPhp1, Label7})
        fitFont(l, text, text.pixelSize() - 3);
    for (QLabel* l : {Label6, LabelPhp2, Label8, Label9, Label11, Label12})
        fitFont(l, text, text.pixelSize());
    fitFont(Label10, text, text.pixelSize());
    QFont link = text;
    link.setUnderline(true);
    LabelSite->setFont(link);
    LabelMail->setFont(link);
    fitFont(LabelSite, link, link.pixelSize());
    fitFont(LabelMail, link, link.pixelSize());
}

void TFormAbout::FormShow()
{
    applyColours();
    ScreenCursors::instance().put(Panel1, CursorOf(m_state, CursorKind::Plain));
    for (QLabel* link : {LabelSite, LabelMail})
        ScreenCursors::instance().put(link, CursorOf(m_state, CursorKind::Clickable));
    // Either of the two sites, anew at every showing.
    const auto& sites = m_settings.SiteAddresses;
    // bounded(n) gives 0 to n - 1, so with two addresses the index is 0 or 1; the list must not be
    // empty. The choice is kept in m_site, so that the link opens the same address the label
    // shows.
    m_site = sites[static_cast<std::size_t>(QRandomGenerator::global()->bounded(int(sites.size())))];
    LabelSite->setText(m_site);
    LabelMail->setText(m_settings.MailAddress);
    // Frame 1 is drawn at once and the counter moves to 2, so the timer goes on from the second
    // frame. With animation switched off, frame 1 simply stays.
    m_frame = 1;
    stepAnimations();
    if (m_state.GifAnimationOn) m_animation->start();
    drawPicture(Image3, OwnPng(QStringLiteral("Logo")));
    drawPicture(ImageCap, OwnPng(QStringLiteral("Cap") + PictureLanguageCode[m_state.Language]));
    PlaceDialog(*this);
}

void TFormAbout::FormActivate()
{
    const int language = m_state.Language;
    drawPicture(Image1, OwnPng(QStringLiteral("GIcon48")));
    setWindowTitle(UWords::About[language]);
    Label2->setText(Version);
    Label3->setText(UWords::DateRow[language]);
    Label5->setText(UWords::CreditIdea[language]);
    Label6->setText(UWords::CreditStudio[language]);
    LabelPhp1->setText(UWords::CreditGraphics[language]);
    LabelPhp2->setText(UWords::CreditStudio[language]);
    Label7->setText(UWords::CreditTesting[language]);
    Label8->setText(UWords::CreditTesters[language]);
    Label9->setText(UWords::SeparateThankYou[language]);
    Label10->setText(UWords::ThanksToAuthors[language]);
    for (QLabel* l : {Label9, Label10})
        l->setToolTip(UWords::MoreInTheHelp[language]);
    Label11->setText(UWords::OfficialSite[language]);
    Label12->setText(UWords::EMail[language]);
    applyFonts();
}

void TFormAbout::stepAnimations()
{
    drawPicture(RxGIFAn1, StripFrame(OwnPng(QStringLiteral("AboutAnim1")), m_frame, RxGIFAn1->width()));
    drawPicture(RxGIFAn2, StripFrame(OwnPng(QStringLiteral("AboutAnim2")), m_frame, RxGIFAn2->width()));
    // Keeps the frame in 1 to 12: 1 % 12 + 1 is 2, and 12 % 12 + 1 starts again at 1.
    m_frame = m_frame % AnimationFrames + 1;
}

void TFormAbout::paintEvent(QPaintEvent*)
{
    if (PictureLook(m_state)) QPainter(this).drawImage(0, 0, m_background);
}

void TFormAbout::hideEvent(QHideEvent* event)
{
    // Closed by "Ok", Escape or the system button alike.
    m_animation->stop();
    QDialog::hideEvent(event);
}

// Acts on the left button alone and does not consume the release: the base class gets the event
// too.
bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LabelSite) LabelSiteClick();
        if (watched == LabelMail) LabelMailClick();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormAbout::LabelSiteClick()
{
    // Only an http or https address opens.
    platform::openWebLink(m_site);
}

void TFormAbout::LabelMailClick()
{
    if (!platform::openMailLink(m_settings.MailAddress))
        sharedServices().ShowNotice(UWords::AutoMethodFailed[m_state.Language], {}, {});
}

void TFormAbout::Button1Click()
{
    // The effect runs before close(), while the button is still on screen.
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(Button1);
    close();
}

void ShowFormAbout(SharedState& state, const extras::ExtrasSettings& settings, QWidget* parent)
{
    // The box lives on the stack and exec() returns once it is closed, so it must not be given
    // WA_DeleteOnClose.
    TFormAbout form(state, settings, parent);
    form.exec();
}
