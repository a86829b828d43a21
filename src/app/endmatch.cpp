/*
 * Closes a finished match in a fixed order: the result is posted, the new rating is worked out,
 * and from it come the member line and the history row. Statistics, the club file, the sockets and
 * the end-of-cycle windows follow, then the menu. The steps share the session's deal and flow and
 * the shared state, so one that resets a value must come after those that read it.
 */
#include "app/endmatch.h"

#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/menustart.h"
#include "app/ratedcalls.h"
#include "engine/dealstate.h"
#include "platform/cp1251.h"
#include "records/clubfile.h"
#include "records/history.h"
#include "records/numbers.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"

std::array<int, 12> MatchCounters(int matchScore, int matchDeals, int dealCounter, bool singlePlay,
                                  bool lanHost, bool tourSeat1)
{
    std::array<int, 12> r{};
    if (singlePlay) {
        r[0] = matchDeals;
        // Deal 160 gives 1, since 160 % 80 is 0; deal 150 gives 0.
        r[1] = dealCounter % 80 == 0 ? 1 : 0;
        // The score is split by sign into two counters that are never negative: -300 leaves r[2]
        // at 0 and puts 300 in r[3].
        r[2] = matchScore > 0 ? matchScore : 0;
        r[3] = matchScore < 0 ? -matchScore : 0;
    }
    if (lanHost) r[4] = 16;
    if (tourSeat1) r[5] = 1;
    return r;
}

void EndMatch(TForm1& form, int matchScore, int matchDeals, const QString& /*extra*/)
{
    engine::DealState& d = form.session().deal();
    SharedState& s = form.state();
    app::GameFlow& f = form.session().flow();
    app::Services& services = app::services();
    const bool tour = form.session().atTournamentTable();
    const bool club = !tour && f.AccountState <= app::SignedIn;
    const bool cycleEnd = d.DealCounter % 80 == 0;

    // 1. The table goes; the banner shows while the result is posted.
    RedrawMainScreen(form.menu);
    form.table->HideTable();
    form.Timer1->setInterval(20);
    form.table->ShowPleaseWait(true);

    // 2-3. The rating.
    form.calls().PostGameResult(matchScore, d.CycleScore);
    if (!tour) {
        // A rated game takes its rating from the account and keeps the player's old one when no
        // value comes back.
        if (f.AccountState == app::RatedGame)
            s.NewRating = app::RatedRating(f, form.account()).value_or(s.PlayerRating);
        else {
            // The counter already includes this match: at deal 24 after a match of 4, the rating
            // is worked out from 20 earlier deals.
            const int dealsBefore = d.DealCounter - matchDeals;
            s.NewRating = LocalRating(d.DealCounter, matchScore, s.PlayerRating, dealsBefore);
        }
    }
    form.table->ShowPleaseWait(false);

    // 4. The member line.
    const QByteArray memberLine =
        buildMemberLine(s.PlayerName, s.NewRating, d.DealCounter, d.CycleScore, s.PlayerPasswordField);

    // 5-6. The history row.
    HisStr row;
    row.HName = s.PlayerName;
    if (s.NetworkMode || tour) {
        // The seats are joined from the fourth down to the first, so the own name set above is
        // replaced in network and tournament play.
        QStringList names{s.SeatNames[3].trimmed(), s.SeatNames[2].trimmed(), s.SeatNames[1].trimmed(),
                          s.SeatNames[0].trimmed()};
        row.HName = platform::toCp1251(names.join(QLatin1Char('/')));
        if (tour) row.HName = row.HName.left(51);
    }
    row.HKon = tour ? 16 : matchDeals;
    row.HRes = matchScore;
    row.HRei = s.NewRating;
    // The tournament test comes first, then network play, then the rated game; a rated game played
    // over the network is therefore stored as 3, not 1.
    row.Ac = tour ? 2 : s.NetworkMode ? 3 : f.AccountState == app::RatedGame ? 1 : 0;
    AppendHistory(form.records(), s, 1, {row, HisStr{}, HisStr{}, HisStr{}},
                  form.records().PlayerSlot == 7 ? 1 : 0);

    // 7-9. Balance, statistics, the result sound.
    d.MatchBalance = matchScore;
    form.calls().StatSendCounters(MatchCounters(matchScore, matchDeals, d.DealCounter,
                                                !s.NetworkMode && !tour, s.NetworkMode && s.NetRole == 1,
                                                form.session().reportsMatchResult()));
    // The end of a cycle plays neither sound, and a score of 0 is silent too.
    if (!cycleEnd) {
        if (matchScore > 0)
            services.sound.PlaySound(QStringLiteral("WKoGood"));
        else if (matchScore < 0)
            services.sound.PlaySound(QStringLiteral("WKoBads"));
    }

    // 10. The player's line in the club records file: the old line gives way to the new one, for
    // members and new players alike.
    if (club) {
        s.CycleComplete = cycleEnd;
        const QString path = clubFilePath(s);
        const int slot = form.records().PlayerSlot;
        // Only slots 1 to 5 name an old line by the player's name.
        replaceClubMember(s, path, slot, slot >= 1 && slot <= 5 ? s.PlayerName : QByteArray(), memberLine);
    }

    // 11. The sockets of network play.
    if (s.NetworkMode) form.calls().CloseSockets();

    // 12-14. The end of a cycle.
    if (cycleEnd && club) {
        form.calls().ShowEndGame();
        if (!s.NetworkMode) form.calls().ShowServerWrite(d.CycleScore);
    }
    if (f.AccountState == app::RatedGame && !s.NetworkMode && !tour) form.calls().FinishRatedCycle();
    // The rated state ends only here: an earlier reset would store the history row as unrated and
    // skip FinishRatedCycle.
    if (f.AccountState == app::RatedGame) f.AccountState = app::SignedIn;

    // 15-16. Back to the menu.
    if (s.MusicOn) services.sound.PlayTitleTune();
    d.GameRunning = false;
    EnterMainMenu(form);
}
