/*
 * Plays auctions through the bidding box and checks which buttons it offers, when it may be closed
 * and where its buttons stand; the last test draws the auction grid on its own. The fixture makes
 * the other seats' calls through the engine and refreshes the view, while the player's calls come
 * from button clicks. Both end up in the same DealState, which the tests read back. West deals, so
 * South, the local player, calls last in each round and three computer calls come before the
 * player's turn.
 */
#include "windows/auction/biddingbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "engine/auction.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "look/picturebox.h"
#include "view/auctionshow.h"
#include "view/table_fixture.h"
#include "view/tableobserver.h"
#include "windows/auction/auctiongrid.h"

using namespace engine;

namespace {

// The table with its observer, a deal whose dealer is West, and the box open on the window.
struct BoxFixture : TableFixture
{
    BoxFixture()
    {
        DealState& d = deal;
        d.DealCounter = 4; // West deals
        ResetForDeal(d);
        box = new TFormTorg(state, deal, observer, window.get());
        box->show();
    }
    // Runs before the members are destroyed, so the box goes while the observer it was given still
    // exists. If the box has already freed itself, the QPointer is null and the delete does
    // nothing.
    ~BoxFixture()
    {
        deal.CanClose = true;
        delete box.data();
    }

    // A call of a computer seat as the game loop makes it: the call, the next position to call,
    // then the refresh.
    void computerCalls(CallCode call)
    {
        DealState& d = deal;
        // An illegal call stops the helper here, before the phase moves on. ASSERT leaves only
        // this function, so the calling test continues.
        ASSERT_TRUE(AddCall(d, SeatToCall(d), call));
        // AddCall has already moved the turn, so SeatToCall now names the next seat. Its position
        // is counted from the local player, whose own turn is phase 4. The refresh comes last so
        // that the box sees the new phase.
        d.GamePhase = phaseToCall(PositionOfSeat(SeatToCall(d), d.LocalPlayer));
        ShowAuctionRefreshed(observer, d, TorgRefresh(d));
    }

    // Every button of the shown set that is enabled, by call code (pass 38, double/redouble 36).
    std::vector<int> enabledCalls() const
    {
        // Both sets exist side by side, and the setting tells which one is on the screen.
        const TFormTorg::ButtonSet& set = state.SkinnedDialogs ? box->skinnedSet() : box->plainSet();
        std::vector<int> on;
        for (int code = 1; code <= BidCount; ++code)
            if (set.bid[static_cast<std::size_t>(code)]->isEnabled()) on.push_back(code);
        // 36 stands for this button whether it currently says Double or Redouble.
        if (set.dbl->isEnabled()) on.push_back(36);
        if (set.pass->isEnabled()) on.push_back(38);
        return on;
    }

    // Builds the expected list in the order of enabledCalls(), bids first. bidsAbove(3, {36, 38})
    // gives 4, 5 and so on up to BidCount, then 36 and 38.
    static std::vector<int> bidsAbove(int code, std::initializer_list<int> more)
    {
        std::vector<int> v;
        for (int c = code + 1; c <= BidCount; ++c)
            v.push_back(c);
        v.insert(v.end(), more);
        return v;
    }

    RecordingPacer pacer;
    // The observer is built from the pacer, so the pacer has to be declared before it.
    TableObserver observer{*table, pacer, {}};
    QPointer<TFormTorg> box;
};

} // namespace

