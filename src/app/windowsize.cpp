#include "app/windowsize.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>

#include "app/form1.h"
#include "app/mainlook.h"
#include "platform/numeric.h"
#include "shared/cardload.h"
#include "shared/cardnames.h"
#include "shared/graphics.h"
#include "shared/notice.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "shared/words.h"
#include "view/mainfonts.h"
#include "view/mainscreen.h"
#include "view/tableview.h"

namespace {

struct FixedSize
{
    int width, height;
    double scale;
};
// Sizes 1, 3, 4, 5 (size 2 has no fixed size).
constexpr std::array<FixedSize, WindowSizeCount + 1> FixedSizes{
    {{0, 0, 0}, {760, 500, 1.0}, {0, 0, 0}, {990, 650, 1.3}, {1290, 850, 1.7}, {1520, 1000, 2.0}}};
// The window's caption takes 20 pixels above the client area.
constexpr int CaptionHeight = 20;

int validSize(int size)
{
    return size >= 1 && size <= WindowSizeCount ? size : 1;
}

} // namespace

// The fonts of the main window's buttons, the records list and the table's buttons.
WindowGeometry WindowSizeGeometry(int size, QSize fullClient, bool wideDeck)
{
    WindowGeometry g;
    size = validSize(size);
    if (size == 2) {
        g.width = fullClient.width();
        g.height = fullClient.height();
        g.scaleX = g.width / 760.0;
        g.scaleY = g.height / 500.0;
        g.scale = std::min(g.scaleX, g.scaleY);
    } else {
        const FixedSize& f = FixedSizes[static_cast<std::size_t>(size)];
        g.width = f.width;
        g.height = f.height;
        g.scaleX = g.scaleY = g.scale = f.scale;
    }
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
    size = validSize(size);
    if (size <= 2) return true;
    const FixedSize& f = FixedSizes[static_cast<std::size_t>(size)];
    return screen.width() >= f.width && screen.height() >= f.height + CaptionHeight;
}

int FittingWindowSize(int size, QSize screen)
{
    size = validSize(size);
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

void ApplyWindowSize(TForm1& form)
{
    SharedState& s = shared();
    const QSize screen = screenSize()();
    // 1. The size, or the largest that fits the screen.
    const int fitting = FittingWindowSize(s.WindowSizeMode, screen);
    if (fitting != validSize(s.WindowSizeMode))
        showNotice(Qor_1_Options::WindowDoesNotFit[s.Language],
                   Qor_1_Options::WindowSizes[fitting - 1][s.Language]);
    s.WindowSizeMode = static_cast<std::uint8_t>(fitting);
    const QSize full(screen.width(), screen.height() - CaptionHeight);
    const WindowGeometry g = WindowSizeGeometry(fitting, full, cards::isWideDeck(s.DeckIndex));
    s.BaseWidth = g.width;
    s.BaseHeight = g.height;
    s.WindowScaleX = g.scaleX;
    s.WindowScaleY = g.scaleY;
    s.WindowScale = g.scale;
    form.setFixedSize(g.width, g.height);
    // 2. Backgrounds, fonts and the menu screen at the new size.
    LoadGraphics(s.InterfaceLook == 1);
    ApplyMainFonts(form);
    if (!s.TitleMode) ShowMainScreen(form.menu, 0);
    // 3-4. The card size and the pictures at it.
    s.CardHeight = g.cardHeight;
    s.CardPictureMode = g.pictureMode;
    if (!LoadDeck()) s.DeckIndex = 0;
    if (!LoadBacks()) s.BackFamily = 0;
    // 5. Games are recorded only in the small window.
    if (s.WindowSizeMode != 1) s.SaveGamesAsGif = false;
}
