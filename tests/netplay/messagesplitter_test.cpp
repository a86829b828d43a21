/*
 * Tests how a byte stream is cut back into messages when reads end at arbitrary places.
 * LanSplitter goes by line feeds, TourSplitter by length, with fifty-byte frames and a longer
 * deal. Both return the messages that a read completes and keep the unfinished rest for the next
 * feed, so one splitter must see the reads of a stream in order. Neither judges content; parsing
 * comes afterwards.
 */
#include "netplay/messagesplitter.h"

#include <gtest/gtest.h>

#include "support/wire_print.h"

#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"
#include "wiretestdata.h"

using namespace netplay;
using testdata::fill;

namespace {

template <class Splitter> std::vector<QByteArray> feedAll(const std::vector<QByteArray>& reads)
{
    // One splitter for all reads, because the remainder of one read has to meet the start of the
    // next.
    Splitter splitter;
    std::vector<QByteArray> out;
    for (const QByteArray& r : reads)
        for (QByteArray& m : splitter.feed(r))
            out.push_back(std::move(m));
    return out;
}

// The stream cut into two reads at every point, and into single bytes.
std::vector<std::vector<QByteArray>> everySplit(const QByteArray& stream)
{
    std::vector<std::vector<QByteArray>> splits;
    // Neither part is ever empty: a stream of n bytes gives n - 1 splits in two, and the single
    // bytes add one more.
    for (qsizetype at = 1; at < stream.size(); ++at)
        splits.push_back({stream.left(at), stream.mid(at)});
    std::vector<QByteArray> bytes;
    for (char c : stream)
        bytes.push_back(QByteArray(1, c));
    splits.push_back(bytes);
    return splits;
}

} // namespace

TEST(LanSplitter, MessagesComeOutWholeHoweverTheReadsFall)
{
    const std::vector<QByteArray> messages{
        buildLan(LanWelcome{2, {"Anna", "Bob ", "PC  ", "PC  "}}),
        buildLan(LanRoster{3, {"Anna", "Bob ", "Cleo", "PC  "}}),
        buildLan(testdata::mixedDeal()),
        buildLan(LanChat{2, "hi there"}),
        buildLan(Move{CallMove{engine::CallCode::Pass, 1}}),
        buildLan(Move{CardMove{4, 2}}),
        buildLan(LanChat{3, ""}),
        buildLan(LanAbort{}),
        buildLan(LanHello{43, "Dora"}),
    };
    QByteArray stream;
    for (const QByteArray& m : messages)
        stream += lanLine(m);

    EXPECT_EQ(feedAll<LanSplitter>({stream}), messages);
    for (const auto& reads : everySplit(stream))
        ASSERT_EQ(feedAll<LanSplitter>(reads), messages) << reads.size() << " reads";
}

TEST(LanSplitter, AMessageEndsOnlyAtItsLineFeed)
{
    LanSplitter s;
    EXPECT_EQ(s.feed("htg011\ns2"), std::vector<QByteArray>{"htg011"});
    EXPECT_EQ(s.pendingSize(), 2);
    EXPECT_EQ(s.feed("hihshow1"), std::vector<QByteArray>{});
    // The first line feed completes the chat begun two reads earlier. The "hshow1" inside it looks
    // like a move but stays text, and the blank line comes out as an empty message.
    EXPECT_EQ(s.feed("\n\nzz\n"), (std::vector<QByteArray>{"s2hihshow1", "", "zz"}));
    EXPECT_EQ(s.pendingSize(), 0);
}

// A line longer than the longest message is dropped as it comes and the next one is read whole;
// only a line past the hard cap makes the stream a runaway.
TEST(LanSplitter, AnOverlongLineIsDroppedAndTheStreamGoesOn)
{
    LanSplitter s;
    EXPECT_TRUE(s.feed(QByteArray(LanMaxMessageLength, 'b')).empty());
    EXPECT_EQ(s.droppedLines(), 0);
    // The line was exactly at the limit and still kept; this one byte more tips it over.
    s.feed("b");
    EXPECT_EQ(s.droppedLines(), 1);
    EXPECT_EQ(s.pendingSize(), 0) << "a dropped line is not kept";
    EXPECT_TRUE(s.feed(QByteArray(1024 * 1024, 'z')).empty());
    // The first line feed only ends the dropped line, so "zz" is discarded with it and the
    // splitter is in step again.
    EXPECT_EQ(s.feed("zz\nhtg011\n"), std::vector<QByteArray>{"htg011"});
    EXPECT_EQ(s.droppedLines(), 1);
    EXPECT_FALSE(s.runaway());

    const QByteArray chunk(1024 * 1024, 'x');
    for (qsizetype sent = 0; sent <= LanHardLineCap; sent += chunk.size())
        s.feed(chunk);
    EXPECT_TRUE(s.runaway());
    // The runaway line counts as the second dropped one, once and not once per chunk.
    EXPECT_EQ(s.droppedLines(), 2);
}

TEST(TourSplitter, FramesAndTheLongerDealComeOutWhole)
{
    // A deal and the "bnext" frame both begin with b, and here one follows the other, so the
    // splitter cannot choose the length by the first byte alone.
    const std::vector<QByteArray> frames{
        buildTourFrame({TourChat{"hi"}, 2}),        buildTourFrame({testdata::orderedDeal(), 0}),
        buildTourFrame({Move{OpenAuction{0}}, 1}),  buildTourFrame({TourNextDeal{}, 3}),
        buildTourFrame({testdata::mixedDeal(), 0}), buildTourFrame({TourMatchOver{}, 1}),
    };
    QByteArray stream;
    for (const QByteArray& f : frames)
        stream += f;

    EXPECT_EQ(feedAll<TourSplitter>({stream}), frames);
    for (const auto& reads : everySplit(stream))
        ASSERT_EQ(feedAll<TourSplitter>(reads), frames) << reads.size() << " reads";
}

TEST(TourSplitter, AGarbledFrameCostsFiftyBytesOnly)
{
    TourSplitter s;
    const QByteArray good = buildTourFrame({TourTimeUp{}, 2});
    const std::vector<QByteArray> out = s.feed(QByteArray(50, 'x') + good + "TO");
    ASSERT_EQ(out.size(), 2u);
    // The splitter hands the garbled fifty bytes on as a frame, and it is the parser that refuses
    // them. The next frame starts in step because the length was right.
    EXPECT_FALSE(parseTourFrame(out[0]).ok());
    EXPECT_EQ(out[1], good);
    EXPECT_EQ(s.pendingSize(), 2);
}
