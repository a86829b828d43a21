// The small game dialogs through their real windows: the card speed (its choice is the flight
// timing at once), the end-of-cycle window (verdict, rows, medal, prize, animations), the general
// score (the seven figures and the emblems) and the zoning map (vulnerability of every board of
// the 16-board table, the mark on the current board); Escape and the close box in both looks.
#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "engine/dealstate.h"
#include "look/dialoglook.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/cp1251.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/state.h"
#include "view/cardflight.h"
#include "view/flightpacer.h"
#include "view/ratingrow.h"
#include "windows/match/cardspeed.h"
#include "windows/match/endgameverdict.h"
#include "windows/match/endofcycle.h"
#include "windows/match/generalscore.h"
#include "windows/match/zonemap.h"
#include "words/words.h"

namespace {

// Builds the game's small dialogs on state that each test sets up, drives them with keys, clicks,
// direct timer calls and close requests, and reads back their widgets, painted pixels and the
// state they change. The fixture holds the shared state, the deal and the game flow that the
// window constructors take, so a test fills those before it creates a window. Notices and sounds
// go out through process-wide service hooks, which the fixture points at its own lists and resets
// afterwards. Many tests run the same cases with SkinnedDialogs off and on, and a window that
// lacks its picture pack clears that flag itself.
class GameDialogWindows : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Only the first line of a notice is kept, so tests compare that text and the number of
        // notices; the other two arguments are dropped.
        sharedServices().ShowNotice = [this](const QString& line, const QString&, const QString&) {
            notices << line;
        };
        app::services().sound.PlaySound = [this](const QString& name) { sounds << name; };
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so they must be replaced before it is destroyed;
        // otherwise a later notice or sound would write into dead lists.
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
    }

    // Reads the text in the state's current language, so the expectations hold whichever language
    // the state starts with.
    QString word(const WordRow& row) const { return row[state.Language]; }

    // The state, the deal and the game flow the windows are handed.
    SharedState state;
    engine::DealState deal;
    app::GameFlow flow;
    // Filled by the hooks of SetUp in the order of the calls. They grow over a whole test, so a
    // test that checks one window's sounds clears them first.
    QStringList notices, sounds;
};

// Records the pauses of a flight without sleeping.
struct RecordingPacer : FlightPacer
{
    // Milliseconds added up over a flight; a new pacer starts at 0, so each flight needs its own.
    int total = 0;
    // Showing a frame costs nothing here, so the total holds the requested pauses and not the time
    // spent drawing.
    void present(const QRect&) override {}
    void pause(int ms) override { total += ms; }
};

// The pauses of one card's flight across the table at this speed.
int flightTime(int speed)
{
    // The flight is drawn on an image in memory, and a white rectangle stands for the card face,
    // so the measurement needs neither a window nor card pictures.
    QImage screen(400, 300, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::darkGreen);
    RecordingPacer pacer;
    CardFlights flights(screen, pacer,
                        [](QPainter& p, const QRect& r, const QByteArray&) { p.fillRect(r, Qt::white); });
    FlightState state;
    // The speed is the one argument that varies between calls; path and card size stay fixed, so
    // two totals can be compared directly. FlyCard must have asked for its pauses by the time it
    // returns, as the total is read at once.
    flights.FlyCard(10, 200, 250, 40, "Тп", true, {speed, QSize(40, 56), &state});
    return pacer.total;
}

} // namespace

// --- The card speed -------------------------------------------------------------------------

