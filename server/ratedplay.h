#pragma once
// Rated play as the server keeps it. A member's game record moves only by the two saves of a
// rated match: the booking (sixteen deals more, charged in advance) and its settlement (the
// charge replaced by the match score). The server computes every value itself from what it
// stored; of a settlement it takes only the match score that the sent rating implies, bounded
// by what sixteen deals can score. Any other save may repeat what is stored, never change it.
#include "engine/scoring.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace server {

namespace rated {
// The most one side can score on a deal (seven no trumps redoubled, vulnerable, down thirteen).
inline constexpr qint64 MostPerDeal = 7600;
inline constexpr qint64 MostPerMatch = MostPerDeal * engine::DealsPerMatch;
} // namespace rated

// One member's record of one game: the fields that travel, and the booking the server holds.
struct GameRecord
{
    qint64 kon = 0, best = 0, sessions = 0, konl = 0, score = 0, r1 = 0;
    double rating = 0.0;
    QString r2 = QStringLiteral("#");
    bool booked = false;
    // Where the cycle stood before the booking, which shows it at zero.
    qint64 bookedKonl = 0, bookedScore = 0;
    bool operator==(const GameRecord&) const = default;
};

struct SaveOutcome
{
    enum Kind : std::uint8_t { Booking, Settlement, Repeat } kind = Repeat;
    GameRecord next;
    // A settlement that ends the cycle: the cycle's score, for its row of the rated table.
    std::optional<qint64> completedCycle;
};

// What a save asks of the stored record; nothing when it would contradict it.
std::optional<SaveOutcome> judgeSave(const GameRecord& stored, const GameRecord& sent);

} // namespace server
