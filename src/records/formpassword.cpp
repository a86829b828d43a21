/*
 * Asks for the player's name and password and passes the outcome on through the shared state and
 * the records state. PlayerSlot must be set before the dialog is shown: 1 to 5 means a member,
 * whose name is fixed and whose password is compared with the club file, while other values lead
 * to the entry of a new player. Each refusal keeps the dialog open with a message; only a complete
 * login sets LoginOk and closes it. The club file is read here but never written.
 */
#include "records/formpassword.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/cp1251.h"
#include "records/clubfile.h"
#include "records/clubpassword.h"
#include "records/recordsstate.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "shared/words.h"
#include "view/mainscreen.h"

namespace {

// Looks at NetworkMode at each call, so the password is compared with the file of the play mode in
// force.
QString clubFilePath()
{
    const SharedState& s = shared();
    return s.ProgramDir + (s.NetworkMode ? s.NetClubFileName : s.ClubFileName);
}

// The parent owns the edit and frees it. The limits used below follow the records: 20 characters
// for a name, 5 for a password.
QLineEdit* makeEdit(QWidget* parent, const QRect& at, int maxLength, bool password)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(at);
    e->setMaxLength(maxLength);
    if (password) e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

TFormPassword::TFormPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPassword"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The texts are taken once, in the language at creation; a later change of language does not
    // reach an open dialog.
    const int lang = shared().Language;
    setWindowTitle(Qor_1_WordsAll::Welcome[lang]);
    setFixedSize(440, 295);
    QFont labelFont(shared().FontSlot[FontSerif]);
    labelFont.setPixelSize(18);
    const auto label = [&](const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->setFont(labelFont);
        l->setGeometry(20, y, 400, 26);
        return l;
    };
    Label1 = label(Qor_1_WordsAll::EnterYourName[lang], 15);
    Edit1 = makeEdit(this, QRect(20, 42, 400, 28), 20, false);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = label(Qor_1_WordsAll::EnterYourPassword[lang], 80);
    Edit2 = makeEdit(this, QRect(20, 107, 400, 28), 5, true);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label3 = label(Qor_1_WordsAll::OnceAgainForCheck[lang], 145);
    Edit3 = makeEdit(this, QRect(20, 172, 400, 28), 5, true);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Label4 = label(QString(), 270);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color:red"));
    Label4->hide();
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(Qor_1_WordsAll::Ok[lang]);
    Button1->setGeometry(60, 225, 140, 34);
    Button1->setColorSB(DRed);
    Button1->setFontColour(Qt::yellow);
    Button2 = new TQorCardsButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(Qor_1_WordsAll::Cancel[lang]);
    Button2->setGeometry(240, 225, 140, 34);
    Button2->setColorSB(DRed);
    Button2->setFontColour(Qt::yellow);
    connect(Button1, &QPushButton::clicked, this, &TFormPassword::CheckLogin);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        connect(e, &QLineEdit::returnPressed, this, &TFormPassword::CheckLogin);
}

// The fields are filled at showing and not in the constructor, so they follow the PlayerSlot of
// that moment.
void TFormPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormPassword::FormShow()
{
    const int slot = recordsState().PlayerSlot;
    const SharedState& s = shared();
    Edit1->setText(Qor_1_WordsAll::MrX[s.Language]);
    if (slot >= 1 && slot <= 5) {
        // ClubDisplayLines is indexed by the slot itself, from 1. In code page 1251 a character is
        // one byte, so the first 20 bytes are the whole name field.
        Edit1->setText(
            platform::fromCp1251(mainScreen().ClubDisplayLines[static_cast<std::size_t>(slot)].left(20)));
        Edit2->clear();
        Edit3->clear();
        // A member types only the password; the name and the repeated password are locked.
        for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit3, Label1, Label3})
            w->setEnabled(false);
        Edit2->setFocus();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit3, Label1, Label3})
            w->setEnabled(true);
        Edit2->clear();
        Edit3->clear();
        const QString last = s.LastLoginName;
        // The stored name may carry the padding of a member's name field, hence the trim. One
        // longer than 20 characters is passed over and the default name stays.
        if (!last.isEmpty() && last.size() <= 20) Edit1->setText(last.left(20).trimmed());
        Edit1->setFocus();
        Edit1->selectAll();
    }
    Label4->hide();
}

// Leaves all entries as typed, so the player can correct the one that gets the focus and try
// again.
void TFormPassword::fail(const QString& message, QLineEdit* focus)
{
    Label4->setText(message);
    Label4->show();
    focus->setFocus();
}

void TFormPassword::CheckLogin()
{
    SharedState& s = shared();
    RecordsState& r = recordsState();
    const int lang = s.Language;
    const int slot = r.PlayerSlot;
    // 1-3.
    if (Edit1->text().trimmed().isEmpty()) return fail(Qor_1_WordsAll::IncorrectName[lang], Edit1);
    // Kept before the passwords are looked at, so the name is offered again even after a refused
    // or cancelled login.
    s.LastLoginName = Edit1->text();
    // Not done for a member: Edit3 is then empty and disabled, and the comparison would refuse any
    // password typed.
    if (slot == 6 && Edit2->text() != Edit3->text())
        return fail(Qor_1_WordsAll::PasswordsDoNotCoincide[lang], Edit2);
    // Padded to the five characters that the password field is made from: "ab" becomes "ab   ".
    // Blanks at the end therefore make no difference.
    const QByteArray padded = platform::toCp1251(Edit2->text()).leftJustified(5, ' ');
    if (slot >= 1 && slot <= 5) {
        // 4. A member: the password against the member line's field.
        const QByteArray field = ReadClubPassword(slot, clubFilePath());
        // When the file or the member line cannot be read the field is empty, not 15 characters
        // long, and the login is refused as a wrong password.
        if (!clubPasswordMatches(padded, field)) return fail(Qor_1_WordsAll::IncorrectPassword[lang], Edit2);
        r.StoredPassword = padded;
        // Made anew from the typed password with a fresh salt, so a field in the older coded form
        // is replaced by the digest form here.
        s.PlayerPasswordField = EncodeClubPassword(padded);
        s.PlayerName = mainScreen().ClubDisplayLines[static_cast<std::size_t>(slot)].left(20);
    } else {
        // 5. A new player.
        r.StoredPassword = padded;
        s.PlayerPasswordField = EncodeClubPassword(padded);
        // Exactly 20 bytes, the form in which findClubMember compares names.
        s.PlayerName = platform::toCp1251(Edit1->text()).left(20).leftJustified(20, ' ');
        s.PlayerDealsText = "  0";
        s.PlayerScoreText = "     0";
    }
    // 6. Single play: done. Network play is set up by the local-network part.
    r.LoginOk = true;
    accept();
}

// The dialog deletes itself when exec ends, so the pointer must not be used after it. Cancel
// leaves LoginOk as it was; a caller that reads it has to clear it before the call.
void ShowLoginDialog(QWidget* parent)
{
    auto* dialog = new TFormPassword(parent);
    dialog->exec();
}
