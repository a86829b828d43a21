#include "view/handspread.h"

#include "platform/numeric.h"

using platform::Round;
using platform::Trunc;

void SpreadCards(int left, int right, int count, int cardWidth, SpreadRow& spreadX)
{
    if (count <= 0) return;
    const int width = right - left;
    const int middle = left + Round(width / 2.0);
    const int step = cardWidth + 3;
    spreadX.fill(0);
    const double share = double(width) / count;
    if (step > share) {
        // A single card never needs squeezing unless it is wider than the row; then it starts left.
        const int gap = count > 1 ? Trunc(share - (step - share) / (count - 1)) : 0;
        for (int i = 1; i <= count; ++i)
            spreadX[i] = left + (i - 1) * gap;
    } else {
        for (int i = 1; i <= count; ++i)
            spreadX[i] = Round(middle - step / 2.0 * count + (i - 1) * step);
    }
}
