#pragma once
// The main menu screen between matches: the member buttons with their header, "New Player",
// the title picture, the side buttons and the two scroll pictures with their moving icons.
// The controls belong to the main window; this unit places, fills and animates them.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "extras/calendarinfo.h"
#include "view/newschat.h"

class GifSign;
class PictureBox;
class QLabel;
class QMovie;
class QTimer;
class QWidget;
class TQorCardsButton;
struct SharedState;

// The pages of the day that the two calendar images show.
struct CalendarState
{
    TInfoCal CalendarInfo;
    int CalendarPageCount = 0;
    int CalendarPagePos = 2; // the page ImCalR shows next
};

struct MainScreenState
{
    bool MenuShown = false;
    std::uint8_t MenuIconPhase = 0;
    bool CounterSwitched = false;
    int RowHeight = 30;
    std::array<QByteArray, 10> ClubLines;        // 1..9
    std::array<QByteArray, 10> ClubDisplayLines; // lines 1-5 without characters 60-74
};

struct MainScreenControls
{
    explicit MainScreenControls(const SharedState& state) : state(state) {}

    const SharedState& state; // handed by the window that owns the controls
    QWidget* window = nullptr;
    PictureBox* Image1 = nullptr;             // the canvas over the whole client area
    std::array<TQorCardsButton*, 7> Button{}; // Button1..Button6
    TQorCardsButton *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr;
    TQorCardsButton *BHistory = nullptr, *BMode = nullptr;
    std::array<TQorCardsButton*, 5> Panel{}; // Panel1..Panel4
    PictureBox *ImTitle = nullptr, *ImCaption = nullptr, *ImElite = nullptr;
    PictureBox *ImageSvLeft = nullptr, *ImageSvRight = nullptr;
    // The calendar pages and the timer that turns the right one (view/calendarsetup.h).
    PictureBox *ImCalL = nullptr, *ImCalR = nullptr;
    QTimer* TimerCal = nullptr;
    CalendarState calendar;
    // What the menu screen shows and whether it is up, and the news and chat marks (view/newschat.h).
    MainScreenState screen;
    NewsChatState newsChat;
    PictureBox* ImAc = nullptr; // the account icon of the right column
    // The LED clock and the info counter (view/ledclock.h), made with their service.
    PictureBox *ImClock1 = nullptr, *ImClock2 = nullptr;
    // The other side icons, the radio set, the news shelf and its two signs (view/sideicons.h,
    // view/newschat.h).
    PictureBox *ImageAdvL1 = nullptr, *ImageAdvL2 = nullptr, *ImageAdvL3 = nullptr;
    PictureBox *ImageAdvR1 = nullptr, *ImageAdvR2 = nullptr, *ImageAdvR3 = nullptr;
    PictureBox *ImHp = nullptr, *ImTR = nullptr, *ImRadio = nullptr, *ImNews = nullptr;
    GifSign *RxGIFAnNews = nullptr, *RxGIFAnChat = nullptr;
    QImage PngMenu1, PngMenu2;
    // The animated pictures of the lower corners ("GifMenu1", "GifMenu2"); the stills above stand
    // in where they are missing.
    QLabel *RxGIFAn1 = nullptr, *RxGIFAn2 = nullptr;
    // The drawn screen under the moving icons, kept by mode 0 for mode 1.
    QImage UnderTiles;
};

// The view's hooks (how hooks plug in: state/appservices.h): what the menu screen draws through the
// services of later parts (side icons, medals, clocks, news and chat signs, radio and music
// buttons, banners, corner animations). None do anything until those parts fill them in.
struct MainScreenServices
{
    std::function<void()> ShowMedals = [] {};
    std::function<void()> ShowSideIcons = [] {};
    // The LED clock and the info counter: mode 0 places and draws them, mode 1 is a menu tick.
    std::function<void(int mode)> ShowClocks = [](int) {};
    std::function<void()> ShowNewsChatSigns = [] {};
    // The news and chat checks against the club's server: each hands `done` true when something
    // new is waiting, later (the program's wait off the window thread) or at once.
    using CheckDone = std::function<void(bool pending)>;
    std::function<void(CheckDone done)> CheckNews = [](const CheckDone& done) { done(false); };
    std::function<void(CheckDone done)> CheckChat = [](const CheckDone& done) { done(false); };
    std::function<void()> ShowRadioAndMusic = [] {};
    std::function<void()> DrawBanners = [] {};
    // Draws today's calendar pages over the backgrounds in info (font face, day and month sizes
    // or 0, language) and sets the page count; false, with nothing changed, when it cannot.
    std::function<bool(const QString& font, int daySize, int monthSize, int language, TInfoCal& info,
                       int& pageCount)>
        MakeCalendarPages = [](const QString&, int, int, int, TInfoCal&, int&) { return false; };
    // The signed-in player's own button caption from the account server (mode 1 or 2).
    std::function<std::optional<QString>(int mode)> OwnAccountLine = [](int) {
        return std::optional<QString>{};
    };
};
MainScreenServices& mainScreenServices();

// Mode 0 lays out and draws the whole screen; mode 1 moves its icons (every menu tick).
// The corner animation's movie, when its GIF could be read.
QMovie* CornerMovie(QLabel* animator);
// Hides the corner animations and stops them (the table's layout).
void HideCornerAnimations(MainScreenControls& c);
void ShowMainScreen(MainScreenControls& c, int mode);
// Fills the member buttons and the list panels from a club records file; mode 1 shows the games
// of the cycle and the score, mode 2 all games and the rating.
void ShowRecords(MainScreenControls& c, int mode, const QString& fileName);
void DrawTitle(MainScreenControls& c);
// The language caption above the title, and the banner of single or network play under it, in
// the caption colour.
void DrawCaption(MainScreenControls& c);
void DrawEliteBanner(MainScreenControls& c, bool network);
// Repaints the screen's pictures after a recorded game (only when games are saved as GIF).
void RedrawMainScreen(MainScreenControls& c);

// The account icon with the red, yellow or green lamp of the account state (other values count
// as 1) and its hint, at the right edge of the window (drawn in view/sideicons.cpp).
void ShowAccountLamp(MainScreenControls& c, int accountState);
QString AccountLampHint(int accountState, int language);
// The caption of the member button of a signed-in account: nick (20 places), then mode 1 the
// deals of the cycle (3) and the score (6), mode 2 the deals (7) and the rounded rating (6).
QString OwnAccountButtonText(const QString& nick, int cycleDeals, int score, int deals, double rating,
                             int mode);

// The text of a member button for one member line.
QString MemberButtonText(const QByteArray& memberLine, int mode);
// Cuts a text to a width: characters go at positions 20, 19, ... 5 until it fits; when one of
// them was neither a blank nor '#', the three characters before the last cut become "...".
QString FitMenuText(const QString& text, int maxWidth, const std::function<int(const QString&)>& width);
// The icon frames of the six scroll tiles (L1, L2, L3, R1, R2, R3) at a phase 0..5.
std::array<int, 6> MenuIconFrames(int phase);
// The header caption for a list mode (0 shows "Mode").
QString MembersHeader(int mode, int language);