TEST_F(GameDialogWindows, TheTrackBarIsTheFlightSpeedAtOnceAndTheCloseBoxKeepsIt)
{
    for (const bool pictures : {false, true}) {
        state.SkinnedDialogs = pictures;
        // Starts away from the first target: the first dialog is walked from 4 down to 1, and each
        // later one takes a single step up from the speed the dialog before it left in the state.
        state.FlightSpeed = 4;
        std::vector<int> times;
        for (int speed = 1; speed <= 6; ++speed) {
            // A new dialog for each speed shows that the choice outlives the window, since the bar
            // can learn it only from the state.
            TFormSpeed dialog(state);
            dialog.show();
            ASSERT_EQ(dialog.TrackBar1->value(), state.FlightSpeed) << "the track bar shows the speed";
            // Walk the bar to the speed with the keys, as a player would.
            while (dialog.TrackBar1->value() != speed)
                QTest::keyClick(dialog.TrackBar1,
                                dialog.TrackBar1->value() < speed ? Qt::Key_Right : Qt::Key_Left);
            EXPECT_EQ(state.FlightSpeed, speed) << "no Ok needed";
            dialog.close(); // the close box
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(state.FlightSpeed, speed);
            times.push_back(flightTime(state.FlightSpeed));
        }
        // A faster setting never flies slower, and the fastest is well ahead of the slowest.
        for (std::size_t k = 1; k < times.size(); ++k)
            EXPECT_LE(times[k], times[k - 1]) << "speed " << k + 1;
        // Neighbouring speeds may tie in the loop above, so this line demands a real spread: with
        // 600 ms at speed 1, speed 6 must stay below 300 ms.
        EXPECT_LT(times.back() * 2, times.front());
    }
}

TEST_F(GameDialogWindows, ThePreviewTurnsAtThePaceOfTheChosenSpeed)
{
    // The flag is set before the dialog is built and checked again after it is shown, because a
    // window that cannot find the picture pack turns it off, and the preview would then not be
    // what is tested.
    state.SkinnedDialogs = true;
    TFormSpeed dialog(state);
    dialog.show();
    ASSERT_TRUE(state.SkinnedDialogs) << "the picture pack is there";
    // Timer intervals in milliseconds for speeds 1 to 6, looked up with speed - 1: speed 3 reads
    // entry 2 and expects 80.
    const int expected[6] = {110, 95, 80, 65, 40, 25};
    for (int speed = 1; speed <= 6; ++speed) {
        dialog.TrackBar1->setValue(speed);
        // The tick is called by hand, so the new interval can be read without waiting for the
        // timer.
        dialog.Timer48Timer();
        EXPECT_EQ(dialog.Timer48->interval(), expected[speed - 1]) << speed;
    }
    // Ten frames, then the first again.
    const int start = dialog.iconFrame();
    // These calls stand for ten ticks. No events are processed in between, so the running timer
    // cannot add a frame of its own and spoil the count.
    for (int k = 0; k < 10; ++k)
        dialog.Timer48Timer();
    EXPECT_EQ(dialog.iconFrame(), start);
    EXPECT_TRUE(dialog.Timer48->isActive());
    dialog.close();
    EXPECT_FALSE(dialog.Timer48->isActive()) << "closing stops the preview";
}

TEST_F(GameDialogWindows, TheSpeedDialogsPlainLayoutFollowsTheHeaderStyle)
{
    // A taller header pushes everything down by one amount: against style 1, style 2 adds 15 and
    // style 3 adds 35 to the height, the bar and the button alike, as in 260, 275, 295. A change
    // to one of the numbers normally means changing its whole row.
    const struct
    {
        int style;
        QSize client;
        int trackTop, buttonTop;
    } cases[] = {{1, {310, 260}, 120, 205}, {2, {310, 275}, 135, 220}, {3, {310, 295}, 155, 240}};
    for (const auto& c : cases) {
        state.PlainCaptionStyle = static_cast<std::uint8_t>(c.style);
        TFormSpeed dialog(state);
        dialog.show();
        EXPECT_EQ(dialog.size(), c.client) << c.style;
        EXPECT_EQ(dialog.TrackBar1->y(), c.trackTop);
        EXPECT_EQ(dialog.Button1->y(), c.buttonTop);
        EXPECT_TRUE(dialog.Image1->isVisible());
        EXPECT_EQ(dialog.windowTitle(), word(GameDialogs::ChoiceOfSpeed));
    }
}

// --- The end of a cycle -----------------------------------------------------------------------

