// The change of name and password on the club records file of single play: the member's line
// takes the new name and password and keeps its figures, in a file that stays whole; a cancelled
// dialog leaves the file and the player's slot as they were.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/changename.h"
#include "app/mainwindow.h"
#include "engine/dealstate.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/cp1251.h"
#include "records/clubfile.h"
#include "records/clubpassword.h"
#include "records/recordsstate.h"
#include "records/seed.h"
#include "state/appservices.h"
#include "state/state.h"
#include "view/tableview.h"
#include "windows/login/logindialog.h"

namespace {

// Raw bytes let a test see any change in the file, padding included; a file that cannot be opened
// gives an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ChangeNameTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The main window takes its program folder from BRIDGE_HOME.
        qputenv("BRIDGE_HOME", m_dir.path().toUtf8());
        // The club file's path is made by plain appending, so the folder has to end with a slash.
        m_state.ProgramDir = m_dir.path() + QLatin1Char('/');
        ASSERT_TRUE(seedProgramDir(m_state.ProgramDir));
        m_club = m_state.ProgramDir + m_state.ClubFileName;
        // Two members, the second to be renamed.
        ASSERT_TRUE(AddClubResult(
            m_state, buildMemberLine("Alice", 12.5, 30, 150, EncodeClubPassword("aaa  ")), m_club));
        ASSERT_TRUE(AddClubResult(
            m_state, buildMemberLine("Boris", 3.25, 17, -40, EncodeClubPassword("bbb  ")), m_club));
        const std::optional<ClubLines> lines = readClubLines(m_club);
        ASSERT_TRUE(lines);
        for (int k = 1; k <= 5; ++k)
            if ((*lines)[k - 1].startsWith("Boris")) m_slot = k;
        ASSERT_GT(m_slot, 0);
        m_oldLine = (*lines)[m_slot - 1];
        // Padded to 20 characters, the width of the name column in a member line.
        m_state.PlayerName = QByteArray("Boris").leftJustified(20, ' ');
        m_state.PlayerDealsText = "     17";
        app::services().sound.PlaySound = [this](const QString& name) { m_sounds << name; };
    }
    void TearDown() override
    {
        // The sound recorder holds a pointer to this fixture, while the services outlive it, so
        // they are reset before the fixture goes.
        app::services() = app::Services{};
        qunsetenv("BRIDGE_HOME");
    }

    // Answers the login dialog (typed in or cancelled) and closes the message after it.
    void answerDialog(bool accept, const QString& name = {}, const QString& password = {})
    {
        // Called before the change starts: the zero timer waits until the modal dialog runs its
        // event loop, and only then is there an active dialog to answer. By that time this
        // function has returned, so name and password are captured by value.
        QTimer::singleShot(0, [=, this] {
            auto* login = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            if (!accept) {
                login->reject();
                return;
            }
            login->Edit1->setText(name);
            login->Edit2->setText(password);
            login->Edit3->setText(password);
            // Queued before the click that ends the login dialog, so that it is already pending
            // when the message box runs its own loop. If no message box is up when it fires,
            // m_message stays empty.
            QTimer::singleShot(0, [this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                m_message = box->text();
                box->accept();
            });
            login->Button1->click();
        });
    }

    QTemporaryDir m_dir;
    SharedState m_state;
    QString m_club;
    int m_slot = 0;
    QByteArray m_oldLine;
    QStringList m_sounds;
    QString m_message;
};

} // namespace

TEST(RenamedMemberLine, OnlyTheNameAndThePasswordChange)
{
    // The checks below cut the line by columns: the name in 0 to 19, the figures in 20 to 43, the
    // encoded password in 44 to 58, and the remainder from 59. A shorter name has to be padded, or
    // the later columns would shift.
    const QByteArray line = buildMemberLine("Old name", 7.5, 99, 123, EncodeClubPassword("pw1  "));
    const QByteArray renamed = app::RenamedMemberLine(line, "New", EncodeClubPassword("pw2  "));
    EXPECT_EQ(renamed.size(), line.size());
    EXPECT_EQ(renamed.left(20), QByteArray("New").leftJustified(20, ' '));
    EXPECT_EQ(renamed.mid(20, 24), line.mid(20, 24)) << "rating, deals and score stay";
    EXPECT_TRUE(clubPasswordMatches("pw2  ", renamed.mid(44, 15)));
    EXPECT_EQ(renamed.mid(59), line.mid(59));
}

