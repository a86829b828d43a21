/*
 * Runs the club account dialog: signing in and out, creating and saving an account, and tabs for
 * results, the top ten, the Qors balance, the profile and the president. The constructor builds
 * and connects the controls and makes the first reads from the account service; showing the dialog
 * then lays out the frame and fills the first tab. Handlers change the caller's AccountData and
 * AccountDialogState, and the TabSheet methods draw from these without asking the service. Failed
 * reads leave the old values in place, and for most of them a flag in AccountDialogState records
 * the outcome. m_accountState decides which controls are open and which reads are made.
 */
#include "windows/club/accountdialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMovie>
#include <QPainter>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/avatar.h"
#include "online/countries.h"
#include "online/nickrules.h"
#include "online/userfile.h"
#include "platform/linkopener.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/club/accountlook.h"
#include "windows/club/accountrules.h"
#include "windows/club/accounttabs.h"
#include "windows/club/keyfilter.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

// The size of the picture look only; placeFrame uses smaller fixed sizes for the plain look.
constexpr int DesignWidth = 770, DesignHeight = 680;
constexpr int IconFrames = 15;
const QColor SkinText(200, 175, 50);
// The password edit's mark while it holds no password to show.
const QString PasswordMask = QStringLiteral("••••••");

// Returns void so that handlers can leave with "return notice(...)" in one statement.
void notice(const QString& line1, const QString& line2 = {})
{
    sharedServices().ShowNotice(line1, line2, QString());
}

// The colours set here are those of the plain look; placeFrame replaces them when the picture look
// is on.
TQorCardsButton* makeButton(QWidget* parent, const char* name, const QRect& at)
{
    auto* b = new TQorCardsButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    b->setColorSB(DRed);
    b->setFontColour(Qt::white);
    b->setColorMouse(Qt::yellow);
    b->setGrayDis(true);
    b->setFont(comicFont(18));
    return b;
}

// A maxLength of 0 keeps QLineEdit's own limit; the two display fields, Edit3 and Edit6, use it.
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& at, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(at);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QRect& at)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(at);
    return c;
}

// Gives null when the last load failed, so a picture left in the slot from an earlier load is not
// shown. Slot 1 holds the player's own photo, slot 2 the president's.
const QImage* photoOf(PhotoSlots& photos, int slot, bool ok)
{
    return ok ? photos.slot(slot) : nullptr;
}

} // namespace

