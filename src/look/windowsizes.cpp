/*
 * Turns a window size number into client pixels, scales and card measures, and steps a size down
 * until the screen holds it. The functions that take a size pass it through validWindowSize first,
 * which keeps the table index in range.
 */
#include "look/windowsizes.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>

#include "platform/numeric.h"

namespace {

struct FixedSize
{
    int width, height;
    // Kept as a round figure: 990 / 760 is about 1.303, yet size 3 scales by 1.3 on both axes.
    double scale;
};
// Sizes 1, 3, 4, 5 (size 2 has no fixed size).
constexpr std::array<FixedSize, WindowSizeCount + 1> FixedSizes{
    {{0, 0, 0}, {760, 500, 1.0}, {0, 0, 0}, {990, 650, 1.3}, {1290, 850, 1.7}, {1520, 1000, 2.0}}};

} // namespace

int validWindowSize(int size)
{
    return size >= 1 && size <= WindowSizeCount ? size : 1;
}

WindowGeometry WindowSizeGeometry(int size, QSize fullClient, bool wideDeck)
{
    WindowGeometry g;
    size = validWindowSize(size);
    if (size == 2) {
        g.width = fullClient.width();
        g.height = fullClient.height();
        g.scaleX = g.width / 760.0;
        g.scaleY = g.height / 500.0;
        // The smaller scale rules the cards: a client of 1520 x 800 gives 2.0 and 1.6, so they are
        // drawn at 1.6.
        g.scale = std::min(g.scaleX, g.scaleY);
    } else {
        const FixedSize& f = FixedSizes[static_cast<std::size_t>(size)];
        g.width = f.width;
        g.height = f.height;
        g.scaleX = g.scaleY = g.scale = f.scale;
    }
    // Below 1.3 neither branch runs and the struct's defaults stand: cards of 71 x 96, picture
    // mode 1.
    if (g.scale >= 2.0) {
        g.cardWidth = wideDeck ? 146 : 126;
        g.cardHeight = 198;
        g.pictureMode = 2;
    } else if (g.scale >= 1.3) {
        g.cardWidth = platform::Round((wideDeck ? 71 : 61) * g.scale);
        g.cardHeight = platform::Round(96 * g.scale);
        g.pictureMode = 0;
    }
    return g;
}

bool WindowSizeFits(int size, QSize screen)
{
    size = validWindowSize(size);
    if (size <= 2) return true;
    const FixedSize& f = FixedSizes[static_cast<std::size_t>(size)];
    return screen.width() >= f.width && screen.height() >= f.height + CaptionHeight;
}

int FittingWindowSize(int size, QSize screen)
{
    size = validWindowSize(size);
    // Size 3 steps to 1, not 2: on a 1024 x 600 screen size 5 goes to 4, 3, then 1.
    while (size > 2 && !WindowSizeFits(size, screen))
        size = size == 3 ? 1 : size - 1;
    return size;
}

std::function<QSize()>& screenSize()
{
    static std::function<QSize()> source = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry().size() : QSize(760, 500 + CaptionHeight);
    };
    return source;
}
