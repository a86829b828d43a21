/*
 * Checks the tournament format, where a message is filled up to fifty bytes and the last byte is a
 * seat digit from 1 to 4. A deal is the exception: it goes out longer, without fill or seat, and
 * stands in the tables with seat 0. As in any fixed layout, the parser has to verify the fill as
 * well as the fields, so the refusal table covers both. The round-trip table is used as built and
 * then with single bytes changed.
 */
#include "netplay/tourframe.h"

#include <gtest/gtest.h>

#include "wiretestdata.h"

using namespace netplay;
using engine::CallCode;
using testdata::fill;

namespace {

// Moves carry role 0 here, and the seat outside the message tells who acts. The limits are covered
// too: 48 characters of chat leave room only for the leading s and the seat digit, and -999999
// takes up all seven places of a result field.
const TourFrame RoundTripCases[] = {
    {TourConnect{1}, 1},
    {TourConnect{4}, 4},
    {Move{OpenAuction{0}}, 1},
    {Move{CallMove{engine::makeBid(2, engine::Strain::Hearts), 0}}, 3},
    {Move{CallMove{CallCode::Pass, 0}}, 2},
    {Move{CloseAuction{0}}, 1},
    {Move{CardMove{7, 0}}, 4},
    {Move{GatherTrick{0}}, 1},
    {TourNextDeal{}, 2},
    {TourChat{"good luck"}, 3},
    {TourChat{QString::fromUtf8("удачи!")}, 1},
    {TourChat{QString(48, u'z')}, 4},
    {TourChat{""}, 2},
    {TourResults{{120, 120, -120, -120}}, 1},
    {TourResults{{-999999, -999999, 999999, 999999}}, 1},
    {TourTimeUp{}, 3},
    {TourLeaveSeat{}, 2},
    {TourMatchOver{}, 4},
    {TourPlayerLeft{2}, 1},
    {testdata::orderedDeal(), 0},
    {testdata::mixedDeal(), 0},
};

} // namespace

TEST(TourFrame, EveryKindSurvivesBuildAndParse)
{
    for (const TourFrame& f : RoundTripCases) {
        const QByteArray bytes = buildTourFrame(f);
        const Parsed<TourFrame> parsed = parseTourFrame(bytes);
        ASSERT_TRUE(parsed.ok()) << bytes.toStdString() << ": " << refusalText(parsed.refusal());
        EXPECT_EQ(*parsed, f) << bytes.toStdString();
        EXPECT_EQ(buildTourFrame(*parsed), bytes);
    }
}

TEST(TourFrame, TheSeatDigitAndTheFieldsAreExposed)
{
    // One byte of kind, five of text, 43 of fill and the seat digit make 50. The fill must not
    // show up in the text.
    const Parsed<TourFrame> chat = parseTourFrame("shello" + fill(43) + "3");
    ASSERT_TRUE(chat.ok());
    EXPECT_EQ(chat->seat, 3);
    EXPECT_EQ(std::get<TourChat>(chat->message).text, "hello");

    // Two digits with different meanings: 2 is the player who left, 4 the seat at the end of the
    // frame.
    const Parsed<TourFrame> left = parseTourFrame("abort2" + fill(43) + "4");
    ASSERT_TRUE(left.ok());
    EXPECT_EQ(std::get<TourPlayerLeft>(left->message).seat, 2);
    EXPECT_EQ(left->seat, 4);

    // Four right-aligned fields of seven characters follow the o, 29 bytes in all; 20 of fill and
    // the seat digit complete the fifty.
    const Parsed<TourFrame> results = parseTourFrame("o  -7600  -7600   7600   7600" + fill(20) + "1");
    ASSERT_TRUE(results.ok());
    EXPECT_EQ(std::get<TourResults>(results->message).results, (std::array{-7600, -7600, 7600, 7600}));
}

