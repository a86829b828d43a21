#pragma once
// The routine that puts one of the five window sizes (look/windowsizes.h) on the main window.
#include "look/windowsizes.h"

class TForm1;

// Puts WindowSizeMode on the main window: its size, the scales, the backgrounds, the fonts and the
// card pictures. A size the screen cannot hold falls back to the largest that fits, and says so.
void ApplyWindowSize(TForm1& form);
