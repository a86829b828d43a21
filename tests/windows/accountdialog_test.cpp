// The club account dialog driven like a player would, against the real bridge-server.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "account_fixture.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/userfile.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

// The base class supplies the server, the account and the recorded notices; this one adds a single
// dialog whose buttons are pressed by mouse events. The tests then read back accountState, account
// and dialogState, which the dialog changes as it works.
class AccountDialog : public AccountWindows
{
  protected:
    // The dialog goes before the base class resets the notice and question handlers, so its
    // destructor still runs while they are in place.
    void TearDown() override
    {
        delete dialog.data();
        AccountWindows::TearDown();
    }
    // Each call builds a new dialog from the current account values and deletes the one before, so
    // a reference from an earlier open() must not be used afterwards. Set accountState and account
    // first, because the constructor takes them as they are then.
    TFAcc1& open(bool ratedLocked = false)
    {
        delete dialog.data();
        dialog = new TFAcc1(state, services, account, dialogState, uiSettings, nullptr,
                            {accountState, false, ratedLocked});
        dialog->show();
        return *dialog;
    }
    // Types the four account fields.
    void type(TFAcc1& d, const QString& nick, const QString& password)
    {
        // setText sends no key events, so the filter on typed characters plays no part here.
        d.Edit1->setText(nick);
        d.Edit2->setText(password);
        d.Edit4->setText(QString::fromUtf8("Тромсё"));
        d.Edit5->setText(QStringLiteral("me@home.no"));
    }
    // A disabled button ignores the mouse event. That is why tests assert isEnabled() before some
    // clicks: otherwise a missing notice would be hard to tell from a button that was off.
    void click(TQorCardsButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // QPointer turns null when the dialog is deleted, so deleting through it is harmless when no
    // dialog was ever opened.
    QPointer<TFAcc1> dialog;
};

TEST_F(AccountDialog, CreatesAnAccountOnceForANick)
{
    const QString nick = servertest::uniqueNick("mk");
    TFAcc1& d = open();
    type(d, nick, QStringLiteral("pass12"));
    ASSERT_TRUE(d.Button1->isEnabled());
    click(d.Button1);
    // Comparing the whole list also proves that no second notice came up.
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::AccountCreated[0]});
    EXPECT_EQ(accountState, SignedIn);
    EXPECT_EQ(account.User.City, QString::fromUtf8("Тромсё"));
    EXPECT_EQ(d.Button2->text(), AccountWords::SignOut[0]);
    EXPECT_FALSE(d.Edit1->isEnabled());

    // The same nick again, from a fresh sign-out.
    click(d.Button2);
    accountState = SignedOut;
    // The first notice has to go, or the exact comparison below would see two.
    notices.clear();
    TFAcc1& again = open();
    // The password differs from the first one, so the refusal can only come from the nick.
    type(again, nick, QStringLiteral("other12"));
    click(again.Button1);
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::NickTaken[0]});
    EXPECT_EQ(accountState, SignedOut);
}

TEST_F(AccountDialog, LogsInOnlyWithTheRightPassword)
{
    const QString nick = created("li");
    TFAcc1& d = open();
    d.Edit1->setText(nick);
    // Seven characters pass the dialog's own length check, so this password reaches the server and
    // is refused there. City and e-mail stay empty because a login does not need them.
    d.Edit2->setText(QStringLiteral("wrong12"));
    click(d.Button2);
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::LoginFailed[0]});
    EXPECT_EQ(accountState, SignedOut);

    notices.clear();
    d.Edit2->setText(QStringLiteral("secret1"));
    click(d.Button2);
    // A successful login says nothing; only a failure brings a notice.
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(accountState, SignedIn);
    // Nobody typed a country here: both values come from the member's record, as created() stored
    // it.
    EXPECT_EQ(account.User.Country2, QString("1-035"));
    EXPECT_EQ(d.ComboBox2->currentText(), QString("Norway"));
    // The login also fetches the game record and the member count. The count is at least 1 because
    // this member exists.
    EXPECT_TRUE(dialogState.GameRecordOk);
    EXPECT_TRUE(dialogState.MemberCountOk);
    EXPECT_GE(account.MemberCount, 1);
}