TEST(BiddingBox, OnlyLegalCallsAreEnabledThroughAnAuction)
{
    BoxFixture f;
    DealState& d = f.deal;
    EXPECT_TRUE(f.enabledCalls().empty()); // West's turn
    // Codes run through five strains per level, clubs first: 1 heart is 3 and 2 spades is 5 + 4 =
    // 9.
    f.computerCalls(makeBid(1, Strain::Hearts));
    f.computerCalls(CallCode::Pass);
    f.computerCalls(CallCode::Pass);
    ASSERT_EQ(toInt(d.GamePhase), 4);
    // An opponent's bid: every higher bid, double and pass.
    EXPECT_EQ(f.enabledCalls(), BoxFixture::bidsAbove(3, {36, 38}));
    f.box->plainSet().dbl->click();
    EXPECT_EQ(d.Torg[Seat::South][1], CallCode::Double);
    EXPECT_TRUE(f.enabledCalls().empty()); // the left opponent calls next

    f.computerCalls(CallCode::Redouble);
    f.computerCalls(CallCode::Pass);
    f.computerCalls(CallCode::Pass);
    // Nothing follows a redouble.
    EXPECT_EQ(f.enabledCalls(), BoxFixture::bidsAbove(3, {38}));
    EXPECT_EQ(f.box->plainSet().dbl->text(), QStringLiteral("Double"));
    f.box->plainSet().bid[9]->click(); // 2 spades
    EXPECT_EQ(d.Torg[Seat::South][2], makeBid(2, Strain::Spades));

    f.computerCalls(CallCode::Pass);
    f.computerCalls(CallCode::Pass);
    // East is an opponent and doubles South's own bid, so the same button now offers a redouble.
    f.computerCalls(CallCode::Double);
    EXPECT_EQ(f.enabledCalls(), BoxFixture::bidsAbove(9, {36, 38}));
    EXPECT_EQ(f.box->plainSet().dbl->text(), QStringLiteral("Redouble"));
    f.box->plainSet().dbl->click();
    EXPECT_EQ(d.Torg[Seat::South][3], CallCode::Redouble);

    f.computerCalls(CallCode::Pass);
    f.computerCalls(CallCode::Pass);
    f.computerCalls(CallCode::Pass);
    ASSERT_TRUE(d.AuctionOver);
    EXPECT_EQ(d.Contract, makeBid(2, Strain::Spades));
    // 0 would be undoubled and 1 doubled; South's redouble makes it 2.
    EXPECT_EQ(d.DoubleLevel, 2);
    EXPECT_TRUE(f.enabledCalls().empty());
    EXPECT_TRUE(f.box->plainSet().ok->isEnabled());
}

TEST(BiddingBox, PartnersBidCannotBeDoubledAndTheButtonDoesNothingThen)
{
    BoxFixture f;
    DealState& d = f.deal;
    f.computerCalls(CallCode::Pass);
    f.computerCalls(makeBid(1, Strain::Clubs)); // North, the partner
    f.computerCalls(CallCode::Pass);
    EXPECT_EQ(d.DoubleMode, 0);
    EXPECT_EQ(f.enabledCalls(), BoxFixture::bidsAbove(1, {38}));
    // Even when pressed, the double button makes no call while DoubleMode is 0.
    f.box->plainSet().dbl->setEnabled(true);
    f.box->plainSet().dbl->click();
    EXPECT_EQ(d.Torg[Seat::South][1], CallCode::None);
    // The phase has not moved, so it is still South's turn.
    EXPECT_EQ(toInt(d.GamePhase), 4);
    // Neither does a bid that is not above the auction's highest.
    f.box->MakeCall(1);
    EXPECT_EQ(d.Torg[Seat::South][1], CallCode::None);
}

TEST(BiddingBox, ClosingIsRefusedUntilOkEndsTheAuction)
{
    BoxFixture f;
    DealState& d = f.deal;
    EXPECT_TRUE(TFormTorg::BoxShown);
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(f.box->close());
    EXPECT_TRUE(f.box->isVisible());

    for (int i = 0; i < 3; ++i)
        f.computerCalls(i == 0 ? makeBid(1, Strain::NoTrump) : CallCode::Pass);
    // South's pass is the third in a row after the bid, which ends the auction.
    f.box->plainSet().pass->click();
    ASSERT_TRUE(d.AuctionOver);
    EXPECT_FALSE(f.box->close()); // a call since the last Ok: still refused

    bool announced = false;
    QObject::connect(f.box, &TFormTorg::auctionClosed, [&announced] { announced = true; });
    f.box->plainSet().ok->click();
    EXPECT_TRUE(announced);
    EXPECT_EQ(d.GamePhase, PhaseAuctionClosed);
    EXPECT_FALSE(TFormTorg::BoxShown);
    // Deferred deletion waits for an event loop, and the test runs none, so the pending delete is
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.box.isNull()); // the box freed itself
}

TEST(BiddingBox, OkOnlyWhereTheAuctionMayBeClosed)
{
    const struct
    {
        PlayMode mode;
        int netRole, tourSeat;
        bool ok;
    } cases[] = {{PlayMode::Single, 0, 0, true},
                 {PlayMode::LanHost, 1, 0, true},
                 {PlayMode::LanGuest, 2, 0, false},
                 {PlayMode::Tournament, 0, 1, true},
                 {PlayMode::Tournament, 0, 3, false}};
    for (const auto& c : cases) {
        BoxFixture f;
        // The seating is set before the calls, so that it is known when the last refresh decides
        // about the Ok button.
        f.box->setSeating({c.mode, c.netRole, 0, c.tourSeat});
        // Four passes end the auction without a contract, the quickest way to reach the Ok button.
        for (int i = 0; i < 4; ++i)
            f.computerCalls(CallCode::Pass);
        ASSERT_TRUE(f.deal.AuctionOver);
        EXPECT_EQ(f.box->plainSet().ok->isEnabled(), c.ok)
            << static_cast<int>(c.mode) << c.netRole << c.tourSeat;
    }
}

