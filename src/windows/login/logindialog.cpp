/*
 * Runs the login from the typed name and password to an accepted player and, in network play, on
 * to a listening or connecting socket. Each show refills the form from the shared state: the look
 * and caption band come first, because they fix m_top, from which the rest is placed. CheckLogin
 * then drives acceptPlayer, which fills in the player's fields, and startNetwork, which needs the
 * name set there. A failed check shows its message in Label4 and keeps the dialog open. The
 * outcome is left in LoginOk, since the dialog is gone once it closes.
 */
#include "windows/login/logindialog.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "netplay/lanmessage.h"
#include "netplay/lansetup.h"
#include "platform/cp1251.h"
#include "platform/interfaces.h"
#include "platform/linkopener.h"
#include "records/clubfile.h"
#include "records/clubpassword.h"
#include "records/recordsstate.h"
#include "records/services.h"
#include "state/remoteconfig.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "windows/login/waitwindow.h"
#include "words/words.h"

namespace {

// Single play ends below the confirmation; network play adds the role, address, port and deals.
constexpr int SingleHeight = 295;
// Both heights are counted from m_top, not from the window's top edge. In network play the lowest
// buttons end at 454 + 34 = 488, which leaves 6 pixels below them.
constexpr int NetworkHeight = 494;

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& at, int maxLength, bool password)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(at);
    e->setMaxLength(maxLength);
    if (password) e->setEchoMode(QLineEdit::Password);
    return e;
}

QLabel* makeLabel(QWidget* parent, const QRect& at, const QFont& font)
{
    auto* l = new QLabel(parent);
    l->setFont(font);
    l->setGeometry(at);
    return l;
}

TQorCardsButton* makeButton(QWidget* parent, const char* name, const QRect& at, const QFont& font)
{
    auto* b = new TQorCardsButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    b->setColorSB(DRed);
    b->setFontColour(Qt::yellow);
    b->setFont(font);
    // Enter belongs to the name and password boxes alone, never to a default button.
    b->setAutoDefault(false);
    return b;
}

// The text of a listen that did not open, as the player reads it.
QString listenFailureText(records::ListenFailure failure, int lang)
{
    // The caller handles ListenFailure::None before asking for a text, so the default branch
    // serves the remaining failures.
    switch (failure) {
    case records::ListenFailure::PortInUse:
        return Qor_1_WordsAll::PortInUse[lang];
    case records::ListenFailure::NoPermission:
        return Qor_1_WordsAll::PortNoPermission[lang];
    default:
        return Qor_1_WordsAll::PortNotOpened[lang];
    }
}

} // namespace

QFont TFormPassword::serifFont(int size) const
{
    return DialogFont(m_state, QStringLiteral("serif"), size, false);
}

QFont TFormPassword::decorFont(int size) const
{
    return DialogFont(m_state, QStringLiteral("decor"), size, true);
}

TFormPassword::TFormPassword(SharedState& state, const ServiceSettings& services, RecordsState& records,
                             const MainScreenState& screen, QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services), m_records(records), m_screen(screen)
{
    setObjectName(QStringLiteral("FormPassword"));
    // QDialog::exec() honours this flag by deleting the dialog before it returns, so it must be
    // created with new and not touched afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(440, SingleHeight);
    // The wait window has to exist before network play uses it: showNetworkControls and
    // startNetwork both dereference FormWait() without a test.
    CreateFormWait(state, records);
    Label1 = makeLabel(this, QRect(20, 15, 400, 26), serifFont(18));
    Edit1 = makeEdit(this, "Edit1", QRect(20, 42, 400, 28), 20, false);
    Label2 = makeLabel(this, QRect(20, 80, 400, 26), serifFont(18));
    // Five characters is also the width to which acceptPlayer pads the password, so a longer limit
    // here would break that fixed width.
    Edit2 = makeEdit(this, "Edit2", QRect(20, 107, 400, 28), 5, true);
    Label3 = makeLabel(this, QRect(20, 145, 400, 26), serifFont(18));
    Edit3 = makeEdit(this, "Edit3", QRect(20, 172, 400, 28), 5, true);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setFont(serifFont(18));
    Label4 = makeLabel(this, QRect(20, 270, 400, 22), serifFont(16));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color:red"));
    Label4->hide();
    Button1 = makeButton(this, "Button1", QRect(60, 225, 140, 34), decorFont(20));
    Button2 = makeButton(this, "Button2", QRect(240, 225, 140, 34), decorFont(20));
    connect(Button1, &QPushButton::clicked, this, &TFormPassword::CheckLogin);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        connect(e, &QLineEdit::returnPressed, this, &TFormPassword::CheckLogin);
    createNetworkControls();
    // shiftControls and done() dereference Caption, so it must be set before the first show. Its
    // widgets become direct children of the dialog like the others, which is why shiftControls has
    // to leave them out by name.
    Caption = std::make_unique<LoginCaption>(state, this);
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormPw"));
}

