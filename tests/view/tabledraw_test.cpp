#include "view/tabledraw.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "engine/auction.h"
#include "look/picturebox.h"
#include "view/table_fixture.h"
#include "view/tablepictures.h"

using namespace engine;

namespace {

// The rows where two pictures differ, as [first, last]; {-1, -1} when nowhere.
std::pair<int, int> rowsDiffering(const QImage& a, const QImage& b)
{
    int first = -1, last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0) first = y;
                last = y;
            }
    return {first, last};
}

} // namespace

TEST(DealFrame, DoubleShowsBelowTheTrumpPictureInTheLevelsFont)
{
    TableFixture f;
    DealState& d = f.deal;
    d.Contract = makeBid(4, Strain::Hearts);
    d.TrumpLetter = Strain::Hearts;
    d.TricksNeeded = 10;
    d.MatchDeals = 3;
    const auto frameAt = [&](int level) {
        d.DoubleLevel = static_cast<std::uint8_t>(level);
        DrawKonFrame(*f.table, true);
        return f.table->ImageKon->canvas().convertToFormat(QImage::Format_RGB32);
    };
    const QImage undoubled = frameAt(0);
    for (const int level : {1, 2}) {
        const auto [top, bottom] = rowsDiffering(frameAt(level), undoubled);
        ASSERT_GE(top, 88) << "level " << level;
        // The 24 font: the capital's height alone is past what the 16 font draws.
        EXPECT_GE(bottom - top, 15) << "level " << level;
    }
    // The small mode draws the suit picture at its own size at (50, 70), unscaled.
    const QImage trump = SuitPicture(Suit::Hearts, 20).convertToFormat(QImage::Format_ARGB32);
    const QImage frame = f.table->ImageKon->canvas().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (qAlpha(trump.pixel(x, y)) == 255) {
                ++opaque;
                EXPECT_EQ(frame.pixel(50 + x, 70 + y), trump.pixel(x, y)) << x << "," << y;
            }
    EXPECT_GT(opaque, 50);
}

TEST(SeatPlate, NameStaysClearOfTheMarks)
{
    struct Case
    {
        int plate, name, markRight, circleLeft, left;
    } cases[] = {
        {160, 40, 0, 0, 60},    // centred
        {160, 80, 55, 0, 55},   // pushed right of the hand mark
        {160, 100, 0, 133, 30}, // centred, clear of the circle
        {160, 110, 0, 133, 23}, // moved left of the circle
        {160, 100, 55, 133, 55} // both marks: the hand mark wins, the name runs under the circle
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeatPlateNameLeft(c.plate, c.name, c.markRight, c.circleLeft), c.left)
            << c.name << " " << c.markRight << " " << c.circleLeft;
}
