/*
 * Flies cards over a small patterned image and checks the pixels left behind and the pauses asked
 * for. A recording pacer stands in for real time and a painter of plain rectangles for the card
 * pictures, so each result is exact and no test sleeps. The flights paint straight into the test's
 * image, so a copy taken beforehand serves as the reference.
 */
#include "view/cardflight.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

#include "view/flightpacer.h"

namespace {

// Records what a flight shows and how long it waits, without sleeping.
struct RecordingPacer : FlightPacer
{
    std::vector<QRect> strips;
    std::vector<int> pauses;
    const FlightState* state = nullptr;
    bool sawFlightFlag = false;
    void present(const QRect& strip) override
    {
        strips.push_back(strip);
        // Looked at during the flight, since the flag is down again once FlyCard returns; one
        // sighting is enough.
        sawFlightFlag = sawFlightFlag || (state && state->CardInFlight);
    }
    void pause(int ms) override { pauses.push_back(ms); }
};

void paintSolid(QPainter& p, const QRect& r, const QByteArray& code)
{
    // Three codes paint nothing, "00" paints blue and any other code red.
    if (code != "##" && code != "No" && code != "--") p.fillRect(r, code == "00" ? Qt::blue : Qt::red);
}

// A table with a pattern, so that a wrong restore shows.
QImage table()
{
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    // Neighbouring pixels differ, so even a restore one pixel off shows. None is pure red: green 0
    // needs y = 0, blue 0 then needs x = 0, and there red is 0 too.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

FlightSettings settings(int speed, FlightState* state)
{
    return {speed, QSize(10, 14), state};
}

} // namespace

TEST(CardFlight, FlightWithEraseLeavesTheScreenAsItWas)
{
    QImage screen = table();
    const QImage before = screen.copy();
    RecordingPacer pacer;
    CardFlights flights(screen, pacer, paintSolid);
    FlightState state;
    pacer.state = &state;
    flights.FlyCard(10, 20, 60, 40, "Тп", true, settings(1, &state));
    EXPECT_EQ(screen, before);
    EXPECT_TRUE(pacer.sawFlightFlag);
    EXPECT_FALSE(state.CardInFlight);
    // The longer axis sets the count: 50 pixels across against 20 down.
    EXPECT_EQ(pacer.pauses.size(), 50u); // one drawn step per pixel along x
}

TEST(CardFlight, WithoutEraseTheCardStaysAtItsEnd)
{
    QImage screen = table();
    RecordingPacer pacer;
    CardFlights flights(screen, pacer, paintSolid);
    flights.FlyCard(10, 20, 13, 20, "Тп", false, settings(5, nullptr));
    EXPECT_EQ(screen.pixelColor(13, 20), QColor(Qt::red));
    // The 10 by 14 card at (13, 20) covers x 13 to 22 and y 20 to 33, so this is its far corner.
    EXPECT_EQ(screen.pixelColor(22, 33), QColor(Qt::red));
    EXPECT_NE(screen.pixelColor(12, 20), QColor(Qt::red)); // the trail is restored
}

TEST(CardFlight, PauseScheduleBySpeed)
{
    // Speed 1 waits 2 ms a step, speed 2 waits 1 ms, speed 3 waits at every second step and speed
    // 4 at every third. Steps without a wait still record a 0, so the list's length gives the
    // number of steps; speed 6 takes one fewer for the same six pixels.
    const struct
    {
        int speed;
        int drawnSteps;
        std::vector<int> pauses;
    } cases[] = {
        {1, 6, {2, 2, 2, 2, 2, 2}}, {2, 6, {1, 1, 1, 1, 1, 1}}, {3, 6, {0, 1, 0, 1, 0, 1}},
        {4, 6, {0, 0, 1, 0, 0, 1}}, {5, 6, {0, 0, 0, 0, 0, 0}}, {6, 5, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        QImage screen = table();
        RecordingPacer pacer;
        CardFlights flights(screen, pacer, paintSolid);
        FlightState state;
        flights.FlyCard(20, 20, 26, 26, "Тп", true, settings(c.speed, &state)); // equal |dx| and |dy|
        EXPECT_EQ(pacer.pauses, c.pauses) << "speed " << c.speed;
    }
}

TEST(CardFlight, ShortFlightsEndAtOnce)
{
    QImage screen = table();
    const QImage before = screen.copy();
    RecordingPacer pacer;
    CardFlights flights(screen, pacer, paintSolid);
    flights.FlyCard(30, 30, 30, 30, "Тп", true, settings(4, nullptr));
    EXPECT_TRUE(pacer.pauses.empty());
    EXPECT_EQ(screen, before);
    // Without erase, even so short a flight must leave the card at its end.
    flights.FlyCard(30, 30, 31, 30, "Тп", false, settings(6, nullptr)); // one pixel at speed 6
    EXPECT_EQ(screen.pixelColor(31, 30), QColor(Qt::red));
}

TEST(CardFlight, FlyCardsLeavesNoGhost)
{
    QImage screen = table();
    const QImage clean = screen.copy();
    RecordingPacer pacer;
    CardFlights flights(screen, pacer, paintSolid);
    CardFlights::Slots sx{}, sy{}, ex{}, ey{};
    std::array<QByteArray, 12> cards;
    cards.fill("##");
    // four cards; two arrive early
    const int starts[4][4] = {{90, 60, 95, 62}, {90, 60, 150, 60}, {90, 60, 20, 100}, {90, 60, 88, 58}};
    for (int i = 0; i < 4; ++i) {
        // Each row holds start x, start y, end x and end y. Along the longer axis the cards travel
        // 5, 60, 70 and 2 pixels, so the third sets the number of pauses.
        sx[i] = starts[i][0];
        sy[i] = starts[i][1];
        ex[i] = starts[i][2];
        ey[i] = starts[i][3];
        cards[i] = "00";
    }
    // The clean picture is a copy of its own, as the screen is painted over during the flight.
    flights.FlyCards(clean, sx, sy, ex, ey, cards, settings(5, nullptr));
    EXPECT_EQ(screen, clean);
    EXPECT_EQ(pacer.pauses.size(), 70u); // the longest flight: 70 pixels
}
