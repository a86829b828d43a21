#pragma once
// The end of a match: the history row, the new rating and the player's line in the club records
// file, the statistics and rated hand-offs, the 80-deal cycle, and the return to the menu.
#include <QByteArray>
#include <QString>
#include <array>

class TForm1;

void EndMatch(TForm1& form, int matchScore, int matchDeals, const QString& extra);

// The twelve counters of the match statistics.
std::array<int, 12> MatchCounters(int matchScore, int matchDeals, int dealCounter, bool singlePlay,
                                  bool lanHost, bool tourSeat1);
