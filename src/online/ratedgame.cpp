/*
 * Carries a rated match from its booking to its prize. BeginRatedGame opens the account dialog and
 * charges the match in advance on the service; PostGameResult replaces the charge with the real
 * result; FinishRatedCycle submits a completed cycle's score and claims a prize. They must run in
 * that order, because they pass their progress on through RatedState and the account's game
 * record. The service's record is read again before each booking or settlement, and the player is
 * asked before a failed posting is repeated.
 */
#include "online/ratedgame.h"

#include "engine/ratingrule.h"
#include "engine/scoring.h"
#include "online/accountclient.h"
#include "online/recordsclient.h"
#include "online/replyrules.h"
#include "state/state.h"
#include "words/words.h"

#include <algorithm>

namespace online {
namespace {

constexpr std::uint8_t SignedOutState = 1, RatedState3 = 3;

bool saveGame(const AccountData& a, const QString& address, const TQorGame& game)
{
    return SaveGame(sharedWebClient(), address, a.User.Nick, a.User.Pw, a.AccountGameKey, game);
}

// The account's record as the service holds it now; the account's record changes only when the
// read succeeds, so that a failed read never leaves reset values to be sent back.
bool readGame(AccountData& a, RatedState& rated, const QString& address)
{
    const GameResult r =
        ReadGame(sharedWebClient(), address, a.User.Nick, a.User.Pw, a.AccountGameKey, a.Game);
    rated.GameRecordOk = r.ok;
    if (r.ok) a.Game = r.game;
    return r.ok;
}

// The booking: the charged record is sent and the record before it kept. When the charge does not
// go, the record before it is sent twice more, after 2 and 3 seconds, in case the charge arrived
// unanswered; the booking has failed whatever these report.
bool book(AccountData& a, RatedState& rated, const QString& address, const RatedSteps& steps)
{
    if (!readGame(a, rated, address)) return false;
    const TQorGame before = a.Game;
    // The charged record goes to the service only. The account keeps the record from before the
    // charge, and PostGameResult later takes the cycle's position from it.
    if (saveGame(a, address, ChargedGame(before))) return true;
    steps.PlaySound(QStringLiteral("WWrongs"));
    steps.Wait(2000);
    if (saveGame(a, address, before)) return false;
    steps.PlaySound(QStringLiteral("WWrongs"));
    steps.Wait(3000);
    if (!saveGame(a, address, before)) steps.PlaySound(QStringLiteral("WWrongs"));
    return false;
}

} // namespace

TQorGame ChargedGame(const TQorGame& before)
{
    TQorGame g = before;
    // The deal count is raised first because RatingAtStart takes the new count together with the
    // old rating.
    g.Kon = before.Kon + engine::DealsPerMatch;
    g.Rating = engine::RatingAtStart(g.Kon, engine::DealsPerMatch, engine::RatedCharge, before.Rating,
                                     engine::CycleDeals);
    // The stored cycle is reset along with the charge, so a match that is never settled also loses
    // the progress of its cycle on the service.
    g.KonL = 0;
    g.Score = 0;
    return g;
}

// Pure calculation: read is the service's charged record, while konL and cycleScore come from the
// caller, because the charge has set both cycle fields to 0 in read.
TQorGame SettledGame(const TQorGame& read, int konL, int matchScore, int cycleScore)
{
    TQorGame g = read;
    if (g.Kon > 0) {
        g.Rating = engine::RatingAtEnd(g.Kon, matchScore, engine::RatedCharge, g.Rating, engine::CycleDeals);
    } else {
        g.Kon = engine::DealsPerMatch;
        // For a record without any deals the rating starts from this match alone. The casts keep
        // the fractions that integer division would drop.
        g.Rating =
            double(matchScore) / engine::DealsPerMatch + double(engine::DealsPerMatch) / engine::CycleDeals;
    }
    // The match just played counts towards the cycle: when konL is exactly one match short of
    // CycleDeals, the cycle closes here, and KonL returns to 0. Otherwise KonL ends above 0, which
    // is how PostGameResult tells the two apart.
    if (konL + engine::DealsPerMatch >= engine::CycleDeals) {
        g.Best = std::max(g.Best, cycleScore);
        g.Sessions += 1;
        g.KonL = 0;
        g.Score = 0;
    } else {
        g.KonL = konL + engine::DealsPerMatch;
        g.Score = cycleScore;
    }
    return g;
}

bool BeginRatedGame(const SharedState& s, AccountData& account, RatedState& r, std::uint8_t& accountState,
                    const RatedSteps& steps)
{
    // 1-2. The account dialog, where the player may choose rated play.
    r.RatedBooked = false;
    // Rated play can be chosen only while the dialog below is open; the flag is taken back right
    // after it.
    r.RatedChoiceAllowed = true;
    r.RatedGameOn = false;
    r.CycleSettled = false;
    const std::uint8_t stateBefore = accountState;
    const QString nickBefore = account.User.Nick;
    steps.OpenAccountDialog(accountState);
    r.RatedChoiceAllowed = false;

    // 3-4. The booking.
    r.RatedBooked = accountState == RatedState3 && book(account, r, accountAddress(s.AccountAddress), steps);

    // 5-7.
    if (accountState == RatedState3 && !r.RatedBooked) {
        steps.Notice(RatedWords::CouldNotConnect[s.Language]);
        // A failed booking signs the player out, and the state must change before the redraw that
        // shows it.
        accountState = SignedOutState;
        steps.RedrawAccount(accountState);
        return false;
    }
    if (accountState == RatedState3) {
        r.RatedGameOn = true;
        return true;
    }
    // Without rated play the account display is redrawn only if the dialog changed the state or
    // the nick.
    if (accountState != stateBefore || account.User.Nick != nickBefore) steps.RedrawAccount(accountState);
    return false;
}

void PostGameResult(const SharedState& s, AccountData& a, RatedState& r, std::uint8_t accountState,
                    int matchScore, int cycleScore, const RatedSteps& steps)
{
    r.CycleSettled = false;
    if (accountState == RatedState3) {
        // Must be taken before the first readGame, which overwrites a.Game with the charged
        // record, where KonL is 0.
        const int konL = a.Game.KonL;
        const QString address = accountAddress(s.AccountAddress);
        for (;;) {
            if (readGame(a, r, address)) {
                const TQorGame copy = a.Game;
                const TQorGame settled = SettledGame(copy, konL, matchScore, cycleScore);
                if (saveGame(a, address, settled)) {
                    a.Game = settled;
                    r.CycleSettled = settled.KonL == 0;
                    r.SettledCycleScore = cycleScore;
                    break;
                }
                // The save failed, so the account goes back to the record as read, but with the
                // cycle position from before the charge. It stays so if the player declines to
                // repeat.
                a.Game = copy;
                a.Game.KonL = konL;
            }
            const int l = s.Language;
            if (!steps.Confirm(RatedWords::CouldNotConnect[l] + QLatin1Char('\n') + UWords::Repeat[l])) break;
            a.Game.KonL = konL;
        }
        // The booking ends here whether the result was posted or given up.
        r.RatedBooked = false;
    }
    r.RatedGameOn = false;
}

int CyclePrizeOf(int place)
{
    // Place 1 gives 25, places 2 to 10 give 10; 11 and beyond, 0 and negative places give nothing.
    return place == 1 ? 25 : place >= 2 && place <= 10 ? 10 : 0;
}

bool ClaimCyclePrize(const QString& address, const QString& nick, const QString& password, int gid, int place,
                     int amount)
{
    const auto reply = clubRequest(sharedWebClient(), address, WebForm::Raw,
                                   {{"nick", nick},
                                    {"labelqorsave", QStringLiteral("0")},
                                    {"R04", QString::number(amount)},
                                    {"ownnick", nick},
                                    {"ownpw", password},
                                    {"gid", QString::number(gid)},
                                    {"place", QString::number(place)}});
    return reply && statusWord(*reply) == Status::Ok;
}

bool FinishRatedCycle(SharedState& s, AccountData& account, RatedState& r, const RatedSteps& steps)
{
    if (!r.CycleSettled) return false;
    // Cleared before any request, so one settled cycle is submitted by one call only, even when
    // the player gives up.
    r.CycleSettled = false;
    const QString address = accountAddress(s.AccountAddress);
    TQorUser& u = account.User;
    for (;;) {
        const PlaceResult place =
            SubmitRecord(sharedWebClient(), s.WorldTopTenUrl, u.Nick, u.City, u.Country2, QString(u.Sex),
                         r.SettledCycleScore, RatedTable, QStringLiteral("#"), QStringLiteral("#"), u.Pw);
        if (place.ok) {
            // A negative place is kept as 0, while CyclePrizeOf gets the value as it came and
            // grants nothing for it.
            s.WorldPlace = std::max(place.value, 0);
            s.WorldScore = r.SettledCycleScore;
            s.CyclePrize = CyclePrizeOf(place.value);
            if (s.CyclePrize > 0) {
                if (ClaimCyclePrize(address, u.Nick, u.Pw, RatedTable, place.value, s.CyclePrize)) {
                    const NumberResult balance = ReadBalance(sharedWebClient(), address, u.Nick);
                    // The balance is read back from the service rather than added up here; if that
                    // read fails, the old one stays.
                    if (balance.ok) u.R04 = balance.value;
                } else {
                    // Marks a prize that was due but not confirmed, as against 0 for no prize. The
                    // function still returns true, because the score itself was submitted.
                    s.CyclePrize = -1;
                }
            }
            return true;
        }
        const int l = s.Language;
        if (!steps.Confirm(UWords::UnableToWriteResult[l] + QLatin1Char(' ') + UWords::Repeat[l]))
            return false;
    }
}

} // namespace online
