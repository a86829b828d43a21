#pragma once
// Window scaling of design sizes.
#include "platform/numeric.h"
#include "shared/state.h"

// Round(n x WindowScale), halves to even.
inline int ScaleSize(double n)
{
    return platform::Round(n * shared().WindowScale);
}
