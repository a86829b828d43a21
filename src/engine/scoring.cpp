/*
 * Scores a played deal and settles what may follow it. ScoreDeal reads contract, declarer and
 * tricks from the deal state, has the points computed from the declaring side's view, books the
 * amount to the side that gained, and then refreshes phase, balance and cycle score. The buttons
 * follow from play mode and deal counter, the statistics from declarer and sign. The other
 * functions only return values, while ScoreDeal adds to the running score and so must run once per
 * deal.
 */
#include "engine/scoring.h"

#include "engine/board.h"
#include "engine/seating.h"
#include "engine/shuffle.h"

namespace engine {

namespace {

int trickScore(Strain strain, int level)
{
    switch (strain) {
    case Strain::Clubs:
    case Strain::Diamonds:
        return 20 * level;
    case Strain::NoTrump:
        // The first no-trump trick counts 40, so level 3 gives 100 and reaches game.
        return 30 * level + 10;
    default:
        return 30 * level;
    }
}

// The game or part-score bonus; the slam bonuses include the game bonus.
int contractBonus(int trickPoints, int level, bool vulnerable)
{
    if (level == 7) return vulnerable ? 2000 : 1300;
    if (level == 6) return vulnerable ? 1250 : 800;
    // The trick points arrive already doubled: two spades doubled give 2 * 30 * 2 = 120 and earn
    // the game bonus.
    if (trickPoints >= 100) return vulnerable ? 500 : 300;
    return 50;
}

int overtrickScore(Strain strain, int overtricks, int doubleLevel, bool vulnerable)
{
    if (doubleLevel == 0)
        return overtricks * (strain == Strain::Clubs || strain == Strain::Diamonds ? 20 : 30);
    // doubleLevel serves as the multiplier, so a redoubled overtrick counts twice a doubled one:
    // 400 when vulnerable.
    return overtricks * (vulnerable ? 200 : 100) * doubleLevel;
}

int undertrickScore(int undertricks, int doubleLevel, bool vulnerable)
{
    if (doubleLevel == 0) return -undertricks * (vulnerable ? 100 : 50);
    // Doubled: not vulnerable 100, 200, 200, then 300 each; vulnerable 200, then 300 each.
    int points = vulnerable ? 200 : 100;
    // Three down, doubled and not vulnerable, adds up to 100 + 200 + 200 = 500, and to 1000 when
    // redoubled.
    for (int u = 2; u <= undertricks; ++u)
        points += (vulnerable || u >= 4) ? 300 : 200;
    return -points * doubleLevel;
}

} // namespace

DealScore ScoreContract(CallCode contract, int doubleLevel, bool vulnerable, int tricks)
{
    assert(isBid(contract) && doubleLevel >= 0 && doubleLevel <= 2 && tricks >= 0 && tricks <= 13);
    const int level = bidLevel(contract);
    const Strain strain = bidStrain(contract);
    const int needed = level + 6;
    const int factor = doubleLevel == 0 ? 1 : doubleLevel == 1 ? 2 : 4;
    DealScore s;
    if (tricks >= needed) {
        s.TrickScore = trickScore(strain, level) * factor;
        // Four spades doubled, not vulnerable, with 11 tricks: 240 for tricks, 300 + 50 here and
        // 100 for the overtrick, 690 in all.
        s.Prize = contractBonus(s.TrickScore, level, vulnerable) + 50 * doubleLevel;
        s.Robin = overtrickScore(strain, tricks - needed, doubleLevel, vulnerable);
    } else {
        s.Fine = undertrickScore(needed - tricks, doubleLevel, vulnerable);
    }
    s.Total = s.TrickScore + s.Prize + s.Robin + s.Fine;
    return s;
}

bool SideVulnerable(const DealState& d, Side side)
{
    // One position stands for its side, as partners share their vulnerability.
    const Position p = side == Side::LeftRight ? Position::Left : Position::Bottom;
    return seatVulnerable(d.Vulnerability, SeatOfPosition(p, d.LocalPlayer));
}

EndOfDealButtons endOfDealButtons(PlayMode mode, int tourSeat, int dealCounter)
{
    const bool matchEnd = platform::mod(dealCounter, DealsPerMatch) == 0;
    EndOfDealButtons b;
    switch (mode) {
    case PlayMode::Single:
        b.MayLeave = true;
        b.ExitToMenuEnabled = true;
        // Single play ignores match ends and withholds the next deal only at the end of a cycle,
        // at deals 80, 160 and so on.
        b.NextGameEnabled = platform::mod(dealCounter, CycleDeals) != 0;
        break;
    case PlayMode::Rated:
        b.MayLeave = true;
        b.NextGameEnabled = !matchEnd;
        b.ExitToMenuEnabled = matchEnd;
        break;
    case PlayMode::LanHost:
    case PlayMode::LanGuest:
        if (matchEnd) {
            b.MayLeave = b.ExitToMenuEnabled = b.MatchFinished = true;
        } else if (mode == PlayMode::LanHost) {
            // Between deals only the host gets a pause and the next-game button; for a guest b
            // stays as constructed.
            b.PauseMs = 5000;
            b.NextGameEnabled = true;
        }
        break;
    case PlayMode::Tournament:
        if (matchEnd) {
            b.MayLeave = b.MatchFinished = true;
            b.ExitToMenuEnabled = tourSeat == 1;
        } else if (tourSeat == 1) {
            b.PauseMs = 3000;
            b.NextGameEnabled = true;
        }
        break;
    }
    return b;
}

StatIncrements statIncrements(const DealScore& score, Position declarer)
{
    const int group = declarer == Position::Top ? 1 : declarer == Position::Bottom ? 2 : 0;
    StatIncrements r{};
    r[group * 3 + (score.sign() == '+' ? 1 : 2)] = score.amount();
    r[group * 3 + 3] = 1;
    return r;
}

DealScored ScoreDeal(DealState& d, const ScoreSettings& settings)
{
    // A passed-out deal is settled by the auction and never scored here.
    if (!isBid(d.Contract) || d.DeclarerPosition == Position::None) return {};
    DealScored out;
    out.scored = true;

    // 1. The declaring side and its score.
    const Side declaring = sideOf(d.DeclarerPosition);
    // Capped at 13, the highest count ScoreContract accepts.
    const int tricks = d.SideTricks[declaring] > 13 ? 13 : d.SideTricks[declaring];
    DealScore& score = out.score;
    score = ScoreContract(d.Contract, d.DoubleLevel, SideVulnerable(d, declaring), tricks);
    // A made contract always totals above 0 and a failed one below 0, so the sign alone decides
    // who gains.
    score.GainingSide = score.Total > 0 ? declaring : otherSide(declaring);
    d.SideScore[score.GainingSide] += score.amount();
    d.GamePhase = PhaseDealScored;

    // 2. All hands to be shown when the rules ask for it.
    out.handsShown = settings.ShowCardsAtEnd;
    if (out.handsShown) DealHands(d);

    // 3. What the player may do next, and the match's balance.
    out.buttons = endOfDealButtons(settings.Mode, settings.TourSeat, d.DealCounter);
    // The flag is only raised here; a deal that does not allow leaving keeps its earlier value.
    if (out.buttons.MayLeave) d.MayLeave = true;
    // Positive when side 2, the one with the Bottom position, is ahead. The cycle score is rebuilt
    // from its base each time, not accumulated.
    d.MatchBalance = d.SideScore[2] - d.SideScore[1];
    d.CycleScore = d.CycleScoreBase + d.MatchBalance;

    // 4. Single play keeps statistics.
    if (settings.Mode == PlayMode::Single || settings.Mode == PlayMode::Rated)
        out.statistics = statIncrements(score, d.DeclarerPosition);
    return out;
}

} // namespace engine
