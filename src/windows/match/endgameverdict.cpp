/*
 * Turns the place, score and account state of a finished cycle into a record of what to show and
 * play, without drawing or playing anything. One function decides from its arguments alone, and
 * the other feeds it from the shared state and the game flow.
 */
#include "windows/match/endgameverdict.h"

#include "state/gameflow.h"
#include "state/state.h"
#include "words/words.h"

EndGameVerdict MakeEndGameVerdict(int place, int score, int accountState, bool networkMode, int cyclePrize)
{
    EndGameVerdict v;
    v.place = place;
    v.score = score;
    v.rated = accountState == app::RatedGame;
    v.prize = v.rated && cyclePrize > 0;
    // Copied even when no prize is due, so readers must test prize first.
    v.prizeAmount = cyclePrize;
    // Place 10 is still Good; 11 and 0 both fall through to Regret.
    v.kind = place == 1                  ? EndGameVerdict::Best
             : place >= 2 && place <= 10 ? EndGameVerdict::Good
                                         : EndGameVerdict::Regret;
    switch (v.kind) {
    case EndGameVerdict::Best:
        v.sound = QStringLiteral("WFiBest");
        v.animation = QStringLiteral("GEndBest");
        v.standFrame = v.stopFrame = 25;
        break;
    case EndGameVerdict::Good:
        v.sound = QStringLiteral("WFiGood");
        v.animation = QStringLiteral("GEndGood");
        v.standFrame = v.stopFrame = 24;
        break;
    case EndGameVerdict::Regret:
        v.sound = QStringLiteral("WFiBads");
        v.animation = QStringLiteral("GEndBads");
        // A looping animation keeps the default stopFrame of -1.
        v.loops = true;
        v.standFrame = 3;
        break;
    }
    // The first match wins, so network play hides a rated account. An unrated account at or above
    // SignedIn in local play gets no emblem, and a null title even for first place.
    if (networkMode) {
        v.emblem = QStringLiteral("GClubG");
        v.emblemSkin = QStringLiteral("GifG");
    } else if (v.rated) {
        v.emblem = QStringLiteral("GClubB");
        v.emblemSkin = QStringLiteral("GifB");
    } else if (accountState < app::SignedIn) {
        v.emblem = QStringLiteral("GClubF");
        v.emblemSkin = QStringLiteral("GifF");
    }
    if (v.kind == EndGameVerdict::Best) {
        if (networkMode)
            v.title = &GameDialogs::BachelorOfOrder;
        else if (v.rated)
            v.title = &GameDialogs::VicePresidentOfOrder;
        else if (accountState < app::SignedIn)
            v.title = &GameDialogs::MasterOfOrder;
    }
    return v;
}

EndGameVerdict CurrentEndGameVerdict(const SharedState& s, const app::GameFlow& flow)
{
    const int state = flow.AccountState;
    const bool rated = state == app::RatedGame;
    // A rated cycle's place is the world place, which runs far past the club list's ten.
    return MakeEndGameVerdict(rated ? s.WorldPlace : s.EndPlace, rated ? s.WorldScore : s.EndScore, state,
                              s.NetworkMode, s.CyclePrize);
}