TFAcc1::TFAcc1(SharedState& state, const ServiceSettings& services, AccountData& account,
               AccountDialogState& dialogState, const AccountUiSettings& settings, QWidget* parent,
               const AccountOpening& opening)
    : QDialog(parent), m_state(state), m_services(services), m_account(account), m_dialogState(dialogState),
      m_settings(settings), m_accountState(opening.AccountState),
      m_ratedChoiceAllowed(opening.RatedChoiceAllowed), m_ratedLocked(opening.RatedLocked)
{
    setObjectName(QStringLiteral("FAcc1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The order matters: connectHandlers and FormCreate both use the controls, so these must exist
    // first.
    createControls();
    connectHandlers();
    FormCreate();
}

TFAcc1::~TFAcc1() = default;

void TFAcc1::createControls()
{
    ImageIco = new PictureBox(this);
    ImageIco->place(QRect(5, 5, 48, 48));
    ImageCap = new PictureBox(this);
    ImageCap->place(QRect(58, 5, 610, 48));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The arrays are filled from 1 to match the object names. Titles stay empty here because they
    // depend on the language, which FormShow applies.
    for (int i = 1; i <= 6; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        TabSheet[static_cast<std::size_t>(i)] = page;
        auto* picture = new PictureBox(page);
        picture->setObjectName(QStringLiteral("ImageN%1").arg(i));
        picture->place(QRect(0, 0, TabWidth, TabHeight));
        ImageN[static_cast<std::size_t>(i)] = picture;
        PageControl1->addTab(page, QString());
    }
    QWidget* t1 = TabSheet[1];
    Edit1 = makeEdit(t1, "Edit1", QRect(10, 89, 170, 30), NickMaxLength);
    Edit2 = makeEdit(t1, "Edit2", QRect(10, 163, 170, 30), PasswordMaxLength);
    Edit4 = makeEdit(t1, "Edit4", QRect(240, 89, 170, 30), CityMaxLength);
    Edit5 = makeEdit(t1, "Edit5", QRect(240, 163, 170, 30), EMailMaxLength);
    Edit3 = makeEdit(t1, "Edit3", QRect(10, 313, 225, 30), 0);
    Edit6 = makeEdit(t1, "Edit6", QRect(240, 313, 170, 30), 0);
    // Country name and date are display fields: the combo box handlers and FillControls write
    // them, the player does not.
    Edit3->setEnabled(false);
    Edit6->setEnabled(false);
    CheckBox1 = new QCheckBox(t1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(10, 198, 225, 24);
    CheckBox2 = new QCheckBox(t1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(275, 378, 420, 28);
    ComboBox1 = makeCombo(t1, "ComboBox1", QRect(10, 250, 225, 30));
    ComboBox2 = makeCombo(t1, "ComboBox2", QRect(10, 283, 225, 30));
    ComboBox3 = makeCombo(t1, "ComboBox3", QRect(240, 250, 170, 30));
    Button1 = makeButton(t1, "Button1", QRect(455, 80, 240, 45));
    Button2 = makeButton(t1, "Button2", QRect(455, 155, 240, 45));
    Button3 = makeButton(t1, "Button3", QRect(459, 236, 240, 45));
    Button4 = makeButton(t1, "Button4", QRect(455, 305, 240, 45));
    RxGIFAn1 = new QLabel(t1);
    RxGIFAn1->setGeometry(194, 365, 48, 48);
    RxGIFAn1->setAlignment(Qt::AlignCenter);
    RxGIFAn1->setAttribute(Qt::WA_TranslucentBackground);
    ButtonRef2 = makeButton(TabSheet[2], "ButtonRef2", QRect(325, 400, 54, 45));
    ButtonRef3 = makeButton(TabSheet[3], "ButtonRef3", QRect(325, 400, 54, 45));
    QWidget* t4 = TabSheet[4];
    RxGIFAnD = new QLabel(t4);
    RxGIFAnD->setGeometry(70, 140, 128, 128);
    RxGIFAnD->setAlignment(Qt::AlignCenter);
    ButtonQorsAddMe = makeButton(t4, "ButtonQorsAddMe", QRect(230, 135, 240, 45));
    SpinQorsAddUs = new QSpinBox(t4);
    SpinQorsAddUs->setObjectName(QStringLiteral("SpinQorsAddUs"));
    SpinQorsAddUs->setGeometry(500, 95, 180, 35);
    SpinQorsAddUs->setStyleSheet(
        QStringLiteral("color:maroon;background:rgb(250,175,190);font:bold 21px Tahoma"));
    EditQorsAddUs = makeEdit(t4, "EditQorsAddUs", QRect(500, 140, 180, 33), NickMaxLength);
    EditQorsAddUs->setStyleSheet(
        QStringLiteral("color:red;background:rgb(250,248,204);font:bold 21px Tahoma"));
    ButtonQorsAddUs = makeButton(t4, "ButtonQorsAddUs", QRect(500, 187, 180, 30));
    ButtonRef4 = makeButton(t4, "ButtonRef4", QRect(200, 40, 54, 45));
    ButtonAva1 = makeButton(TabSheet[5], "ButtonAva1", QRect(3, 364, 240, 45));
    ButtonOk = makeButton(this, "ButtonOk", QRect(30, 630, 710, 45));
    for (TQorCardsButton* b : {ButtonRef2, ButtonRef3, ButtonRef4})
        b->setText(QStringLiteral("⟳"));
    // At 100 ms a step the 15 frames take 1.5 seconds. Only placeFrame starts the timer, and only
    // in the picture look.
    Timer48 = new QTimer(this);
    Timer48->setInterval(100);
    // The dialog owns both movies, because QLabel::setMovie does not take ownership.
    m_star = std::make_unique<QMovie>();
    m_qors = std::make_unique<QMovie>();
}

void TFAcc1::connectHandlers()
{
    // Both tests look at one character at a time. Nick and city turn away result 1; password and
    // mail turn away everything but result 3, which includes all that the first test catches.
    const auto refuseMode0 = [](QChar c) { return CheckAccountField(QString(c), 0) == 1; };
    const auto refuseCyrillic = [](QChar c) { return CheckAccountField(QString(c), 0) != 3; };
    new KeyFilter(Edit1, refuseMode0);
    new KeyFilter(Edit4, refuseMode0);
    new KeyFilter(Edit2, refuseCyrillic);
    new KeyFilter(Edit5, refuseCyrillic);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { EditChange(1); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { EditChange(2); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { EditChange(4); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { EditChange(5); });
    // clicked is sent for a user's click but not by setChecked, so FillControls can set the boxes
    // without running these handlers.
    connect(CheckBox1, &QCheckBox::clicked, this, &TFAcc1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFAcc1::CheckBox2Click);
    // activated reports only the user's choice. ComboBox1Change refills the lists, and with an
    // index change signal that refill could call the handlers again.
    connect(ComboBox1, &QComboBox::activated, this, &TFAcc1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TFAcc1::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TFAcc1::ComboBox3Change);
    connect(Button1, &QPushButton::clicked, this, &TFAcc1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFAcc1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFAcc1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFAcc1::Button4Click);
    connect(ButtonOk, &QPushButton::clicked, this, &TFAcc1::ButtonOkClick);
    connect(ButtonRef2, &QPushButton::clicked, this, &TFAcc1::ButtonRef2Click);
    connect(ButtonRef3, &QPushButton::clicked, this, &TFAcc1::ButtonRef3Click);
    connect(ButtonRef4, &QPushButton::clicked, this, &TFAcc1::ButtonRef4Click);
    // valueChanged also fires when the code sets the value, which is why TabSheet4Show blocks the
    // spin box's signals; textEdited in the next line fires for typing only.
    connect(SpinQorsAddUs, &QSpinBox::valueChanged, this, &TFAcc1::SpinQorsAddUsChange);
    connect(EditQorsAddUs, &QLineEdit::textEdited, this, &TFAcc1::EditQorsAddUsChange);
    connect(ButtonQorsAddMe, &QPushButton::clicked, this, &TFAcc1::ButtonQorsAddMeClick);
    connect(ButtonQorsAddUs, &QPushButton::clicked, this, &TFAcc1::ButtonQorsAddUsClick);
    connect(ButtonAva1, &QPushButton::clicked, this, &TFAcc1::ButtonAva1Click);
    // Without tracking, a widget gets move events only while a button is held down, and the
    // handlers below need plain pointer movement.
    ImageN[1]->setMouseTracking(true);
    ImageN[6]->setMouseTracking(true);
    // Pointer movement over the first tab's picture ends the filling stage; from then on
    // EditChange may enable the save button.
    connect(ImageN[1], &PictureBox::mouseMoved, this, [this] { m_filling = false; });
    connect(ImageN[6], &PictureBox::mouseMoved, this, &TFAcc1::ImageN6MouseMove);
    connect(ImageN[6], &PictureBox::mouseReleased, this, &TFAcc1::ImageN6MouseUp);
    // Connected after the tabs were added, since adding the first page already changes the current
    // index and would call showTab too early.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFAcc1::showTab);
    connect(Timer48, &QTimer::timeout, this, &TFAcc1::Timer48Timer);
}

// Both SignedIn and RatedGame count, so their values must stay above SignedOut.
bool TFAcc1::signedIn() const
{
    return m_accountState > SignedOut;
}

void TFAcc1::touch(QWidget* button)
{
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(button);
}

// ---- Opening: pictures and the reads of the account service.

void TFAcc1::FormCreate()
{
    // The reads below depend on their order: readPresident takes its nick from the first row that
    // readTop10 has filled. The player's own record and profile are asked for only when signed in.
    AccountData& a = m_account;
    // 1-2. Pictures.
    m_background = GraphicsJpeg(QStringLiteral("GFormAcc1"));
    // This comes before the first show, so placeFrame and paintEvent ask PictureLook only after a
    // missing background has been dealt with.
    if (m_background.isNull()) DropPictureLook(m_state);
    m_caption = GraphicsPng(QStringLiteral("GFormAcc1") + PictureLanguage(m_state));
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Acc"));
    m_filling = true;
    // 3-7. Reads.
    readTop10();
    if (signedIn()) readGame();
    readMemberCount();
    if (signedIn()) readOwnProfile();
    readPresident();
    // 8-9.
    PageControl1->setCurrentIndex(0);
    // Loaded in either look, as PictureLook can still turn false later and the plain painting then
    // needs it.
    LoadJpegFromLib(QStringLiteral("BGAccount"), QString(), m_plainBackground);
    CheckBox1->setChecked(true);
    enableAccountFileButtons();
    // 10. A new account's fields.
    if (!signedIn()) {
        // Nick and password are kept; the other fields start from defaults. The country code and
        // the country name must describe the same country.
        a.User.City.clear();
        a.User.EMail.clear();
        a.User.Country2 = QStringLiteral("1-001");
        a.User.Country1 = QStringLiteral("Russia");
        a.User.Sex = QLatin1Char('M');
        a.User.DateR = QStringLiteral("00.00.0000");
    }
    applyFonts();
}

// On failure the earlier rows stay in the account, and Top10Ok tells the tab that the latest read
// did not succeed.
void TFAcc1::readTop10()
{
    const Top10Result r =
        ReadRatingTop10(sharedWebClient(), accountAddress(m_state.AccountAddress), m_account.AccountGameKey);
    m_dialogState.Top10Ok = r.ok;
    if (r.ok) m_account.RatingTop10 = r.rows;
}

// Takes two requests: the rating from the record is needed to ask for the place. GameRecordOk is
// true only when both succeed; if just the second fails, the new record is kept all the same.
void TFAcc1::readGame()
{
    AccountData& a = m_account;
    const GameResult g = ReadGame(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick,
                                  a.User.Pw, a.AccountGameKey, a.Game);
    bool ok = g.ok;
    if (ok) {
        a.Game = g.game;
        const NumberResult place = ReadRatingPlace(sharedWebClient(), accountAddress(m_state.AccountAddress),
                                                   a.AccountGameKey, a.Game.Rating);
        ok = place.ok;
        if (ok) a.Game.Place = place.value;
    }
    m_dialogState.GameRecordOk = ok;
}

void TFAcc1::readMemberCount()
{
    const NumberResult r = ReadMemberCount(sharedWebClient(), accountAddress(m_state.AccountAddress));
    m_dialogState.MemberCountOk = r.ok;
    if (r.ok) m_account.MemberCount = r.value;
}

// The photo goes to slot 1. Only the photo has a success flag; a profile that cannot be read
// leaves the earlier text in place.
void TFAcc1::readOwnProfile()
{
    AccountData& a = m_account;
    m_dialogState.OwnPhotoOk = LoadAvatar(m_services.PhotoBaseUrl, a.Photos, a.User.Nick, 1);
    if (const auto info =
            ReadProfile(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick, a.User.Info))
        a.User.Info = *info;
}

// The president is whoever leads the top ten. An empty first row means no photo is loaded and the
// flag turns false. Slot 2 keeps this photo apart from the player's own.
void TFAcc1::readPresident()
{
    AccountData& a = m_account;
    const QString nick = a.RatingTop10[0].Nick;
    if (const auto info =
            ReadProfile(sharedWebClient(), accountAddress(m_state.AccountAddress), nick, a.PresidentInfo))
        a.PresidentInfo = *info;
    m_dialogState.PresidentPhotoOk =
        !nick.isEmpty() && LoadAvatar(m_services.PhotoBaseUrl, a.Photos, nick, 2);
}

// ---- Show: the frame of the look, texts, the first tab.

void TFAcc1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window that the system shows again, for example after minimising, keeps its contents and
    // place.
    if (event->spontaneous()) return;
    FormShow();
    // Placed after FormShow, because placeFrame fixes the dialog's size there.
    PlaceDialog(*this);
}

void TFAcc1::FormShow()
{
    const int l = m_state.Language;
    applyFormCursors(m_state, *this);
    placeFrame();
    setWindowTitle(AccountWords::ClubCaption[l]);
    const QString tabs[6] = {AccountWords::MyAccount[l], AccountWords::MyResults[l],
                             QStringLiteral("Top 10"),   QStringLiteral("Qors"),
                             AccountWords::AboutMe[l],   AccountWords::President[l]};
    for (int i = 0; i < 6; ++i)
        PageControl1->setTabText(i, tabs[i]);
    ButtonOk->setText(Qor_1_WordsAll::Ok[l]);
    // The recursive search also reaches the buttons on the tab pages, so the setting does not need
    // a list of them.
    for (TQorCardsButton* b : findChildren<TQorCardsButton*>()) {
        b->setNewStyle(m_state.NewButtons);
        b->update();
    }
    for (TQorCardsButton* b : {ButtonRef2, ButtonRef3, ButtonRef4})
        b->setKontur(!m_state.NewButtons);
    // Called directly, because the first tab is already current and no currentChanged signal would
    // arrive.
    TabSheet1Show();
    // Derives the country name again from the code and the selected entry, so that Edit3 and
    // Country1 are filled even before the player picks a country.
    ComboBox2Change(ComboBox2->currentIndex());
}

// Sets size, places and colours for the current look. The icon and the caption both copy the
// background beneath their own position, so they are drawn only after they have been moved.
void TFAcc1::placeFrame()
{
    const bool skinned = PictureLook(m_state);
    ImageCap->setVisible(!skinned);
    if (skinned) {
        setFixedSize(DesignWidth, DesignHeight);
        setLookColour(*this, true);
        ImageIco->move(25, 23);
        PageControl1->setGeometry(30, 140, 710, 480);
        ButtonOk->setGeometry(30, 630, 710, 45);
        for (TQorCardsButton* b : findChildren<TQorCardsButton*>()) {
            b->setColorSB(DCards);
            b->setFontColour(SkinText);
        }
        // The animated icon is painted in the picture look only, so the plain look has no need of
        // the timer.
        Timer48->start();
    } else {
        // The setting is clamped because it indexes the tables below. Style 2 gives a 626 high
        // dialog with the tabs at 76; they end at 76 + 480 = 556, and Ok follows at 566.
        const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
        static constexpr int heights[] = {610, 626, 675}, caps[] = {48, 64, 116}, pages[] = {60, 76, 125},
                             oks[] = {550, 566, 620};
        static constexpr QPoint icons[] = {{5, 5}, {5, 15}, {15, 40}};
        setFixedSize(720, heights[style - 1]);
        setLookColour(*this, false);
        ImageIco->move(icons[style - 1]);
        ImageCap->place(QRect(58, 5, 610, caps[style - 1]));
        if (style == 3) ImageCap->place(QRect(58, 5, 610, 116));
        PageControl1->setGeometry(5, pages[style - 1], 710, 480);
        ButtonOk->setGeometry(5, oks[style - 1], 710, 45);
        ButtonOk->setColorSB(DRed);
        ButtonOk->setFontColour(Qt::white);
        drawCaption(style);
    }
    DrawStateIcon();
}

// The caption is an opaque picture, so it first receives the piece of background it covers; the
// title art goes on top and the edges appear to blend in.
void TFAcc1::drawCaption(int style)
{
    QImage& canvas = ImageCap->canvas();
    QPainter p(&canvas);
    p.drawImage(QPoint(0, 0), m_plainBackground, QRect(ImageCap->pos(), canvas.size()));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (style == 1) {
        const QImage header = GraphicsPng(QStringLiteral("MyAccount") + PictureLanguage(m_state));
        if (header.isNull()) DropPictureLook(m_state);
        p.drawImage(0, 0, header);
        drawBandTitle(p, AccountWords::ClubCaption[m_state.Language], header.width(), header.height());
    } else if (style == 2) {
        p.drawImage(canvas.rect(), OwnPng(QStringLiteral("GCap610")));
        QFont font(m_state.FontSlot[FontSerif]);
        // setPixelSize needs a value above zero, which a small font percentage might not leave.
        font.setPixelSize(std::max(1, ScaleFontSize(40, QStringLiteral("serif"), m_state.FontPercent)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::yellow);
        TextOutCenter(AccountWords::ClubCaption[m_state.Language].toUpper(), 0, canvas.width(), 10, p);
    } else {
        p.drawImage(QRect(10, 0, 590, 116), OwnPng(QStringLiteral("GLenta590x116")));
        p.drawImage(QRect(10, -6, 590, 100), m_caption);
        drawBandTitle(p, AccountWords::ClubCaption[m_state.Language], canvas.width(), 100);
    }
    // The painter must let go of the canvas before the picture is shown.
    p.end();
    ImageCap->refresh();
}

void TFAcc1::applyFonts()
{
    const QFont field = comicFont(20);
    const QString look = QStringLiteral("color:red;background:rgb(255,255,200)");
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, ComboBox1,
                                                      ComboBox2, ComboBox3}) {
        w->setFont(field);
        w->setStyleSheet(look);
    }
    for (QCheckBox* c : {CheckBox1, CheckBox2}) {
        c->setFont(field);
        c->setStyleSheet(QStringLiteral("color:red"));
    }
    PageControl1->setFont(comicFont(16));
    // A low tab row leaves the whole tab picture in view.
    PageControl1->setStyleSheet(
        QStringLiteral("QTabBar::tab{height:22px;padding:0 8px;} QTabWidget::pane{border:0;}"));
}

// The plain look needs only its background, as the caption there is a control of its own. The
// picture look paints background, caption, title and the current icon frame in that order, each
// over the one before.
void TFAcc1::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    if (!PictureLook(m_state)) {
        p.drawImage(0, 0, m_plainBackground);
        return;
    }
    p.drawImage(0, 0, m_background);
    p.drawImage(0, 0, m_caption);
    drawBandTitle(p, AccountWords::ClubCaption[m_state.Language], m_caption.width(), m_caption.height());
    // Frames lie side by side in the strip, 48 pixels each: frame 3 starts at x = 144. The target
    // square must match the one Timer48Timer updates.
    if (!m_iconStrip.isNull()) p.drawImage(QPoint(697, 24), m_iconStrip, QRect(m_iconFrame * 48, 0, 48, 48));
}

// Steps from frame 14 back to 0 and asks for a repaint of the icon's square alone, not of the
// whole dialog.
void TFAcc1::Timer48Timer()
{
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    update(QRect(697, 24, 48, 48));
}

// Cuts the 48 x 48 piece of the current background under the icon and lets stateIcon build the
// picture on it. Call it again whenever m_accountState or the icon's place changes.
void TFAcc1::DrawStateIcon()
{
    const QImage& under = PictureLook(m_state) ? m_background : m_plainBackground;
    ImageIco->canvas() = stateIcon(m_accountState, under.copy(QRect(ImageIco->pos(), QSize(48, 48))));
    ImageIco->refresh();
}

// The same QMovie is loaded anew each time, so it is stopped and taken off the label first. If the
// load fails, the label stays empty and does not show the star of the former state.
void TFAcc1::ShowStar()
{
    static const char* const names[] = {"StarR0", "StarY0", "StarG0"};
    m_star->stop();
    RxGIFAn1->setMovie(nullptr);
    // State 1 picks StarR0, 2 picks StarY0 and 3 picks StarG0; values outside that range take the
    // nearest one.
    if (LoadGifFromLib(QString::fromLatin1(names[std::clamp<int>(m_accountState, 1, 3) - 1]), QString(),
                       *m_star)) {
        RxGIFAn1->setMovie(m_star.get());
        m_star->start();
    }
}

// ---- The "My account" tab.

void TFAcc1::TabSheet1Show()
{
    // Comes first so that the controls and the picture drawn below show the same account data.
    FillControls();
    AccountTabView v;
    v.skinned = PictureLook(m_state);
    v.accountState = m_accountState;
    const AccountChecks c =
        checkAccountFields(m_account.User.Nick, m_account.User.City, m_account.User.Pw, m_account.User.EMail);
    // The order nick, city, password, mail is the lamp index that redrawLamp uses too; change both
    // together.
    v.lamps = {c.nick, c.city, c.password, c.email};
    v.memberCountOk = m_dialogState.MemberCountOk;
    v.memberCount = m_account.MemberCount;
    v.language = m_state.Language;
    DrawAccountTab(ImageN[1]->canvas(), v);
    ImageN[1]->refresh();
    ShowStar();
}

// Copies the account data into the controls and sets what may be used in the current state. It
// runs on each show of the first tab and after signing in or out, so it must not depend on what
// the controls held before.
void TFAcc1::FillControls()
{
    AccountData& a = m_account;
    const int l = m_state.Language;
    // 1.
    {
        // Clearing and refilling the list changes its index, which is not a choice by the player.
        const QSignalBlocker b(ComboBox3);
        ComboBox3->clear();
        ComboBox3->addItems({AccountWords::Male[l], AccountWords::Female[l]});
    }
    // 2-3. The edits, blocked so that the filling is no typing. A password is shown only while
    // it was typed in this run and no one is signed in with it.
    const bool in = signedIn();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Edit1, Edit2, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3})
        w->setEnabled(!in);
    {
        // Without the blockers, setText would run EditChange. For the password that would store
        // the empty display text over the real one and clear PasswordFromFile.
        const QSignalBlocker b1(Edit1), b2(Edit2), b4(Edit4), b5(Edit5);
        Edit1->setText(a.User.Nick);
        Edit1->setCursorPosition(0);
        const bool showPassword = !in && !a.PasswordFromFile;
        Edit2->setText(showPassword ? a.User.Pw : QString());
        // The mask is only a placeholder, not text: it shows that a password is held, and the edit
        // itself stays empty.
        Edit2->setPlaceholderText(!showPassword && !a.User.Pw.isEmpty() ? PasswordMask : QString());
        Edit4->setText(a.User.City);
        Edit5->setText(a.User.EMail);
        Edit6->setText(in ? a.User.DateR : QStringLiteral("00.00.0000"));
    }
    // Applies the echo mode here, because setting the check box from code does not send clicked.
    CheckBox1Click();
    CheckBox2->setEnabled(in && m_ratedChoiceAllowed);
    Button1->setEnabled(!in);
    Button2->setText(in ? AccountWords::SignOut[l] : AccountWords::LoginToAccount[l]);
    // 4.
    Button1->setText(AccountWords::CreateAnAccount[l]);
    Button3->setText(AccountWords::Save[l]);
    Button4->setText(AccountWords::Delete[l]);
    CheckBox1->setText(AccountWords::HidePassword[l]);
    CheckBox2->setText(AccountWords::PlayGlobalRating[l]);
    // 5.
    ComboBox3->setCurrentIndex(a.User.Sex == QLatin1Char('M') ? 0 : 1);
    FillCountryList();
    // The box follows the state, not the other way round; only a click by the player goes through
    // CheckBox2Click.
    CheckBox2->setChecked(m_accountState == RatedGame);
    if (in) Edit3->setText(a.User.Country1);
    // 7-8.
    enableAccountButtons();
    // Fitted once the captions have been set, as their length depends on the language.
    for (TQorCardsButton* b : {Button1, Button2, Button3, Button4})
        fitButtonText(*b);
}

void TFAcc1::FillCountryList()
{
    fillCountryCombos(*ComboBox1, *ComboBox2, m_account.User.Country2, m_state.Language);
}

// Creating and logging in depend on the field checks and on the state. With m_ratedLocked set,
// every input of the tab is then disabled, which overrides whatever FillControls enabled before;
// that is why FillControls calls this near its end.
void TFAcc1::enableAccountButtons()
{
    const TQorUser& u = m_account.User;
    const AccountChecks c = checkAccountFields(u.Nick, u.City, u.Pw, u.EMail);
    Button1->setEnabled(createAllowed(m_accountState, c));
    Button2->setEnabled(loginAllowed(m_accountState, c));
    if (!m_ratedLocked) return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Edit1, Edit2, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3,
                                         CheckBox2, Button1, Button2, Button3, Button4})
        w->setEnabled(false);
}