TEST_F(ChangeNameTest, AcceptedTheMemberLineTakesTheNewNameAndPassword)
{
    TForm1 form(m_state);
    form.records().PlayerSlot = static_cast<std::uint8_t>(m_slot);
    answerDialog(true, QStringLiteral("Вера"), QStringLiteral("xyz"));
    app::ChangeNameAndPassword(form);
    EXPECT_TRUE(m_sounds.contains(QStringLiteral("WOpenFo")));
    EXPECT_EQ(form.records().PlayerSlot, m_slot);
    EXPECT_EQ(m_state.PlayerDealsText, QByteArray("     17"));
    const std::optional<ClubLines> lines = readClubLines(m_club);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(clubLinesCorrect(*lines, 43)) << "the checksum is right";
    EXPECT_TRUE(clubFileShapeOk(m_club));
    QByteArray renamed;
    // Lines still under the old name: 0 shows that the line was replaced and not added a second
    // time.
    int boris = 0;
    for (int k = 1; k <= 5; ++k) {
        // The file holds names in code page 1251, one byte for each Cyrillic letter, so the name
        // is converted before it is compared.
        if ((*lines)[k - 1].startsWith(platform::toCp1251(QStringLiteral("Вера")))) renamed = (*lines)[k - 1];
        if ((*lines)[k - 1].startsWith("Boris")) ++boris;
    }
    ASSERT_FALSE(renamed.isEmpty());
    EXPECT_EQ(boris, 0);
    EXPECT_EQ(renamed.mid(20, 24), m_oldLine.mid(20, 24));
    // The password is matched in its padded form of five characters: three typed letters and two
    // spaces.
    EXPECT_TRUE(clubPasswordMatches("xyz  ", renamed.mid(44, 15)));
    EXPECT_EQ(m_message,
              QStringLiteral("Your name and/or the password were successfully changed!\nNew name: Вера"));
    EXPECT_EQ(m_state.SeatNames[3], QStringLiteral("Вера"));
}

TEST_F(ChangeNameTest, CancelledNothingChangesAndTheSlotStays)
{
    // Read before the main window exists, so the comparison also covers what creating the window
    // does to the file.
    const QByteArray before = fileBytes(m_club);
    TForm1 form(m_state);
    form.records().PlayerSlot = static_cast<std::uint8_t>(m_slot);
    answerDialog(false);
    app::ChangeNameAndPassword(form);
    EXPECT_EQ(fileBytes(m_club), before);
    EXPECT_EQ(form.records().PlayerSlot, m_slot) << "a cancelled change keeps the slot";
    EXPECT_TRUE(m_message.isEmpty());
}

// The own plate takes the new name in yellow and keeps its seat badge: its corner is not what the
// plain bubble of the name alone would show there.
TEST_F(ChangeNameTest, TheOwnPlateKeepsItsSeatBadge)
{
    TForm1 form(m_state);
    form.records().PlayerSlot = static_cast<std::uint8_t>(m_slot);
    form.table->LayoutTable();
    form.session().deal().PositionSeat[engine::Position::Bottom] = engine::Seat::South;
    answerDialog(true, QStringLiteral("Vera"), QStringLiteral("xyz"));
    app::ChangeNameAndPassword(form);
    PictureBox* plate = form.table->ImageSay[4];
    const QRect badge(0, 0, plate->height(), plate->height());
    // The copy is taken first because ShowSay draws the plain bubble on the same canvas. The
    // compared area is a square at the left end, as wide as the plate is high.
    const QImage renamed = plate->canvas().copy(badge);
    form.table->ShowSay(4, QStringLiteral("Vera"), QLatin1Char('y'));
    EXPECT_NE(renamed, plate->canvas().copy(badge)) << "the seat badge is gone";
    EXPECT_EQ(m_state.SeatNames[3], QStringLiteral("Vera"));
}
