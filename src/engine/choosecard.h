#pragma once
// The computer's card: the hidden cards are dealt at random to the two hands it cannot see, as
// the play so far allows; each such deal is searched, and the tricks each card wins are summed
// over the samples. A sure third-hand play comes first. The caller shows the wait cursor and
// keeps the background under the progress bar, which the observer it hands in draws while this
// runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/dealstate.h"
#include "engine/random.h"
#include "engine/tricksearch.h"
#include "engine/workerpool.h"

namespace engine {

class Observer;

// Samples per decision by the cards the player still holds (2..13).
int SampleCount(int cardsLeft);

class CardChooser
{
  public:
    // The samples of each decision are searched on this many threads, started once for the
    // chooser's life; the card chosen does not depend on their number.
    explicit CardChooser(int threads = 1);
    ~CardChooser();
    CardChooser(const CardChooser&) = delete;
    CardChooser& operator=(const CardChooser&) = delete;

    // The slot of Hands[position] to play when GamePhase is 10 + position. Writes SearchDepthLimit.
    // The sound of a sure play and the progress of the search go to observer.
    int ChooseCard(DealState& d, Position position, Random& random, Observer& observer);

    // Search nodes of all decisions so far.
    std::uint64_t nodes() const;

  private:
    WorkerPool m_pool;
    std::vector<std::unique_ptr<TrickSearch>> m_searches; // one per thread of the pool
};

// The worker threads of the game's chooser: the machine's cores, at most eight.
int DefaultSearchThreads();

} // namespace engine
