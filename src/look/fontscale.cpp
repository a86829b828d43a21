/*
 * Finds the slot of a font kind and scales a size by that slot's percent.
 */
#include "look/fontscale.h"

#include "platform/numeric.h"
#include "state/state.h"

int fontSlotOfKind(const QString& kind)
{
    if (kind == u"decor") return FontDecor;
    if (kind == u"serif") return FontSerif;
    if (kind == u"fixed") return FontFixed;
    if (kind == u"conew") return FontConew;
    return -1;
}

int ScaleFontSize(int size, const QString& kind, const std::array<int, 4>& percents)
{
    const int slot = fontSlotOfKind(kind);
    if (slot < 0) return size;
    // Size 20 at 90 percent gives 18. Dividing by 100.0 keeps the fraction for the rounding.
    return platform::Round(size * percents[static_cast<std::size_t>(slot)] / 100.0);
}
