#pragma once
// What every picture of the screenshot tool shares: the window sizes it pictures and the one way a
// picture is written.
#include <QString>
#include <cstdint>

class QImage;
class QWidget;

// A window size with its scale, picture mode and card height (the window-size routine's values).
struct ShotSize
{
    int width, height;
    double scale;
    std::uint8_t sizeMode, pictureMode;
    int cardHeight;
};

// The smallest and the largest window size.
inline constexpr ShotSize SmallestShot{760, 500, 1.0, 1, 1, 96};
inline constexpr ShotSize LargestShot{1520, 1000, 2.0, 5, 2, 198};

// The tags of the interface languages 0..5 in picture names.
inline constexpr const char* LanguageTags[] = {"en", "ru", "de", "fr", "es", "zh"};

// folder/stem-WxH.png, with "-ru" before the dot while the language is Russian.
QString picturePath(const QString& folder, const QString& stem, const ShotSize& size);

// Writes the widget's picture (or the image) and prints "FILE written" or "FILE FAILED"; false
// when it was not written.
bool saveShot(QWidget& widget, const QString& file);
bool saveShot(const QImage& image, const QString& file);
#include "shotfile.h"