// Saving is offered to a signed-in player whose login is not in the account file yet.
void TFAcc1::enableAccountFileButtons()
{
    const AccountData& a = m_account;
    Button3->setEnabled(signedIn() && !a.AccountFileSaved && !m_ratedLocked);
    // Deleting needs a saved file but no sign-in, unlike saving.
    Button4->setEnabled(a.AccountFileSaved && !m_ratedLocked);
}

// Takes the number of the edit, not of the lamp: edits 1, 4, 2 and 5 belong to lamps 0, 1, 2 and
// 3. Only the one lamp is drawn again, so typing does not redraw the whole tab.
void TFAcc1::redrawLamp(int field)
{
    const TQorUser& u = m_account.User;
    const AccountChecks c = checkAccountFields(u.Nick, u.City, u.Pw, u.EMail);
    const int index = field == 1 ? 0 : field == 4 ? 1 : field == 2 ? 2 : 3;
    const int result = index == 0 ? c.nick : index == 1 ? c.city : index == 2 ? c.password : c.email;
    DrawAccountLamp(ImageN[1]->canvas(), index, result);
    ImageN[1]->refresh();
}

// Runs on each change of a field: the account gets the text first, then the lamp and the buttons
// are worked out from the account, so the order must stay.
void TFAcc1::EditChange(int field)
{
    TQorUser& u = m_account.User;
    switch (field) {
    case 1:
        u.Nick = Edit1->text();
        break;
    case 2:
        u.Pw = Edit2->text();
        // A typed password may be shown again by FillControls, so the mark of a password from the
        // file goes, together with its mask.
        m_account.PasswordFromFile = false;
        Edit2->setPlaceholderText(QString());
        break;
    case 4:
        u.City = Edit4->text();
        break;
    default:
        u.EMail = Edit5->text();
        break;
    }
    redrawLamp(field);
    enableAccountButtons();
    // A new nick or password can be worth saving. Changes during filling do not count, and a
    // locked dialog keeps the button disabled.
    if ((field == 1 || field == 2) && !m_filling && !m_ratedLocked) Button3->setEnabled(true);
}

