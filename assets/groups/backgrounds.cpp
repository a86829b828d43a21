// "QorBackG03.dll": the ten table textures in the seven colours, in the base size (760 x 500)
// and the large one (1920 x 922). Style 2 in green is the program's own FonG.
#include <vector>

#include "art/textures.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/cardnames.h"

namespace {

void drawBackgrounds(PackBuilder& pack)
{
    const QSize sizes[2] = {{760, 500}, {1920, 922}};
    parallelFor(cards::BackgroundStyleCount * 2, [&](int i) {
        const int style = i / 2 + 1;
        const bool base = i % 2 == 0;
        const QImage shade = art::textureShade(style, sizes[base ? 0 : 1]);
        for (int colour = 0; colour < cards::BackgroundColourCount; ++colour)
            if (!(style == 2 && colour == 0))
                pack.addJpeg(cards::backgroundName(style, colour, base), art::tintTexture(shade, colour));
    });
}

} // namespace

BRIDGE_ASSET_GROUP("QorBackG03.dll", drawBackgrounds)