TEST_F(GameDialogWindows, TheVerdictFollowsThePlaceTheKindOfPlayAndThePrize)
{
    using V = EndGameVerdict;
    // Place 1 is the best, 2 to 10 are good, and 0 or anything above 10 is a regret. Places 10 and
    // 11 pin that border, and 257 guards against a place squeezed into a byte, where it would
    // become 1 and win.
    const struct
    {
        int place, state;
        bool network;
        int prize;
        V::Kind kind;
        const char* emblem;
        const WordRow* title;
        bool prizeShown, loops;
    } cases[] = {
        {0, 1, false, 0, V::Regret, "GClubF", nullptr, false, true},
        {1, 1, false, 0, V::Best, "GClubF", &GameDialogs::MasterOfOrder, false, false},
        {1, 2, false, 0, V::Best, "", nullptr, false, false}, // signed in: no title, no emblem
        {1, 1, true, 0, V::Best, "GClubG", &GameDialogs::BachelorOfOrder, false, false},
        {7, 2, false, 0, V::Good, "", nullptr, false, false},
        {1, 3, false, 25, V::Best, "GClubB", &GameDialogs::VicePresidentOfOrder, true, false},
        {10, 3, false, 10, V::Good, "GClubB", nullptr, true, false},
        {10, 3, false, -1, V::Good, "GClubB", nullptr, false, false}, // the credit failed
        {11, 3, false, 0, V::Regret, "GClubB", nullptr, false, true},
        {257, 3, false, 0, V::Regret, "GClubB", nullptr, false, true},
    };
    for (const auto& c : cases) {
        // The score is the same 500 in all rows, so the differences between the verdicts come from
        // the place, the state, the kind of play and the prize.
        const V v = MakeEndGameVerdict(c.place, 500, c.state, c.network, c.prize);
        EXPECT_EQ(v.kind, c.kind) << c.place << '/' << c.state;
        EXPECT_EQ(v.emblem, QLatin1String(c.emblem)) << c.place << '/' << c.state;
        // This compares pointers, so the verdict must point at the very word row in the table and
        // not at a copy; nullptr means no title.
        EXPECT_EQ(v.title, c.title) << c.place << '/' << c.state;
        // A prize is shown only when it is above zero: 25 and 10 show it, 0 and -1 do not.
        EXPECT_EQ(v.prize, c.prizeShown) << c.place << '/' << c.prize;
        EXPECT_EQ(v.loops, c.loops) << c.place;
    }
}

