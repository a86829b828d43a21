/*
 * Presents a scored deal through the observer, from the result picture to the statistics. The
 * order matters at the end, where the recorded frame must find everything drawn.
 */
#include "view/dealshow.h"

using namespace engine;

void ShowDealScored(Observer& table, const DealState& d, const DealScored& scored)
{
    // A passed-out deal leaves the table untouched.
    if (!scored.scored) return;
    const DealScore& score = scored.score;
    // The gaining side's board shows the deal's points, the other side's none.
    table.ShowDealResult(score);
    for (Side side : {Side::LeftRight, Side::TopBottom})
        table.DrawScoreBoard(side, d.SideScore[side], side == score.GainingSide ? score.amount() : 0,
                             d.SideTricks[side]);
    // The score's sign chooses between the two result sounds.
    table.PlaySound(score.sign() == '+' ? "WKoGutX" : "WKoBadX");
    if (scored.handsShown)
        for (int p = 1; p <= PositionCount; ++p)
            table.DrawHand(static_cast<Position>(p), true);
    table.SetEndOfDealButtons(scored.buttons);
    // Taken after the hands and buttons, so that the frame includes them.
    table.CaptureGifFrame();
    // Statistics are optional; without them nothing is recorded.
    if (scored.statistics) table.RecordStatistics(*scored.statistics);
}
