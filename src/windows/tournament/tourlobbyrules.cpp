/*
 * Works out what a table's seat buttons show, and the welcome label's height, from plain records
 * without touching a widget. ShowTableRow also writes: it may release the hold in the lobby state
 * it is given, so a caller that still needs the held seat must copy it first. ServerOffRow leaves
 * the hold alone.
 */
#include "windows/tournament/tourlobbyrules.h"

#include "words/words.h"

namespace app {

std::array<SeatButtonState, 4> ShowTableRow(int n, const online::TQorTable_4& table, TourLobbyState& lobby,
                                            int language)
{
    std::array<SeatButtonState, 4> row;
    for (int s = 1; s <= 4; ++s) {
        const online::TQorClient& player = table.seats[std::size_t(s - 1)];
        const bool held = lobby.LobbyTable == n && lobby.LobbySeat == s;
        SeatButtonState& b = row[std::size_t(s - 1)];
        if (!player.free()) {
            // A held seat 4 falls through to the disabled player look; TakeOrLeaveSeat likewise
            // gives back only seats 1 to 3.
            if (held && s <= 3)
                b = {SeatLook::LogOff, true, TourWords::LogOff[language]};
            else
                b = {SeatLook::Player, false,
                     player.Nick + QStringLiteral(" : ") + QString::number(player.Score)};
        } else if (s == 1 || !table.seats[std::size_t(s - 2)].free()) {
            // With only seats 1 and 2 taken, seat 3 comes here and seat 4 reads Free.
            b = {SeatLook::Take, !lobby.holdsSeat(), TourWords::TakeSeat[language]};
        } else {
            b = {SeatLook::Free, false, TourWords::SeatFree[language]};
        }
        if (s == 1 && player.free() && lobby.LobbyTable == n) lobby.release();
    }
    return row;
}

std::array<SeatButtonState, 4> ServerOffRow()
{
    const SeatButtonState off{SeatLook::ServerOff, false, QStringLiteral("Server Off")};
    return {off, off, off, off};
}

int WelcomeFontHeight(const QString& welcome)
{
    if (welcome.size() >= 55) return 20;
    if (welcome.size() >= 40) return 24;
    return 28;
}

} // namespace app