TEST_F(GameDialogWindows, TheEndWindowWritesTheRowsOfThePlace)
{
    const QString result = word(UWords::ResultLabel) + QLatin1Char(' ');
    // The row list is compared whole, so a missing line counts as much as a wrong one: a signed-in
    // player in first place gets three rows because there is no title, and a prize of -1 adds no
    // prize row.
    const struct
    {
        int state, clubPlace, worldPlace, prize;
        QStringList rows;
        bool medal;
    } cases[] = {
        {1,
         0,
         0,
         0,
         {word(GameDialogs::OurRegrets), word(GameDialogs::ResultKeepsToWish), result + "640",
          word(GameDialogs::NotHitTopTen)},
         false},
        {1,
         1,
         0,
         0,
         {word(GameDialogs::Congratulations), word(GameDialogs::ResultTheBest), result + "640",
          word(GameDialogs::MasterOfOrder)},
         true},
        {2,
         1,
         0,
         0,
         {word(GameDialogs::Congratulations), word(GameDialogs::ResultTheBest), result + "640"},
         true},
        {2,
         4,
         0,
         0,
         {word(GameDialogs::Congratulations), word(GameDialogs::GoodResult), result + "640",
          word(GameDialogs::HitTopTen)},
         true},
        // A rated cycle reads the world place, even beside an old club place, and far past 255.
        {3,
         1,
         257,
         0,
         {word(GameDialogs::OurRegrets), word(GameDialogs::ResultKeepsToWish),
          result + "900 ; " + word(GameDialogs::PlaceLabel) + " 257", word(GameDialogs::NotHitTopTen)},
         false},
        {3,
         0,
         1,
         25,
         {word(GameDialogs::Congratulations), word(GameDialogs::ResultTheBest), result + "900",
          word(GameDialogs::VicePresidentOfOrder),
          word(GameDialogs::YouGet) + " 25 " + word(AccountWords::QorsWord) + "!!!"},
         true},
        {3,
         0,
         3,
         -1,
         {word(GameDialogs::Congratulations), word(GameDialogs::GoodResult), result + "900",
          word(GameDialogs::HitTopTen)},
         true},
    };
    for (const bool pictures : {false, true}) {
        for (const auto& c : cases) {
            state.SkinnedDialogs = pictures;
            flow.AccountState = static_cast<std::uint8_t>(c.state);
            state.EndPlace = c.clubPlace;
            // The club score 640 and the world score 900 are set in all cases and differ on
            // purpose, so the result row reveals which pair the window has read.
            state.EndScore = 640;
            state.WorldPlace = c.worldPlace;
            state.WorldScore = 900;
            state.CyclePrize = c.prize;
            // The list still holds the sound of the previous window, and the check below expects
            // exactly one entry.
            sounds.clear();
            TFormEndGame window(state, flow);
            window.show();
            EXPECT_EQ(window.rows(), c.rows) << c.state << '/' << c.clubPlace << '/' << c.worldPlace;
            // Repeats the window's choice of place: account state 3 goes by the world place, the
            // other states by the club place.
            const int place = c.state == 3 ? c.worldPlace : c.clubPlace;
            EXPECT_EQ(window.verdict().place, place);
            EXPECT_EQ(sounds, QStringList{window.verdict().sound});
            EXPECT_EQ(window.Image2->isVisible(), pictures);
            // The medal's gold shows on the scroll only for the ten.
            if (!pictures) {
                // A prize adds a row to the scroll, and the medal is looked for higher up: the
                // sampled point is (193, 300) with a prize and (193, 430) without.
                const int t = c.prize > 0 ? 240 : 370;
                const QColor centre = window.Image1->canvas().pixelColor(173 + 20, t + 60);
                // Gold means strong red and green with little blue. The result is compared with
                // the expected flag, so a medal that appears for a place outside the ten fails as
                // well.
                EXPECT_EQ(centre.red() > 200 && centre.green() > 150 && centre.blue() < 120, c.medal)
                    << c.clubPlace << '/' << c.worldPlace << ' ' << centre.name().toStdString();
            }
            window.close();
        }
    }
}

TEST_F(GameDialogWindows, TheLargeAnimationRunsLoopsOrStands)
{
    state.EndScore = 100;
    // Without animations it stands: on its last frame for the best and the good, on 3 for none.
    state.GifAnimationOn = false;
    // Pairs of place and the frame the still animation must stand on. The account state is left at
    // its initial value, for which the window goes by EndPlace.
    for (const auto& [place, frame] : {std::pair(1, 25), std::pair(2, 24), std::pair(0, 3)}) {
        state.EndPlace = place;
        TFormEndGame window(state, flow);
        window.show();
        EXPECT_FALSE(window.animationRunning()) << place;
        EXPECT_EQ(window.animationFrame(), frame) << place;
    }
    // Running, the best stops itself on frame 25; no place keeps looping.
    state.GifAnimationOn = true;
    state.EndPlace = 1;
    {
        // The inner block destroys this window before the next one is built for another place.
        TFormEndGame window(state, flow);
        window.show();
        EXPECT_TRUE(window.animationRunning());
        // Keeps processing events so that the animation can advance, and gives up after ten
        // seconds with false, which fails the test instead of hanging it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.animationRunning(); }, 10000));
        EXPECT_EQ(window.animationFrame(), 25);
    }
    state.EndPlace = 0;
    TFormEndGame window(state, flow);
    window.show();
    QTest::qWait(1500); // longer than one round of its twelve frames
    EXPECT_TRUE(window.animationRunning());
    window.Button1->click();
    EXPECT_FALSE(window.isVisible());
    // The window lives on the stack and is still there after it closes, so its label can be asked
    // for its movie.
    EXPECT_EQ(window.RxGIFAn1->movie(), nullptr) << "Ok clears the animations";
}

