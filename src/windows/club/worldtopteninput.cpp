/*
 * Shows a modal window with a player card holding nick, sex, country, city and score, and sends
 * that score to the World Top Ten when asked. ShowServerWrite supplies the score with -1 as the
 * place; the constructor builds the widgets, and the show event runs FormShow, which lays out the
 * picture or plain look and paints the card. PaintPlayerCard reads the shared state and m_values
 * afresh on each call, so it is called again after the passport has been open and after a
 * successful send has filled in the place. The picture look paints its title and animated icon
 * straight onto the window in paintEvent, while the plain look draws them into Image0 and Image1.
 */
#include "windows/club/worldtopteninput.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/nickrules.h"
#include "online/recordsclient.h"
#include "online/webclient.h"
#include "state/services.h"
#include "state/state.h"
#include "windows/club/accountlook.h"
#include "windows/club/passportdialog.h"
#include "words/words.h"

using namespace online::ui;

namespace {

constexpr int SkinnedWidth = 570, SkinnedHeight = 620, PlainWidth = 325;
constexpr int CardWidth = 315, SkinnedCardHeight = 300, PlainCardHeight = 400;
// The icon strip of the picture look: 20 frames of 48 x 48, drawn at 32, 28.
constexpr int IconFrames = 20;
const QPoint IconAt(32, 28);
// Where the background holds the caption band.
const QRect TitleBand(95, 25, 380, 60);

const QColor Maroon(128, 0, 0);

// The rows of the card: captions and values, plain look first.
struct CardRows
{
    // The tables below are filled by position, so this order must match theirs: nick stands before
    // sexIcon although the icon is drawn higher, for example 110 and 90 in the plain look.
    int nickCaption, nick, sexIcon, placeCaption, flag, city, scoreCaption, score, rankCaption, rank;
};
constexpr CardRows PlainRows{60, 110, 90, 150, 180, 195, 235, 257, 295, 317};
// The same rows as the plain look, each 50 pixels higher (60 becomes 10, 317 becomes 267), because
// this card is 300 pixels high and not 400. A change to one table usually needs the same change in
// the other.
constexpr CardRows SkinnedRows{10, 60, 40, 100, 130, 145, 185, 207, 245, 267};

// The plain look by header style: client height, icon top, header height, separator top, card top,
// the three button tops.
struct PlainPlaces
{
    int height, iconTop, headerHeight, panelTop, cardTop, buttonTops[3];
};
// The numbers of a style depend on each other. In the first, the card starts at 65 and is 400
// high, so it ends at 465 and the buttons follow at 470, 505 and 540; the last is 30 high and
// leaves a margin of 5 up to the height of 575.
constexpr PlainPlaces PlainStyles[] = {{575, 5, 48, 55, 65, {470, 505, 540}},
                                       {590, 13, 64, 71, 80, {485, 520, 555}},
                                       {625, 30, 100, 106, 115, {520, 555, 590}}};

PictureBox* picture(QWidget* parent, const char* name, const QRect& at)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->place(at);
    return box;
}

TQorCardsButton* button(QWidget* parent, const char* name, int top)
{
    auto* b = new TQorCardsButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(135, top, 300, 30);
    return b;
}

QFont serifFont(const SharedState& state, int size, bool bold)
{
    return DialogFont(state, QStringLiteral("serif"), size, bold);
}

} // namespace

