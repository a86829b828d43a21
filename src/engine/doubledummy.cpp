#include "engine/doubledummy.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/cardmasks.h"

namespace engine {

namespace {

// Above every rank of a suit's mask.
constexpr int RankNone = 16;

// The cards a hand void in the suit led is counted to answer with, for the order of leads.
constexpr int VoidAnswers = 8;

int suitIndex(Suit s)
{
    return static_cast<int>(s) - 1;
}

} // namespace

DoubleDummy::DoubleDummy() = default;

DoubleDummy::~DoubleDummy() = default;

int DoubleDummy::leaderTricks(const std::array<SearchHand, 4>& hands, Strain trump)
{
    for (auto& h : m_hand)
        h.fill(0);
    for (int i = 0; i < 4; ++i)
        for (const Card c : hands[static_cast<std::size_t>(i)])
            if (c.isCard())
                m_hand[static_cast<std::size_t>(i)][static_cast<std::size_t>(suitIndex(c.suit()))] |=
                    static_cast<std::uint16_t>(1u << (c.rankValue() - 1));
    const Suit t = suitOf(trump);
    m_trump = t == Suit::None ? -1 : suitIndex(t);
    for (auto& h : m_history)
        for (auto& suit : h)
            suit.fill(0);
    for (auto& k : m_killer)
        k.fill(CardHint{});
    m_table.clear();
    m_key = BoundsTable::keyOf(m_hand, 0);
    int left = 0;
    for (const std::uint16_t m : m_hand[0])
        left += cardCount(m);
    // The most tricks the leader's side can be sure of: tried first at the quick estimate of the
    // play search, then a trick at a time up or down from there.
    const int guess = std::clamp(EstimateTricks(hands[0], hands[1], hands[2], hands[3], trump).mine, 0, left);
    int lower = 0;
    int upper = left;
    for (int target = std::max(guess, 1); lower < upper;) {
        Ranks relevant;
        const bool reached = search(0, 0, left, target, relevant);
        if (reached)
            lower = target;
        else
            upper = target - 1;
        if (lower < upper) target = std::clamp(reached ? target + 1 : target - 1, lower + 1, upper);
    }
    return lower;
}

// Tricks the side on lead takes from the top at once: the leader's top cards of each suit, no
// more in a side suit than an opponent with trumps can follow; or else the partner's top cards of
// a suit the leader can lead to it, those of the leader's other suits first or not. The first
// count that reaches needed is given, used then receiving the fewest top cards it rests on (a
// trick less asks for a top card less); else the most found, and used means nothing.
int DoubleDummy::quickTricks(int leader, int needed, Ranks& used) const
{
    used = {};
    Ranks own{};
    std::array<int, 4> ownCount{};
    int ownTricks = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        ownCount[s] = cashable(leader, static_cast<int>(s), own[s]);
        ownTricks += ownCount[s];
    }
    if (ownTricks >= needed) {
        // The suits of most tricks first, the last one cut to its top cards still needed.
        for (int got = 0; got < needed;) {
            std::size_t s = 0;
            for (std::size_t o = 1; o < 4; ++o)
                if (ownCount[o] > ownCount[s]) s = o;
            const int want = needed - got;
            used[s] = want < ownCount[s] && want <= cardCount(own[s])
                          ? static_cast<std::uint16_t>(topCards(own[s], want))
                          : own[s];
            got += ownCount[s];
            ownCount[s] = 0;
        }
        return ownTricks;
    }
    int best = ownTricks;
    const int partner = (leader + 2) & 3;
    const auto& partnerHand = m_hand[static_cast<std::size_t>(partner)];
    const int partnerCards = cardCount(partnerHand[0]) + cardCount(partnerHand[1]) +
                             cardCount(partnerHand[2]) + cardCount(partnerHand[3]);
    for (std::size_t s = 0; s < 4; ++s) {
        if (!m_hand[static_cast<std::size_t>(leader)][s]) continue;
        std::uint16_t top = 0;
        const int w = cashable(partner, static_cast<int>(s), top);
        if (w == 0) continue;
        if (w >= needed) {
            used[s] = needed < w && needed <= cardCount(top)
                          ? static_cast<std::uint16_t>(topCards(top, needed))
                          : top;
            return w;
        }
        // The leader's top cards of the other suits first, where the partner can follow or throw
        // other cards all along.
        const int first = ownTricks - ownCount[s];
        const int crossed = partnerCards - cardCount(partnerHand[s]) >= first ? w + first : w;
        if (crossed >= needed) {
            used = own;
            used[s] = top;
            return crossed;
        }
        best = std::max(best, crossed);
    }
    if (needed == 1 && m_trump >= 0 && partnerHand[static_cast<std::size_t>(m_trump)]) {
        // A trick the partner ruffs, the others following or holding no trumps: it rests on the
        // suit lengths alone.
        const std::size_t t = static_cast<std::size_t>(m_trump);
        const auto& lho = m_hand[static_cast<std::size_t>((leader + 1) & 3)];
        const auto& rho = m_hand[static_cast<std::size_t>((leader + 3) & 3)];
        for (std::size_t s = 0; s < 4; ++s)
            if (s != t && m_hand[static_cast<std::size_t>(leader)][s] && !partnerHand[s] &&
                (lho[s] || !lho[t]) && (rho[s] || !rho[t]))
                return 1;
    }
    for (int s = 0; s < 4; ++s) {
        std::uint16_t top = 0;
        const int w = sideCashable(leader, s, top);
        if (w >= needed) {
            used[static_cast<std::size_t>(s)] = top;
            return w;
        }
        best = std::max(best, w);
    }
    return best;
}

