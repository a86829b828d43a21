#include "netplay/tourreader.h"

#include <gtest/gtest.h>

#include "wiretestdata.h"

using namespace netplay;

// A read that holds a deal and the frames after it gives them all, in order; a frame that does
// not parse is skipped and the next one read in step; byte by byte gives the same.
TEST(TourReader, GivesEveryWholeFrameOfAReadInOrder)
{
    const std::vector<TourFrame> frames = {
        {TourChat{"hi"}, 2},
        {testdata::orderedDeal(), 0},
        {Move{OpenAuction{0}}, 1},
        {TourPlayerLeft{3}, 1},
    };
    QByteArray stream;
    for (const TourFrame& f : frames)
        stream += buildTourFrame(f);
    QByteArray garbled = buildTourFrame({TourMatchOver{}, 1});
    garbled[0] = 'z';
    stream.insert(buildTourFrame(frames[0]).size(), garbled);

    TourReader whole;
    const TourRead read = whole.feed(stream);
    EXPECT_EQ(read.frames, frames);
    EXPECT_EQ(read.skipped, 1);

    TourReader bytewise;
    std::vector<TourFrame> got;
    int skipped = 0;
    for (char c : stream) {
        const TourRead r = bytewise.feed(QByteArrayView(&c, 1));
        got.insert(got.end(), r.frames.begin(), r.frames.end());
        skipped += r.skipped;
    }
    EXPECT_EQ(got, frames);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(bytewise.pendingSize(), 0);
}