TEST_F(GameDialogWindows, TheEndWindowsPlainLayoutFollowsTheHeaderStyle)
{
    // The tops move together with the height: against style 1, style 2 adds 15 and style 3 adds
    // 70, as in 690, 705, 760. The picture area keeps its left edge and its size of 450 by 570,
    // and only its top follows the style.
    const struct
    {
        int style;
        QSize client;
        int image1Top, buttonTop, emblemTop;
    } cases[] = {
        {1, {560, 690}, 75, 655, 480}, {2, {560, 705}, 90, 670, 495}, {3, {560, 760}, 145, 725, 550}};
    for (const auto& c : cases) {
        state.PlainCaptionStyle = static_cast<std::uint8_t>(c.style);
        TFormEndGame window(state, flow);
        window.show();
        EXPECT_EQ(window.size(), c.client) << c.style;
        EXPECT_EQ(window.Image1->geometry(), QRect(5, c.image1Top, 450, 570));
        EXPECT_EQ(window.Button1->y(), c.buttonTop);
        EXPECT_EQ(window.RxGIFAn2->pos(), QPoint(335, c.emblemTop));
        EXPECT_NE(window.RxGIFAn2->movie(), nullptr) << "a signed-out player's club emblem";
        EXPECT_EQ(window.windowTitle(), word(GameDialogs::CompletionOfGame));
    }
}

// The scroll under the rows stands whole: as far from the right edge as from the left.
TEST_F(GameDialogWindows, TheEndWindowsScrollStandsWholeInItsArea)
{
    TFormEndGame window(state, flow);
    window.show();
    const QImage& area = window.Image1->canvas();
    // The area around the scroll is expected in the window's button colour, so any other pixel on
    // the row counts as part of the scroll.
    const QColor face = window.palette().color(QPalette::Button);
    const int row = area.height() / 2;
    // -1 means that no scroll pixel has been found yet; left keeps the first one and right moves
    // on to the last.
    int left = -1, right = -1;
    for (int x = 0; x < area.width(); ++x) {
        if (area.pixelColor(x, row) == face) continue;
        if (left < 0) left = x;
        right = x;
    }
    ASSERT_GE(left, 0) << "no scroll";
    // Compares the two margins. In an area 450 wide with the scroll from 20 to 429, the right
    // margin is 450 - 1 - 429 = 20, equal to the left; up to 3 pixels of difference are allowed.
    EXPECT_NEAR(area.width() - 1 - right, left, 3);
}

// The club emblems of the end window and the general score are shown whole in both looks: each
// label holds its emblem's frame.
TEST_F(GameDialogWindows, TheEmblemsStandWholeInEitherLook)
{
    const auto expectWhole = [](const QDialog& window, const QLabel* label, bool pictures) {
        SCOPED_TRACE(testing::Message() << window.objectName().toStdString() << " "
                                        << label->objectName().toStdString() << " pictures " << pictures);
        // Leaves just this lambda when there is no movie, which protects the lines below from a
        // null pointer while the test goes on with the other labels.
        ASSERT_NE(label->movie(), nullptr);
        const QSize frame = label->movie()->currentImage().size();
        EXPECT_LE(frame.width(), label->width());
        EXPECT_LE(frame.height(), label->height());
        // An emblem can fit its label and still be cut off by the window's edge, so the label
        // itself must lie inside the window.
        EXPECT_TRUE(window.rect().contains(label->geometry()));
    };
    for (const bool pictures : {true, false}) {
        state.SkinnedDialogs = pictures;
        TFormEndGame end(state, flow);
        end.show();
        ASSERT_EQ(state.SkinnedDialogs, pictures) << "the picture pack is there";
        expectWhole(end, end.RxGIFAn2, pictures);
        // The general score shows the texts held in state.Count, so they are formatted before its
        // window is built.
        state.Count = FormatRatingRow({161, 0, 80, 0.42, 350, 1200, 160, 1, 0});
        TFormCount count(state, flow);
        count.show();
        expectWhole(count, count.RxGIFAn2, pictures);
        expectWhole(count, count.RxGIFAn3, pictures);
    }
}