TEST(TourFrame, MalformedFramesAreRefusedWithTheirReason)
{
    const QByteArray deal = buildDeal(testdata::orderedDeal());
    // A frame of the right size can still be refused for its length, when the part before the fill
    // does not fit its kind, as with "connect33". Anything else after the fill has begun is bad
    // fill. A result has one accepted spelling, so "+120", "0120", "-0" and a blank field are all
    // refused; the rebuilding test further down depends on that.
    const struct
    {
        QByteArray bytes;
        Refusal reason;
    } cases[] = {
        {"", Refusal::Empty},
        {"hshow0" + fill(43), Refusal::WrongLength},
        {"hshow0" + fill(44) + "1", Refusal::WrongLength},
        {"hshow0", Refusal::WrongLength},
        {"hshow0" + fill(43) + "5", Refusal::OutOfRange},
        {"hshow0" + fill(43) + "0", Refusal::OutOfRange},
        {"hshow0" + fill(43) + "#", Refusal::BadDigits},
        {"hshow0" + fill(42) + "x1", Refusal::BadFill},
        {"hshow0 " + fill(42) + "1", Refusal::WrongLength},
        {"hshow" + fill(44) + "1", Refusal::WrongLength},
        {"htg390" + fill(43) + "1", Refusal::OutOfRange},
        {"hhd140" + fill(43) + "1", Refusal::OutOfRange},
        {"hhdx10" + fill(43) + "1", Refusal::BadDigits},
        {fill(49) + "1", Refusal::UnknownKind},
        {"x" + fill(48) + "1", Refusal::UnknownKind},
        {"connect" + fill(42) + "1", Refusal::WrongLength},
        {"connect5" + fill(41) + "1", Refusal::OutOfRange},
        {"connect33" + fill(40) + "3", Refusal::WrongLength},
        {"abort" + fill(44) + "1", Refusal::WrongLength},
        {"abort0" + fill(43) + "1", Refusal::OutOfRange},
        {"bnexx" + fill(44) + "1", Refusal::UnknownKind},
        {"TOu" + fill(46) + "1", Refusal::UnknownKind},
        {"ee" + fill(47) + "1", Refusal::UnknownKind},
        {"sa#b" + fill(45) + "1", Refusal::BadFill},
        {"o    120    120   -120" + fill(27) + "1", Refusal::WrongLength},
        {"o    120    120   -120  --120" + fill(20) + "1", Refusal::BadDigits},
        {"o    120    120   -120   12 0" + fill(20) + "1", Refusal::BadDigits},
        {"o    120    120   -120       " + fill(20) + "1", Refusal::BadDigits},
        {"o    120    120   -120  +120 " + fill(20) + "1", Refusal::BadDigits},
        {"o    120    120   -120   0120" + fill(20) + "1", Refusal::BadDigits},
        {"o    120    120   -120     -0" + fill(20) + "1", Refusal::BadDigits},
        {"b", Refusal::WrongLength},
        {deal.left(50), Refusal::WrongLength},
        {deal + "1", Refusal::WrongLength},
        {"b2" + fill(47) + "1", Refusal::WrongLength},
    };
    for (const auto& c : cases) {
        const Parsed<TourFrame> parsed = parseTourFrame(c.bytes);
        ASSERT_FALSE(parsed.ok()) << c.bytes.toStdString();
        EXPECT_EQ(parsed.refusal(), c.reason)
            << c.bytes.toStdString() << ": got " << refusalText(parsed.refusal());
    }
}

TEST(TourFrame, EveryChangedByteIsSafe)
{
    for (const TourFrame& f : RoundTripCases) {
        const QByteArray bytes = buildTourFrame(f);
        // The seat digit and the fill are changed as well as the message. A deal alone gives 209 *
        // 256 = 53504 variants.
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            for (int b = 0; b < 256; ++b) {
                QByteArray changed = bytes;
                changed[at] = static_cast<char>(b);
                const Parsed<TourFrame> parsed = parseTourFrame(changed);
                if (parsed.ok()) {
                    // A changed seat or card may well be accepted, but then the frame has to
                    // rebuild to exactly the changed bytes. Ignoring a stray byte in the fill
                    // would fail here.
                    EXPECT_EQ(buildTourFrame(*parsed), changed) << changed.toStdString();
                }
            }
        }
    }
}
