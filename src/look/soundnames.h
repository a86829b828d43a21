#pragma once
// Every wave sound of the program's own resources, by the name its callers play it under.
#include <array>

namespace sounds {

inline constexpr std::array<const char*, 17> WaveSoundNames{
    "WOpenFo", // a window opens
    "WToMenK", // a chat line arrives
    "WWrongs", // a wrong card, a failure
    "WKoGutX", // a deal won; another player's time is up
    "WKoBadX", // a deal lost
    "WKoGood", // a match won
    "WKoBads", // a match lost
    "WFiBest", // first place in the Top Ten
    "WFiGood", // a place in the Top Ten
    "WFiBads", // no place in the Top Ten
    "WDiPass", // a pass
    "WDiPlay", // a bid
    "WPlMore", // a double, a redouble or a bid at game level
    "WHodsDo", // a trick gathered
    "WTasoKo", // the cards are dealt
    "STimerA", // own countdown tick
    "STimerB", // own countdown tick, the last seconds
};

// The title tune, an RCDATA resource of the program.
inline constexpr const char* TuneResourceName = "MidiSong";

} // namespace sounds