// A signed-in player's password is never on the screen, whatever the "Hide password" box says.
TEST_F(AccountDialog, NeverShowsAStoredPassword)
{
    const QString nick = created("pw");
    // text() returns the real content even while the edit shows mask characters, so a stored
    // password that was merely masked would be caught too. "secret" is the start of the password
    // created() uses by default.
    const auto shown = [](const TFAcc1& d) {
        return d.Edit2->text().contains(QStringLiteral("secret")) ||
               d.Edit2->displayText().contains("secret");
    };
    // Signed in from the account file.
    signedInAs(nick);
    account.PasswordFromFile = true;
    TFAcc1& in = open();
    // The box starts ticked, so one click unticks it. This is the harder case, since an unmasked
    // edit would show whatever it holds.
    QTest::mouseClick(in.CheckBox1, Qt::LeftButton);
    ASSERT_FALSE(in.CheckBox1->isChecked());
    EXPECT_FALSE(shown(in));
    // Signing out clears the edit and forgets the password.
    QTest::mouseClick(in.Button2, Qt::LeftButton);
    EXPECT_EQ(accountState, SignedOut);
    EXPECT_TRUE(in.Edit2->text().isEmpty());
    EXPECT_TRUE(account.User.Pw.isEmpty());

    // A start-up login that failed: the stored password stays out of the edit, and the login
    // button still tries it.
    account.User.Pw = QStringLiteral("secret1");
    account.PasswordFromFile = true;
    TFAcc1& out = open();
    QTest::mouseClick(out.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(shown(out));
    // The edit is empty, yet the button is on: the stored password counts in place of a typed one.
    // Reaching SignedIn below shows that it was really sent.
    ASSERT_TRUE(out.Button2->isEnabled());
    QTest::mouseClick(out.Button2, Qt::LeftButton);
    EXPECT_EQ(accountState, SignedIn);
    EXPECT_FALSE(shown(out));
}

TEST_F(AccountDialog, TransfersOnlyWhatTheBalanceHolds)
{
    // Both are new members with the same opening balance, which lets the taker's balance be
    // checked as balance + 30 further down.
    const QString giver = created("tg"), taker = created("tt");
    signedInAs(giver);
    const int balance = account.User.R04;
    // The first transfer moves 30, so a smaller opening balance would make the rest of the test
    // meaningless.
    ASSERT_GE(balance, 30);
    TFAcc1& d = open();
    d.PageControl1->setCurrentIndex(3);
    ASSERT_TRUE(d.SpinQorsAddUs->isEnabled());

    // The spin edit stops at the balance.
    d.SpinQorsAddUs->setValue(balance + 1);
    // The spin edit's maximum is the balance, so a value one above it is cut back instead of being
    // refused.
    EXPECT_EQ(d.SpinQorsAddUs->value(), balance);

    // Asked, moved, the balance read again.
    d.SpinQorsAddUs->setValue(30);
    QTest::keyClicks(d.EditQorsAddUs, taker);
    ASSERT_TRUE(d.ButtonQorsAddUs->isEnabled());
    click(d.ButtonQorsAddUs);
    ASSERT_EQ(questions.size(), 1u);
    // Only the end of the question is compared, the part with the nick and the amount, so the
    // wording before it may change.
    EXPECT_TRUE(questions[0].endsWith(QStringLiteral("\"") + taker + QStringLiteral("\" 30 Qors?")))
        << questions[0].toStdString();
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::TransferSuccessful[0]});
    EXPECT_EQ(account.User.R04, balance - 30);
    // This asks the server itself, so it proves the move happened there and not just in the
    // dialog's copy.
    EXPECT_EQ(ReadBalance(sharedWebClient(), address, taker).value, balance + 30);

    // Spent elsewhere meanwhile: the balance read before the transfer refuses it.
    notices.clear();
    // This transfer bypasses the dialog, whose copy of the balance is now out of date. With an
    // opening balance of 100, the giver has 70 after the first transfer, sends 65 here and keeps
    // 5, while the dialog still believes in 70.
    ASSERT_TRUE(
        ChangeBalance(sharedWebClient(), address, taker, balance - 35, giver, QStringLiteral("secret1")));
    click(d.ButtonQorsAddUs);
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::NotEnoughQors[0]});
    // The refusal also brings the dialog's copy up to date, and the server's balance below is
    // still 5, so nothing was moved.
    EXPECT_EQ(account.User.R04, 5);
    EXPECT_EQ(ReadBalance(sharedWebClient(), address, giver).value, 5);

    // To no one.
    notices.clear();
    d.EditQorsAddUs->clear();
    QTest::keyClicks(d.EditQorsAddUs, servertest::uniqueNick("no"));
    // 5 is exactly what is left, so the amount is acceptable and only the unknown nick can cause
    // the refusal.
    d.SpinQorsAddUs->setValue(5);
    click(d.ButtonQorsAddUs);
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::NoMemberWithNick[0]});
    EXPECT_EQ(account.User.R04, 5);

    // The own nick keeps the button off.
    d.EditQorsAddUs->clear();
    QTest::keyClicks(d.EditQorsAddUs, giver);
    EXPECT_FALSE(d.ButtonQorsAddUs->isEnabled());
}

