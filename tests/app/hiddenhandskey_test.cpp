/*
 * Types a code into a table button by synthetic key and focus events, then checks the
 * ShowHiddenHands flag and the pixels of the left hand's picture. The fixture deals and draws that
 * hand before the key handler is created, and both tests work from there.
 */
#include "app/hiddenhandskey.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "state/servicesettings.h"
#include "view/table_fixture.h"

using engine::Position;

namespace {

class HiddenHandsKeyTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        engine::DealState& d = fixture.deal;
        for (int slot = 1; slot <= engine::HandSize; ++slot)
            d.Hands[Position::Left][slot] = engine::Card::fromIndex(slot);
        fixture.table->DrawHand(Position::Left, false);
        new HiddenHandsKey(fixture.state, services, *fixture.table);
        focus(QEvent::FocusIn);
    }
    // sendEvent delivers at once, so the handler has reacted before the next line runs.
    void focus(QEvent::Type type)
    {
        QFocusEvent event(type);
        QCoreApplication::sendEvent(fixture.table->BitBtn1, &event);
    }
    void type(const QString& keys) { QTest::keyClicks(fixture.table->BitBtn1, keys); }
    // A deep copy, so later redraws leave an image held for comparison unchanged.
    QImage leftHand() const { return fixture.table->ImageCards[toInt(Position::Left)]->canvas().copy(); }

    TableFixture fixture;
    ServiceSettings services;
    // Initialised from services, which must stay declared above it; later changes to the setting
    // don't reach this copy.
    const QString code = QString::number(services.HiddenHandsCode);
};

TEST_F(HiddenHandsKeyTest, TheCodeTurnsTheHiddenHandsUpAndDownAgain)
{
    ASSERT_EQ(code.size(), 5);
    const QImage hidden = leftHand();
    type(code);
    EXPECT_TRUE(fixture.state.ShowHiddenHands);
    const QImage shown = leftHand();
    EXPECT_NE(shown, hidden) << "the left hand is drawn face up";
    // Passes the same false as SetUp, so the faces must come from the flag.
    fixture.table->DrawHand(Position::Left, false);
    EXPECT_EQ(leftHand(), shown) << "a later redraw keeps it face up";
    type(code);
    EXPECT_FALSE(fixture.state.ShowHiddenHands);
    EXPECT_EQ(leftHand(), hidden);
}

TEST_F(HiddenHandsKeyTest, OnlyTheWholeCodeTypedInOneFocusCounts)
{
    // Five digits split as 3 and 2 around the focus change.
    type(code.left(3));
    focus(QEvent::FocusOut);
    focus(QEvent::FocusIn);
    type(code.mid(3));
    EXPECT_FALSE(fixture.state.ShowHiddenHands) << "the focus change empties what was typed";
    type(QStringLiteral("x") + code);
    EXPECT_FALSE(fixture.state.ShowHiddenHands) << "a letter in front spoils it";
    focus(QEvent::FocusIn);
    // Changed after the handler was built, so it must read the setting while typing.
    services.HiddenHandsCode = 11111;
    type(QStringLiteral("11111"));
    EXPECT_TRUE(fixture.state.ShowHiddenHands) << "the code is the setting's";
}

} // namespace