// The host/guest half, hidden in single play. The address and port boxes refuse any other
// character as it is typed, so what was typed before stays.
void TFormPassword::createNetworkControls()
{
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setGeometry(20, 202, 400, 62);
    RadioGroup1->setFont(serifFont(15));
    for (int i = 0; i < 2; ++i) {
        RadioItems[static_cast<std::size_t>(i)] = new QRadioButton(RadioGroup1);
        RadioItems[static_cast<std::size_t>(i)]->setGeometry(10, 20 + 20 * i, 380, 20);
        // clicked is raised by the user's choice and not by setChecked(), so setRole can check a
        // button without calling itself again.
        connect(RadioItems[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                &TFormPassword::RadioGroup1Click);
    }
    Label5 = makeLabel(this, QRect(20, 266, 230, 26), serifFont(16));
    Edit4 = makeEdit(this, "Edit4", QRect(250, 266, 170, 26), 20, false);
    Edit4->setFont(serifFont(18));
    // The validator filters typing only; setText() goes past it, so Edit4Change checks the
    // characters once more.
    Edit4->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Edit4));
    connect(Edit4, &QLineEdit::textChanged, this, &TFormPassword::Edit4Change);
    Label6 = makeLabel(this, QRect(20, 294, 230, 26), serifFont(16));
    Edit5 = makeEdit(this, "Edit5", QRect(250, 294, 170, 26), 5, false);
    Edit5->setFont(serifFont(16));
    Edit5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit5));
    connect(Edit5, &QLineEdit::textChanged, this, &TFormPassword::Edit5Change);
    Label7 = makeLabel(this, QRect(20, 322, 230, 26), serifFont(16));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setGeometry(250, 322, 80, 26);
    SpinEdit1->setRange(1, 30);
    SpinEdit1->setFont(serifFont(16));
    Button3 = makeButton(this, "Button3", QRect(20, 352, 400, 26), decorFont(16));
    connect(Button3, &QPushButton::clicked, this, &TFormPassword::Button3Click);
    for (int i = 0; i < 6; ++i) {
        // Three boxes to a row, two rows: i = 4 gives column 1, row 1, that is x = 155 and y =
        // 404.
        QLineEdit* box =
            makeEdit(this, "EditIP", QRect(20 + 135 * (i % 3), 381 + 23 * (i / 3), 130, 22), 40, false);
        // makeEdit gave all six boxes the same object name; this makes them EditIP1 to EditIP6.
        box->setObjectName(QStringLiteral("EditIP%1").arg(i + 1));
        box->setReadOnly(true);
        box->setFont(serifFont(14));
        EditIP[static_cast<std::size_t>(i)] = box;
    }
    Button4 = makeButton(this, "Button4", QRect(390, 454, 30, 34), decorFont(20));
    connect(Button4, &QPushButton::clicked, this, &TFormPassword::Button4Click);
}

void TFormPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow fixes the dialog's final size, so it runs before the dialog is placed.
    FormShow();
    PlaceDialog(*this);
}

void TFormPassword::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state) || m_background.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
}

// Accepting, rejecting and closing the window all pass through here, so the caption's movies stop
// however the dialog ends.
void TFormPassword::done(int result)
{
    Caption->stop();
    QDialog::done(result);
}

// Every control but the caption band's moves down to start at `top`.
void TFormPassword::shiftControls(int top)
{
    const QList<QWidget*> captionParts{Caption->Image0, Caption->Panel1, Caption->RxGIFAn1,
                                       Caption->RxGIFAn2};
    // Controls move by the difference from the last top, so repeated shows don't add up. A first
    // top of 71 takes Label1 from 15 to 86; a later 97 moves it 26 further, to 112. Only direct
    // children are moved: the radio buttons travel inside RadioGroup1, and moving them too would
    // shift them twice.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!captionParts.contains(w)) w->move(w->x(), w->y() + top - m_top);
    m_top = top;
}

