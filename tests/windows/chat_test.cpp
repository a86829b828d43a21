// The games chat against the real bridge-server: a message typed and sent, read back by a
// second client, the main screen's sign of an unseen message, the locks and their timer, and
// the same with the server stopped.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "clubtables_fixture.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/recordsclient.h"
#include "platform/paths.h"
#include "windows/club/chatwindow.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

class GamesChat : public ClubTables
{
  protected:
    void TearDown() override
    {
        delete window.data();
        ClubTables::TearDown();
    }
    TFormChat& open(bool pictures = true)
    {
        state.SkinnedDialogs = pictures;
        state.PlainCaptionStyle = 2;
        delete window.data();
        window = new TFormChat(state, account, chat, nullptr);
        window->show();
        return *window;
    }
    // The newest message as another client reads it.
    TQorRecord newestRead() const
    {
        WebClient other;
        const RecordsResult r = ReadRecords(other, state.WorldTopTenUrl, ChatTable);
        EXPECT_TRUE(r.ok);
        return r.rows[0];
    }
    // The main screen's chat check, as the main window's poll runs it.
    bool chatSignUp()
    {
        WebClient poll;
        const RecordsResult r = ReadRecords(poll, state.WorldTopTenUrl, ChatTable);
        return CheckChat(chat, platform::parentDir(),
                         r.ok ? std::optional<int>(r.rows[0].Score) : std::nullopt);
    }

    QPointer<TFormChat> window;
};

TEST_F(GamesChat, AMessageTypedIsPostedAndReadBackByASecondClient)
{
    TFormChat& w = open();
    ASSERT_TRUE(w.Edit1->isEnabled());
    const int before = newestRead().Score;
    QTest::keyClicks(w.Edit1, QStringLiteral("Hi all, why? <b>x</b>"));
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_TRUE(messageBoxes.empty());
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_FALSE(w.Edit1->isEnabled());
    EXPECT_FALSE(w.Image3->isVisible());

    const TQorRecord read = newestRead();
    EXPECT_EQ(read.Score, before + 1);
    EXPECT_EQ(read.Nick, state.Nick);
    EXPECT_EQ(read.City, state.City);
    EXPECT_EQ(read.Country, state.Country);
    EXPECT_EQ(read.R07, state.Sex);
    EXPECT_EQ(read.R08, QString("5.7f"));
    EXPECT_EQ(read.R10, QString("Hi_all,_why___b_x__b_"));
    // The stamp stays one token: time, date and game name.
    EXPECT_TRUE(read.R09.endsWith("_Bridge")) << read.R09.toStdString();
    EXPECT_EQ(read.R09.count('_'), 2);

    const std::optional<ChatRowShown>& first = w.shownSlots()[0];
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->number, before + 1);
    EXPECT_EQ(first->text, QString("Hi all, why   b x  b "));
    EXPECT_TRUE(first->header.startsWith("Oslo : ")) << first->header.toStdString();
    EXPECT_TRUE(first->header.endsWith(" Bridge 5.7f : " + state.Nick)) << first->header.toStdString();
    EXPECT_EQ(chat.ChatSeenCount, before + 1);

    // The lock ends at the next tick while the passport still qualifies.
    w.Timer1Timer();
    EXPECT_TRUE(w.Edit1->isEnabled());
    EXPECT_TRUE(w.Image3->isVisible());
}

TEST_F(GamesChat, AnotherPlayersMessageRaisesTheSignAndIsMarkedUntilSeen)
{
    TFormChat& w = open();
    QTest::keyClicks(w.Edit1, QStringLiteral("mine"));
    QTest::mouseClick(w.Button3, Qt::LeftButton);
    const int mine = newestRead().Score;
    w.close();
    EXPECT_FALSE(chatSignUp());

    // A second client posts.
    WebClient other;
    ASSERT_TRUE(SubmitRecord(other, state.WorldTopTenUrl, servertest::uniqueNick("ot"), "Roma", "1-024", "M",
                             mine + 1, ChatTable, "10:00:00_01.01.2027_Bridge", "ciao")
                    .ok);
    ASSERT_TRUE(chatSignUp());
    chat.ChatPending = true;

    // The window shows the new message marked.
    std::optional<ChatRowShown> newest;
    QTimer::singleShot(0, [&] {
        auto* shownWindow = dynamic_cast<TFormChat*>(QApplication::activeModalWidget());
        ASSERT_NE(shownWindow, nullptr);
        newest = shownWindow->shownSlots()[0];
        QTest::keyClick(shownWindow, Qt::Key_Escape);
    });
    EXPECT_FALSE(ChatWindowShown());
    ShowChatWindow(state, account, chat, nullptr);
    EXPECT_FALSE(ChatWindowShown());
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->text, QString("ciao"));
    EXPECT_TRUE(newest->unseen);
    // Closing marked it seen.
    EXPECT_EQ(chat.ChatSeenCount, newest->number);
    TFormChat& again = open();
    ASSERT_TRUE(again.shownSlots()[0].has_value());
    EXPECT_FALSE(again.shownSlots()[0]->unseen);
}

