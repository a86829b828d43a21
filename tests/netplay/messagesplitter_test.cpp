#include "netplay/messagesplitter.h"

#include <gtest/gtest.h>

#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"
#include "wiretestdata.h"

using namespace netplay;
using testdata::fill;

namespace {

template <class Splitter> std::vector<QByteArray> feedAll(const std::vector<QByteArray>& reads)
{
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
    for (qsizetype at = 1; at < stream.size(); ++at)
        splits.push_back({stream.left(at), stream.mid(at)});
    std::vector<QByteArray> bytes;
    for (char c : stream)
        bytes.push_back(QByteArray(1, c));
    splits.push_back(bytes);
    return splits;
}

} // namespace

TEST(LanSplitter, FixedLengthMessagesComeOutWholeHoweverTheReadsFall)
{
    const std::vector<QByteArray> messages{
        buildLan(LanWelcome{2, {"Anna", "Bob ", "PC  ", "PC  "}}),
        buildLan(LanRoster{3, {"Anna", "Bob ", "Cleo", "PC  "}}),
        buildLan(testdata::mixedDeal()),
        buildLan(Move{CallMove{engine::CallCode::Pass, 1}}),
        buildLan(Move{CardMove{4, 2}}),
        buildLan(LanAbort{}),
        buildLan(LanHello{43, "Dora"}),
    };
    QByteArray stream;
    for (const QByteArray& m : messages)
        stream += m;

    EXPECT_EQ(feedAll<LanSplitter>({stream}), messages);
    for (const auto& reads : everySplit(stream))
        ASSERT_EQ(feedAll<LanSplitter>(reads), messages) << reads.size() << " reads";
}

TEST(LanSplitter, AChatLineRunsToTheEndOfWhatHasArrived)
{
    LanSplitter s;
    EXPECT_EQ(s.feed("htg011s2"), std::vector<QByteArray>{"htg011"});
    EXPECT_EQ(s.pendingSize(), 2);
    EXPECT_EQ(s.feed("hi"), std::vector<QByteArray>{"s2hi"});
    EXPECT_EQ(s.feed("s1hihshow1"), std::vector<QByteArray>{"s1hihshow1"});
    EXPECT_EQ(s.pendingSize(), 0);
}

TEST(LanSplitter, BytesThatStartNoMessageAreGivenOutWholeForRefusal)
{
    LanSplitter s;
    EXPECT_EQ(s.feed("hhd05"), std::vector<QByteArray>{});
    EXPECT_EQ(s.feed("2zzzhtg"), (std::vector<QByteArray>{"hhd052", "zzzhtg"}));
    EXPECT_FALSE(parseLan("zzzhtg").ok());
    EXPECT_EQ(s.feed("conx"), std::vector<QByteArray>{"conx"});
    EXPECT_EQ(s.feed("conn"), std::vector<QByteArray>{});
    EXPECT_EQ(s.feed("ect9+"), std::vector<QByteArray>{"connect9+"});
    EXPECT_EQ(s.pendingSize(), 0);
}

TEST(TourSplitter, FramesAndTheLongerDealComeOutWhole)
{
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
    EXPECT_FALSE(parseTourFrame(out[0]).ok());
    EXPECT_EQ(out[1], good);
    EXPECT_EQ(s.pendingSize(), 2);
}
