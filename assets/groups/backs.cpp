// The backs of "QorCards06B.dll": every family in the bitmap-mode form and the wide ("B") and
// narrow ("U") PNG forms, except family 0's bitmap and wide forms, which are the program's own.
#include <vector>

#include "art/backpainter.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/cardnames.h"

namespace {

struct BackJob
{
    int family, back;
};

void drawLibraryBacks(PackBuilder& pack)
{
    std::vector<BackJob> jobs;
    for (int family = 0; family < cards::BackFamilyCount; ++family)
        for (int back = 1; back <= cards::backCount(family); ++back)
            jobs.push_back({family, back});
    parallelFor(int(jobs.size()), [&](int i) {
        const auto [family, back] = jobs[i];
        if (!cards::backIsOwn(family, false, true))
            pack.addPng(cards::backName(family, back, false, true),
                        art::drawBack(family, back, {cards::SmallWidth, cards::SmallHeight}, true));
        if (!cards::backIsOwn(family, true, true))
            pack.addPng(cards::backName(family, back, true, true),
                        art::drawBack(family, back, {cards::WideWidth, cards::LargeHeight}, false));
        pack.addPng(cards::backName(family, back, true, false),
                    art::drawBack(family, back, {cards::NarrowWidth, cards::LargeHeight}, false));
    });
}

} // namespace

BRIDGE_ASSET_GROUP("QorCards06B.dll", drawLibraryBacks)