TEST_F(GameDialogWindows, WithoutThePicturePackTheWindowsGoPlainInStyleTwo)
{
    // Both folders are pointed at places that do not exist, so the picture pack cannot be found
    // while these windows are made.
    qputenv("BRIDGE_DATA_DIR", QByteArray("/nonexistent/data/"));
    qputenv("BRIDGE_HOME", QByteArray("/nonexistent/home/bridge/"));
    // Factories rather than finished windows: each one must be built after the flags of its round
    // are set, and the second loop builds them again.
    const std::function<std::unique_ptr<QDialog>()> makers[] = {
        [this] { return std::make_unique<TFormSpeed>(state); },
        [this] { return std::make_unique<TFormEndGame>(state, flow); },
        [this] { return std::make_unique<TFormCount>(state, flow); }};
    for (const auto& make : makers) {
        // Both flags are set again for each window because the window before it has changed them
        // to plain and style 2. Starting from 3 makes the change to 2 visible.
        state.SkinnedDialogs = true;
        state.PlainCaptionStyle = 3;
        auto dialog = make();
        dialog->show();
        EXPECT_FALSE(state.SkinnedDialogs) << dialog->objectName().toStdString();
        EXPECT_EQ(state.PlainCaptionStyle, 2);
        EXPECT_EQ(dialog->findChild<PictureBox*>(QStringLiteral("Image0"))->isVisible(), true);
    }
    EXPECT_TRUE(notices.isEmpty()) << "style 2 needs only the program's own pictures";
    // Even the plain look's first style, whose caption is a picture of the pack, turns to style
    // 2 before it draws: no notice of a missing picture.
    for (const auto& make : makers) {
        state.PlainCaptionStyle = 1;
        auto dialog = make();
        dialog->show();
        EXPECT_EQ(state.PlainCaptionStyle, 2);
    }
    EXPECT_TRUE(notices.isEmpty());
    // The environment belongs to the whole process, so the variables are removed before another
    // test needs its pictures.
    qunsetenv("BRIDGE_DATA_DIR");
    qunsetenv("BRIDGE_HOME");
}

TEST_F(GameDialogWindows, AMissingCaptionPictureIsReportedOnceAndTurnsTheLookPlain)
{
    state.SkinnedDialogs = true;
    state.PlainCaptionStyle = 1;
    QImage band(300, 48, QImage::Format_RGB32);
    QPainter p(&band);
    // A picture that does exist comes first: it shows that the pack itself can be read, so the
    // failure below is due to the unknown name.
    EXPECT_TRUE(DrawFromGraphDll(state, QStringLiteral("SpeedEng"), p, {0, 0}));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_FALSE(DrawFromGraphDll(state, QStringLiteral("NoSuchCaption"), p, {0, 0}));
    // The second miss must still return false but add no notice; the list compared below holds
    // exactly one entry, naming the pack's file and not the picture.
    EXPECT_FALSE(DrawFromGraphDll(state, QStringLiteral("NoSuchCaption"), p, {0, 0}));
    EXPECT_EQ(notices, QStringList{word(UWords::CantFindTheFile) + QStringLiteral(" QorCGraph1.dll")});
    EXPECT_FALSE(state.SkinnedDialogs);
    EXPECT_EQ(state.PlainCaptionStyle, 2);
}

// --- The general score ------------------------------------------------------------------------