TFormServerWrite::TFormServerWrite(SharedState& state, const online::AccountData& account,
                                   const SubmitValues& values, QWidget* parent)
    : QDialog(parent), m_state(state), m_account(account), m_values(values)
{
    setObjectName(QStringLiteral("FormServerWrite"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // These are the picture look's positions for the card, the animation and the buttons.
    // placeSkinned does not set them again, while placePlain replaces them with its own.
    Image2 = picture(this, "Image2", QRect(128, 180, CardWidth, SkinnedCardHeight));
    Image1 = picture(this, "Image1", QRect(5, 5, 48, 48));
    Image0 = picture(this, "Image0", QRect(55, 5, 265, 48));
    // Created after Image2, so Qt stacks it above the card, which it overlaps in the plain look.
    RxGIFAn1 = new QLabel(this);
    RxGIFAn1->setObjectName(QStringLiteral("RxGIFAn1"));
    RxGIFAn1->setGeometry(476, 20, 70, 70);
    RxGIFAn1->setAlignment(Qt::AlignCenter);
    RxGIFAn1->setAttribute(Qt::WA_TranslucentBackground);
    Button1 = button(this, "Button1", 510);
    Button1->setGrayDis(true);
    Button2 = button(this, "Button2", 545);
    Button3 = button(this, "Button3", 580);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(5, 55, 315, 6);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("background:#ff0000"));
    Timer48 = new QTimer(this);
    Timer48->setInterval(80);
    // QLabel does not take ownership of its movie, so the window keeps it here and passes the
    // label a plain pointer.
    m_animation = std::make_unique<QMovie>();

    connect(Button1, &QPushButton::clicked, this, &TFormServerWrite::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormServerWrite::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormServerWrite::Button3Click);
    connect(Timer48, &QTimer::timeout, this, &TFormServerWrite::Timer48Timer);
    // Runs last, when the widgets and connections exist but before the first show event, so a
    // missing background is dealt with before FormShow picks a look.
    FormCreate();
}

// Defined where QMovie is a complete type, as the unique_ptr needs in order to delete it.
TFormServerWrite::~TFormServerWrite() = default;

void TFormServerWrite::FormCreate()
{
    m_resultSent = false;
    m_firstShowPending = true;
    m_background = GraphicsJpeg(QStringLiteral("GFormServerW"));
    if (m_background.isNull()) DropPictureLook(m_state);
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48WT"));
}

void TFormServerWrite::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not run the whole set-up again.
    if (event->spontaneous()) return;
    FormShow();
    // Placed after FormShow, because the window gets its fixed size there.
    PlaceDialog(*this);
}

void TFormServerWrite::FormShow()
{
    const SharedState& s = m_state;
    const int lang = s.Language;
    // 1. Cursors and fonts.
    applyFormCursors(m_state, *this);
    ApplySubmitFonts();
    // 2-3. The look.
    if (PictureLook(m_state))
        placeSkinned();
    else
        placePlain();
    // 4. Captions.
    setWindowTitle(RatedWords::WorldTopTen[lang]);
    Button1->setText(RatedWords::Send[lang]);
    Button2->setText(AccountWords::Passport[lang]);
    Button3->setText(AccountWords::Close[lang]);
    // Comes after the fonts, the button sizes and the captions are set, since the fit depends on
    // all three.
    for (TQorCardsButton* b : {Button1, Button2, Button3})
        fitButtonText(*b);
    // paintEvent draws the background at 0, 0, so the card's geometry in the window is also the
    // matching piece of the picture. It is copied before PaintPlayerCard, which lays a ground of
    // its own only in the plain look.
    if (PictureLook(m_state)) {
        QPainter p(&Image2->canvas());
        p.drawImage(QPoint(0, 0), m_background, Image2->geometry());
    }
    // 5-6. The card and the Send button.
    PaintPlayerCard();
    Button1->setEnabled(online::CheckNickText(s.Nick, 1) >= 2 && online::CheckNickText(s.City, 2) >= 2);
    // 7. The default nick asks for a passport at once.
    if (m_firstShowPending) {
        // Cleared before the passport opens, so a later FormShow does not ask again.
        m_firstShowPending = false;
        if (s.Nick == QLatin1String("Incognito")) {
            ShowPassport(m_state, this);
            PaintPlayerCard();
        }
    }
    for (TQorCardsButton* b : {Button1, Button2, Button3}) {
        b->setNewStyle(m_state.NewButtons);
        b->update();
    }
    Timer48->start();
}

