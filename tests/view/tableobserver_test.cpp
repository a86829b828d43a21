/*
 * Plays and gathers cards in a real deal and checks what TableObserver makes of them on the table.
 * A test changes the deal through the engine, hands the result to the observer, and then reads the
 * table's canvases, the flight layer and the pauses the pacer recorded. The pacer stands in for
 * sleeping, so the number and length of its pauses describe a flight. Hands must be drawn before a
 * card is played, because flights from an open hand start at the positions drawing has stored.
 */
#include "view/tableobserver.h"

#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "engine/auction.h"
#include "engine/random.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "table_fixture.h"
#include "view/auctiondisplay.h"
#include "view/cardshow.h"
#include "view/flightoverlay.h"
#include "view/tablepictures.h"

using namespace engine;

namespace {

// A pacer that also keeps what the flight layer showed when the trick's last pause began.
struct WatchingPacer : RecordingPacer
{
    // Stays null until the fixture sets it, and until then a pause is only recorded. The table
    // owns the layer.
    FlightOverlay* overlay = nullptr;
    QImage atLastPause;
    void pause(int ms) override
    {
        RecordingPacer::pause(ms);
        // Later drawing changes the layer's picture, so a deep copy is taken. Each pause with the
        // layer visible overwrites the one before, which leaves the last.
        if (overlay && overlay->isVisible()) atLastPause = overlay->screen().copy();
    }
};

// A deal in play: dealt from a seed, South declares 1NT, West to lead.
struct PlayFixture : TableFixture
{
    PlayFixture()
    {
        state.FlightSpeed = 1;
        // The base class has already built the table when this body runs, so the layer exists.
        pacer.overlay = table->overlay();
        DealState& d = deal;
        d.DealCounter = 7;
        Random random(11);
        ShuffleDeck(d, random);
        ResetForDeal(d);
        DealHands(d);
        // No seat is named here: whichever seat SeatToCall gives first bids 1NT, and the three
        // passes after it end the auction with that seat as declarer.
        for (CallCode c : {makeBid(1, Strain::NoTrump), CallCode::Pass, CallCode::Pass, CallCode::Pass}) {
            AddCall(d, SeatToCall(d), c);
            TorgRefresh(d);
        }
        // The opening lead is set up by hand: the seat after the declarer leads, and the game
        // phase is derived from that seat.
        d.TrickLeader = d.TrickOpener = nextPosition(d.DeclarerPosition);
        d.GamePhase = phaseToPlay(d.TrickLeader);
        for (int p = 1; p <= 4; ++p)
            table->DrawHand(static_cast<Position>(p), p == 4);
        // Drops whatever was recorded during the setup, so a test counts only its own pauses.
        pacer.pauses.clear();
    }

    // A card into the trick, shown as the table session shows it.
    void play(Position p, int slot)
    {
        // The engine takes the card out of the hand first, and the observer then shows the move
        // from the returned record. A refused card ends this function before anything is drawn.
        const std::optional<CardPlayed> played = PlayCard(deal, p, slot);
        ASSERT_TRUE(played.has_value());
        ShowCardPlayed(observer, deal, *played);
    }

    Position toPlay() const { return playingPosition(deal.GamePhase); }
    // Picks a card that follows the rules: the first one when the trick is still empty
    // (NextTrickSlot is 1), otherwise the first of the led suit.
    int anySlot(Position p) const
    {
        const DealState& d = deal;
        for (int s = 1; s <= HandSize; ++s)
            if (d.Hands[p][s].isCard() && (d.NextTrickSlot == 1 || d.Hands[p][s].suit() == d.LedSuit))
                return s;
        // Nothing of the led suit is held, so any card may be discarded.
        for (int s = 1; s <= HandSize; ++s)
            if (d.Hands[p][s].isCard()) return s;
        // An empty hand gives 0, which is no slot, as slots count from 1.
        return 0;
    }

