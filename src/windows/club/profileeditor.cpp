/*
 * Runs a modal window with fourteen text fields, a photo and three buttons, in a picture look or a
 * plain look. The constructor builds the widgets and loads the pictures, each real show lays them
 * out, and the first show also fills them from the account. Typed text stays in the edits until a
 * save succeeds, and the account then takes what the service returns. A chosen picture likewise
 * goes through a local check, an upload and a read back into the photo store. The state, services,
 * account and dialog state are held by reference, so they must outlive the window.
 */
#include "windows/club/profileeditor.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/avatar.h"
#include "online/photoupload.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"
#include "windows/club/accountrules.h"
#include "windows/club/accounttabs.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

// The size of the picture look alone; the plain look takes the same width but a height of its own
// for each caption style.
constexpr int DesignWidth = 770, DesignHeight = 570;
// The icon strip holds its frames side by side, 48 pixels each; at one step per 100 ms a full
// round takes 1.5 seconds.
constexpr int IconFrames = 15;
const QColor SkinText(200, 175, 50);

// The maximum lengths and hints of the fourteen edits, in the order of ProfileFields.
constexpr std::array<int, 14> MaxLengths{20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};
// Pointers to word rows rather than texts, so the language is picked when FirstPaint fills the
// edits. Entry i must describe the same field as ProfileFields[i], MaxLengths[i] and EditNames[i],
// since all of them are walked with one index.
const std::array<const WordRow*, 14> Hints{
    &AccountWords::YourName,      &AccountWords::YourLastName, &AccountWords::BriefAboutYou,
    &AccountWords::YourPhone,     &AccountWords::YourEMail,    &AccountWords::YourWebSite,
    &AccountWords::YourSkype,     &AccountWords::YourOK,       &AccountWords::YourVK,
    &AccountWords::YourTelegram,  &AccountWords::YourFacebook, &AccountWords::YourTwitter,
    &AccountWords::YourInstagram, &AccountWords::YourYouTube};
const char* const EditNames[14] = {"EditName1",      "EditName2",    "EditAbout",    "EditTelephone",
                                   "EditEMail",      "EditWebSite",  "EditSkype",    "EditOK",
                                   "EditVK",         "EditTelegram", "EditFaceBook", "EditTwitter",
                                   "EditInstagramm", "EditYouTube"};

// The button comes without a caption, place or colours: FirstPaint gives the text, and the layout
// methods give the rest.
TQorCardsButton* makeButton(QWidget* parent, const char* name)
{
    auto* b = new TQorCardsButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(comicFont(16));
    b->setGrayDis(true);
    return b;
}

} // namespace

TFAcc2::TFAcc2(SharedState& state, const ServiceSettings& services, AccountData& account,
               AccountDialogState& dialogState, QWidget* parent, int accountState)
    : QDialog(parent), m_state(state), m_services(services), m_account(account), m_dialogState(dialogState),
      m_accountState(accountState)
{
    setObjectName(QStringLiteral("FAcc2"));
    // The window must be created on the heap, and no pointer to it may be used after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ImageIco = new PictureBox(this);
    ImageIco->place(QRect(25, 23, 48, 48));
    Image0 = new PictureBox(this);
    Image0->place(QRect(60, 5, 645, 48));
    Panel1 = new QWidget(this);
    Panel1->setStyleSheet(QStringLiteral("background:#ff0000"));
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place(QRect(520, 125, 240, 290));
    for (std::size_t i = 0; i < 14; ++i) {
        Icons[i] = new PictureBox(this);
        Icons[i]->place(QRect(0, 0, 32, 32));
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(EditNames[i]));
        e->setMaxLength(MaxLengths[i]);
        e->setFont(comicFont(16, true, true));
        Edits[i] = e;
        // ButtonOkI does not exist yet at this point. That works because the lambda reads the
        // member when a text changes, which first happens in FirstPaint. It fires for setText as
        // well as for typing.
        connect(e, &QLineEdit::textChanged, this, [this] { ButtonOkI->setEnabled(true); });
    }
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(comicFont(13, true, true));
    ButtonOkI = makeButton(this, "ButtonOkI");
    ButtonOKF = makeButton(this, "ButtonOKF");
    ButtonCancel = makeButton(this, "ButtonCancel");
    Timer48 = new QTimer(this);
    Timer48->setInterval(100);
    connect(Image1, &PictureBox::clicked, this, &TFAcc2::Image1Click);
    connect(ButtonOkI, &QPushButton::clicked, this, &TFAcc2::ButtonOkIClick);
    connect(ButtonOKF, &QPushButton::clicked, this, &TFAcc2::ButtonOKFClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFAcc2::ButtonCancelClick);
    connect(Timer48, &QTimer::timeout, this, &TFAcc2::Timer48Timer);
    FormCreate();
}