// The tricks the leader's side takes in suit s from the top, the leader starting it: its cards
// above all of the other side's win, the partner playing low under the leader's, then the
// leader crossing with a low card to the partner's, under which it follows or throws a card of
// another suit (never forced to ruff). top receives the cards it rests on.
int DoubleDummy::sideCashable(int leader, int s, std::uint16_t& top) const
{
    const std::size_t si = static_cast<std::size_t>(s);
    const auto& own = m_hand[static_cast<std::size_t>(leader)];
    const unsigned mine = own[si];
    const unsigned partner = m_hand[static_cast<std::size_t>((leader + 2) & 3)][si];
    const auto& lho = m_hand[static_cast<std::size_t>((leader + 1) & 3)];
    const auto& rho = m_hand[static_cast<std::size_t>((leader + 3) & 3)];
    const unsigned theirs = lho[si] | rho[si];
    top = 0;
    if (!mine || !partner) return 0;
    const unsigned above = theirs ? ~((2u << highBit(theirs)) - 1) & 0x1FFFu : 0x1FFFu;
    const int a = cardCount(mine & above);
    const int b = cardCount(partner & above);
    const int leaderLow = cardCount(mine) - a;
    if (b == 0 || cardCount(partner) - b < a) return 0;
    int w = a;
    if (leaderLow >= 1) {
        // Under the partner's winners the leader follows with its low cards, then throws.
        int spare = leaderLow - 1;
        for (std::size_t o = 0; o < 4; ++o)
            if (o != si && static_cast<int>(o) != m_trump) spare += cardCount(own[o]);
        if (m_trump < 0 || s == m_trump || spare >= b - 1) w = a + b;
    }
    if (m_trump >= 0 && s != m_trump) {
        const std::size_t t = static_cast<std::size_t>(m_trump);
        if (lho[t]) w = std::min(w, cardCount(lho[si]));
        if (rho[t]) w = std::min(w, cardCount(rho[si]));
    }
    if (w > 0) {
        const unsigned all = mine | partner | theirs;
        top = static_cast<std::uint16_t>(theirs ? all & ~((1u << highBit(theirs)) - 1) : all);
    }
    return w;
}

