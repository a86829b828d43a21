// The passport dialog: its lamps, its refusals and what it writes into the passport.
#include "windows/club/passportdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"

namespace {

// The lamp colour in the middle of a lamp picture: 'R', 'Y' or 'G'.
char lampColour(PictureBox* lamp)
{
    // Yellow is tested before green because a yellow pixel also passes the green test: (255, 255,
    // 0) gives 'Y', while (0, 200, 0) fails the red half and gives 'G'. A colour that fits none
    // gives '?', which no test expects.
    const QColor c = lamp->canvas().pixelColor(12, 12);
    if (c.green() > 150 && c.red() > 150) return 'Y';
    if (c.green() > 120) return 'G';
    if (c.red() > 150) return 'R';
    return '?';
}

// The dialog writes into the SharedState it was handed while it is still open, so the tests
// compare state right after an input, without pressing OK.
class Passport : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        state.Nick = "Incognito";
        state.City = "Moscow";
        state.Country = "1-001";
        state.Sex = "M";
        state.TouchEffectButtons = false;
        dialog = new TFormServerInfo(state, nullptr);
        dialog->show();
    }
    // The QPointer turns null if the dialog has already deleted itself, and deleting null does
    // nothing.
    void TearDown() override { delete dialog.data(); }
    // The dialog's close box; true when it closed.
    bool closes()
    {
        dialog->close();
        return !dialog || !dialog->isVisible();
    }

    SharedState state;
    QPointer<TFormServerInfo> dialog;
};

TEST_F(Passport, TheDefaultPassportIsAccepted)
{
    EXPECT_EQ(lampColour(dialog->Image3), 'G');
    EXPECT_EQ(lampColour(dialog->Image4), 'G');
    EXPECT_TRUE(dialog->Button1->isEnabled());
    EXPECT_EQ(dialog->Edit1->text(), QString("Incognito"));
    EXPECT_EQ(dialog->ComboBox2->currentText(), QString("Russia"));
    EXPECT_EQ(dialog->ComboBox3->currentIndex(), 0);
}

TEST_F(Passport, AnEmptyNickIsRefusedAndKeepsThePassport)
{
    dialog->Edit1->clear();
    EXPECT_EQ(lampColour(dialog->Image3), 'R');
    EXPECT_FALSE(dialog->Button1->isEnabled());
    // A refused text is not written, so the last accepted nick stays in the state.
    EXPECT_EQ(state.Nick, QString("Incognito"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(closes());
    // Where the test window never becomes active there is no focus widget at all, and that case is
    // let through.
    EXPECT_TRUE(dialog->Edit1->hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST_F(Passport, ACyrillicNickIsAcceptedWithAYellowLamp)
{
    dialog->Edit1->setText(QString::fromUtf8("Ёжик"));
    // Yellow still counts as accepted: the button stays on and the nick is stored.
    EXPECT_EQ(lampColour(dialog->Image3), 'Y');
    EXPECT_TRUE(dialog->Button1->isEnabled());
    EXPECT_EQ(state.Nick, QString::fromUtf8("Ёжик"));
}

TEST_F(Passport, TypedBlanksAreDropped)
{
    dialog->Edit2->clear();
    dialog->Edit2->setFocus();
    // The text is sent key by key, so the blank is refused as it is typed and the letters after it
    // still arrive.
    QTest::keyClicks(dialog->Edit2, "New York");
    EXPECT_EQ(dialog->Edit2->text(), QString("NewYork"));
    EXPECT_EQ(state.City, QString("NewYork"));
}

TEST_F(Passport, CountryAndSexChangeAtOnce)
{
    // The signal is emitted by hand because setting an index from code does not send activated.
    // The code is the first box's index plus one, a dash, and the second box's index in three
    // digits: 5 gives "6-000", and 7 in the refilled second box then gives "6-007".
    emit dialog->ComboBox1->activated(5);
    EXPECT_EQ(state.Country, QString("6-000"));
    EXPECT_EQ(dialog->ComboBox2->count(), 55);
    EXPECT_EQ(dialog->ComboBox2->currentIndex(), 0);
    emit dialog->ComboBox2->activated(7);
    EXPECT_EQ(state.Country, QString("6-007"));
    emit dialog->ComboBox3->activated(1);
    EXPECT_EQ(state.Sex, QString("W"));
}

TEST_F(Passport, OkClosesAnAcceptedPassport)
{
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
}

} // namespace