// The plain look: button-face window, black text, red buttons with yellow captions. The picture
// look: the background, yellow text on the skin's edit colour, the cards buttons.
void TFormPassword::applyLook()
{
    const bool pictures = PictureLook(m_state);
    PaintFormColour(this, pictures);
    const QColor text = pictures ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::WindowText);
    // Label4 is left out because its style sheet keeps it red in both looks.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label5, Label6, Label7,
                                                      RadioGroup1, RadioItems[0], RadioItems[1]}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, text);
        w->setPalette(palette);
    }
    QList<QLineEdit*> edits{Edit1, Edit2, Edit3, Edit4, Edit5};
    for (QLineEdit* box : EditIP)
        edits << box;
    for (QLineEdit* e : edits) {
        // Starting from the application's palette drops the skin colours of an earlier show when
        // the look has changed to plain.
        QPalette palette = QApplication::palette();
        if (pictures) {
            palette.setColor(QPalette::Base, SkinEditColor(m_state));
            palette.setColor(QPalette::Text, Qt::yellow);
        }
        e->setPalette(palette);
    }
    for (TQorCardsButton* b : {Button1, Button2, Button3, Button4})
        ApplyDialogButton(m_state, b, Qt::yellow);
    // Set after ApplyDialogButton so that 16 is the size that stays on this lower, 26 pixel
    // button.
    Button3->setFont(decorFont(16));
    // The band's height follows the header style; the controls start below it.
    shiftControls(Caption->show() - 5);
}

// Resets the form for the current player slot, language and play mode. applyLook must come before
// showNetworkControls, which places the buttons and sizes the window from the m_top it leaves.
void TFormPassword::FormShow()
{
    const int slot = m_records.PlayerSlot;
    const SharedState& s = m_state;
    const int lang = s.Language;
    setWindowTitle(Qor_1_WordsAll::Welcome[lang]);
    applyLook();
    Label1->setText(Qor_1_WordsAll::EnterYourName[lang]);
    Label2->setText(Qor_1_WordsAll::EnterYourPassword[lang]);
    Label3->setText(Qor_1_WordsAll::OnceAgainForCheck[lang]);
    Label5->setText(Qor_1_WordsAll::EnterServerIp[lang]);
    Label6->setText(Qor_1_WordsAll::EnterServerPort[lang]);
    Label7->setText(Qor_1_WordsAll::NumberGames[lang]);
    RadioGroup1->setTitle(Qor_1_WordsAll::ServerClient[lang]);
    RadioItems[0]->setText(Qor_1_WordsAll::ServerCreatesGame[lang]);
    RadioItems[1]->setText(Qor_1_WordsAll::ClientEntersGame[lang]);
    Button1->setText(Qor_1_WordsAll::Ok[lang]);
    Button2->setText(Qor_1_WordsAll::Cancel[lang]);
    Button3->setText(Qor_1_WordsAll::ReceiveIpAddresses[lang]);
    Button4->setText(QStringLiteral("?"));
    // A new player's network name is what the hello carries; a member's name comes whole from
    // the club file and must not be cut by that limit.
    const bool member = slot >= 1 && slot <= 5;
    // The limit is set before any text goes in, because QLineEdit cuts its text to the maximum
    // length and the check on the last name below reads that limit.
    Edit1->setMaxLength(s.NetworkMode && !member ? netplay::LanNameLength : 20);
    Edit1->setText(Qor_1_WordsAll::MrX[lang]);
    // A member's name is fixed by the slot and his password is typed once, so the name and repeat
    // boxes are disabled for him.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit3, Label1, Label3})
        w->setEnabled(!member);
    Edit2->clear();
    Edit3->clear();
    if (member) {
        // The first 20 bytes of the member's line are his name. CP1251 has one byte per character,
        // so cutting before the conversion can't split a letter.
        Edit1->setText(
            platform::fromCp1251(m_screen.ClubDisplayLines[static_cast<std::size_t>(slot)].left(20)));
        Edit2->setFocus();
    } else {
        const QString last = s.LastLoginName;
        // A remembered name over the limit is passed over whole, not shortened, and the default
        // name stays in the box.
        if (!last.isEmpty() && last.size() <= Edit1->maxLength()) Edit1->setText(last.left(20).trimmed());
        Edit1->setFocus();
        Edit1->selectAll();
    }
    Label4->hide();
    showNetworkControls(s.NetworkMode);
}

