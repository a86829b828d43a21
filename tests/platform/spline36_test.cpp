/*
 * Checks the spline36 kernel by itself, then the resampler built on it, using small pictures whose
 * right result is known beforehand. The kernel test settles the zeros and the signs of the lobes.
 * The picture tests then look for what those lobes can spoil: flat colour, hard edges, fine
 * stripes and a copy at the same size.
 */
#include "platform/spline36.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Spline36, KernelInterpolatesAndEndsAtItsSupport)
{
    EXPECT_DOUBLE_EQ(spline36(0), 1.0);
    for (double x : {1.0, 2.0, 3.0, -1.0, -2.0, 3.5, 10.0})
        EXPECT_NEAR(spline36(x), 0.0, 1e-12) << x;
    EXPECT_LT(spline36(1.5), 0.0); // the negative lobe that sharpens
    EXPECT_GT(spline36(2.5), 0.0);
    EXPECT_DOUBLE_EQ(spline36(0.4), spline36(-0.4));
}

TEST(Spline36, FlatPictureStaysFlatWhetherEnlargedOrShrunk)
{
    QImage flat(37, 23, QImage::Format_RGB32);
    flat.fill(QColor(90, 140, 200));
    // 146 x 5 enlarges one way and shrinks the other. A flat result needs weights that add up to
    // one for each output pixel, also at the borders, where part of the kernel lies outside the
    // picture.
    for (const QSize size : {QSize(100, 60), QSize(10, 7), QSize(37, 23), QSize(1, 1), QSize(146, 5)}) {
        const QImage out = resampleSpline36(flat, size);
        ASSERT_EQ(out.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), qRgb(90, 140, 200))
                    << size.width() << "x" << size.height() << " at " << x << "," << y;
    }
}

TEST(Spline36, HardEdgeDoesNotRingPastBlackOrWhite)
{
    // Black and white halves: the negative lobes overshoot, which must be cut at 0 and 255
    // rather than wrap round to the other end.
    QImage edge(16, 4, QImage::Format_RGB32);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 4; ++y)
            edge.setPixel(x, y, x < 8 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const QImage out = resampleSpline36(edge, QSize(64, 4));
    for (int x = 0; x < 64; ++x) {
        const int v = qRed(out.pixel(x, 1));
        // The edge falls at 8 * 4 = 32, so the limits 24 and 40 leave two source pixels on either
        // side unchecked.
        if (x < 24) {
            EXPECT_LE(v, 12) << x; // dark side stays dark
        }
        if (x >= 40) {
            EXPECT_GE(v, 243) << x; // light side stays light
        }
    }
    EXPECT_EQ(qRed(out.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(out.pixel(63, 0)), 255);
}

TEST(Spline36, ShrinkingWidensTheKernelSoFineStripesAverage)
{
    // One-pixel stripes halved: a kernel of fixed width would alias them into black or white.
    QImage stripes(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage out = resampleSpline36(stripes, QSize(32, 8));
    // Halving stretches the support to 3 * 2 = 6 source pixels, so columns 4 to 27 stay clear of
    // the borders.
    for (int x = 4; x < 28; ++x)
        EXPECT_NEAR(qRed(out.pixel(x, 4)), 128, 12) << x;
}

TEST(Spline36, SameSizeIsTheSourceAndAlphaIsDropped)
{
    QImage picture(5, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgba(x * 40, y * 60, 100, 255));
    const QImage out = resampleSpline36(picture, picture.size());
    EXPECT_FALSE(out.hasAlphaChannel());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(out.pixel(x, y), qRgb(x * 40, y * 60, 100));
}
