// Deals in PBN form: a deal that is taken formats back into a text that gives the same deal.
#include <algorithm>

#include "engine/pbn.h"
#include "support.h"

namespace {

// The cards of each hand as a set: the slots of a formatted deal come in rank order.
engine::BySeat<engine::HandSlots> sortedHands(engine::BySeat<engine::HandSlots> hands)
{
    for (engine::HandSlots& hand : hands)
        std::sort(hand.begin(), hand.end(),
                  [](engine::Card a, engine::Card b) { return a.index() < b.index(); });
    return hands;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<engine::PbnDeal> deal = engine::ParsePbnDeal(text, error);
    fuzz::require(deal.has_value() == error.empty(), "a reason exactly when a deal is refused");
    if (!deal) return 0;
    const engine::Seat first = *engine::SeatFromLetter(text[0]);
    const std::string formatted = engine::FormatPbnDeal(deal->Hands, first);
    std::string again;
    const std::optional<engine::PbnDeal> reread = engine::ParsePbnDeal(formatted, again);
    fuzz::require(reread && reread->CardsPerHand == deal->CardsPerHand &&
                      sortedHands(reread->Hands) == sortedHands(deal->Hands),
                  "a formatted deal reads back the same");
    return 0;
}