TEST_F(AccountDialog, ARefillOpensOnlyAWebPaymentPage)
{
    signedInAs(created("rf"));
    // Each pair holds the configured address and the link expected to open, with nullptr for none.
    // The sum is added at the end of the address, so "?sum=" becomes "?sum=100".
    const std::pair<const char*, const char*> cases[] = {
        {"https://pay.example/?sum=", "https://pay.example/?sum=100"},
        {"http://pay.example/q?amount=", "http://pay.example/q?amount=100"},
        {"file:///etc/", nullptr},
        {"javascript:alert(", nullptr},
    };
    TFAcc1& d = open();
    d.PageControl1->setCurrentIndex(3);
    for (const auto& [page, expected] : cases) {
        opened.clear();
        // The dialog is already open, so this works only because the address is read at the click
        // and not when the dialog is built.
        uiSettings.PaymentPageAddress = QString::fromLatin1(page);
        click(d.ButtonQorsAddMe);
        EXPECT_EQ(opened.size(), expected ? 1u : 0u) << page;
        // EXPECT_EQ does not stop the test, so the list is checked again before its first entry is
        // read.
        if (expected && !opened.empty()) {
            EXPECT_EQ(opened[0], QString::fromLatin1(expected));
        }
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), account.User.Nick + QStringLiteral("#Refill"));
}

TEST_F(AccountDialog, SavesAndDeletesTheAccountFile)
{
    const QString nick = created("af");
    signedInAs(nick);
    TFAcc1& d = open();
    // Saving and deleting exclude each other: Button3 is on while there is no saved file, Button4
    // once there is one.
    ASSERT_TRUE(d.Button3->isEnabled());
    EXPECT_FALSE(d.Button4->isEnabled());
    click(d.Button3);
    EXPECT_TRUE(account.AccountFileSaved);
    EXPECT_FALSE(d.Button3->isEnabled());
    EXPECT_TRUE(d.Button4->isEnabled());
    // The file is read back from disk, in the fixture's temporary folder, so the check does not
    // rest on the AccountFileSaved flag alone.
    const auto file = ReadUserFile(userFilePath());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Nick, nick);
    EXPECT_FALSE(file->PwC.contains(QStringLiteral("secret1")));
    click(d.Button4);
    EXPECT_FALSE(account.AccountFileSaved);
    EXPECT_FALSE(ReadUserFile(userFilePath()).has_value());
    EXPECT_TRUE(d.Button3->isEnabled());
}

TEST_F(AccountDialog, ABookedRatedMatchLocksTheAccount)
{
    signedInAs(created("lk"));
    TFAcc1& d = open(true);
    // The list type is spelled out because the members are pointers to different widget classes,
    // from which no common type would be deduced. Button2 is among them, so a locked player cannot
    // sign out either.
    for (QWidget* w : std::initializer_list<QWidget*>{d.Edit1, d.Edit2, d.Edit4, d.Edit5, d.ComboBox1,
                                                      d.ComboBox2, d.ComboBox3, d.CheckBox2, d.Button1,
                                                      d.Button2, d.Button3, d.Button4})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(AccountDialog, AStalledOrMissingServerShowsNoConnect)
{
    // The address is replaced before open() because the dialog reads from the server while it
    // opens. It is encoded like the fixture's, since the state holds it in that form. Nothing is
    // expected to listen on port 1, so the connection fails.
    state.AccountAddress = QString::fromLatin1(
        EncodeText(QByteArrayLiteral("http://127.0.0.1:1/account"), ServiceSettings::ServiceAddressKey));
    TFAcc1& d = open();
    EXPECT_FALSE(dialogState.Top10Ok);
    EXPECT_FALSE(dialogState.MemberCountOk);
    d.PageControl1->setCurrentIndex(2);
    // Failed reads leave their flags false but bring up no notice, neither on opening nor on
    // changing the tab.
    EXPECT_TRUE(notices.empty());
}

} // namespace

