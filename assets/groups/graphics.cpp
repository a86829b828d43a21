// "QorCGraph1.dll", the interface pictures: the lilac backdrop of the cards look, "BGLilu".
#include "art/textures.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

void drawCardsLookBackdrop(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("BGLilu"), art::drawLilacBackdrop({1920, 922}));
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawCardsLookBackdrop)