void TFAcc1::CheckBox1Click()
{
    Edit2->setEchoMode(CheckBox1->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

// Moves only between SignedIn and RatedGame. A signed-out player stays signed out whatever the box
// shows.
void TFAcc1::CheckBox2Click()
{
    if (CheckBox2->isChecked() && m_accountState == SignedIn) m_accountState = RatedGame;
    if (!CheckBox2->isChecked() && m_accountState == RatedGame) m_accountState = SignedIn;
    DrawStateIcon();
    ShowStar();
}

// Continents count from 1 and the combo box from 0, so entry 2 means continent 3. The country goes
// back to its first entry, since the old one belonged to another continent.
void TFAcc1::ComboBox1Change(int index)
{
    TQorUser& u = m_account.User;
    u.Country2 = countryCodeText({index + 1, 0});
    // Refilled after the code has changed, because the second list offers the countries of the new
    // continent.
    FillCountryList();
    Edit3->setText(countryOf(index + 1, 0).token);
    u.Country1 = Edit3->text();
}

// Keeps the continent of the stored code and replaces the country. FormShow may pass -1 for an
// empty list, which counts as 0, and a code that cannot be parsed falls back to a default
// CountryCode.
void TFAcc1::ComboBox2Change(int index)
{
    TQorUser& u = m_account.User;
    const CountryCode code = parseCountryCode(u.Country2).value_or(CountryCode{});
    u.Country2 = countryCodeText({code.continent, std::max(0, index)});
    Edit3->setText(countryOf(code.continent, std::max(0, index)).token);
    u.Country1 = Edit3->text();
}

void TFAcc1::ComboBox3Change(int index)
{
    m_account.User.Sex = index == 1 ? QLatin1Char('W') : QLatin1Char('M');
}

// ---- Create, log in, sign out, the account file.

void TFAcc1::Button1Click()
{
    touch(Button1);
    createAccount();
}

// Sends the typed fields as a new account and then logs in with them to fetch the stored record. A
// refused creation ends signed out with the date reset; a failed login afterwards does not undo
// the creation.
void TFAcc1::createAccount()
{
    AccountData& a = m_account;
    const int l = m_state.Language;
    // 1.
    a.User.DateR = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // A new account starts with cleared results and a zero balance, whatever an earlier account
    // left in these fields.
    a.User.R01 = a.User.R02 = a.User.R03 = QStringLiteral("xxx");
    a.User.R04 = a.User.R05 = a.User.R06 = 0;
    // 2-3.
    const CreateResult r = UserCreate(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User);
    notice(r == CreateResult::Created     ? AccountWords::AccountCreated[l]
           : r == CreateResult::NickTaken ? AccountWords::NickTaken[l]
                                          : AccountWords::CouldNotCreateAccount[l]);
    if (r != CreateResult::Created) {
        m_accountState = SignedOut;
        a.User.DateR = QStringLiteral("00.00.0000");
        return;
    }
    // The rated box has its say straight away, so a new account can go directly into RatedGame.
    m_accountState = CheckBox2->isChecked() ? RatedGame : SignedIn;
    // 4. The login's record; the typed fields stay when it fails.
    readMemberCount();
    const LoginResult login =
        UserLogin(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick, a.User.Pw, a.User);
    if (login.ok) a.User = login.user;
    readGame();
    // The photo in slot 1 may belong to an account used earlier, so it is marked as not valid for
    // this one.
    m_dialogState.OwnPhotoOk = false;
    if (const auto info =
            ReadProfile(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick, a.User.Info))
        a.User.Info = *info;
    // 5.
    DrawStateIcon();
    TabSheet1Show();
    // TabSheet1Show does not work out when saving and deleting are open, so this has to follow it.
    enableAccountFileButtons();
}

void TFAcc1::Button2Click()
{
    touch(Button2);
    if (signedIn())
        signOut();
    else
        signIn();
}

// A local step with no request to the service. The state changes first, because FillControls reads
// it to unlock the fields.
void TFAcc1::signOut()
{
    AccountData& a = m_account;
    m_accountState = SignedOut;
    m_dialogState.OwnPhotoOk = false;
    a.User.R04 = a.User.R05 = a.User.R06 = 0;
    // The password goes with the sign-out: it is typed again for the next login.
    a.User.Pw.clear();
    a.PasswordFromFile = false;
    FillControls();
    DrawStateIcon();
    ShowStar();
    // FillControls fills the edits with their signals blocked, so EditChange does not run and the
    // password lamp would still show the old check.
    redrawLamp(2);
}

// A failed login leaves the state and the typed fields as they were, so the player can correct
// them and try again. After a successful one, the service's record replaces the typed fields
// before anything is drawn or read with them.
void TFAcc1::signIn()
{
    AccountData& a = m_account;
    const LoginResult login =
        UserLogin(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick, a.User.Pw, a.User);
    if (!login.ok) {
        // A rejected certificate gets a message of its own, as retyping the password would not
        // help there.
        notice(sharedWebClient().lastCertificateRejected()
                   ? AccountWords::CertificateNotTrusted[m_state.Language]
                   : AccountWords::LoginFailed[m_state.Language]);
        m_dialogState.GameRecordOk = false;
        m_dialogState.MemberCountOk = false;
        return;
    }
    m_accountState = SignedIn;
    const bool fromFile = a.PasswordFromFile;
    a.User = login.user;
    a.PasswordFromFile = fromFile;
    FillControls();
    enableAccountFileButtons();
    // The lamps follow the record the login brought.
    for (const int field : {1, 2, 4, 5})
        redrawLamp(field);
    DrawStateIcon();
    // These reads use the nick and password in a.User, so they come after the new record has been
    // stored.
    readGame();
    readMemberCount();
    ShowStar();
    readOwnProfile();
    readPresident();
}

// AccountFileSaved turns true only after a successful write; on failure the save button stays
// enabled for another try.
void TFAcc1::Button3Click()
{
    touch(Button3);
    AccountData& a = m_account;
    if (WriteUserFile(userFilePath(), a.User.Nick, a.User.Pw)) {
        a.AccountFileSaved = true;
        Button3->setEnabled(false);
    }
    Button4->setEnabled(a.AccountFileSaved);
}

void TFAcc1::Button4Click()
{
    touch(Button4);
    AccountData& a = m_account;
    if (DeleteUserFile(userFilePath())) a.AccountFileSaved = false;
    // If the file could not be deleted the flag is still true, and both buttons stay as they are.
    if (a.AccountFileSaved) return;
    Button3->setEnabled(true);
    Button4->setEnabled(false);
}

void TFAcc1::ButtonOkClick()
{
    touch(ButtonOk);
    close();
}

// ---- The information tabs.

void TFAcc1::showTab(int index)
{
    // The signal counts tabs from 0 and the pages from 1. The sixth tab, and any index outside the
    // others, goes to the default branch.
    switch (index + 1) {
    case 1:
        TabSheet1Show();
        break;
    case 2:
        TabSheet2Show();
        break;
    case 3:
        TabSheet3Show();
        break;
    case 4:
        TabSheet4Show();
        break;
    case 5:
        TabSheet5Show();
        break;
    default:
        TabSheet6Show();
        break;
    }
}

void TFAcc1::TabSheet2Show()
{
    const AccountData& a = m_account;
    DrawResultsTab(ImageN[2]->canvas(), PictureLook(m_state), m_state.Language, a.User.Nick, a.Game,
                   m_dialogState.GameRecordOk, m_accountState);
    ImageN[2]->refresh();
}

void TFAcc1::TabSheet3Show()
{
    DrawTop10Tab(ImageN[3]->canvas(), PictureLook(m_state), m_state.Language, m_account.RatingTop10,
                 m_dialogState.Top10Ok);
    ImageN[3]->refresh();
}

// Also serves as the refresh after each change of amount, target or balance, so it must be able to
// run again while the player is typing.
void TFAcc1::TabSheet4Show()
{
    const AccountData& a = m_account;
    AccountDialogState& d = m_dialogState;
    const int l = m_state.Language;
    // The animation is loaded once and then stays on the label; after a failed load the next show
    // tries again.
    if (RxGIFAnD->movie() == nullptr && LoadGifFromLib(QStringLiteral("GQorsGIF"), QString(), *m_qors)) {
        RxGIFAnD->setMovie(m_qors.get());
        m_qors->start();
    }
    ButtonQorsAddMe->setText(AccountWords::AddQorsToYourAccount[l]);
    ButtonQorsAddUs->setText(AccountWords::TransferQors[l]);
    fitButtonText(*ButtonQorsAddMe);
    fitButtonText(*ButtonQorsAddUs);
    const bool in = signedIn();
    ButtonQorsAddMe->setEnabled(in);
    ButtonRef4->setEnabled(in);
    // With a balance below 1 there is nothing to send, so both transfer fields are closed.
    EditQorsAddUs->setEnabled(in && a.User.R04 >= 1);
    SpinQorsAddUs->setEnabled(in && a.User.R04 >= 1);
    ButtonQorsAddUs->setEnabled(
        transferAllowed(in, a.User.R04, d.TransferAmount, d.TransferTarget, a.User.Nick));
    {
        // Setting the maximum or the value can send valueChanged, and its handler calls this
        // method again.
        const QSignalBlocker b1(SpinQorsAddUs), b2(EditQorsAddUs);
        // The maximum goes first, because setValue clamps to the current range: an amount of 5
        // with a balance of 3 shows as 3.
        SpinQorsAddUs->setMaximum(std::max(0, a.User.R04));
        SpinQorsAddUs->setValue(d.TransferAmount);
        // Setting the same text again would move the cursor to the end while the player types in
        // the middle.
        if (EditQorsAddUs->text() != d.TransferTarget) EditQorsAddUs->setText(d.TransferTarget);
    }
    SpinQorsAddUs->setToolTip(AccountWords::TransferAmount[l]);
    EditQorsAddUs->setToolTip(AccountWords::TransferTargetHint[l]);
    DrawQorsTab(ImageN[4]->canvas(), PictureLook(m_state), l, a.User.R04);
    ImageN[4]->refresh();
}

void TFAcc1::TabSheet5Show()
{
    const AccountData& a = m_account;
    ButtonAva1->setText(AccountWords::Refresh[m_state.Language]);
    fitButtonText(*ButtonAva1);
    ButtonAva1->setEnabled(signedIn());
    // A missing photo becomes a null image, so the drawing code receives one in every case.
    const QImage* photo = photoOf(m_account.Photos, 1, m_dialogState.OwnPhotoOk);
    DrawAboutTab(ImageN[5]->canvas(), PictureLook(m_state), a.User.Info, photo ? *photo : QImage(),
                 a.User.Sex, signedIn());
    ImageN[5]->refresh();
}

void TFAcc1::TabSheet6Show()
{
    const AccountData& a = m_account;
    const QImage* photo = photoOf(m_account.Photos, 2, m_dialogState.PresidentPhotoOk);
    DrawPresidentTab(ImageN[6]->canvas(), PictureLook(m_state), m_state.Language, a.PresidentInfo,
                     a.RatingTop10[0], photo ? *photo : QImage());
    ImageN[6]->refresh();
}

// When signed out nothing is requested, and the tab is just drawn again from the data already
// held.
void TFAcc1::ButtonRef2Click()
{
    touch(ButtonRef2);
    if (signedIn()) readGame();
    TabSheet2Show();
}

void TFAcc1::ButtonRef3Click()
{
    touch(ButtonRef3);
    readTop10();
    TabSheet3Show();
}

// Asks for the balance alone, not for the whole record; if the read fails the old number stays.
void TFAcc1::ButtonRef4Click()
{
    touch(ButtonRef4);
    if (signedIn()) {
        const NumberResult r =
            ReadBalance(sharedWebClient(), accountAddress(m_state.AccountAddress), m_account.User.Nick);
        if (r.ok) m_account.User.R04 = r.value;
    }
    TabSheet4Show();
}

// Showing the tab again checks the new amount and so opens or closes the transfer button.
void TFAcc1::SpinQorsAddUsChange(int value)
{
    m_dialogState.TransferAmount = value;
    TabSheet4Show();
}

void TFAcc1::EditQorsAddUsChange(const QString& text)
{
    m_dialogState.TransferTarget = text;
    TabSheet4Show();
}

void TFAcc1::ButtonQorsAddMeClick()
{
    touch(ButtonQorsAddMe);
    if (!signedIn()) return;
    const int l = m_state.Language;
    // The clipboard receives the nick, a # and the refill word in the player's language, ready to
    // be pasted.
    QGuiApplication::clipboard()->setText(m_account.User.Nick + QStringLiteral("#") +
                                          AccountWords::Refill[l]);
    notice(AccountWords::RefillComment[l], AccountWords::RefillCredited[l]);
    // Only a web address opens.
    platform::openWebLink(m_settings.PaymentPageAddress + QStringLiteral("100"));
}

void TFAcc1::ButtonQorsAddUsClick()
{
    touch(ButtonQorsAddUs);
    transfer();
    // Runs after an early return from transfer too, so the tab also shows a balance that was read
    // before a refusal.
    TabSheet4Show();
}

// Checks the amount twice: first against the balance held here, before the player is asked, and
// after the confirmation against a fresh one. Each refusal leaves with its own notice before
// ChangeBalance is called.
void TFAcc1::transfer()
{
    AccountData& a = m_account;
    AccountDialogState& d = m_dialogState;
    const int l = m_state.Language;
    // 1-2.
    d.TransferAmount = SpinQorsAddUs->value();
    d.TransferTarget = EditQorsAddUs->text();
    // Reads the amount from the spin box, since its range may have lowered the value that was
    // stored before.
    const TransferRefusal refusal = transferRefusal(a.User.R04, d.TransferAmount);
    if (refusal != TransferRefusal::None)
        return notice(refusal == TransferRefusal::Empty ? AccountWords::EmptyTransfer[l]
                                                        : AccountWords::NotEnoughQors[l]);
    // 3.
    const QString question = AccountWords::ReallyTransfer[l] + QStringLiteral(" \"") + d.TransferTarget +
                             QStringLiteral("\" ") + QString::number(d.TransferAmount) + QLatin1Char(' ') +
                             AccountWords::QorsWord[l] + QLatin1Char('?');
    if (!uiServices().Confirm(this, question, m_state.Language)) return;
    // 4.
    const NumberResult balance =
        ReadBalance(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick);
    if (!balance.ok) return notice(AccountWords::NoConnectBang[l]);
    // The balance may have changed since the tab was drawn. With 10 shown, 8 to send and 5 read
    // now, the transfer stops here and the tab then shows 5.
    a.User.R04 = balance.value;
    if (a.User.R04 < d.TransferAmount) return notice(AccountWords::NotEnoughQors[l]);
    // 5-6.
    if (!ChangeBalance(sharedWebClient(), accountAddress(m_state.AccountAddress), d.TransferTarget,
                       d.TransferAmount, a.User.Nick, a.User.Pw))
        return notice(AccountWords::NoMemberWithNick[l]);
    const NumberResult after =
        ReadBalance(sharedWebClient(), accountAddress(m_state.AccountAddress), a.User.Nick);
    // The new balance comes from the service and is not worked out here by subtraction.
    if (after.ok) a.User.R04 = after.value;
    notice(AccountWords::TransferSuccessful[l]);
}

void TFAcc1::ButtonAva1Click()
{
    touch(ButtonAva1);
    uiServices().OpenProfileEditor(this);
    readPresident();
    TabSheet5Show();
}

// presidentRowAt gives 0 outside the rows; only over a row does the pointer change to the
// clickable one.
void TFAcc1::ImageN6MouseMove(QPoint at)
{
    ScreenCursors::instance().put(
        ImageN[6], CursorOf(m_state, presidentRowAt(at) ? CursorKind::Clickable : CursorKind::Plain));
}

// Rows are numbered from 1, and a release elsewhere does nothing. Some rows copy their text to the
// clipboard; the others hand it, trimmed, to the link opener.
void TFAcc1::ImageN6MouseUp(Qt::MouseButton, QPoint at)
{
    const int row = presidentRowAt(at);
    if (!row) return;
    const QString text = presidentRowText(m_account.PresidentInfo, row);
    if (presidentRowCopies(row)) {
        QGuiApplication::clipboard()->setText(text);
        return notice(AccountWords::CopiedToClipboard[m_state.Language]);
    }
    platform::openWebLink(text.trimmed());
}

void ShowAccountDialog(SharedState& state, const ServiceSettings& services, AccountData& account,
                       AccountDialogState& dialogState, const AccountUiSettings& settings, QWidget* parent,
                       const AccountOpening& opening)
{
    // Made on the heap because WA_DeleteOnClose frees the dialog when exec ends, so the pointer
    // must not be used after that call. The references passed in have to stay valid until then.
    auto* dialog = new TFAcc1(state, services, account, dialogState, settings, parent, opening);
    dialog->exec();
}
