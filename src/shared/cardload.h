#pragma once
// Loading the card pictures of the chosen deck and back family into the picture caches, and the
// choice of the back of the day.
#include <cstdint>

class QDate;

// Faces and suit pictures of DeckIndex for CardPictureMode; sets WideDeck, CardWidth and
// NarrowDeckShift, then runs LoadBacks. False when the deck's pack is missing (the deck is then 0).
bool LoadDeck();
// Backs of BackFamily for CardPictureMode and WideDeck. False when the back pack is missing.
bool LoadBacks();

// The random source of the back choice, apart from the shuffle's.
class BackRandom
{
  public:
    explicit BackRandom(std::uint64_t seed) : m_state(seed) {}
    // Seeded from the clock, for the program.
    static BackRandom& program();
    // Seeds again (from the clock for the program's, as at every choice).
    void reseed();
    // 1..n.
    int next(int n);

  private:
    std::uint64_t m_state;
    bool m_fixed = true;
};

// Sets BackOfDay by today's weekday, "Always one" and the families with ten backs.
void ChooseBackOfDay();
void ChooseBackOfDay(const QDate& today, BackRandom& random);
