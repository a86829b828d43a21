#include "engine/choosecard.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "engine/handquery.h"
#include "engine/hiddenhands.h"
#include "engine/observer.h"
#include "engine/sorthand.h"

namespace engine {

namespace {

constexpr int MaxSamples = 100;
// A sample searched faster than this is not worth sharing out.
constexpr std::chrono::microseconds QuickSample{50};

bool odd(Position p)
{
    return toInt(p) % 2 == 1;
}

// The hands the player sees and may not see, in play order from the player.
struct Table
{
    int dummyRel = 1; // 1 the player, 2 next, 3 partner, 4 previous
    Position seen;    // the dummy, or the declarer when the player is the dummy
    Position hiddenA; // the first hidden position after the player in play order
    Position hiddenB; // the second
};

Table tableOf(const DealState& d, Position p)
{
    Table t;
    t.dummyRel = platform::mod(toInt(d.DummyPosition) - toInt(p), 4) + 1;
    switch (t.dummyRel) {
    case 2:
        t.seen = nextPosition(p, 1);
        t.hiddenA = nextPosition(p, 2);
        t.hiddenB = nextPosition(p, 3);
        break;
    case 4:
        t.seen = nextPosition(p, 3);
        t.hiddenA = nextPosition(p, 1);
        t.hiddenB = nextPosition(p, 2);
        break;
    default: // the player or the partner is the dummy: the partner's hand is seen
        t.seen = nextPosition(p, 2);
        t.hiddenA = nextPosition(p, 1);
        t.hiddenB = nextPosition(p, 3);
        break;
    }
    return t;
}

SearchHand sorted(const HandSlots& hand, Strain trump)
{
    SearchHand h = hand;
    SortHand(h, nullptr, trump);
    return h;
}

// Step 5: third hand with the partner ruffing may simply win the trick with its top card when
// both opponents' best cards of the suit are below it. The slot in the real hand, or 0.
int thirdHandShortcut(const DealState& d, Position p, const Table& t)
{
    const Suit trump = suitOf(d.TrumpLetter);
    if (d.NextTrickSlot != 3 || (t.dummyRel != 1 && t.dummyRel != 3) || trump == Suit::None) return 0;
    const Suit led = d.TrickCards[1].suit();
    const HandSlots& own = d.Hands[p];
    const HandSlots& partner = d.Hands[partnerOf(p)];
    if (SuitInSlots13(partner, led) || !SuitInSlots13(partner, trump)) return 0;
    const int w = TrickWinnerRank(d.TrickCards);
    const int ownMax = MaxRankInSuit(own, led);
    if (!SuitInSlots13(own, led) || ownMax <= w) return 0;
    int ledCount = CountSuit(d.KnownAbsent[t.hiddenA], led, DeckSize);
    ledCount += CountSuit(own, led, 13) + CountSuit(partner, led, 13);
    if (ledCount >= 13 || d.TrickCards[2].suit() == trump) return 0;

    const int nextMax = MaxRankInSuit(d.Hands[nextPosition(p, 1)], led);
    const int previousMax = MaxRankInSuit(d.Hands[nextPosition(p, 3)], led);
    if (nextMax <= w && previousMax <= w) return 0;
    if (nextMax < ownMax && previousMax < ownMax) return SlotOfCard(HighestOfSuit(own, led), own);
    return 0;
}

} // namespace

int SampleCount(int cardsLeft)
{
    constexpr std::array<int, 14> counts{0, 0, 100, 90, 40, 15, 12, 30, 25, 15, 12, 10, 7, 5};
    return cardsLeft >= 0 && cardsLeft <= 13 ? counts[static_cast<std::size_t>(cardsLeft)] : 0;
}

CardChooser::CardChooser(int threads) : m_pool(threads)
{
    for (int i = 0; i < m_pool.threads(); ++i)
        m_searches.push_back(std::make_unique<TrickSearch>());
}

CardChooser::~CardChooser() = default;

std::uint64_t CardChooser::nodes() const
{
    std::uint64_t n = 0;
    for (const auto& s : m_searches)
        n += s->nodes();
    return n;
}

int CardChooser::ChooseCard(DealState& d, Position p, Random& random, Observer& observer)
{
    const HandSlots& real = d.Hands[p];
    const Strain trump = d.TrumpLetter;
    // The search works on the hand in the bridge order; the answer is the slot in the real hand.
    const SearchHand own = sorted(real, trump);
    const int cardsLeft = CountCards(own);
    assert(cardsLeft >= 1);
    // Step 10: the last card needs no thought.
    if (cardsLeft <= 1) return SlotOfCard(own[1], real);

    // Step 2: the depth in cards played, and the search flags.
    const int place = d.NextTrickSlot;
    const int trickNo = d.TrickNumber;
    d.SearchDepthLimit = static_cast<std::uint8_t>(trickNo <= 7   ? 10 - place
                                                   : trickNo == 8 ? 14 - place
                                                                  : 58 - place);
    SearchSettings settings;
    settings.DepthLimit = d.SearchDepthLimit;
    settings.CacheOn = trickNo < 10;
    settings.PruneOn = trickNo < 10 || (trickNo == 10 && place == 1);

    // Step 4: the label only tells the two sides apart.
    const int label = odd(p) && odd(d.DeclarerPosition) ? 1 : 2;

    // Step 5.
    const Table t = tableOf(d, p);
    if (const int slot = thirdHandShortcut(d, p, t)) {
        observer.PlaySound("WDing_1");
        return slot;
    }

    // Steps 6-7: the candidates of the hidden hands and the number of samples.
    const HandSlots& seen = d.Hands[t.seen];
    const CardMask candidatesA = HiddenCandidates(real, seen, d.KnownAbsent[t.hiddenA]);
    const CardMask candidatesB = HiddenCandidates(real, seen, d.KnownAbsent[t.hiddenB]);
    const int kA = d.CardsLeft[t.hiddenA];
    const int kB = d.CardsLeft[t.hiddenB];
    const int samples = std::min(SampleCount(cardsLeft), MaxSamples);

    // Step 8: every sample's deal is drawn first, in order from the one random source, so that
    // the answer does not depend on how the searches are spread over the threads.
    std::array<HiddenHands, MaxSamples> layouts;
    for (int s = 0; s < samples; ++s) {
        DrawHiddenHands(candidatesA, candidatesB, kA, kB, random, layouts[static_cast<std::size_t>(s)]);
        SortHand(layouts[static_cast<std::size_t>(s)].A, nullptr, trump);
        SortHand(layouts[static_cast<std::size_t>(s)].B, nullptr, trump);
    }

    TrickSearch::Root root;
    root.Trick = d.TrickCards;
    root.Trump = trump;
    root.Place = place;
    root.Label = label;
    root.Hands[0] = own;
    const SearchHand seenSorted = sorted(seen, trump);
    std::array<ResultList, MaxSamples> results;
    const auto searchSample = [&](int s, TrickSearch& search) {
        const HiddenHands& h = layouts[static_cast<std::size_t>(s)];
        TrickSearch::Root r = root;
        switch (t.dummyRel) {
        case 2:
            r.Hands[1] = seenSorted, r.Hands[2] = h.A, r.Hands[3] = h.B;
            break;
        case 4:
            r.Hands[1] = h.A, r.Hands[2] = h.B, r.Hands[3] = seenSorted;
            break;
        default:
            r.Hands[1] = h.A, r.Hands[2] = seenSorted, r.Hands[3] = h.B;
            break;
        }
        search.cache().clear();
        results[static_cast<std::size_t>(s)] = search.SearchTricks(r, settings).Results;
    };

    // One thread searches the samples in order and draws the progress before each. With the
    // pool, the calling thread searches the first sample itself: when that was quick, waking the
    // workers would cost more than they save, and it searches the rest alone too; else it
    // searches beside the workers and draws the progress as they finish.
    const auto progress = [samples, &observer](int s) {
        observer.ShowThinkProgress(platform::Round(s * 100.0 / samples), 100, true);
    };
    const auto alone = [&](int from, int to) {
        for (int s = from; s < to; ++s) {
            progress(s + 1);
            searchSample(s, *m_searches[0]);
        }
    };
    if (m_pool.threads() == 1) {
        alone(0, samples);
    } else {
        const auto start = std::chrono::steady_clock::now();
        alone(0, 1);
        if (std::chrono::steady_clock::now() - start < QuickSample) {
            alone(1, samples);
        } else {
            m_pool.run(
                samples - 1,
                [&](int s, int thread) {
                    searchSample(s + 1, *m_searches[static_cast<std::size_t>(thread)]);
                },
                [&](int done) { progress(done + 1); });
        }
    }

    // Step 9: the card with the most tricks over the samples; ties go to the lowest slot. A card
    // the search did not consider keeps NoResult and is never chosen.
    std::array<int, HandSize + 1> totals{};
    for (int s = 0; s < samples; ++s)
        for (int v = 1; v <= HandSize; ++v)
            totals[static_cast<std::size_t>(v)] += results[static_cast<std::size_t>(s)][v];
    const ResultList& last = results[static_cast<std::size_t>(samples - 1)];
    int answer = 0;
    long best = -2000000000L;
    for (int v = 1; v <= HandSize; ++v)
        if (last[v] != NoResult && totals[static_cast<std::size_t>(v)] > best) {
            answer = v;
            best = totals[static_cast<std::size_t>(v)];
        }
    assert(answer != 0);
    return SlotOfCard(own[answer], real);
}

int DefaultSearchThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

} // namespace engine