// Switches between the two layouts, taking positions from m_top and not from where the controls
// stand, so it may be called repeatedly. The address boxes stay hidden in both until Button3Click
// fills them.
void TFormPassword::showNetworkControls(bool network)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Label6, Label7, Edit4, Edit5, SpinEdit1,
                                                      RadioGroup1, Button3, Button4})
        w->setVisible(network);
    for (QLineEdit* box : EditIP)
        box->hide();
    // In network play the message goes below the second row of address boxes, which ends at 381 +
    // 23 + 22 = 426; in single play it sits below the buttons.
    Label4->move(20, m_top + (network ? 428 : 270));
    Button1->move(60, m_top + (network ? 454 : 225));
    Button2->move(240, m_top + (network ? 454 : 225));
    setFixedSize(440, m_top + (network ? NetworkHeight : SingleHeight));
    if (!network) return;
    // Each network show starts as host, whichever role was chosen before.
    setRole(0);
    Edit5->setText(m_state.LanPort);
    // The spin box holds the value within 1..30. It is disabled here, so the number of deals is
    // shown but can't be changed in this dialog.
    SpinEdit1->setValue(m_state.DealsPerSession);
    Label7->setEnabled(false);
    SpinEdit1->setEnabled(false);
    FormWait()->NetErrorFlag = false;
}

void TFormPassword::setRole(int item)
{
    SharedState& s = m_state;
    const bool guest = item == 1;
    RadioItems[static_cast<std::size_t>(item)]->setChecked(true);
    // The role is stored before Edit4 is filled, because setText() calls Edit4Change at once. With
    // the old guest role still set, that handler would judge the host's empty text by the wrong
    // role.
    s.NetRole = guest ? 2 : 1;
    Label5->setEnabled(guest);
    Edit4->setEnabled(guest);
    // The host's box is emptied but LanAddress is kept, so returning to the guest role brings the
    // address back.
    Edit4->setText(guest ? s.LanAddress : QString());
}

void TFormPassword::RadioGroup1Click()
{
    setRole(RadioItems[1]->isChecked() ? 1 : 0);
}

void TFormPassword::Edit4Change()
{
    SharedState& s = m_state;
    if (!lanAddressCharacters(Edit4->text())) return Edit4->setText(s.LanAddress);
    // Only a guest's text that isn't empty is remembered, so clearing the box, by hand or by a
    // change to host, doesn't lose the last address.
    if (s.NetRole == 2 && !Edit4->text().isEmpty()) s.LanAddress = Edit4->text();
    Label4->hide();
}

void TFormPassword::Edit5Change()
{
    SharedState& s = m_state;
    // Text with other characters is replaced by the last stored port. Range isn't judged here but
    // in startNetwork, so a half-typed number can stand.
    if (!lanPortCharacters(Edit5->text())) return Edit5->setText(s.LanPort);
    s.LanPort = Edit5->text();
}

// The machine's own addresses in the six boxes: the local interfaces, the outside address as
// the address service sees it, and the loopback address; an address without a free box is left
// out.
void TFormPassword::Button3Click()
{
    QString listing;
    ListInterfaces(listing, m_state.LocalAddresses);
    QList<std::pair<QString, QString>> found;
    // The loopback interface is listed once, with its hint.
    const auto add = [&found](const QString& address, const QString& hint) {
        if (address.isEmpty()) return;
        for (const auto& [shown, _] : found)
            if (shown == address) return;
        found.append({address, hint});
    };
    const QString loop = QStringLiteral("127.0.0.1");
    for (const QString& a : m_state.LocalAddresses)
        if (a != loop) add(a, QString());
    add(GetExternalIP(m_services).section(QLatin1Char('\n'), 0, 0).trimmed(), m_services.AddressEchoUrl);
    // Loopback is added last, so it is the first to be left out: six other addresses fill the
    // boxes, while two local ones and an outside one leave it the fourth.
    add(loop, Qor_1_WordsAll::LoopAddress[m_state.Language]);
    for (qsizetype i = 0; i < found.size() && i < static_cast<qsizetype>(EditIP.size()); ++i) {
        QLineEdit* box = EditIP[static_cast<std::size_t>(i)];
        box->setText(found[i].first);
        box->setToolTip(found[i].second);
        box->show();
    }
}

void TFormPassword::Button4Click()
{
    platform::openWebLink(m_services.RouterHelpUrl);
}

// Returns false in every case, so a check can show its message, move the focus and leave with a
// single return statement.
bool TFormPassword::fail(const QString& message, QLineEdit* focus)
{
    Label4->setText(message);
    Label4->show();
    focus->setFocus();
    return false;
}

