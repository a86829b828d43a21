// The World Top Ten submission window against the real bridge-server: the Send button's rules,
// one send and the place on the card, Escape, the passport that opens by itself, and a stopped
// server.
#include "windows/club/worldtopteninput.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <limits>

#include "account_fixture.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/recordsclient.h"
#include "windows/club/passportdialog.h"
#include "words/words.h"

using namespace online::ui;

namespace {

// The submission window is opened with a given score and the passport in state, its buttons are
// clicked, and the result is read from the window's values and, after a send, from the server's
// table. The second button opens the passport dialog modally on the same state, so
// closePassportWhenShown has to be queued before whatever opens it. Sounds and notices are
// collected in lists instead of being played or shown.
class ServerWrite : public AccountWindows
{
  protected:
    void SetUp() override
    {
        AccountWindows::SetUp();
        state.WorldTopTenUrl = server.url("/records");
        state.Nick = QStringLiteral("Alex_77");
        state.City = QStringLiteral("Oslo");
        state.Country = QStringLiteral("1-035");
        state.Sex = QStringLiteral("W");
        online::ui::uiServices().PlaySound = [this](const QString& name) { sounds.push_back(name); };
    }
    void TearDown() override
    {
        delete dialog.data();
        AccountWindows::TearDown();
    }
    // The score no other row stands above, so that its place is 1 whatever ran before.
    TFormServerWrite& open(int score = std::numeric_limits<std::int32_t>::max())
    {
        // The second value is the place, where -1 stands for not sent yet; a failed send leaves it
        // so.
        dialog = new TFormServerWrite(state, account, {score, -1}, nullptr);
        dialog->show();
        return *dialog;
    }
    // Closes the passport dialog when it opens; counts the openings.
    void closePassportWhenShown()
    {
        QTimer::singleShot(0, [this] {
            // The timer fires inside the passport's modal loop. If some other window or none is
            // modal, the cast gives null and the count does not rise, which the tests then notice.
            if (auto* passport = dynamic_cast<TFormServerInfo*>(QApplication::activeModalWidget())) {
                ++passports;
                passport->close();
            }
        });
    }
    void click(TQorCardsButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    QPointer<TFormServerWrite> dialog;
    int passports = 0;
    std::vector<QString> sounds;
};

TEST_F(ServerWrite, SendsTheScoreOnceAndShowsThePlace)
{
    TFormServerWrite& d = open();
    EXPECT_EQ(d.windowTitle(), RatedWords::WorldTopTen[0]);
    EXPECT_EQ(d.Button1->text(), RatedWords::Send[0]);
    ASSERT_TRUE(d.Button1->isEnabled());
    // A deep copy is taken so that the place drawn into the canvas later cannot change the picture
    // it is compared with.
    const QImage before = d.Image2->canvas().copy();
    click(d.Button1);
    EXPECT_EQ(d.values().SubmitPlace, 1);
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_NE(d.Image2->canvas(), before) << "the place is drawn";
    EXPECT_TRUE(notices.empty());

    // The table is read back from the server, where the highest possible score puts this row
    // first, so rows[0] is the one just sent.
    const online::RecordsResult table =
        online::ReadRecords(online::sharedWebClient(), state.WorldTopTenUrl, online::ScoreTable);
    ASSERT_TRUE(table.ok);
    EXPECT_EQ(table.rows[0].Nick, QStringLiteral("Alex_77"));
    EXPECT_EQ(table.rows[0].Country, QStringLiteral("1-035"));
    EXPECT_EQ(table.rows[0].R07, QStringLiteral("W"));
    EXPECT_EQ(table.rows[0].R08, QStringLiteral("5.7f"));

    // A sent result keeps Send disabled after the passport.
    closePassportWhenShown();
    click(d.Button2);
    EXPECT_EQ(passports, 1);
    EXPECT_EQ(sounds, std::vector<QString>{QStringLiteral("WOpenFo")});
    EXPECT_FALSE(d.Button1->isEnabled());
}

TEST_F(ServerWrite, EscapeLeavesItOpenAndCloseClosesIt)
{
    TFormServerWrite& d = open();
    QTest::keyClick(&d, Qt::Key_Escape);
    // This checks the pointer before d is used again, since the reference would dangle if Escape
    // had deleted the window.
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(d.isVisible());
    click(d.Button3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!dialog || !dialog->isVisible());
}

TEST_F(ServerWrite, TheSendRulesOnShowAndAfterThePassport)
{
    struct Case
    {
        const char* name;
        QString nick, city;
        // The two flags differ because the passport applies a stricter rule than the first show:
        // the Cyrillic nick starts with Send on and loses it once the passport has been closed,
        // while the Latin nick keeps it both times.
        bool onShow, afterPassport;
    };
    const Case cases[] = {
        {"Latin nick", "Alex_77", "Oslo", true, true},
        {"Cyrillic nick", QString::fromUtf8("Саша"), "Oslo", true, false},
        {"one-letter nick", "A", "Oslo", false, false},
        {"one-letter city", "Alex_77", "O", false, false},
    };
    for (const Case& c : cases) {
        // The passport is changed before the window is opened, because the first check is made on
        // what the window finds when it is shown.
        state.Nick = c.nick;
        state.City = c.city;
        TFormServerWrite& d = open();
        EXPECT_EQ(d.Button1->isEnabled(), c.onShow) << c.name;
        // The passport does not close on a refused text; with those Send stays off anyway.
        if (c.onShow) {
            closePassportWhenShown();
            click(d.Button2);
            EXPECT_EQ(d.Button1->isEnabled(), c.afterPassport) << c.name;
        }
        // Each case gets a window of its own. Deleting it also clears the QPointer, so TearDown
        // finds null after the last case.
        delete dialog.data();
    }
}

TEST_F(ServerWrite, TheDefaultNickOpensThePassportOnceOnShow)
{
    state.Nick = QStringLiteral("Incognito");
    // The passport opens from within show(), so the timer that closes it must be queued before
    // open() or the call would not return.
    closePassportWhenShown();
    TFormServerWrite& d = open();
    EXPECT_EQ(passports, 1);
    // The nick was left as it was, so the default name opens the passport but does not itself keep
    // Send off.
    EXPECT_TRUE(d.Button1->isEnabled());
    // Hiding and showing gives the same window a second show event, which must not bring the
    // passport back.
    d.hide();
    d.show();
    EXPECT_EQ(passports, 1) << "only at the first show";
}

TEST_F(ServerWrite, AStoppedServerGivesTheNoticeAndSendStays)
{
    TFormServerWrite& d = open(1200);
    // The server is stopped only after the window is open, so the failure comes from the send
    // itself.
    server.kill();
    click(d.Button1);
    EXPECT_EQ(notices, std::vector<QString>{UWords::UnableToWriteResult[0]});
    // Send stays on after a failure so that the result can be tried again, unlike after a
    // successful send, which turns it off.
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_EQ(d.values().SubmitPlace, -1);
}

} // namespace
