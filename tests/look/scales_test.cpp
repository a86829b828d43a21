/*
 * Checks how lengths and positions of the 760-wide layout are scaled to a window, and how an open
 * form is found by name. The scaling tests are tables: each row gives an input, one of the scale
 * sets below and the expected whole number. The full-screen set matters most, because its
 * horizontal scale differs from the other two.
 */
#include "look/scales.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

const WindowScales kMode1{1.0, 1.0, 1.0};
const WindowScales kMode3{1.3, 1.3, 1.3};
const WindowScales kMode5{2.0, 2.0, 2.0};
const WindowScales kFullScreen{2.0, 1.5, 1.5}; // a client of 1520 x 750

} // namespace

TEST(Scales, ScaleSizeRoundsHalvesToEven)
{
    const struct
    {
        int n;
        WindowScales s;
        int want;
    } cases[] = {
        {61, kMode1, 61},    {71, kMode3, 92}, {96, kMode3, 125},   {5, kFullScreen, 8},
        {3, kFullScreen, 4}, {10, kMode5, 20}, {1, kFullScreen, 2}, {0, kFullScreen, 0},
    };
    // An exact half goes to the even neighbour: at 1.5, 3 gives 4.5 and then 4, while 5 gives 7.5
    // and then 8.
    for (const auto& c : cases)
        EXPECT_EQ(ScaleSize(c.n, c.s), c.want) << c.n << " at " << c.s.general;
}

TEST(Scales, ScaleXAndYKeepTheCentreUnderUnequalScales)
{
    const struct
    {
        int v, size;
        WindowScales s;
        int wantX, wantY;
    } cases[] = {
        {100, 50, kMode1, 100, 100}, {100, 40, kFullScreen, 210, 150}, // 200 + 10 and 150 + 0
        {100, 50, kMode3, 130, 130}, {101, 0, kMode5, 202, 202},
        {5, 3, kFullScreen, 11, 8}, // Round(10) + Round(0.75) = 11; Round(7.5) = 8
        {1, 1, kFullScreen, 2, 2},  // Round(2) + Round(0.25) = 2; Round(1.5) = 2
    };
    // Across, half of the extra width is added: 100 with size 40 gives 200 + 40 * (2.0 - 1.5) / 2
    // = 210. Both terms are rounded before they are added.
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleX(c.v, c.size, c.s), c.wantX) << c.v << "," << c.size;
        EXPECT_EQ(ScaleY(c.v, c.size, c.s), c.wantY) << c.v << "," << c.size;
    }
}

TEST(Scales, IsFormOpenFindsOnlyLiveFormsByExactName)
{
    EXPECT_FALSE(IsFormOpen(QStringLiteral("FormTorg")));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("FormTorg"));
    EXPECT_TRUE(IsFormOpen(QStringLiteral("FormTorg")));
    EXPECT_FALSE(IsFormOpen(QStringLiteral("formtorg")));
    // Deleted at once, not with deleteLater, so the name must be gone by the next line.
    delete form;
    EXPECT_FALSE(IsFormOpen(QStringLiteral("FormTorg")));
}