// Steps 1-5: the name and the password; false (with the message shown) when they fail.
bool TFormPassword::acceptPlayer()
{
    SharedState& s = m_state;
    RecordsState& r = m_records;
    const int lang = s.Language;
    const int slot = r.PlayerSlot;
    if (Edit1->text().trimmed().isEmpty()) return fail(Qor_1_WordsAll::IncorrectName[lang], Edit1);
    // Stored before the password is checked, so the name is remembered even when the login then
    // fails.
    s.LastLoginName = Edit1->text();
    // Slot 6 alone needs the two passwords to agree; a member's repeat box is disabled and plays
    // no part.
    if (slot == 6 && Edit2->text() != Edit3->text())
        return fail(Qor_1_WordsAll::PasswordsDoNotCoincide[lang], Edit2);
    // Padding gives the comparison and the stored field a fixed five bytes: "ab" becomes "ab" and
    // three spaces. A password typed with trailing spaces therefore equals the same one without
    // them.
    const QByteArray padded = platform::toCp1251(Edit2->text()).leftJustified(5, ' ');
    if (slot >= 1 && slot <= 5) {
        // A member: the password against the member line's field.
        const QByteArray field = ReadClubPassword(slot, clubFilePath(s));
        if (!clubPasswordMatches(padded, field)) return fail(Qor_1_WordsAll::IncorrectPassword[lang], Edit2);
        r.StoredPassword = padded;
        s.PlayerPasswordField = EncodeClubPassword(padded);
        // Taken as bytes straight from the member's line, not from Edit1, so it needs no
        // conversion back to CP1251.
        s.PlayerName = m_screen.ClubDisplayLines[static_cast<std::size_t>(slot)].left(20);
    } else {
        r.StoredPassword = padded;
        s.PlayerPasswordField = EncodeClubPassword(padded);
        // The name is brought to exactly 20 bytes: "Ann" gets 17 spaces. startNetwork trims them
        // off again before the name is sent.
        s.PlayerName = platform::toCp1251(Edit1->text()).left(20).leftJustified(20, ' ');
        // A new player starts from zero, right-aligned in texts 3 and 6 characters wide. The
        // member branch leaves both texts as they are.
        s.PlayerDealsText = "  0";
        s.PlayerScoreText = "     0";
    }
    return true;
}

// Steps 7-13: the address and port checked, the socket started and the wait window shown;
// true when the match can begin. A listen that does not open says why and leaves everything
// typed in place.
bool TFormPassword::startNetwork()
{
    SharedState& s = m_state;
    const int lang = s.Language;
    // Roles of 3 and above are brought back to guest, so the code below deals with guest or else
    // host.
    if (s.NetRole >= 3) s.NetRole = 2;
    const bool guest = s.NetRole == 2;
    // The host doesn't use the address, so its empty box isn't checked.
    if (guest && !lanAddressValid(Edit4->text()))
        return fail(Qor_1_WordsAll::IncorrectIpAddress[lang] + QStringLiteral(" (0..255)"), Edit4);
    // An empty optional means the text is no usable port; the number is read only after this test.
    const std::optional<quint16> port = lanPort(Edit5->text());
    if (!port) return fail(Qor_1_WordsAll::IncorrectPort[lang] + QStringLiteral(" (1..65535)"), Edit5);
    TFormWait& wait = *FormWait();
    const QString name = platform::fromCp1251(s.PlayerName).trimmed();
    if (guest) {
        // The error state comes only from a connection that failed, never in advance.
        wait.PrepareGuest();
        s.AwaitFirstDeal = true;
        s.LanAddress = Edit4->text();
        records::services().LanConnect(s.LanAddress, *port, name);
    } else {
        // Listening comes before PrepareHost and the state changes, so a port that can't be opened
        // leaves the wait window and the game state as they were. A guest has no such early
        // result: the connection is started and its outcome is met in the wait window.
        const records::ListenFailure failure = records::services().LanListen(*port, name);
        if (failure != records::ListenFailure::None) return fail(listenFailureText(failure, lang), Edit5);
        wait.PrepareHost();
        s.AwaitFirstDeal = false;
        s.GuestCount = -1;
    }
    s.LanPort = Edit5->text();
    // exec() blocks until the wait window closes, so LoginOk is read only after the waiting has
    // ended. If it is false, CheckLogin keeps this dialog open for another try.
    wait.exec();
    return m_records.LoginOk;
}

// In single play the accepted player is enough, and LoginOk is set here. In network play it isn't
// set here: startNetwork reads it once the wait window has closed, and only true closes the
// dialog.
void TFormPassword::CheckLogin()
{
    if (!acceptPlayer()) return;
    if (!m_state.NetworkMode) {
        m_records.LoginOk = true;
        accept();
        return;
    }
    if (startNetwork()) accept();
}

void ShowLoginDialog(QWidget* parent, SharedState& state, const ServiceSettings& services,
                     RecordsState& records, const MainScreenState& screen)
{
    auto* dialog = new TFormPassword(state, services, records, screen, parent);
    // The dialog has deleted itself when exec() returns, so the pointer is dead from here on and
    // the result must be read from records.LoginOk.
    dialog->exec();
}