// The tricks hand h takes in suit s from the top when it holds the lead, keeping it throughout;
// top receives the cards of its run when they count.
int DoubleDummy::cashable(int h, int s, std::uint16_t& top) const
{
    const std::size_t si = static_cast<std::size_t>(s);
    const auto& own = m_hand[static_cast<std::size_t>(h)];
    const auto& lho = m_hand[static_cast<std::size_t>((h + 1) & 3)];
    const auto& partner = m_hand[static_cast<std::size_t>((h + 2) & 3)];
    const auto& rho = m_hand[static_cast<std::size_t>((h + 3) & 3)];
    const unsigned mine = own[si];
    top = 0;
    if (!mine) return 0;
    const unsigned others = lho[si] | partner[si] | rho[si];
    // The run of own cards above every other card of the suit.
    const unsigned runCards = others ? mine & ~((2u << highBit(others)) - 1) : mine;
    const int run = cardCount(runCards);
    if (run == 0) return 0;
    top = static_cast<std::uint16_t>(runCards);
    const int longest = std::max({cardCount(lho[si]), cardCount(partner[si]), cardCount(rho[si])});
    const bool trumps = m_trump >= 0;
    const std::size_t t = trumps ? static_cast<std::size_t>(m_trump) : 0;
    const bool sideSuit = trumps && si != t;
    int w = run;
    if (sideSuit) {
        const bool lhoTrumps = lho[t] != 0;
        const bool rhoTrumps = rho[t] != 0;
        bool partnerOnlyTrumps = partner[t] != 0;
        for (std::size_t o = 0; o < 4; ++o)
            if (o != t) partnerOnlyTrumps = partnerOnlyTrumps && partner[o] == 0;
        if (lhoTrumps) w = std::min(w, cardCount(lho[si]));
        if (rhoTrumps) w = std::min(w, cardCount(rho[si]));
        if (partnerOnlyTrumps) w = std::min(w, cardCount(partner[si]));
        if (lhoTrumps || rhoTrumps || partner[t] != 0) {
            if (w == 0) top = 0;
            return w;
        }
    }
    // Once the others are out of the suit every own card of it wins, where no one can ruff.
    return run >= longest ? cardCount(mine) : w;
}

// Tricks the side is sure of in trumps: every trump above all the other side's trumps wins the
// trick it falls on, and each of its holders has to play all of them, at most one a trick. used
// receives the trumps down to the needed-th of the longer holding where the count reaches it.
int DoubleDummy::sureTrumpTricks(int side, int needed, Ranks& used) const
{
    used = {};
    if (m_trump < 0) return 0;
    const std::size_t t = static_cast<std::size_t>(m_trump);
    const std::size_t a = static_cast<std::size_t>(side);
    const unsigned theirs = m_hand[a ^ 1][t] | m_hand[(a ^ 1) + 2][t];
    const unsigned above = theirs ? ~((2u << highBit(theirs)) - 1) & 0x1FFFu : 0x1FFFu;
    const unsigned first = m_hand[a][t] & above;
    const unsigned second = m_hand[a + 2][t] & above;
    const unsigned longer = cardCount(first) >= cardCount(second) ? first : second;
    const int sure = cardCount(longer);
    // The holders of the trumps down to the other side's highest, or down to the longer
    // holding's needed-th, tell the count.
    if (sure > 0 && theirs) {
        const unsigned all = m_hand[0][t] | m_hand[1][t] | m_hand[2][t] | m_hand[3][t];
        const unsigned lowest = needed > 0 && needed <= sure
                                    ? 1u << std::countr_zero(topCards(longer, needed))
                                    : 1u << highBit(theirs);
        used[t] = static_cast<std::uint16_t>(all & ~(lowest - 1));
    }
    return sure;
}

