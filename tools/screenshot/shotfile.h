#pragma once
// What every picture of the screenshot tool shares: the window sizes it pictures, the one way a
// picture is written, and the real main window the dialogs and menus are pictured over.
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "state/state.h"

class QImage;
class QWidget;
class TForm1;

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

// folder/stem-WxH.png, with "-ru" before the dot when the language is Russian.
QString picturePath(const QString& folder, const QString& stem, const ShotSize& size, int language);

// Writes the widget's picture (or the image) and prints "FILE written" or "FILE FAILED"; false
// when it was not written.
bool saveShot(QWidget& widget, const QString& file);
bool saveShot(const QImage& image, const QString& file);
#include "shotfile.h"

// The real main window over the state handed, in a home folder of its own on a 1920 x 1200 screen,
// the music off and the title passed; the state comes back as it was when it goes. It is not
// shown yet, so that a caller can set more first.
class ShotMainWindow
{
  public:
    explicit ShotMainWindow(SharedState& state);
    ~ShotMainWindow();
    TForm1& operator*() const { return *m_main; }
    TForm1* operator->() const { return m_main.get(); }

  private:
    QTemporaryDir m_home;
    SharedState& m_state;
    SharedState m_kept;
    std::unique_ptr<TForm1> m_main;
};