TEST_F(GamesChat, TheNewestAtTheBottomOptionTurnsTheSlotsAndIsKept)
{
    WebClient other;
    ASSERT_TRUE(
        SubmitRecord(other, state.WorldTopTenUrl, "Ann", "Oslo", "1-035", "W", 1, ChatTable, "x", "hi").ok);
    TFormChat& w = open(false);
    ASSERT_TRUE(w.shownSlots()[0].has_value());
    const int newest = w.shownSlots()[0]->number;
    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(chat.ChatLastAtBottom);
    EXPECT_FALSE(w.CheckBox1->isEnabled());
    ASSERT_TRUE(w.shownSlots()[9].has_value());
    EXPECT_EQ(w.shownSlots()[9]->number, newest);
    w.Timer1Timer();
    EXPECT_TRUE(w.CheckBox1->isEnabled());
    // The marker file holds the options.
    NewsChatState read;
    CheckChat(read, platform::parentDir(), std::nullopt);
    EXPECT_TRUE(read.ChatLastAtBottom);
    EXPECT_FALSE(read.ChatOpenOnNew);
}

TEST_F(GamesChat, APassportThatDoesNotQualifyKeepsTheEditLocked)
{
    state.City = QStringLiteral("X");
    TFormChat& w = open();
    EXPECT_FALSE(w.Edit1->isEnabled());
    w.Timer1Timer();
    EXPECT_FALSE(w.Edit1->isEnabled());
}

// A passport nick that is a club account posts only in that account's name: with the account
// signed in the window sends its password; as anyone else the line is refused and kept.
TEST_F(GamesChat, AMembersNickPostsOnlyWithHisPassword)
{
    ASSERT_EQ(servertest::createMember(server, state.Nick), "ok");
    TFormChat& w = open();
    const int before = newestRead().Score;
    w.Edit1->setText(QStringLiteral("forged"));
    answerNextMessageBox();
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_EQ(messageBoxes, std::vector<QString>{ClubTableWords::SendFailed[0]});
    EXPECT_EQ(w.Edit1->text(), QString("forged"));
    EXPECT_EQ(newestRead().Score, before);

    messageBoxes.clear();
    account.User.Nick = state.Nick;
    account.User.Pw = servertest::MemberPassword;
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_TRUE(messageBoxes.empty());
    const TQorRecord read = newestRead();
    EXPECT_EQ(read.Score, before + 1);
    EXPECT_EQ(read.Nick, state.Nick);
    EXPECT_EQ(read.R10, QString("forged"));
}

TEST_F(GamesChat, AStoppedServerShowsNoConnectAndKeepsTheText)
{
    server.kill();
    TFormChat& w = open();
    EXPECT_TRUE(w.noConnect());
    for (const auto& slot : w.shownSlots())
        EXPECT_FALSE(slot.has_value());
    w.Edit1->setText(QStringLiteral("lost?"));
    answerNextMessageBox();
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_EQ(messageBoxes, std::vector<QString>{ClubTableWords::SendFailed[0]});
    EXPECT_EQ(w.Edit1->text(), QString("lost?"));
    EXPECT_TRUE(w.Edit1->isEnabled());
}

} // namespace

// In the picture look the title stands clear of the refresh button, in every language.
TEST_F(GamesChat, ThePictureLooksTitleLeavesTheRefreshButtonFree)
{
    const auto yellow = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 200 && c.blue() < 90;
            }
        return n;
    };
    for (const int language : {0, 1, 2, 3}) {
        SCOPED_TRACE(language);
        state.Language = static_cast<std::uint8_t>(language);
        TFormChat& chat = open();
        chat.Image3->hide();
        const QImage refresh = chat.grab(chat.Image3->geometry()).toImage();
        EXPECT_EQ(yellow(refresh), 0);
        EXPECT_GT(yellow(chat.grab(QRect(131, 0, chat.Image3->x() - 139, 130)).toImage()), 100)
            << "the title";
    }
}
