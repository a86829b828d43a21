#pragma once
// The five sizes of the main window: the client size, the scales over the 760 x 500 design and
// the card size each gives, and the routine that puts a size on the main window.
#include <QSize>
#include <cstdint>
#include <functional>

class TForm1;

struct WindowGeometry
{
    int width = 760, height = 500;
    double scaleX = 1.0, scaleY = 1.0, scale = 1.0;
    int cardWidth = 71, cardHeight = 96;
    std::uint8_t pictureMode = 1;
};

inline constexpr int WindowSizeCount = 5;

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

// Puts WindowSizeMode on the main window: its size, the scales, the backgrounds, the fonts and the
// card pictures. A size the screen cannot hold falls back to the largest that fits, and says so.
void ApplyWindowSize(TForm1& form);