namespace {

// The lamp colour in the middle of a lamp of the "My account" tab: 'R', 'Y' or 'G'.
char lampAt(TFAcc1& d, QPoint place)
{
    // The place is the lamp's top left corner, and 12 pixels each way leads to its middle: the
    // lamp at (410, 91) is read at (422, 103).
    const QColor c = d.ImageN[1]->canvas().pixelColor(place + QPoint(12, 12));
    // Yellow has to be tested first: it is strong in green as well and would otherwise be reported
    // as 'G'.
    if (c.green() > 150 && c.red() > 150) return 'Y';
    if (c.green() > 120) return 'G';
    if (c.red() > 150) return 'R';
    return '?';
}

} // namespace

// Right after a login or a creation the login may be saved, and the lamps show the fields the
// account's record brought.
TEST_F(AccountDialog, AFreshLoginMayBeSavedAndItsLampsFollowTheRecord)
{
    const QString nick = created("sv");
    TFAcc1& d = open();
    ASSERT_FALSE(d.Button3->isEnabled());
    d.Edit1->setText(nick);
    d.Edit2->setText(QStringLiteral("secret1"));
    // This is the lamp to watch: it is red while the city is empty and must turn green after the
    // login, when the record brings "Oslo".
    EXPECT_EQ(lampAt(d, {410, 91}), 'R') << "no city typed";
    click(d.Button2);
    ASSERT_EQ(accountState, SignedIn);
    EXPECT_TRUE(d.Button3->isEnabled());
    EXPECT_FALSE(d.Button4->isEnabled());
    for (const QPoint lamp : {QPoint(180, 91), QPoint(410, 91), QPoint(180, 165), QPoint(410, 165)})
        EXPECT_EQ(lampAt(d, lamp), 'G') << lamp.x() << ',' << lamp.y();

    click(d.Button2);
    accountState = SignedOut;
    TFAcc1& fresh = open();
    type(fresh, servertest::uniqueNick("sc"), QStringLiteral("pass12"));
    click(fresh.Button1);
    ASSERT_EQ(accountState, SignedIn);
    EXPECT_TRUE(fresh.Button3->isEnabled());
}

// Select-all, copy and paste work in the account fields; pasted text loses what typing could
// not put there.
TEST_F(AccountDialog, TheFieldsSelectCopyAndPasteThroughTheKeyFilter)
{
    TFAcc1& d = open();
    // Keyboard focus needs an active window, so this comes before the setFocus calls below.
    d.activateWindow();
    struct Case
    {
        QLineEdit* edit;
        QString clipboard, expected;
    };
    // The fields filter differently: the city keeps Cyrillic letters and the password drops them,
    // while blanks, tabs and line ends go in the cases here.
    const Case cases[] = {
        {d.Edit1, QStringLiteral("Al ex!7"), QStringLiteral("Alex!7")},
        {d.Edit2, QString::fromUtf8("pa ss\tЖword"), QStringLiteral("password")},
        {d.Edit4, QString::fromUtf8("Тромсё 9"), QString::fromUtf8("Тромсё9")},
        {d.Edit5, QStringLiteral("me@home.no\n"), QStringLiteral("me@home.no")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        // The old text gives Ctrl+A something to select. If the paste did not replace it, "old"
        // would still be in the result.
        c.edit->setText(QStringLiteral("old"));
        c.edit->setFocus();
        QTest::keyClick(c.edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(c.edit->selectedText(), QStringLiteral("old"));
        QGuiApplication::clipboard()->setText(c.clipboard);
        QTest::keyClick(c.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.edit->text(), c.expected) << "the paste replaced the selection";
    }
    // Copy out of a field that shows its text.
    d.Edit1->setText(QStringLiteral("Copied"));
    // The nick field is used because QLineEdit copies nothing while its text is masked, as in a
    // password field.
    QTest::keyClick(d.Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Copied"));
    // Typed characters are still filtered.
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, QStringLiteral("a b"));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("ab"));
}