    WatchingPacer pacer;
    // Declared after the pacer, which has to exist when the observer is constructed with it. The
    // empty braces leave it without a sound function.
    TableObserver observer{*table, pacer, {}};
};

// Builds the expected picture of a card lying on the table. The ground is filled in first, so
// where the card's picture is transparent the table colour shows through, as it does on the real
// canvas.
QImage cardPicture(const SharedState& state, const QByteArray& code, const QColor& ground)
{
    QImage image(state.CardWidth, state.CardHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter p(&image);
    PaintTableCard(state, p, image.rect(), code);
    return image;
}

QByteArray codeOf(Card c)
{
    // The code is two characters without a promised terminator, so the length is passed
    // explicitly.
    const CardCode code = cardCode(c);
    return QByteArray(code.data(), 2);
}

} // namespace

TEST(TableObserver, PlayedCardFliesFromItsPlaceInTheHandToItsTrickPlace)
{
    PlayFixture f;
    DealState& d = f.deal;
    // South (face up, the declarer) plays when West, North and East have played.
    for (int i = 0; i < 3; ++i)
        f.play(f.toPlay(), f.anySlot(f.toPlay()));
    ASSERT_EQ(f.toPlay(), Position::Bottom);
    f.pacer.pauses.clear();
    const int slot = f.anySlot(Position::Bottom);
    // Read before the play, since PlayCard empties the slot.
    const Card card = d.Hands[Position::Bottom][slot];
    // The stored card positions count from the left edge of the hand's own picture, so the area's
    // Left is added to get window coordinates.
    const QPoint from(f.table->layout().HandArea[4].Left + f.table->handCardX(Position::Bottom)[slot],
                      f.table->layout().HandArea[4].Top);
    const QPoint to = f.observer.trickPlace(Position::Bottom);
    f.play(Position::Bottom, slot);

    // One drawn step per pixel of the longer axis, each followed by 2 ms at speed 1.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    // Comparing whole vectors checks the number of steps and the length of each pause at once.
    EXPECT_EQ(f.pacer.pauses, std::vector<int>(static_cast<std::size_t>(steps), 2));
    EXPECT_FALSE(f.observer.cardInFlight());
    EXPECT_FALSE(f.table->overlay()->isVisible());
    // The design places serve as pixels here because the fixture runs at scale 1.0.
    const QPoint place = design::TrickPlaces[4];
    const QImage shown =
        f.table->ImageStol->canvas().copy(place.x(), place.y(), f.state.CardWidth, f.state.CardHeight);
    EXPECT_EQ(shown, cardPicture(f.state, codeOf(card), f.table->tableColour()));
    EXPECT_EQ(d.CardsLeft[Position::Bottom], 12);
}

TEST(TableObserver, HiddenHandsStartFromTheirMiddle)
{
    PlayFixture f;
    const Position p = f.toPlay(); // West, face down
    ASSERT_EQ(p, Position::Left);
    const TableArea& hand = f.table->layout().HandArea[1];
    // Round(230 / 2) - Round(71 / 2) = 115 - 36, 35.5 rounding to even.
    const QPoint from(hand.Left + 79, hand.Top);
    const QPoint to = f.observer.trickPlace(p);
    f.play(p, f.anySlot(p));
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    EXPECT_EQ(f.pacer.pauses.size(), static_cast<std::size_t>(steps));
}

TEST(TableObserver, WithoutFlightsTheCardIsOnTheTableAtOnce)
{
    PlayFixture f;
    f.state.FlyCardsOn = false;
    const Position p = f.toPlay();
    // Nothing changes between the two anySlot calls, so the card noted here is the one played
    // next.
    const Card card = f.deal.Hands[p][f.anySlot(p)];
    f.play(p, f.anySlot(p));
    EXPECT_TRUE(f.pacer.pauses.empty());
    const QPoint place = design::TrickPlaces[static_cast<std::size_t>(p)];
    EXPECT_EQ(f.table->ImageStol->canvas().copy(place.x(), place.y(), f.state.CardWidth, f.state.CardHeight),
              cardPicture(f.state, codeOf(card), f.table->tableColour()));
}

TEST(TableObserver, GatheredTrickLeavesNoGhost)
{
    PlayFixture f;
    DealState& d = f.deal;
    for (int i = 0; i < 4; ++i)
        f.play(f.toPlay(), f.anySlot(f.toPlay()));
    ASSERT_EQ(d.GamePhase, PhaseTrickComplete);
    // Enabled beforehand so that the check below shows the gathering switched it off.
    f.table->Button7->setEnabled(true);
    f.pacer.pauses.clear();
    GatherTrickShown(f.observer, d);

    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(f.pacer.pauses.empty());
    EXPECT_EQ(f.pacer.pauses.back(), 200);
    EXPECT_FALSE(f.table->overlay()->isVisible());
    EXPECT_FALSE(f.table->Button7->isEnabled());
    QImage table(f.table->ImageStol->canvas().size(), QImage::Format_ARGB32_Premultiplied);
    table.fill(f.table->tableColour());
    EXPECT_EQ(f.table->ImageStol->canvas(), table);
    // What the flight layer showed at the end is the window without the trick, pixel for pixel.
    EXPECT_EQ(f.pacer.atLastPause, f.table->overlay()->snapshot());
}

TEST(TableObserver, ResultPictureButtonsSoundAndProgress)
{
    TableFixture f;
    RecordingPacer pacer;
    std::vector<std::string> sounds;
    TableObserver o(*f.table, pacer, [&sounds](std::string_view name) { sounds.emplace_back(name); });

    const QImage before = f.table->ImageStol->canvas().copy();
    DealScore score;
    score.TrickScore = 100;
    score.Prize = 300;
    score.Total = 400;
    o.ShowDealResult(score);
    // A reference to the live canvas, whereas before is a copy taken ahead of the drawing.
    const QImage& after = f.table->ImageStol->canvas();
    EXPECT_NE(after.pixelColor(100, 100), before.pixelColor(100, 100)); // inside the panel
    EXPECT_EQ(after.pixelColor(5, 5), before.pixelColor(5, 5));         // outside it

    EndOfDealButtons buttons;
    buttons.NextGameEnabled = false;
    buttons.ExitToMenuEnabled = true;
    buttons.PauseMs = 3000;
    o.SetEndOfDealButtons(buttons);
    // The 3000 ms wait goes through the pacer, so it is recorded here and the test does not sleep.
    EXPECT_EQ(pacer.pauses, std::vector<int>{3000});
    EXPECT_EQ(f.table->Button7->text(), QStringLiteral("Next game"));
    EXPECT_EQ(f.table->Button8->text(), QStringLiteral("Exit to menu"));
    EXPECT_FALSE(f.table->Button7->isEnabled());
    EXPECT_TRUE(f.table->Button8->isEnabled());

    o.PlaySound("WDiPass");
    f.state.SoundOn = false;
    // With SoundOn off the name never reaches the sound function, so only the first one is in the
    // list.
    o.PlaySound("WPlMore");
    EXPECT_EQ(sounds, std::vector<std::string>{"WDiPass"});

    // At 50 of 100 the bar is filled to its middle, and the two points read below, x 30 and x 90,
    // lie on either side of it.
    o.ShowThinkProgress(50, 100, true);
    const QImage& kon = f.table->ImageKon->canvas();
    EXPECT_EQ(kon.pixelColor(30, 122), QColor(255, 200, 200)); // the part done
    EXPECT_EQ(kon.pixelColor(90, 122), QColor(255, 255, 200)); // the part to go
    EXPECT_EQ(kon.pixelColor(20, 115), QColor(128, 0, 0));     // the frame
    o.ShowThinkProgress(1, 0, false);                          // no maximum draws an empty bar
    EXPECT_EQ(kon.pixelColor(30, 128), QColor(255, 255, 200));
}

TEST(TableObserver, AuctionGoesToTheOpenBiddingBox)
{
    struct Box : AuctionDisplay
    {
        std::vector<CallCode> updates;
        int grids = 0;
        void UpdateBiddingBox(CallCode maxBid) override { updates.push_back(maxBid); }
        void DrawAuctionGrid() override { ++grids; }
    };
    TableFixture f;
    RecordingPacer pacer;
    TableObserver o(*f.table, pacer, {});
    o.UpdateBiddingBox(CallCode::Pass); // no box open: nothing happens
    Box box;
    // The open box is found through one pointer shared by the whole program. It is set back to
    // null before box goes out of scope, or a later test would call a destroyed object.
    currentAuctionDisplay() = &box;
    o.UpdateBiddingBox(makeBid(2, Strain::Hearts));
    o.DrawAuctionGrid();
    currentAuctionDisplay() = nullptr;
    EXPECT_EQ(box.updates, std::vector<CallCode>{makeBid(2, Strain::Hearts)});
    EXPECT_EQ(box.grids, 1);
}

TEST(TableObserver, TheGamesObserverFliesOnTheTablesLayer)
{
    TableFixture f;
    f.state.SoundOn = false; // the resource player is not asked to play in a test
    f.state.FlightSpeed = 5; // no sleeping
    // Built without a pacer or a sound function, so it uses its own. That is why sound and
    // sleeping are turned off through the state above.
    TableObserver o(*f.table);
    DealState& d = f.deal;
    d.DealCounter = 1;
    Random random(3);
    ShuffleDeck(d, random);
    ResetForDeal(d);
    DealHands(d);
    // No auction is held: the declarer is set directly, and the seat after Top leads.
    d.DeclarerPosition = Position::Top;
    d.TrickLeader = d.TrickOpener = Position::Right;
    d.GamePhase = phaseToPlay(Position::Right);
    f.table->DrawHand(Position::Right, false);
    const std::optional<CardPlayed> played = PlayCard(d, Position::Right, 1);
    EXPECT_TRUE(played.has_value());
    // The check above does not stop the test, so the optional is tested again before it is read.
    if (played) ShowCardPlayed(o, d, *played);
    o.PlaySound("WHodsDo");
    EXPECT_FALSE(f.table->overlay()->isVisible());
    EXPECT_EQ(d.CardsLeft[Position::Right], 12);
}