// Loads what does not depend on the layout, once per window. The background is tested here, before
// the first show, so a missing picture has been dealt with by the time FormShow chooses between
// the two looks.
void TFAcc2::FormCreate()
{
    m_firstPaint = true;
    m_background = GraphicsJpeg(QStringLiteral("GFormAcc1"));
    if (m_background.isNull()) DropPictureLook(m_state);
    m_caption = GraphicsPng(QStringLiteral("GFormAcc1") + PictureLanguage(m_state));
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Acc"));
}

void TFAcc2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Stopping here keeps the window where the user moved it.
    if (event->spontaneous()) return;
    FormShow();
    // Must follow FormShow: the field icons copy the piece of background at their own position, so
    // they need their final places first.
    if (m_firstPaint) FirstPaint();
    PlaceDialog(*this);
}

void TFAcc2::FormShow()
{
    applyFormCursors(m_state, *this);
    ScreenCursors::instance().put(Image1, CursorOf(m_state, CursorKind::Clickable));
    // The caption style indexes tables of three entries, so it is clamped first: 0 becomes 1 and 7
    // becomes 3.
    if (PictureLook(m_state))
        placeSkinned();
    else
        placePlain(std::clamp<int>(m_state.PlainCaptionStyle, 1, 3));
    // Comes after the layout because the icon is drawn over the background found at its current
    // position.
    drawStateIcon();
    for (TQorCardsButton* b : {ButtonOkI, ButtonOKF, ButtonCancel})
        b->setNewStyle(m_state.NewButtons);
}

// The arrangement both looks share; the arguments are the parts that differ, all but iconX being
// top edges. Fields 0 to 6 fill the left column and 7 to 13 the right one. With firstRow 125,
// field 9 lands in the right column, row 2, at y = 125 + 35 * 2 = 195.
void TFAcc2::place(int iconX, int iconY, int firstRow, int image, int label, int buttons)
{
    ImageIco->move(iconX, iconY);
    for (std::size_t i = 0; i < 14; ++i) {
        const int column = i < 7 ? 0 : 1, row = static_cast<int>(i % 7);
        const int y = firstRow + 35 * row;
        Icons[i]->move(column ? 255 : 5, y);
        Edits[i]->setGeometry(column ? 290 : 40, y, 200, 31);
    }
    Image1->move(520, image);
    Label1->setGeometry(5, label, 485, 40);
    ButtonOkI->setGeometry(5, buttons, 760, 45);
    ButtonOKF->setGeometry(5, buttons + 50, 760, 45);
    ButtonCancel->setGeometry(5, buttons + 100, 760, 45);
}

// Expects a style from 1 to 3, which FormShow ensures by clamping.
void TFAcc2::placePlain(int style)
{
    // One column per style, and the values belong together. For style 1 the last button starts at
    // 370 + 100 and is 45 high, so it ends at 515, five pixels above the bottom edge at 520.
    // Changing one entry means checking the others of its column.
    static constexpr int heights[] = {520, 535, 590}, rows[] = {75, 90, 145}, labels[] = {325, 340, 395},
                         buttons[] = {370, 385, 440}, headers[] = {48, 64, 116}, lines[] = {55, 73, 128};
    static constexpr QPoint icons[] = {{5, 5}, {15, 12}, {10, 40}};
    const int s = style - 1;
    setFixedSize(DesignWidth, heights[s]);
    setLookColour(*this, false);
    place(icons[s].x(), icons[s].y(), rows[s], rows[s], labels[s], buttons[s]);
    Image0->show();
    Panel1->show();
    Image0->place(QRect(60, 5, 645, headers[s]));
    // The taller headers start at the top edge to stay clear of the red line: style 2 ends at 64
    // with the line at 73, style 3 at 116 with the line at 128.
    if (style > 1) Image0->place(QRect(60, 0, 645, headers[s]));
    Panel1->setGeometry(5, lines[s], 760, 6);
    for (TQorCardsButton* b : {ButtonOkI, ButtonOKF, ButtonCancel}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::white);
        b->setColorMouse(Qt::yellow);
    }
    Label1->setStyleSheet(QStringLiteral("color:maroon"));
    drawHeader(style);
}

