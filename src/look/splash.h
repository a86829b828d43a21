#pragma once
// The title screen: a still picture built once (mode 0) and the animation frames drawn on every
// tick of the title timer (mode 1): the game's name in travelling colours and four pictures
// circling between the two panels. The main window owns the title's state and hands it in.
#include <array>
#include <span>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

struct SharedState;
struct WordRow;

struct SplashState
{
    static constexpr int Letters = 10;
    QImage SplashBitmap;                   // the title picture, as large as the main window
    std::array<QColor, Letters> ring;      // the colour of each letter
    int frame = 0;                         // 0..10, the ring turns when it reaches 10
    std::array<QPoint, 4> picturePosition; // of the pictures 0..3 of the image list
};

// The shape check of the single-play club file.
struct ClubFileShape
{
    bool exists = false;
    bool goodShape = false; // 17 lines of 59 (1-5), 26 (6-15) and 28 (16-17) bytes
    bool russian = false;   // good shape and line 17 starts with "1"
};
ClubFileShape CheckClubFileShape(const QString& path);

// The start x of the title and the extra offset of each letter.
struct TitleLayout
{
    int startX = 0;
    std::array<int, SplashState::Letters> offset{};
};
TitleLayout LayoutTitle(const QString& title);

// One pixel clockwise around the rectangle (155, 68) - (550, 362).
QPoint NextOrbitPosition(QPoint position);

// Mode 0: checks "Bridge.clb" in ProgramDir (sets ClubFileDamaged, may switch Language to
// Russian), resets the fonts and builds splash's SplashBitmap at the size of window; mode 1: draws
// one frame into SplashBitmap and copies it into window, the main window's retained surface.
void DrawSplash(SharedState& state, SplashState& splash, int mode, const QString& title,
                const WordRow& dateRow, const WordRow& creditsRow, std::span<const QImage> imageList,
                QImage& window, const QString& version);

// The four pictures of the main window's image list that circle on the title ("GTitle0" ..
// "GTitle3" of the program's own resources); null pictures where one is missing.
std::array<QImage, 4> LoadTitlePictures();