TEST_F(GameDialogWindows, TheGeneralScoreShowsTheSevenFigures)
{
    // The name is stored as cp1251 bytes padded with spaces to 20: four letters and sixteen spaces
    // here. The window title must show it decoded and without the padding.
    state.PlayerName = platform::toCp1251(QStringLiteral("Анна")).leftJustified(20, ' ');
    // The third score is the sum of the two before it: 300 + 120 = 420 and 0 - 70 = -70. With a
    // cycle of 80 deals, club play derives the cycle deal as (160 - 1) % 80 + 1 = 80, while the
    // rated row shows its given 37. The rated 12.6 appears as 13.
    const struct
    {
        RatingRowFigures figures;
        QStringList firstFive;           // deals, deal of the cycle, scores before, of and after the match
        QString ratingBefore, ratingNow; // empty: the club rating as formatted
        bool rightEmblem;
    } cases[] = {
        // Club play: deal 160 is the eightieth of its cycle, 161 the first.
        {{160, 0, 80, 0.5, 120, 300, 144, 1, 0}, {"160", "80", "300", "120", "420"}, {}, {}, true},
        {{161, 0, 80, 0.5, -70, 0, 145, 2, 0}, {"161", "1", "0", "-70", "-70"}, {}, {}, true},
        // A rated game: the account's whole rating and no current one yet.
        {{40, 37, 80, 0, 250, 1000, 24, 3, 12.6}, {"40", "37", "1000", "250", "1250"}, "13", "?", true},
    };
    for (const bool pictures : {false, true}) {
        for (const auto& c : cases) {
            state.SkinnedDialogs = pictures;
            // The window takes its account state from the flow and its texts from the formatted
            // row, so both must be given the same state.
            flow.AccountState = static_cast<std::uint8_t>(c.figures.accountState);
            state.Count = FormatRatingRow(c.figures);
            TFormCount dialog(state, flow);
            dialog.show();
            QStringList shown;
            for (QLabel* value : dialog.Values)
                shown << value->text();
            EXPECT_EQ(shown.mid(0, 5), c.firstFive) << pictures;
            // For club play the two ratings are compared with the formatted texts and not with
            // fixed numbers, which checks that the dialog passes them through unchanged.
            EXPECT_EQ(shown[5], c.ratingBefore.isEmpty() ? state.Count.Count_ReiBeg : c.ratingBefore);
            EXPECT_EQ(shown[6], c.ratingNow.isEmpty() ? state.Count.Count_ReiCur : c.ratingNow);
            EXPECT_EQ(dialog.Captions[1]->text(), word(UWords::RoundInCycle));
            EXPECT_EQ(dialog.Captions[6]->text(), word(GameDialogs::CurrentRating));
            EXPECT_EQ(dialog.Label1->text(), word(GameDialogs::InformationAboutGame));
            EXPECT_EQ(dialog.windowTitle(), word(AccountWords::Player) + QStringLiteral(":  Анна"));
            EXPECT_TRUE(dialog.RxGIFAn2->isVisible());
            EXPECT_EQ(dialog.RxGIFAn3->isVisible(), c.rightEmblem);
            dialog.close();
        }
    }
    // A tournament game: the cycle deal reads "-" and only the left emblem shows.
    flow.TourGame = 1;
    // The seven texts are filled in directly, without FormatRatingRow, so this part checks the
    // window alone: it must print the "-" as it is and take the missing right emblem from the
    // flow.
    state.Count = TCount{"32", "-", "100", "50", "150", "1540", "?"};
    TFormCount dialog(state, flow);
    dialog.show();
    EXPECT_EQ(dialog.Values[1]->text(), QStringLiteral("-"));
    EXPECT_TRUE(dialog.RxGIFAn2->isVisible());
    EXPECT_FALSE(dialog.RxGIFAn3->isVisible());
}

// --- The zoning map -------------------------------------------------------------------------

