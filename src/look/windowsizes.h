#pragma once
// The five sizes of the main window: the client size, the scales over the 760 x 500 design and
// the card size each gives, and whether the screen holds them.
#include <QSize>
#include <cstdint>
#include <functional>

struct WindowGeometry
{
    int width = 760, height = 500;
    double scaleX = 1.0, scaleY = 1.0, scale = 1.0;
    int cardWidth = 71, cardHeight = 96;
    std::uint8_t pictureMode = 1;
};

inline constexpr int WindowSizeCount = 5;
// The window's caption takes 20 pixels above the client area.
inline constexpr int CaptionHeight = 20;

// A size 1..5 as it stands, anything else size 1.
int validWindowSize(int size);

// The geometry of a size 1..5; size 2 fills the client size it is given. A wide deck keeps the
// full card width, a narrow one is cut to 61 (126 at scale 2).
WindowGeometry WindowSizeGeometry(int size, QSize fullClient, bool wideDeck);
// Whether a screen of that available size holds the window (sizes 1 and 2 always).
bool WindowSizeFits(int size, QSize screen);
// The size itself when it fits, else the largest smaller one that does.
int FittingWindowSize(int size, QSize screen);
// The available size of the screen the main window stands on; tests and the screenshot tool put
// a screen of their own here.
std::function<QSize()>& screenSize();
