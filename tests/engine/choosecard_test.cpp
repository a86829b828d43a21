#include "engine/choosecard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/handquery.h"
#include "engine/hiddenhands.h"
#include "engine/observer.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"

namespace {

using namespace engine;

struct ThinkObserver : Observer
{
    void ShowThinkProgress(int value, int, bool) override { progress.push_back(value); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    std::vector<int> progress;
    std::vector<std::string> sounds;
};

// A seeded deal with South declaring in this strain, North the dummy, West to lead.
DealState startPlay(std::uint64_t seed, Strain trump)
{
    DealState d;
    Random random(seed);
    d.DealCounter = 1;
    ShuffleDeck(d, random);
    ResetForDeal(d);
    DealHands(d);
    d.Contract = makeBid(4, trump);
    d.TricksNeeded = 10;
    d.TrumpLetter = trump;
    d.DeclarerPosition = Position::Bottom;
    d.DummyPosition = Position::Top;
    d.SeatRole[Position::Bottom] = Role::Declarer;
    d.SeatRole[Position::Top] = Role::Dummy;
    d.SeatRole[Position::Left] = d.SeatRole[Position::Right] = Role::Defender;
    d.AuctionOver = true;
    d.TrickLeader = d.TrickOpener = Position::Left;
    d.GamePhase = phaseToPlay(Position::Left);
    return d;
}

Position toPlay(const DealState& d)
{
    return playingPosition(d.GamePhase);
}

// Plays n cards chosen by the computer, gathering complete tricks; the slots chosen.
std::vector<int> playCards(DealState& d, CardChooser& chooser, Random& random, int n)
{
    std::vector<int> chosen;
    Observer quiet;
    for (int i = 0; i < n && d.GamePhase != PhaseDealOver; ++i) {
        const int slot = chooser.ChooseCard(d, toPlay(d), random, quiet);
        chosen.push_back(slot);
        EXPECT_TRUE(PlayCard(d, toPlay(d), slot));
        if (d.GamePhase == PhaseTrickComplete) NextTrick(d);
    }
    return chosen;
}

// Every sample respects what the play has shown: no played card, no card of the seen hands, no
// card of a suit the hand failed to follow, and the right number of cards.
TEST(HiddenHands, SamplesAgreeWithThePlay)
{
    for (const Strain trump : {Strain::Spades, Strain::NoTrump}) {
        DealState d = startPlay(11, trump);
        CardChooser chooser;
        Random random(5);
        playCards(d, chooser, random, 23);
        // West to play next: the hidden hands are East's and South's... whoever they are, by seat.
        const Position p = toPlay(d);
        const Position seen = d.DummyPosition == p ? d.DeclarerPosition : d.DummyPosition;
        std::vector<Position> hidden;
        for (int i = 1; i <= 3; ++i)
            if (nextPosition(p, i) != seen) hidden.push_back(nextPosition(p, i));
        const CardMask a = HiddenCandidates(d.Hands[p], d.Hands[seen], d.KnownAbsent[hidden[0]]);
        const CardMask b = HiddenCandidates(d.Hands[p], d.Hands[seen], d.KnownAbsent[hidden[1]]);
        CardMask trueUnion = 0;
        for (const Position h : hidden)
            for (const Card c : d.Hands[h])
                trueUnion |= cardBit(c);
        trueUnion &= ~CardMask{1};
        for (int s = 0; s < 300; ++s) {
            HiddenHands drawn;
            ASSERT_TRUE(DrawHiddenHands(a, b, d.CardsLeft[hidden[0]], d.CardsLeft[hidden[1]], random, drawn));
            CardMask got = 0;
            for (int h = 0; h < 2; ++h) {
                const SearchHand& hand = h == 0 ? drawn.A : drawn.B;
                const Position where = hidden[static_cast<std::size_t>(h)];
                int cards = 0;
                for (const Card c : hand) {
                    if (c.isEmpty()) continue;
                    ++cards;
                    got |= cardBit(c);
                    EXPECT_FALSE(CardInSlots52(d.KnownAbsent[where], c)) << "a played card or a shown void";
                    EXPECT_FALSE(CardInSlots13(d.Hands[p], c));
                    EXPECT_FALSE(CardInSlots13(d.Hands[seen], c));
                }
                EXPECT_EQ(cards, d.CardsLeft[where]);
            }
            EXPECT_EQ(got, trueUnion) << "the samples share out exactly the unseen cards";
        }
    }
}

// Drawn directly from the layouts that fit, each equally often: here A must hold the two and B
// the five, and the three and four go one to each.
TEST(HiddenHands, EveryFittingLayoutIsEquallyLikely)
{
    const auto bit = [](int i) { return CardMask{1} << i; };
    const CardMask a = bit(1) | bit(2) | bit(3);
    const CardMask b = bit(2) | bit(3) | bit(4);
    Random random(99);
    std::map<int, int> seen;
    for (int s = 0; s < 4000; ++s) {
        HiddenHands h;
        ASSERT_TRUE(DrawHiddenHands(a, b, 2, 2, random, h));
        ASSERT_EQ(h.A[1].index(), 1);
        ASSERT_EQ(h.B[2].index(), 4);
        ++seen[h.A[2].index()];
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[2], 2000, 150);
    EXPECT_NEAR(seen[3], 2000, 150);
}

// Candidates that cannot fit the card counts end at once with false, never in a redraw loop.
TEST(HiddenHands, ImpossibleCandidatesStillGiveHands)
{
    Random random(1);
    HiddenHands h;
    const CardMask three = (CardMask{1} << 1) | (CardMask{1} << 2) | (CardMask{1} << 3);
    EXPECT_FALSE(DrawHiddenHands(three, three, 2, 2, random, h));
    EXPECT_EQ(CountCards(h.A), 2);
    EXPECT_EQ(CountCards(h.B), 1);
}

// The same seed gives the same cards whatever the number of threads.
TEST(ChooseCard, SameCardsWithOneAndEightThreads)
{
    for (const std::uint64_t seed : {3u, 4u}) {
        DealState one = startPlay(seed, Strain::Hearts);
        DealState eight = one;
        CardChooser single(1);
        CardChooser pool(8);
        Random r1(seed);
        Random r8(seed);
        EXPECT_EQ(playCards(one, single, r1, 52), playCards(eight, pool, r8, 52));
        EXPECT_EQ(one.GamePhase, PhaseDealOver);
        EXPECT_EQ(single.nodes(), pool.nodes());
    }
}

// The last card needs no thought: its slot, with no progress shown.
TEST(ChooseCard, LastCardWithoutThinking)
{
    ThinkObserver seen;
    DealState d = startPlay(8, Strain::NoTrump);
    CardChooser chooser;
    Random random(8);
    playCards(d, chooser, random, 48);
    seen.progress.clear();
    const Position p = toPlay(d);
    const int slot = chooser.ChooseCard(d, p, random, seen);
    EXPECT_TRUE(d.Hands[p][slot].isCard());
    EXPECT_TRUE(seen.progress.empty());
}

// Progress runs up to 100 percent over the samples of a decision, on one thread and on several.
TEST(ChooseCard, ProgressReachesOneHundred)
{
    for (const int threads : {1, 4}) {
        ThinkObserver seen;
        DealState d = startPlay(9, Strain::Clubs);
        CardChooser chooser(threads);
        Random random(9);
        chooser.ChooseCard(d, toPlay(d), random, seen);
        if (threads == 1) {
            EXPECT_EQ(seen.progress.size(), static_cast<std::size_t>(SampleCount(13)));
        }
        ASSERT_FALSE(seen.progress.empty());
        EXPECT_TRUE(std::is_sorted(seen.progress.begin(), seen.progress.end()));
        EXPECT_EQ(seen.progress.back(), 100) << threads << " threads";
    }
}

// Third hand, its partner void in the suit led and holding trumps, wins at once with its top
// card when both opponents' best cards of the suit are below it.
TEST(ChooseCard, ThirdHandShortcut)
{
    ThinkObserver seen;
    DealState d = startPlay(1, Strain::Spades);
    // North (dummy) led the two of hearts, East played the five; South plays third.
    const auto set = [&d](Position p, std::initializer_list<Card> cards) {
        d.Hands[p].fill(NoCard);
        int slot = 0;
        for (const Card c : cards)
            d.Hands[p][++slot] = c;
        d.CardsLeft[p] = static_cast<std::uint8_t>(slot);
    };
    using enum Rank;
    set(Position::Top, {Card(Three, Suit::Spades), Card(Four, Suit::Diamonds)});
    set(Position::Right, {Card(Jack, Suit::Hearts), Card(Five, Suit::Diamonds)});
    set(Position::Bottom, {Card(Three, Suit::Hearts), Card(Ace, Suit::Hearts), Card(Six, Suit::Clubs)});
    set(Position::Left, {Card(Queen, Suit::Hearts), Card(Seven, Suit::Diamonds), Card(Eight, Suit::Clubs)});
    d.TrickLeader = d.TrickOpener = Position::Top;
    d.TrickCards[1] = Card(Two, Suit::Hearts);
    d.TrickCards[2] = Card(Five, Suit::Hearts);
    d.LedSuit = Suit::Hearts;
    d.NextTrickSlot = 3;
    d.TrickNumber = 12;
    for (CardList52& list : d.KnownAbsent)
        list.fill(NoCard);
    d.KnownAbsent[Position::Left][1] = Card(Two, Suit::Hearts);
    d.KnownAbsent[Position::Left][2] = Card(Five, Suit::Hearts);
    d.GamePhase = phaseToPlay(Position::Bottom);
    CardChooser chooser;
    Random random(1);
    EXPECT_EQ(chooser.ChooseCard(d, Position::Bottom, random, seen), 2) << "the ace of hearts";
    EXPECT_EQ(seen.sounds, std::vector<std::string>{"WDing_1"});
    EXPECT_TRUE(seen.progress.empty()) << "no sampling";

    // West known void in hearts: the shortcut never fires.
    seen.sounds.clear();
    for (int r = 1; r <= RankCount; ++r)
        d.KnownAbsent[Position::Left][r] = Card(static_cast<Rank>(r), Suit::Hearts);
    chooser.ChooseCard(d, Position::Bottom, random, seen);
    EXPECT_TRUE(seen.sounds.empty());
}

} // namespace