void TFormServerWrite::placePlain()
{
    // The style is used as an index, so values outside the range are pulled in: 0 gives the first
    // entry and 7 the third.
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    const PlainPlaces& at = PlainStyles[style - 1];
    // drawHeader and PaintPlayerCard fill with the palette's button colour, so the look's colour
    // is set before either runs.
    setLookColour(*this, false);
    setFixedSize(PlainWidth, at.height);
    for (TQorCardsButton* b : {Button1, Button2, Button3}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::white);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Image0, Image1, Panel1})
        w->show();
    Image1->place(QRect(5, at.iconTop, 48, 48));
    drawCaptionIcon(*Image1, QStringLiteral("Earth48"));
    Image0->place(QRect(55, 5, 265, at.headerHeight));
    Panel1->setGeometry(5, at.panelTop, 315, 6);
    Image2->place(QRect(5, at.cardTop, CardWidth, PlainCardHeight));
    TQorCardsButton* const buttons[] = {Button1, Button2, Button3};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setGeometry(5, at.buttonTops[i], 315, 30);
    // Each top lies 50 pixels below the card's top for that style (65 and 115, 80 and 130, 115 and
    // 165), so the animation keeps its place on the card. A changed cardTop needs a change here
    // too.
    static constexpr int gifTops[] = {115, 130, 165};
    RxGIFAn1->setGeometry(215, gifTops[style - 1], 60, 75);
    // If the animation cannot be loaded, the label simply gets no movie and the window works
    // without it.
    if (LoadGifFromLib(QStringLiteral("GClubC"), QString(), *m_animation)) {
        RxGIFAn1->setMovie(m_animation.get());
        m_animation->start();
    }
    // Comes after Image0 has been placed, because the header is drawn for the height of the chosen
    // style.
    drawHeader(style);
}

void TFormServerWrite::drawHeader(int style)
{
    QImage& canvas = Image0->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString title = RatedWords::WorldTopTen[m_state.Language];
    if (style == 1) {
        drawHeaderPicture(m_state, p, QStringLiteral("WorldTopTen2"), false);
        drawBandTitle(p, title, canvas.width(), canvas.height());
    } else if (style == 2) {
        p.drawImage(QRect(0, 0, 265, 64), OwnPng(QStringLiteral("GCap280")));
        drawRibbonTitle(m_state, p, title, 36, 0, 265, 12, 245);
    } else {
        p.drawImage(QRect(0, 0, 265, 100), OwnPng(QStringLiteral("GLenta380x120")));
        // Drawn over the ribbon and raised by 14 pixels, so its top 14 rows fall outside the
        // canvas.
        p.drawImage(QRect(0, -14, 265, 100), GraphicsPng(QStringLiteral("GFormServerWL")));
        drawBandTitle(p, title, 265, 100);
    }
    // The painter is ended before the refresh, so nothing is still painting on the canvas when the
    // box shows it.
    p.end();
    Image0->refresh();
}

void TFormServerWrite::placeSkinned()
{
    setLookColour(*this, true);
    setFixedSize(SkinnedWidth, SkinnedHeight);
    // These three belong to the plain look; here paintEvent draws the title and the icon itself,
    // and they would cover the background.
    for (QWidget* w : std::initializer_list<QWidget*>{Image0, Image1, Panel1})
        w->hide();
    for (TQorCardsButton* b : {Button1, Button2, Button3}) {
        b->setColorSB(DCards);
        b->setFontColour(colorFromTColor(quint32(m_state.SkinButtonFontColor)));
    }
    if (LoadGifFromLib(QStringLiteral("GifC"), QString::fromLatin1(cards::GraphicsLibrary), *m_animation)) {
        RxGIFAn1->setMovie(m_animation.get());
        m_animation->start();
    }
}

void TFormServerWrite::ApplySubmitFonts()
{
    setFont(serifFont(m_state, 20, false));
    for (TQorCardsButton* b : {Button1, Button2, Button3})
        b->setFont(serifFont(m_state, 24, true));
}

void TFormServerWrite::PaintPlayerCard()
{
    const SharedState& s = m_state;
    const int lang = s.Language;
    const bool skinned = PictureLook(m_state);
    const CardRows& y = skinned ? SkinnedRows : PlainRows;
    QImage& card = Image2->canvas();
    QPainter p(&card);
    if (!skinned) {
        p.fillRect(QRect(0, 0, CardWidth, PlainCardHeight), palette().color(QPalette::Button));
        const QImage scroll = OwnPng(QStringLiteral("GSvitok"));
        if (!scroll.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(0, 0, CardWidth, PlainCardHeight), scroll);
        }
    }
    const QColor captions = skinned ? colorFromTColor(quint32(s.SkinButtonFontColor)) : Maroon;
    const QColor values = skinned ? QColor(Qt::yellow) : QColor(Qt::red);
    p.setFont(serifFont(m_state, 24, false));
    p.setBrush(Qt::NoBrush);
    // Centres a line across the card's full width at the given top; the rows differ only in text,
    // height and colour.
    const auto row = [&](const QString& text, int top, const QColor& colour) {
        p.setPen(colour);
        TextOutCenter(text, 0, CardWidth, top, p);
    };
    const QString colon = QStringLiteral(":");
    const online::ui::SubmitValues& v = m_values;
    row(AccountWords::Nick[lang], y.nickCaption, captions);
    row(s.Nick, y.nick, values);
    DrawSexIcon(s.Sex, 149, y.sexIcon, p);
    row(AccountWords::Country[lang] + QStringLiteral(" & ") + AccountWords::City[lang], y.placeCaption,
        captions);
    DrawCountryFlag(s.Country, 150, y.flag, p);
    row(s.City, y.city, values);
    row(RatedWords::YourScore[lang] + colon, y.scoreCaption, captions);
    row(QString::number(v.SubmitScore), y.score, values);
    // -1 means that no place is known yet, so the caption and the number are both left out until a
    // send succeeds.
    if (v.SubmitPlace != -1) {
        row(RatedWords::YourPlace[lang] + colon, y.rankCaption, captions);
        row(QString::number(v.SubmitPlace), y.rank, values);
    }
    p.end();
    Image2->refresh();
}

