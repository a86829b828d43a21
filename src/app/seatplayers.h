#pragma once
// The players of a tournament table: their records read from the lobby at every deal, the table
// names, and a picture of each saved as a bitmap in the program's "History" folder, which the name
// plates show in a balloon. A nick from the server never shapes a path by itself: it is reduced to
// a safe file name inside that folder.
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "online/lobbyclient.h"

struct ServiceSettings;
struct SharedState;
class QWidget;
class TForm1;
class TableSession;
namespace online {
class PhotoSlots;
}

namespace app {

struct GameFlow;

// The table seat shown at a screen position (1 left, 2 top, 3 right, 4 bottom) for an own seat.
int SeatAtPosition(int ownSeat, int position);
// The picture file of a nick: letters, digits, '-' and '_' kept, any other character '_', at
// most 64 of them: the folder below + that + ".bmp".
QString SeatPictureFile(const QString& programDir, const QString& nick);
// Where the seat pictures lie: ProgramDir + "History/".
QString SeatPictureFolder(const QString& programDir);

struct SeatPlayerSources
{
    // One seat's record from the lobby (table id, table, seat); empty when the request failed.
    std::function<std::optional<online::TQorClient>(int seat, int table)> readSeat;
    // A nick's photo into photo slot 11..14; empty when there is none.
    std::function<std::optional<QImage>(const QString& nick, int slot)> photo;
};
// The club's own: the lobby's seat record and the account service's photo, fetched into the
// account's photo slots.
SeatPlayerSources clubSeatPlayerSources(const SharedState& state, const ServiceSettings& services,
                                        online::PhotoSlots& photos);

// The records by screen position 1..4 (slot 0 unused).
using SeatPlayerRecords = std::array<online::TQorClient, 5>;

// The start of a tournament deal: the four records from the sources, SeatNames and the four
// pictures, around the flow's own seat; the records it read.
SeatPlayerRecords LoadSeatPlayers(SharedState& state, const GameFlow& flow, const SeatPlayerSources& sources,
                                  int players, int table);
// The picture balloon of a name plate during a tournament game (nothing outside one, or when
// the player's picture is missing).
void ShowAvatarBalloon(const SharedState& state, const TableSession& session, const QString& nick,
                       int arrowPosition, QWidget* control);

} // namespace app
