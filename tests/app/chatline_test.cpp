// The table's chat line: what is typed goes out as the wire's chat message by mode and into the
// own message panel; an empty or disabled box sends nothing.
#include "app/chatline.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"
#include "recordedtexts.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/tableview.h"

namespace {

// A main window in network mode whose outgoing texts land in three lists instead of on a wire, so
// that a test can tell by which way a line was sent.
class ChatLine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        qputenv("BRIDGE_HOME", m_home.path().toUtf8());
        m_state.NetworkMode = true;
        form = std::make_unique<TForm1>(m_state);
        form->setCalls(std::make_unique<RecordedTexts>(relayed, tour, dealt));
        form->table->LayoutTable();
        form->table->ShowTable(true);
        form->show();
    }
    void TearDown() override
    {
        // The window is destroyed here and not with the members: the lists given to its recorder
        // are declared after it and would otherwise go first.
        form.reset();
        qunsetenv("BRIDGE_HOME");
    }
    QLineEdit& edit() { return *form->table->Edit1; }
    QString lastMemoLine() const
    {
        // Blank lines are passed over, so this is the newest line with text, or an empty string
        // when the panel has none.
        QString last;
        for (const auto& line : form->table->memoLines().lines())
            if (!line.text.isEmpty()) last = line.text;
        return last;
    }

    QTemporaryDir m_home;
    SharedState m_state;
    std::unique_ptr<TForm1> form;
    QList<QByteArray> relayed, tour, dealt;
};

TEST_F(ChatLine, EnterOrTheButtonSendsTheLineByRole)
{
    struct Case
    {
        int role;
        bool byButton;
        const char* typed;
    };
    for (const Case c : {Case{2, false, "Hello"}, Case{1, true, "Hi all"}, Case{4, true, "gl"}}) {
        SCOPED_TRACE(c.typed);
        // Emptied for each case, so the list holds just the message of the current role.
        relayed.clear();
        m_state.NetRole = static_cast<std::uint8_t>(c.role);
        QTest::keyClicks(&edit(), QString::fromLatin1(c.typed));
        if (c.byButton)
            form->table->BitBtn1->click();
        else
            QTest::keyClick(&edit(), Qt::Key_Return);
        EXPECT_EQ(relayed, QList<QByteArray>{
                               netplay::buildLan(netplay::LanChat{c.role, QString::fromLatin1(c.typed)})});
        EXPECT_EQ(lastMemoLine(), QString::fromLatin1(c.typed));
        // The box has to be empty again, also because the next case types into whatever is left
        // there.
        EXPECT_TRUE(edit().text().isEmpty());
    }
    // Spells out the message of the last case independently of buildLan: the letter s, the role 4,
    // then the typed text.
    EXPECT_EQ(relayed.first(), "s4gl");
}

TEST_F(ChatLine, AnEmptyOrDisabledBoxSendsNothing)
{
    m_state.NetRole = 2;
    QTest::keyClick(&edit(), Qt::Key_Return);
    form->table->BitBtn1->click();
    // setText works on a disabled box too, so there is a line to send and only the disabled state
    // holds it back; the text must stay for later.
    edit().setText(QStringLiteral("later"));
    edit().setEnabled(false);
    form->table->BitBtn1->click();
    EXPECT_TRUE(relayed.isEmpty());
    EXPECT_TRUE(lastMemoLine().isEmpty());
    EXPECT_EQ(edit().text(), QStringLiteral("later"));
}

TEST_F(ChatLine, TheBoxTakesFifteenCharactersAndSendsThemWhole)
{
    m_state.NetRole = 1;
    // Twenty letters are typed, a to t; the box keeps the first fifteen, a to o, and the message
    // adds only s and the role before them.
    QTest::keyClicks(&edit(), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(edit().text(), QStringLiteral("abcdefghijklmno"));
    QTest::keyClick(&edit(), Qt::Key_Return);
    EXPECT_EQ(relayed, QList<QByteArray>{"s1abcdefghijklmno"});
}

TEST_F(ChatLine, ATournamentTableSendsItsFrameAndShowsTheOwnSeat)
{
    // With a tournament game set, the same Return key has to fill the tour list and leave the
    // relayed one empty.
    form->session().flow().TourGame = 1;
    form->session().flow().TourSeat = 3;
    QTest::keyClicks(&edit(), QStringLiteral("hello"));
    QTest::keyClick(&edit(), Qt::Key_Return);
    EXPECT_TRUE(relayed.isEmpty());
    EXPECT_EQ(tour, QList<QByteArray>{netplay::buildTourFrame(
                        {netplay::TourMessage{netplay::TourChat{QStringLiteral("hello")}}, 3})});
    EXPECT_EQ(form->table->memoLines().lines()[0].colour, QColor(0, 128, 0)) << "the own seat's colour";
}

} // namespace
