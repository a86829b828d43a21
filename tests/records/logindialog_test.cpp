// The login dialog's host and guest pages and the wait window, with the sockets replaced by
// recorders: the role switch, the address and port checks, a listen that fails, a guest's
// error state, and the member's whole name.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "look/qorcardsbutton.h"
#include "platform/services.h"
#include "records/clubfile.h"
#include "records/clubpassword.h"
#include "records/services.h"
#include "records_fixture.h"
#include "view/mainscreen.h"
#include "windows/login/logindialog.h"
#include "windows/login/waitwindow.h"

namespace {

// Filled by the hooks that SetUp installs. Listens and connects share the list of names, in the
// order of the calls.
struct SocketCalls
{
    QList<quint16> listens;
    QList<std::pair<QString, quint16>> connects;
    QStringList names;
    int closes = 0;
};

class LoginDialog : public RecordsTest
{
  protected:
    // The state is filled and the wait window created before the dialog is built. Slot 6 makes
    // these tests log in as a new player; the member test changes it to 1.
    void SetUp() override
    {
        RecordsTest::SetUp();
        state.NetworkMode = true;
        state.LanPort = QStringLiteral("25666");
        state.LanAddress = QStringLiteral("192.168.0.7");
        recordState.PlayerSlot = 6;
        CreateFormWait(state, recordState);
        records::Services& hooks = records::services();
        hooks.LanListen = [this](quint16 port, const QString& name) {
            calls.listens << port;
            calls.names << name;
            // listenAnswer is read at the time of the call, so a test can change it after SetUp
            // has run.
            return listenAnswer;
        };
        hooks.LanConnect = [this](const QString& address, quint16 port, const QString& name) {
            calls.connects.append({address, port});
            calls.names << name;
        };
        hooks.LanClose = [this] { ++calls.closes; };
        dialog = new TFormPassword(state, services, recordState, screen, nullptr);
        // Tests close the dialog and use it again, and TearDown deletes it; deletion on close
        // would leave the pointer dangling.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override
    {
        delete dialog;
        DestroyFormWait();
        // The hooks are global and hold this fixture's address, so they must be gone before the
        // fixture is. They are reset after both windows, so a call made while those are being
        // destroyed still finds its recorder.
        records::services() = records::Services{};
        RecordsTest::TearDown();
    }
    void newPlayer(const QString& name, const QString& password)
    {
        // Showing comes first because it fills the name box from LastLoginName and would overwrite
        // a name set earlier.
        dialog->show();
        dialog->Edit1->setText(name);
        dialog->Edit2->setText(password);
        dialog->Edit3->setText(password);
    }
    void chooseGuest() { dialog->RadioItems[1]->click(); }
    // Runs `inside` once the wait window is up, then presses Ok in the login dialog.
    void pressOkAndWait(std::function<void(TFormWait&)> inside)
    {
        // The click on the next line does not return while the wait window is open, so the timer
        // has to be queued before it; it fires from the event loop the window runs. `inside` must
        // end by closing the window, or the test hangs. Use this where Ok gets past the checks:
        // otherwise the timer stays queued and fires later, with no wait window up.
        QTimer::singleShot(0, [inside] { inside(*FormWait()); });
        dialog->Button1->click();
    }
    QString message() const
    {
        // isVisibleTo asks whether the label itself is hidden, whether or not the dialog is on
        // screen. An empty string therefore means that no message is shown.
        return dialog->Label4->isVisibleTo(dialog) ? dialog->Label4->text() : QString();
    }

    MainScreenState screen;
    TFormPassword* dialog = nullptr;
    SocketCalls calls;
    records::ListenFailure listenAnswer = records::ListenFailure::None;
};

TEST_F(LoginDialog, TheRoleSwitchesTheAddressBoxAndNetRole)
{
    dialog->show();
    EXPECT_EQ(state.NetRole, 1);
    EXPECT_TRUE(dialog->RadioItems[0]->isChecked());
    EXPECT_FALSE(dialog->Edit4->isEnabled());
    EXPECT_EQ(dialog->Edit5->text(), QStringLiteral("25666"));
    EXPECT_FALSE(dialog->SpinEdit1->isEnabled());
    EXPECT_TRUE(dialog->RadioGroup1->isVisibleTo(dialog));

    chooseGuest();
    EXPECT_EQ(state.NetRole, 2);
    EXPECT_TRUE(dialog->Edit4->isEnabled());
    // Choosing the guest role puts the stored address into the box, which was disabled for the
    // host.
    EXPECT_EQ(dialog->Edit4->text(), QStringLiteral("192.168.0.7"));

    dialog->RadioItems[0]->click();
    EXPECT_EQ(state.NetRole, 1);
    EXPECT_FALSE(dialog->Edit4->isEnabled());
    // Typing in this box is written through to LanAddress, so emptying it from code must go round
    // that path, or the stored address would be lost with each switch to host.
    EXPECT_TRUE(dialog->Edit4->text().isEmpty());
    EXPECT_EQ(state.LanAddress, QStringLiteral("192.168.0.7")) << "emptying the host's box keeps the address";
}

TEST_F(LoginDialog, SinglePlayHidesTheNetworkHalf)
{
    // The dialog was built in SetUp with NetworkMode on, so the mode has to be applied when it is
    // shown. The name limit follows it: 20 characters here against 4 in network play.
    state.NetworkMode = false;
    dialog->show();
    for (QWidget* w : std::initializer_list<QWidget*>{dialog->RadioGroup1, dialog->Edit4, dialog->Edit5,
                                                      dialog->Button3, dialog->Button4})
        EXPECT_FALSE(w->isVisibleTo(dialog));
    EXPECT_EQ(dialog->Edit1->maxLength(), 20);
}

TEST_F(LoginDialog, ALetterTypedIntoTheAddressOrPortIsRefusedAndTheRestStays)
{
    newPlayer(QStringLiteral("Ann"), QStringLiteral("pw"));
    chooseGuest();
    dialog->Edit4->clear();
    QTest::keyClicks(dialog->Edit4, QStringLiteral("10.0x.0.1"));
    EXPECT_EQ(dialog->Edit4->text(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(state.LanAddress, QStringLiteral("10.0.0.1"));
    dialog->Edit5->clear();
    QTest::keyClicks(dialog->Edit5, QStringLiteral("80a81"));
    EXPECT_EQ(dialog->Edit5->text(), QStringLiteral("8081"));
    EXPECT_EQ(state.LanPort, QStringLiteral("8081"));
}

// A bad address or port: its message, the focus on its box, nothing typed lost, no socket.
TEST_F(LoginDialog, ABadAddressOrPortIsRefusedWithItsMessage)
{
    struct Case
    {
        bool guest;
        const char *address, *port, *message;
    };
    // The addresses have three parts, a trailing dot, an empty part, a part of four digits, a part
    // one above 255, and nothing at all. Port 65536 is one above the limit and would wrap to 0 in
    // a quint16, so the range has to be checked before the number is narrowed. The host rows have
    // an empty address and still expect the port message, as a host needs no address.
    const Case cases[] = {
        {true, "1.2.3", "25666", "Incorrect IP-address! (0..255)"},
        {true, "1.2.3.4.", "25666", "Incorrect IP-address! (0..255)"},
        {true, "1..2.3", "25666", "Incorrect IP-address! (0..255)"},
        {true, "1234.1.1.1", "25666", "Incorrect IP-address! (0..255)"},
        {true, "192.168.0.256", "25666", "Incorrect IP-address! (0..255)"},
        {true, "", "25666", "Incorrect IP-address! (0..255)"},
        {true, "1.2.3.4", "", "Incorrect Port! (1..65535)"},
        {false, "", "0", "Incorrect Port! (1..65535)"},
        {false, "", "65536", "Incorrect Port! (1..65535)"},
        {false, "", "99999", "Incorrect Port! (1..65535)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.port);
        newPlayer(QStringLiteral("Ann"), QStringLiteral("pw"));
        if (c.guest) chooseGuest();
        // setText gets past the filter on typed characters, so the check made by Ok is what is
        // tested here.
        dialog->Edit4->setText(QString::fromLatin1(c.address));
        dialog->Edit5->setText(QString::fromLatin1(c.port));
        dialog->Button1->click();
        EXPECT_EQ(message(), QString::fromLatin1(c.message));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("Ann"));
        EXPECT_EQ(dialog->Edit2->text(), QStringLiteral("pw"));
        EXPECT_EQ(dialog->Edit4->text(), QString::fromLatin1(c.address));
        EXPECT_EQ(dialog->Edit5->text(), QString::fromLatin1(c.port));
        EXPECT_FALSE(recordState.LoginOk);
        // Hiding makes the next newPlayer a real show, which sets the dialog up afresh for the
        // next case.
        dialog->hide();
    }
    EXPECT_TRUE(calls.listens.isEmpty());
    EXPECT_TRUE(calls.connects.isEmpty());
}

TEST_F(LoginDialog, GoodAddressesReachTheSocket)
{
    for (const char* address : {"1.2.3.4", "192.168.0.10", "0.0.0.0", "255.255.255.255"}) {
        newPlayer(QStringLiteral("Ann"), QStringLiteral("pw"));
        chooseGuest();
        dialog->Edit4->setText(QString::fromLatin1(address));
        dialog->Edit5->setText(QStringLiteral("65535"));
        pressOkAndWait([](TFormWait& wait) { wait.Button2->click(); });
        // Stops the test before last(), which must not be called on an empty list.
        ASSERT_FALSE(calls.connects.isEmpty()) << address;
        EXPECT_EQ(calls.connects.last(), std::make_pair(QString::fromLatin1(address), quint16{65535}));
        dialog->hide();
    }
    EXPECT_EQ(calls.names.first(), QStringLiteral("Ann"));
}

// A listen that does not open says why in the dialog; no wait window, everything kept.
TEST_F(LoginDialog, AListenThatFailsSaysWhy)
{
    const std::pair<records::ListenFailure, const char*> cases[] = {
        {records::ListenFailure::PortInUse, "The port is already in use!"},
        {records::ListenFailure::NoPermission, "No permission to open this port!"},
        {records::ListenFailure::Other, "The port cannot be opened!"},
    };
    for (const auto& [failure, text] : cases) {
        listenAnswer = failure;
        newPlayer(QStringLiteral("Ann"), QStringLiteral("pw"));
        dialog->Edit5->setText(QStringLiteral("80"));
        dialog->Button1->click();
        EXPECT_EQ(message(), QString::fromLatin1(text));
        // The listen comes before the wait window, so a plain click is enough here: it returns at
        // once, with no window to close.
        EXPECT_FALSE(FormWait()->isVisible());
        EXPECT_EQ(dialog->Edit5->text(), QStringLiteral("80"));
        EXPECT_EQ(dialog->focusWidget(), dialog->Edit5);
        EXPECT_FALSE(recordState.LoginOk);
        dialog->hide();
    }
    // One listen for each of the three cases: a failure is not retried.
    EXPECT_EQ(calls.listens, (QList<quint16>{80, 80, 80}));
}

TEST_F(LoginDialog, TheHostWaitsForGuestsAndStartsWithOk)
{
    newPlayer(QStringLiteral("Host"), QString());
    QString status;
    bool okAtFirst = true;
    // The lambda may write to the locals by reference because pressOkAndWait returns after the
    // wait window has closed.
    pressOkAndWait([&](TFormWait& wait) {
        status = wait.Label1->text();
        okAtFirst = wait.Button1->isEnabled();
        wait.ShowGuestCount(0);
        wait.Button1->click();
    });
    EXPECT_EQ(status, QStringLiteral("Expectation of connection of other players..."));
    EXPECT_FALSE(okAtFirst);
    // The 0 given to ShowGuestCount is for display: GuestCount in the shared state is still -1,
    // the value that stands for no guest.
    EXPECT_EQ(state.GuestCount, -1);
    EXPECT_FALSE(state.AwaitFirstDeal);
    EXPECT_TRUE(recordState.LoginOk);
    EXPECT_FALSE(dialog->isVisible());
}

// The error state comes from the failed connection, not from having tried.
TEST_F(LoginDialog, AGuestShowsNoAccessibleGamesOnlyAfterItsConnectionFailed)
{
    newPlayer(QStringLiteral("Gue"), QString());
    chooseGuest();
    QString before, after;
    bool flagBefore = true;
    pressOkAndWait([&](TFormWait& wait) {
        flagBefore = wait.NetErrorFlag;
        // The tick is called by hand, so the test does not wait for the timer. The same tick gives
        // the waiting text before ConnectionFailed and the error text after it.
        wait.Timer1Timer();
        before = wait.Label1->text();
        wait.ConnectionFailed();
        wait.Timer1Timer();
        after = wait.Label1->text();
        wait.Button2->click();
    });
    EXPECT_FALSE(flagBefore);
    EXPECT_EQ(before, QStringLiteral("Expectation of game..."));
    EXPECT_EQ(after, QStringLiteral("There are no accessible games"));
    EXPECT_TRUE(state.AwaitFirstDeal);
    // Cancel closes the socket once, and the dialog can then connect again.
    EXPECT_EQ(calls.closes, 1);
    EXPECT_FALSE(recordState.LoginOk);
    EXPECT_TRUE(dialog->isVisible()) << "Cancel in the wait window leaves the dialog open for another try";

    // A second try that the host welcomes closes both windows.
    pressOkAndWait([](TFormWait& wait) { wait.Welcomed(); });
    EXPECT_TRUE(recordState.LoginOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(calls.connects.size(), 2);
}

// Enter checks the login from the name and password boxes, once; the address and port boxes
// have no Enter action.
TEST_F(LoginDialog, EnterChecksFromThePasswordBoxesOnlyAndOnce)
{
    newPlayer(QStringLiteral("Ann"), QStringLiteral("pw"));
    chooseGuest();
    // Return in either box must not reach the Ok button by way of the dialog, so no connection may
    // come of it.
    for (QLineEdit* box : {dialog->Edit4, dialog->Edit5})
        QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(calls.connects.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    int waits = 0;
    // Queued before the key press for the same reason as in pressOkAndWait, and written out here
    // to count the windows. Were Return to run the check and also press Ok, there would be two
    // connects.
    QTimer::singleShot(0, [&waits] {
        ++waits;
        FormWait()->Button2->click();
    });
    QTest::keyClick(dialog->Edit2, Qt::Key_Return);
    EXPECT_EQ(calls.connects.size(), 1);
    EXPECT_EQ(waits, 1);
}

// The machine's own addresses, each once; the loopback address last with its hint. The
// outside-address service does not answer here.
TEST_F(LoginDialog, TheOwnAddressesFillTheBoxesOnceEach)
{
    services.AddressEchoUrl = QStringLiteral("http://127.0.0.1:1/get_ip.php");
    dialog->show();
    for (QLineEdit* box : dialog->EditIP)
        EXPECT_FALSE(box->isVisibleTo(dialog));
    dialog->Button3Click();
    QStringList shown;
    QLineEdit* last = nullptr;
    for (QLineEdit* box : dialog->EditIP)
        if (box->isVisibleTo(dialog)) {
            shown << box->text();
            last = box;
        }
    // At least one box must be showing, or the checks on last below would follow a null pointer.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(shown.count(QStringLiteral("127.0.0.1")), 1);
    // A set drops duplicates, so equal sizes mean that each address is shown once.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    EXPECT_EQ(last->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(last->toolTip(), QStringLiteral("Loop"));
    EXPECT_TRUE(last->isReadOnly());
}

TEST_F(LoginDialog, TheHelpButtonOpensTheRouterPage)
{
    QList<QUrl> opened;
    // Records the address in place of opening a browser; returning true reports success.
    platform::services().OpenLink = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    dialog->show();
    dialog->Button4->click();
    // The hook refers to the local list and is global, so it is taken out before the test ends.
    platform::services() = platform::Services{};
    EXPECT_EQ(opened, QList<QUrl>{QUrl(services.RouterHelpUrl)});
}

TEST_F(LoginDialog, ANewPlayersNetworkNameHasFourCharacters)
{
    state.LastLoginName = QStringLiteral("Alexander");
    dialog->show();
    EXPECT_EQ(dialog->Edit1->maxLength(), 4);
    // Alexander has nine characters and does not fit into four. The name is replaced by Mr.X, not
    // cut to Alex, while Ann fits and is kept.
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("Mr.X"));
    dialog->hide();
    state.LastLoginName = QStringLiteral("Ann");
    dialog->show();
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("Ann"));
}

// A member's name comes whole from the club file, whatever the network name's limit.
TEST_F(LoginDialog, AMembersTwentyCharacterNameIsKept)
{
    const QByteArray name = "Alexandra Petrovskay";
    ASSERT_EQ(name.size(), 20);
    // The password is stored padded with blanks to five characters, yet the member types just pw
    // further down.
    const QByteArray line = buildMemberLine(name, 1.5, 32, 120, EncodeClubPassword("pw   "));
    ClubLines lines(ClubLineCount, QByteArray());
    lines[0] = line;
    QByteArray file;
    for (const QByteArray& l : lines)
        file += l + "\r\n";
    writeFile(QStringLiteral("Bridge.net"), file);
    // The same member line is index 0 in the file but index 1 on the screen, which matches
    // PlayerSlot 1.
    screen.ClubDisplayLines[1] = line;
    recordState.PlayerSlot = 1;
    dialog->show();
    EXPECT_EQ(dialog->Edit1->text(), QString::fromLatin1(name));
    // The name is fixed by the club file, so the member can enter the password but not change the
    // name.
    EXPECT_FALSE(dialog->Edit1->isEnabled());
    dialog->Edit2->setText(QStringLiteral("pw"));
    pressOkAndWait([](TFormWait& wait) {
        wait.ShowGuestCount(0);
        wait.Button1->click();
    });
    EXPECT_TRUE(recordState.LoginOk);
    EXPECT_EQ(state.PlayerName, name);
    EXPECT_EQ(calls.names, QStringList{QString::fromLatin1(name)}) << "the wire cuts the hello's name itself";
}

// Ok with one guest or three; Cancel the other way round.
TEST(WaitWindow, GuestCountsShowTheJoinedLinesAndTheButtons)
{
    struct Case
    {
        int guests;
        bool second, third, fourth, ok, cancel;
    };
    // The count runs one behind the number of guests: -1 is none, 0 is one and 2 is three. With 1,
    // two guests make three players with the host, so Ok is off and Cancel on.
    const Case cases[] = {
        {-1, false, false, false, false, true},
        {0, true, false, false, true, false},
        {1, true, true, false, false, true},
        {2, true, true, true, true, false},
    };
    SharedState state;
    RecordsState recordState;
    TFormWait wait(state, recordState);
    wait.PrepareHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guests);
        wait.ShowGuestCount(c.guests);
        // The window is not shown in this test, so isVisible would be false throughout;
        // isVisibleTo gives each label's own state.
        EXPECT_EQ(wait.Label2->isVisibleTo(&wait), c.second);
        EXPECT_EQ(wait.Label3->isVisibleTo(&wait), c.third);
        EXPECT_EQ(wait.Label4->isVisibleTo(&wait), c.fourth);
        EXPECT_EQ(wait.Button1->isEnabled(), c.ok);
        EXPECT_EQ(wait.Button2->isEnabled(), c.cancel);
    }
}

TEST(WaitWindow, EscapeLeavesOnlyWhenCancelMay)
{
    int closes = 0;
    records::services().LanClose = [&closes] { ++closes; };
    SharedState state;
    RecordsState recordState;
    TFormWait wait(state, recordState);
    wait.PrepareHost();
    wait.show();
    wait.ShowGuestCount(0);
    // With one guest joined Cancel is disabled, and Escape has to respect that, although a dialog
    // closes on Escape by default.
    QTest::keyClick(&wait, Qt::Key_Escape);
    EXPECT_TRUE(wait.isVisible());
    wait.ShowGuestCount(1);
    QTest::keyClick(&wait, Qt::Key_Escape);
    EXPECT_FALSE(wait.isVisible());
    // One close in all: the Escape that was refused must not have touched the socket.
    EXPECT_EQ(closes, 1);
    // The hook refers to the local counter, so it must not outlive this test.
    records::services() = records::Services{};
}

} // namespace