void TFormServerWrite::touch(QWidget* control)
{
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(control);
}

void TFormServerWrite::Button1Click()
{
    touch(Button1);
    const SharedState& s = m_state;
    SubmitValues& v = m_values;
    const online::PlaceResult place =
        online::SubmitRecord(online::sharedWebClient(), s.WorldTopTenUrl, s.Nick, s.City, s.Country, s.Sex,
                             v.SubmitScore, online::ScoreTable, QStringLiteral("#"), QStringLiteral("#"),
                             online::ownPasswordFor(m_account, s.Nick));
    // On failure the function leaves before anything is changed: the button stays enabled,
    // m_resultSent stays false and the player can try again.
    if (!place.ok) {
        sharedServices().ShowNotice(UWords::UnableToWriteResult[s.Language], QString(), QString());
        return;
    }
    // Stored before the repaint, which then adds the place rows to the card.
    v.SubmitPlace = place.value;
    Button1->setEnabled(false);
    PaintPlayerCard();
    m_resultSent = true;
}

void TFormServerWrite::Button2Click()
{
    uiServices().PlaySound(QStringLiteral("WOpenFo"));
    touch(Button2);
    ShowPassport(m_state, this);
    // The passport may have changed the nick, city, country or sex, so the card is painted again
    // and the Send button judged anew.
    PaintPlayerCard();
    const SharedState& s = m_state;
    // Without m_resultSent, this new check would enable the button again after the score had
    // already been sent.
    Button1->setEnabled(online::CheckNickText(s.Nick, 1) == 3 && online::CheckNickText(s.City, 2) >= 2 &&
                        !m_resultSent);
}

void TFormServerWrite::Button3Click()
{
    touch(Button3);
    close();
}

void TFormServerWrite::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close this window.
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

void TFormServerWrite::closeEvent(QCloseEvent* event)
{
    Timer48->stop();
    m_animation->stop();
    QDialog::closeEvent(event);
}

void TFormServerWrite::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state)) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    // The title over the caption band of the background.
    p.save();
    // drawBandTitle gets only a width and a height and draws from the origin, so the origin is
    // moved to the band's corner at 95, 25 and restored before the icon is drawn.
    p.translate(TitleBand.topLeft());
    drawBandTitle(p, RatedWords::WorldTopTen[m_state.Language], TitleBand.width(), TitleBand.height());
    p.restore();
    // The frames stand side by side in the strip, so frame 3 is cut out at x = 144. Without a
    // strip no icon is drawn.
    if (!m_iconStrip.isNull()) p.drawImage(IconAt, m_iconStrip, QRect(m_iconFrame * 48, 0, 48, 48));
}

void TFormServerWrite::Timer48Timer()
{
    // The timer also runs in the plain look, where there is no strip to animate.
    if (!PictureLook(m_state)) return;
    // Wraps from frame 19 to 0; at 80 ms a step, a full round takes 1.6 seconds.
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    // Only the icon's square is repainted, not the whole background on each tick.
    update(QRect(IconAt, QSize(48, 48)));
}

void ShowServerWrite(SharedState& state, const online::AccountData& account, QWidget* parent, int cycleScore)
{
    auto* dialog = new TFormServerWrite(state, account, {cycleScore, -1}, parent);
    // exec returns once the window is closed, and because of WA_DeleteOnClose it has deleted the
    // dialog by then, so the pointer must not be used afterwards.
    dialog->exec();
}