// Whether the side of the root's leader (hands 0 and 2) takes at least target tricks in all,
// having won `won` so far, with `left` tricks to play and `leader` to lead. relevant receives
// the cards whose holders the answer rests on: it holds for every position that differs only
// in the holders of lower cards of each suit, the suit lengths of every hand being the same.
bool DoubleDummy::search(int leader, int won, int left, int target, Ranks& relevant)
{
    relevant = {};
    if (won >= target) return true;
    if (won + left < target) return false;
    const int need = target - won;
    const bool leaderSideA = (leader & 1) == 0;
    if (left == 1) {
        ++m_nodes;
        // The last trick: each hand has one card; the highest trump or else the highest of the
        // suit led wins, and its rank matters only against another card of its suit.
        int best = leader;
        int bestSuit = 0;
        int bestRank = 0;
        std::array<int, 4> suits{};
        for (int i = 0; i < 4; ++i) {
            const int h = (leader + i) & 3;
            for (int s = 0; s < 4; ++s) {
                const unsigned m = m_hand[static_cast<std::size_t>(h)][static_cast<std::size_t>(s)];
                if (!m) continue;
                ++suits[static_cast<std::size_t>(s)];
                const int r = highBit(m);
                if (i == 0 || (s == bestSuit && r > bestRank) || (s == m_trump && bestSuit != m_trump)) {
                    best = h;
                    bestSuit = s;
                    bestRank = r;
                }
            }
        }
        if (suits[static_cast<std::size_t>(bestSuit)] > 1)
            relevant[static_cast<std::size_t>(bestSuit)] = static_cast<std::uint16_t>(1u << bestRank);
        return (best & 1) == 0;
    }

    // 1. Quick tricks or sure trumps of the side on lead, and sure trumps of the other side:
    // settled where they reach what that side needs.
    const int needOnLead = leaderSideA ? need : left - need + 1;
    Ranks used;
    if (quickTricks(leader, needOnLead, used) >= needOnLead ||
        sureTrumpTricks(leaderSideA ? 0 : 1, needOnLead, used) >= needOnLead) {
        relevant = used;
        return leaderSideA;
    }
    const int needOther = left + 1 - needOnLead;
    if (sureTrumpTricks(leaderSideA ? 1 : 0, needOther, used) >= needOther) {
        relevant = used;
        return !leaderSideA;
    }

    // 2. The table: every entry of this leader and these lengths whose top cards lie alike.
    BoundsTable::Key key = m_key;
    BoundsTable::setLeader(key, leader);
    assert(key.lengths == BoundsTable::keyOf(m_hand, leader).lengths &&
           key.owners == BoundsTable::keyOf(m_hand, leader).owners);
    const BoundsTable::Found found = m_table.find(key, need);
    if (found.settled) {
        relevant = topRelevant(found.k);
        return found.reached;
    }

    // 3. The cards of this trick.
    CardHint decisive;
    const bool result = playTrick(0, leader, won, left, target, relevant, found.best, &decisive);

    // 4. Stored with the top cards of each suit down to the lowest that mattered.
    std::array<std::uint8_t, 4> k{};
    for (std::size_t s = 0; s < 4; ++s) {
        const unsigned r = relevant[s];
        relevant[s] = static_cast<std::uint16_t>(r ? suitCards(s) & ~((r & (~r + 1)) - 1) : 0);
        k[s] = static_cast<std::uint8_t>(cardCount(relevant[s]));
    }
    m_table.store(key, found, k, left, need, result, decisive);
    return result;
}

// The top k[s] cards still out of each suit.
DoubleDummy::Ranks DoubleDummy::topRelevant(const std::array<std::uint8_t, 4>& k) const
{
    Ranks top{};
    for (std::size_t s = 0; s < 4; ++s)
        top[s] = static_cast<std::uint16_t>(topCards(suitCards(s), k[s]));
    return top;
}