TEST_F(GameDialogWindows, TheZoneMapShowsTheVulnerabilityOfEveryBoardAndMarksTheCurrentOne)
{
    // The standard duplicate rotation: N-S and E-W vulnerable, board by board.
    constexpr bool northSouth[16] = {false, true, false, true, true, false, true, false,
                                     false, true, false, true, true, false, true, false};
    // Index 0 is board 1, so a board is looked up with b - 1. Board 1 has neither side vulnerable;
    // board 7 reads true in both tables.
    constexpr bool eastWest[16] = {false, false, true,  true,  false, true,  true,  false,
                                   true,  true,  false, false, true,  false, false, true};
    // The map picture as loaded, without a mark, to compare the window's canvas with.
    QImage pristine;
    ASSERT_TRUE(LoadPngFromLib(QStringLiteral("MapZone"), QString(), pristine));
    const auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 80; };
    const auto green = [](const QColor& c) { return c.green() > 120 && c.red() < 80; };
    // Pairs of deal counter and expected board, by (counter - 1) % 16 + 1: 32 gives 16, 33 gives
    // 1, and 79 gives 78 % 16 + 1 = 15. The multiples of 16 are there because a plain remainder
    // would give board 0.
    for (const auto& [counter, board] : {std::pair(1, 1), std::pair(7, 7), std::pair(16, 16),
                                         std::pair(32, 16), std::pair(33, 1), std::pair(79, 15)}) {
        deal.DealCounter = counter;
        TFormConv map(state, deal);
        map.show();
        const QImage& shown = map.Image1->canvas();
        for (int b = 1; b <= 16; ++b) {
            // Rows are 28 pixels high and start at 29 + 28 * b, so adding 14 samples the middle: y
            // is 71 for board 1 and 491 for board 16. The two x values lie in the N-S and E-W
            // columns.
            const int y = 29 + 28 * b + 14;
            const QColor ns = shown.pixelColor(183, y), ew = shown.pixelColor(249, y);
            EXPECT_TRUE(northSouth[b - 1] ? red(ns) : green(ns)) << "board " << b << " N-S";
            EXPECT_TRUE(eastWest[b - 1] ? red(ew) : green(ew)) << "board " << b << " E-W";
            const QRect mark = ZoneMarkRect(b);
            bool changed = false;
            // One differing pixel is enough to count as a mark. QRect's right and bottom are the
            // last pixels inside it, hence the <= in both loops.
            for (int x = mark.left(); x <= mark.right(); ++x)
                for (int yy = mark.top(); yy <= mark.bottom(); ++yy)
                    changed = changed || shown.pixel(x, yy) != pristine.pixel(x, yy);
            // Works both ways: the current board must differ from the plain picture, and the other
            // fifteen must match it exactly inside their mark rectangles.
            EXPECT_EQ(changed, b == board) << "deal " << counter << " board " << b;
        }
        EXPECT_EQ(map.windowTitle(), word(UWords::ZoningMap));
    }
    EXPECT_EQ(ZoneMarkRect(16).top(), 477);
    EXPECT_EQ(ZoneMarkRect(1).top(), 57);
}

// --- Closing ------------------------------------------------------------------------------------

TEST_F(GameDialogWindows, EscapeOkAndTheCloseBoxCloseEveryDialog)
{
    // These go through the functions that open each dialog modally, unlike the tests above, which
    // build the windows themselves.
    const std::pair<const char*, std::function<void(QWidget*)>> openers[] = {
        {"speed", [this](QWidget* parent) { ShowSpeedDialog(parent, state); }},
        {"end", [this](QWidget* parent) { ShowEndGame(parent, state, flow); }},
        {"count", [this](QWidget* parent) { ShowGeneralScore(parent, state, flow); }},
        {"zone", [this](QWidget* parent) { ShowZoneMap(parent, state, deal); }}};
    QWidget main;
    main.resize(760, 500);
    main.show();
    for (const bool pictures : {false, true}) {
        for (const auto& [name, open] : openers) {
            for (int way = 0; way < 3; ++way) {
                // Set again for each opening, since a dialog may turn the flag off.
                state.SkinnedDialogs = pictures;
                bool seen = false;
                // Queued before the dialog opens, because the call below blocks; the timer then
                // fires inside the dialog's own event loop. Capturing local variables by reference
                // works because they outlive that loop.
                QTimer::singleShot(0, [&] {
                    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    // A failure here returns from the lambda only, leaving seen false, so the
                    // check after the dialog reports it too.
                    ASSERT_NE(dialog, nullptr) << name;
                    seen = true;
                    if (way == 0)
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    else if (way == 1)
                        dialog->findChild<TQorCardsButton*>(QStringLiteral("Button1"))->click();
                    else
                        dialog->close();
                });
                open(&main); // returns only once the dialog has closed
                EXPECT_TRUE(seen) << name << ' ' << way;
                // A dialog left modal would block the main window and be mistaken for the next one
                // by the following round.
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name << ' ' << way;
            }
        }
    }
}