// Draws the title in one of three ways: a ready picture in the current language, text on a cap
// picture, or the caption picture laid over a ribbon. Image0 must already have the size for the
// style, because the text is centred on the canvas width.
void TFAcc2::drawHeader(int style)
{
    QImage& canvas = Image0->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (style == 1) {
        const QImage header = GraphicsPng(QStringLiteral("MyAccountR") + PictureLanguage(m_state));
        if (header.isNull()) DropPictureLook(m_state);
        p.drawImage(0, 0, header);
        drawBandTitle(p, AccountWords::MyAccount[m_state.Language], header.width(), header.height());
    } else if (style == 2) {
        p.drawImage(QRect(17, 0, 610, 64), OwnPng(QStringLiteral("GCap610")));
        QFont font(m_state.FontSlot[FontSerif]);
        // Qt takes only pixel sizes above zero, so a very small scale still yields 1.
        font.setPixelSize(std::max(1, ScaleFontSize(40, QStringLiteral("serif"), m_state.FontPercent)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::yellow);
        TextOutCenter(AccountWords::MyAccount[m_state.Language].toUpper(), 0, canvas.width(), 10, p);
    } else {
        p.drawImage(QRect(27, 0, 590, 116), OwnPng(QStringLiteral("GLenta590x116")));
        p.drawImage(QRect(27, -6, 590, 100), m_caption);
        drawBandTitle(p, AccountWords::MyAccount[m_state.Language], canvas.width(), 100);
    }
    p.end();
    Image0->refresh();
}

void TFAcc2::placeSkinned()
{
    setFixedSize(DesignWidth, DesignHeight);
    setLookColour(*this, true);
    place(25, 23, 125, 125, 375, 420);
    // The header box and the red line have no part in this look, where paintEvent paints the
    // caption straight onto the dialog.
    Image0->hide();
    Panel1->hide();
    for (TQorCardsButton* b : {ButtonOkI, ButtonOKF, ButtonCancel}) {
        b->setColorSB(DCards);
        b->setFontColour(SkinText);
    }
    Label1->setStyleSheet(QStringLiteral("color:yellow"));
    for (QLineEdit* e : Edits)
        e->setStyleSheet(QStringLiteral("background:rgb(136,0,226);color:yellow"));
    // Started in this look only, since the plain look does not paint the icon strip.
    Timer48->start();
}

void TFAcc2::drawStateIcon()
{
    // The 48 x 48 piece of background behind the icon is passed along in the picture look; the
    // plain look passes a null image instead.
    const QImage under =
        PictureLook(m_state) ? m_background.copy(QRect(ImageIco->pos(), QSize(48, 48))) : QImage();
    ImageIco->canvas() = stateIcon(m_accountState, under);
    ImageIco->refresh();
}

// Runs once per window. Filling the edits again on a later show would overwrite text that has not
// been saved.
void TFAcc2::FirstPaint()
{
    m_firstPaint = false;
    const int l = m_state.Language;
    // 1. Captions.
    setWindowTitle(AccountWords::MyAccount[l]);
    Label1->setText(AccountWords::MayBeVisible[l]);
    ButtonOKF->setText(AccountWords::RefreshPhoto[l]);
    ButtonOkI->setText(AccountWords::UpdateInfo[l]);
    ButtonCancel->setText(AccountWords::Close[l]);
    // 2. Icons, hints and texts.
    drawIcons();
    const TInfo14& info = m_account.User.Info;
    for (std::size_t i = 0; i < 14; ++i) {
        Edits[i]->setPlaceholderText((*Hints[i])[l]);
        Edits[i]->setToolTip((*Hints[i])[l]);
        // ProfileFields holds pointers to members, so one loop can connect edit i with its field.
        // ButtonOkIClick writes through the same table, which keeps reading and saving in step.
        Edits[i]->setText(info.*ProfileFields[i].member);
        // A text longer than its edit then shows its beginning instead of its end.
        Edits[i]->setCursorPosition(0);
    }
    // 3. The photo.
    drawPhoto(m_dialogState.OwnPhotoOk ? m_account.Photos.slot(1) : nullptr);
    // 4.
    ButtonOkI->setEnabled(false);
    // The photo button stays off until Image1Click has accepted a file. The save button is
    // switched off just above because filling the edits has triggered their change signal.
    ButtonOKF->setEnabled(false);
}

void TFAcc2::drawIcons()
{
    for (std::size_t i = 0; i < 14; ++i) {
        QImage& canvas = Icons[i]->canvas();
        QPainter p(&canvas);
        if (PictureLook(m_state))
            p.drawImage(QPoint(0, 0), m_background, QRect(Icons[i]->pos(), canvas.size()));
        else
            p.fillRect(canvas.rect(), palette().color(QPalette::Button));
        p.drawImage(0, 0, OwnPng(QString::fromLatin1(ProfileFields[i].icon)));
        p.end();
        Icons[i]->refresh();
    }
}

void TFAcc2::drawPhoto(const QImage* photo)
{
    QImage& canvas = Image1->canvas();
    canvas.fill(PictureLook(m_state) ? Qt::black : palette().color(QPalette::Button));
    QPainter p(&canvas);
    const QChar sex = m_account.User.Sex;
    // A photo of 200 x 250 in the 240 x 290 box leaves a border of 20 on every side. The frame is
    // drawn afterwards so that it lies on top of the photo.
    p.drawImage(20, 20,
                photo && !photo->isNull()
                    ? *photo
                    : OwnPng(sex == QLatin1Char('M') ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF")));
    p.drawImage(0, 0, OwnPng(QStringLiteral("GAcFrame")));
    p.end();
    Image1->refresh();
}

// Only previews the choice; nothing is sent until the photo button is pressed. A cancelled or
// refused file leaves the earlier choice and picture in place.
void TFAcc2::Image1Click()
{
    const QString file = uiServices().ChoosePhotoFile(this);
    if (file.isEmpty()) return;
    QFile f(file);
    // A file that cannot be opened and one that cannot be decoded both end as nullopt and lead to
    // the same notice.
    const std::optional<QImage> photo = f.open(QIODevice::ReadOnly) ? decodePhoto(f.readAll()) : std::nullopt;
    if (!photo)
        return sharedServices().ShowNotice(AccountWords::PhotoMustBeJpeg[m_state.Language], QString(),
                                           QString());
    // The path is kept rather than the data, and the upload is given that path later.
    m_photoFile = file;
    drawPhoto(&*photo);
    ButtonOKF->setEnabled(true);
}

void TFAcc2::ButtonOKFClick()
{
    touch(ButtonOKF);
    const QString nick = m_account.User.Nick;
    // On failure the button stays enabled and the chosen path is kept, so the same upload can be
    // tried again.
    if (uploadPhoto(sharedWebClient(), m_services.PhotoBaseUrl, nick, m_account.User.Pw, m_photoFile) !=
        UploadResult::Done)
        return sharedServices().ShowNotice(AccountWords::PhotoUploadFailed[m_state.Language], QString(),
                                           QString());
    // The photo is fetched back into slot 1, so the window shows what the folder now delivers
    // rather than the local file. The result also stays in the dialog state, which FirstPaint
    // consults the next time the editor opens.
    m_dialogState.OwnPhotoOk = LoadAvatar(m_services.PhotoBaseUrl, m_account.Photos, nick, 1);
    drawPhoto(m_dialogState.OwnPhotoOk ? m_account.Photos.slot(1) : nullptr);
    ButtonOKF->setEnabled(false);
}

// The texts are cleaned into a separate record first. If saving fails, the account is untouched,
// the typed text remains and the button stays enabled for another try.
void TFAcc2::ButtonOkIClick()
{
    touch(ButtonOkI);
    TQorUser& u = m_account.User;
    TInfo14 info;
    for (std::size_t i = 0; i < 14; ++i)
        info.*ProfileFields[i].member = cleanProfileField(Edits[i]->text());
    if (!SaveProfile(sharedWebClient(), accountAddress(m_state.AccountAddress), u.Nick, u.Pw, info)) return;
    ButtonOkI->setEnabled(false);
    // The account takes the values read back from the service, not the ones sent. If this read
    // fails, the account keeps its previous values.
    if (const auto read =
            ReadProfile(sharedWebClient(), accountAddress(m_state.AccountAddress), u.Nick, u.Info))
        u.Info = *read;
}

// Text that was not saved is lost here, as it exists only in the edits.
void TFAcc2::ButtonCancelClick()
{
    touch(ButtonCancel);
    close();
}

void TFAcc2::touch(QWidget* button)
{
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(button);
}

// The plain look adds nothing here. Otherwise the order matters: the background covers the whole
// window, and the caption, title and icon strip go over it.
void TFAcc2::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state)) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    p.drawImage(0, 0, m_caption);
    drawBandTitle(p, AccountWords::MyAccount[m_state.Language], m_caption.width(), m_caption.height());
    // The current frame is cut from the strip by its index: frame 3 starts at x = 144.
    if (!m_iconStrip.isNull()) p.drawImage(QPoint(697, 24), m_iconStrip, QRect(m_iconFrame * 48, 0, 48, 48));
}

void TFAcc2::Timer48Timer()
{
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    // Only the icon's rectangle is repainted; it must match the position used in paintEvent.
    update(QRect(697, 24, 48, 48));
}

void ShowProfileEditor(SharedState& state, const ServiceSettings& services, AccountData& account,
                       AccountDialogState& dialogState, QWidget* parent, int accountState)
{
    // No delete is needed, since the dialog frees itself on closing; the pointer is dead once exec
    // returns.
    auto* editor = new TFAcc2(state, services, account, dialogState, parent, accountState);
    editor->exec();
}