// The cards of the trick from place on; decisive receives the lead that settled it, relevant the
// cards whose holders the answer rests on (see search).
bool DoubleDummy::playTrick(int place, int leader, int won, int left, int target, Ranks& relevant,
                            CardHint hint, CardHint* decisive)
{
    ++m_nodes;
    relevant = {};
    const int hand = (leader + place) & 3;
    const bool sideA = (hand & 1) == 0;
    if (place == 1 && (sideA ? won + 1 >= target : won + left - 1 < target)) {
        // The second hand's side needs only this trick: settled where it surely takes it.
        std::uint16_t top = 0;
        if (secondSideWins(hand, top)) {
            relevant[m_trickSuit[0]] = top;
            return sideA;
        }
    }
    std::array<Move, 13> moves;
    const int n = generate(hand, place, moves);
    CardHint& killer = m_killer[static_cast<std::size_t>(left)][static_cast<std::size_t>(hand)];
    if (place == 0 && hint.suit >= 4) hint = killer;
    if (place == 0 && hint.suit < 4) {
        // The card that settled this position before goes first, or else the lead that last
        // settled a position as far from the end with this leader.
        for (int i = 0; i < n; ++i)
            if (hintOf(moves[static_cast<std::size_t>(i)]) == hint) {
                std::rotate(moves.begin(), moves.begin() + i, moves.begin() + i + 1);
                break;
            }
    }
    auto& own = m_hand[static_cast<std::size_t>(hand)];
    const int winnerBefore = m_winnerPlace;
    // Per suit the lowest card that failed: another card of the suit below every card the
    // failures rested on fails as well, both lying below all that mattered.
    std::array<int, 4> lowestFailed{RankNone, RankNone, RankNone, RankNone};
    for (int i = 0; i < n; ++i) {
        const Move mv = moves[static_cast<std::size_t>(i)];
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << mv.rank);
        const unsigned matteredSoFar = relevant[mv.suit];
        const int lowestMattered = matteredSoFar ? std::countr_zero(matteredSoFar) : RankNone;
        if (lowestFailed[mv.suit] < lowestMattered && mv.rank < lowestMattered) {
            if (mv.runTop >= lowestMattered) relevant[mv.suit] |= bit;
            continue;
        }
        const int above = cardCount(suitCards(mv.suit) >> (mv.rank + 1));
        BoundsTable::removeCard(m_key, hand, mv.suit, above);
        own[mv.suit] = static_cast<std::uint16_t>(own[mv.suit] & ~bit);
        m_trickSuit[static_cast<std::size_t>(place)] = mv.suit;
        m_trickRank[static_cast<std::size_t>(place)] = mv.rank;
        if (place == 0) {
            m_winnerPlace = 0;
        } else {
            const int ws = m_trickSuit[static_cast<std::size_t>(m_winnerPlace)];
            const int wr = m_trickRank[static_cast<std::size_t>(m_winnerPlace)];
            if ((mv.suit == ws && mv.rank > wr) || (mv.suit == m_trump && ws != m_trump))
                m_winnerPlace = place;
        }
        Ranks child;
        bool result;
        if (place < 3) {
            result = playTrick(place + 1, leader, won, left, target, child, CardHint{}, nullptr);
        } else {
            const int winner = (leader + m_winnerPlace) & 3;
            // The tricks below write over this one's cards.
            const auto suits = m_trickSuit;
            const auto ranks = m_trickRank;
            ++m_tricks;
            result = search(winner, won + ((winner & 1) == 0 ? 1 : 0), left - 1, target, child);
            m_trickSuit = suits;
            m_trickRank = ranks;
            // The winning card's rank matters where another card of its suit lies in the trick.
            const int ws = suits[static_cast<std::size_t>(m_winnerPlace)];
            int sameSuit = 0;
            for (const std::uint8_t s : suits)
                sameSuit += s == ws ? 1 : 0;
            if (sameSuit > 1)
                child[static_cast<std::size_t>(ws)] |=
                    static_cast<std::uint16_t>(1u << ranks[static_cast<std::size_t>(m_winnerPlace)]);
        }
        own[mv.suit] = static_cast<std::uint16_t>(own[mv.suit] | bit);
        BoundsTable::restoreCard(m_key, hand, mv.suit, above);
        m_winnerPlace = winnerBefore;
        if (result == sideA) {
            if (place == 0) {
                *decisive = hintOf(mv);
                killer = *decisive;
            }
            m_history[static_cast<std::size_t>(hand)][mv.suit][mv.rank] += static_cast<std::uint32_t>(left);
            relevant = child;
            return result;
        }
        // Every card failed: the answer rests on what each rested on. A card tried stands for
        // the touching own cards above it; where those reach the cards its answer rested on,
        // the others' play of them differs, so the card itself matters too.
        for (std::size_t s = 0; s < 4; ++s)
            relevant[s] |= child[s];
        const unsigned mattered = child[mv.suit];
        if (mattered && mv.runTop >= std::countr_zero(mattered)) relevant[mv.suit] |= bit;
        lowestFailed[mv.suit] = std::min<int>(lowestFailed[mv.suit], mv.rank);
    }
    return !sideA;
}

