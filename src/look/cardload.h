#pragma once
// Loading the card pictures of the chosen deck and back family into the picture caches, and the
// choice of the back of the day.
#include <cstdint>

class QDate;
struct SharedState;

// Faces and suit pictures of DeckIndex for CardPictureMode; sets WideDeck, CardWidth and
// NarrowDeckShift, then runs LoadBacks. False when the deck's pack is missing (the deck is then 0).
bool LoadDeck(SharedState& state);
// Backs of BackFamily for CardPictureMode and WideDeck. False when the back pack is missing.
bool LoadBacks(SharedState& state);

// The random source of the back choice, apart from the shuffle's. One made with a seed keeps its
// sequence (tests); the program's own is seeded again from the clock at every choice.
class BackRandom
{
  public:
    explicit BackRandom(std::uint64_t seed) : m_state(seed) {}
    static BackRandom& program();
    // From the clock, for the program's own; a seeded one is left as it is.
    void reseed();
    // 1..n.
    int next(int n);

  private:
    std::uint64_t m_state;
    bool m_fromClock = false;
};

// Sets BackOfDay by today's weekday, "Always one" and the families with ten backs.
void ChooseBackOfDay(SharedState& state);
void ChooseBackOfDay(SharedState& state, const QDate& today, BackRandom& random);
