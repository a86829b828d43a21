#pragma once
// The start of a deal: the table shown and drawn, the player's standing at the first deal of a
// match, the deal counter, the shuffle and the deal, the board's dealer and vulnerability, the
// auction and the trick reset. The deal then waits for "To Begin".
#include <QByteArray>

class TForm1;

void NewKon(TForm1& form, bool continueMatch);

// The player's standing from a member line of a club records file.
struct MemberStanding
{
    QByteArray name, deals, score, password;
    double rating = 0;
    int dealCounter = 0, cycleScoreBase = 0;
};
MemberStanding ParseMemberLine(const QByteArray& line);