CardHint DoubleDummy::hintOf(const Move& mv) const
{
    const std::size_t s = mv.suit;
    const unsigned all = m_hand[0][s] | m_hand[1][s] | m_hand[2][s] | m_hand[3][s];
    return CardHint{mv.suit, static_cast<std::uint8_t>(cardCount(all >> (mv.rank + 1)))};
}

// Whether the side of the second hand takes the trick whatever is played: it holds the highest
// card of the suit led and the third hand cannot ruff, or it ruffs where the third hand cannot.
// top receives the winning card where its rank counts.
bool DoubleDummy::secondSideWins(int hand, std::uint16_t& top) const
{
    const std::size_t led = m_trickSuit[0];
    const auto& second = m_hand[static_cast<std::size_t>(hand)];
    const auto& third = m_hand[static_cast<std::size_t>((hand + 1) & 3)];
    const auto& fourth = m_hand[static_cast<std::size_t>((hand + 2) & 3)];
    top = 0;
    if (m_trump >= 0 && static_cast<int>(led) != m_trump) {
        const std::size_t t = static_cast<std::size_t>(m_trump);
        if (!third[led] && third[t]) return false;
        if ((!second[led] && second[t]) || (!fourth[led] && fourth[t])) return true;
    }
    const unsigned ours = second[led] | fourth[led];
    const unsigned theirs = third[led] | (1u << m_trickRank[0]);
    if (!ours || highBit(ours) < highBit(theirs)) return false;
    top = static_cast<std::uint16_t>(1u << highBit(ours));
    return true;
}