TEST(BiddingBox, SkinnedSetShowsAtThePlainPlaces)
{
    BoxFixture f;
    f.state.SkinnedDialogs = true; // the box was shown with the fixture's fresh settings
    // The box picks its button set when it is shown, so changing the setting takes effect only
    // after hiding and showing it again.
    f.box->hide();
    f.box->show();
    for (int code : {1, 17, 35})
        EXPECT_EQ(f.box->skinnedSet().bid[code]->geometry(), f.box->plainSet().bid[code]->geometry());
    EXPECT_TRUE(f.box->skinnedSet().bid[1]->isVisible());
    EXPECT_FALSE(f.box->plainSet().bid[1]->isVisible());
    EXPECT_EQ(f.box->skinnedSet().pass->geometry().topLeft(), QPoint(0, 245));
    EXPECT_EQ(f.box->skinnedSet().dbl->geometry().topLeft(), QPoint(150, 245));
    EXPECT_EQ(f.box->width(), 510);
    EXPECT_EQ(f.box->plainSet().bid[5]->text(), QStringLiteral("1 NT"));
}

TEST(BiddingBox, SkinnedLevelDigitsStandLeftOfTheirSuitPictures)
{
    BoxFixture f;
    f.state.SkinnedDialogs = true;
    f.box->hide();
    f.box->show();
    // The digit's pixels: where the button with its caption differs from the one without.
    for (int code : {1, 2, 3, 4, 16, 34}) {
        QAbstractButton* b = f.box->skinnedSet().bid[static_cast<std::size_t>(code)];
        const QImage with = b->grab().toImage();
        const QString caption = b->text();
        b->setText(QString());
        const QImage without = b->grab().toImage();
        b->setText(caption);
        // The limits start inside out, so if no pixel differs, right stays -1 and the check below
        // reports a missing digit.
        int left = with.width(), right = -1;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The suit picture starts at 60 - 18 - 14 = 28; the end cap is 9 wide.
        ASSERT_GE(right, 0) << "code " << code << ": the digit shows";
        EXPECT_LT(right, 28) << "code " << code;
        EXPECT_GE(left, 9) << "code " << code;
    }
}

TEST(AuctionGrid, ShowsTheLastSixRoundsAndKeepsItsLines)
{
    SharedState state;
    DealState d;
    EXPECT_EQ(FirstShownRound(d), 1);
    for (int r = 1; r <= 8; ++r)
        d.Torg[Seat::West][r] = CallCode::Pass;
    // Six rounds fit, so with calls up to round 8 the first one shown is 8 - 6 + 1 = 3. The latest
    // call of any seat counts: North's in round 6 below gives 1 again.
    EXPECT_EQ(FirstShownRound(d), 3);
    d.Torg[Seat::West].fill(CallCode::None);
    d.Torg[Seat::North][6] = makeBid(1, Strain::Clubs);
    EXPECT_EQ(FirstShownRound(d), 1);

    d.Torg[Seat::East][1] = CallCode::Pass;
    QImage grid(201, 235, QImage::Format_ARGB32_Premultiplied);
    const QColor box(200, 180, 250);
    DrawAuctionGrid(state, grid, d, box);
    EXPECT_EQ(grid.pixelColor(60, 84), QColor(Qt::black));  // the line under row 1
    EXPECT_EQ(grid.pixelColor(100, 70), QColor(Qt::black)); // a column line
    EXPECT_EQ(grid.pixelColor(3, 70), box);
    // The exact pixels of the word depend on the font, so the whole cell is searched for one green
    // enough. The background has a red of 200 and cannot be mistaken for it.
    bool green = false;
    for (int y = 56; y < 84; ++y)
        for (int x = 101; x < 150; ++x)
            green = green || (grid.pixelColor(x, y).green() > 100 && grid.pixelColor(x, y).red() < 60);
    EXPECT_TRUE(green); // East's pass
}