int DoubleDummy::generate(int hand, int place, std::array<Move, 13>& moves) const
{
    const auto& own = m_hand[static_cast<std::size_t>(hand)];
    const int partner = (hand + 2) & 3;
    // The cards still out, in the hands and in this trick, that tell own cards apart.
    std::array<unsigned, 4> others{};
    for (int h = 1; h < 4; ++h)
        for (std::size_t s = 0; s < 4; ++s)
            others[s] |= m_hand[static_cast<std::size_t>((hand + h) & 3)][s];
    for (int p = 0; p < place; ++p)
        others[m_trickSuit[static_cast<std::size_t>(p)]] |= 1u << m_trickRank[static_cast<std::size_t>(p)];

    const int led = place > 0 ? m_trickSuit[0] : -1;
    const bool follows = led >= 0 && own[static_cast<std::size_t>(led)] != 0;
    const int ws = place > 0 ? m_trickSuit[static_cast<std::size_t>(m_winnerPlace)] : -1;
    const int wr = place > 0 ? m_trickRank[static_cast<std::size_t>(m_winnerPlace)] : -1;
    const int winnerHand = place > 0 ? (hand - place + m_winnerPlace) & 3 : -1;
    const bool partnerWins = winnerHand == partner;
    const auto beats = [&](int s, int r, int bs, int br) {
        return (s == bs && r > br) || (s == m_trump && bs != m_trump);
    };
    // Whether hand h, still to play to this trick, can beat the card (s, r).
    const auto canBeat = [&](int h, int s, int r) {
        const auto& m = m_hand[static_cast<std::size_t>(h)];
        if (m[static_cast<std::size_t>(led)])
            return s == led && (m[static_cast<std::size_t>(led)] >> (r + 1)) != 0;
        if (m_trump < 0 || !m[static_cast<std::size_t>(m_trump)]) return false;
        return s != m_trump || (m[static_cast<std::size_t>(m_trump)] >> (r + 1)) != 0;
    };

    int n = 0;
    for (int s = 0; s < 4; ++s) {
        if (follows && s != led) continue;
        const unsigned mine = own[static_cast<std::size_t>(s)];
        if (!mine) continue;
        const unsigned all = mine | others[static_cast<std::size_t>(s)];
        const bool trumpSuit = s == m_trump;
        // A lead's worth by its suit: where the opponents ruff, where the partner wins or
        // ruffs, how many cards the opponents may answer with (the fewer, the smaller the
        // search; a void throws any card).
        const unsigned outside = others[static_cast<std::size_t>(s)];
        int leadScore = 0;
        bool leadTopCounts = false;
        if (place == 0) {
            const auto ruffs = [&](int h) {
                const auto& m = m_hand[static_cast<std::size_t>(h)];
                return m_trump >= 0 && !trumpSuit && m[static_cast<std::size_t>(s)] == 0 &&
                       m[static_cast<std::size_t>(m_trump)] != 0;
            };
            const bool opponentRuffs = ruffs((hand + 1) & 3) || ruffs((hand + 3) & 3);
            const unsigned partnerCards =
                m_hand[static_cast<std::size_t>(partner)][static_cast<std::size_t>(s)];
            const bool partnerTop = outside && (partnerCards & (1u << highBit(outside)));
            if (opponentRuffs)
                leadScore -= 40;
            else if (partnerTop)
                leadScore += 55;
            leadTopCounts = !opponentRuffs && !partnerTop;
            if (!opponentRuffs && ruffs(partner)) leadScore += 45;
            const auto answers = [&](int h) {
                const int c = cardCount(m_hand[static_cast<std::size_t>(h)][static_cast<std::size_t>(s)]);
                return c ? c : VoidAnswers;
            };
            leadScore -= 6 * (answers((hand + 1) & 3) + answers((hand + 3) & 3));
        }
        for (unsigned rest = mine; rest;) {
            const int r = std::countr_zero(rest);
            rest &= rest - 1;
            // One card a run: the lowest, whose next lower card still out is someone else's.
            const unsigned below = all & ((1u << r) - 1);
            if (below && (mine & (1u << highBit(below)))) continue;
            int score = 0;
            if (place == 0) {
                // A card above all the others' of its suit wins the trick.
                score = leadScore + (leadTopCounts && (outside >> r) == 0 ? 50 : 0) - r;
            } else {
                const bool wins = beats(s, r, ws, wr);
                const bool discard = s != led && !trumpSuit;
                if (place == 3) {
                    score = partnerWins || !wins ? -r : 60 - r;
                } else if (place == 2) {
                    const int last = (hand + 1) & 3;
                    if (partnerWins && !canBeat(last, ws, wr))
                        score = -r;
                    else if (wins)
                        score = canBeat(last, s, r) ? 20 - r : 60 - r;
                    else
                        score = -r;
                } else {
                    const int third = (hand + 1) & 3;
                    score = wins && !canBeat(third, s, r) ? 40 - r : -r;
                }
                // Trumps are kept where they are not needed; discards go from the longest suit.
                if (trumpSuit && !wins) score -= 30;
                if (discard) score += cardCount(mine);
            }
            Move& mv = moves[static_cast<std::size_t>(n++)];
            mv.suit = static_cast<std::uint8_t>(s);
            mv.rank = static_cast<std::uint8_t>(r);
            // The highest of the touching own cards this one stands for.
            int top = r;
            for (unsigned above = all >> (top + 1); above && ((mine >> (top + 1)) & above & (~above + 1));
                 above = all >> (top + 1))
                top += 1 + std::countr_zero(above);
            mv.runTop = static_cast<std::uint8_t>(top);
            // Cards that refuted other positions go first among cards of the same kind.
            mv.score =
                score * 65536 + static_cast<int>(std::min<std::uint32_t>(
                                    m_history[static_cast<std::size_t>(hand)][static_cast<std::size_t>(s)]
                                             [static_cast<std::size_t>(r)],
                                    65535));
        }
    }
    // Best first (stable, so that equal scores keep the suit order).
    for (int i = 1; i < n; ++i) {
        const Move m = moves[static_cast<std::size_t>(i)];
        int j = i - 1;
        for (; j >= 0 && moves[static_cast<std::size_t>(j)].score < m.score; --j)
            moves[static_cast<std::size_t>(j + 1)] = moves[static_cast<std::size_t>(j)];
        moves[static_cast<std::size_t>(j + 1)] = m;
    }
    return n;
}

} // namespace engine
