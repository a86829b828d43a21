// The exact bytes of the messages the game sends, as peers of either protocol read them.
#include <gtest/gtest.h>

#include "support/wire_print.h"

#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"
#include "wiretestdata.h"

using namespace netplay;
using engine::CallCode;
using testdata::fill;

// A bid is numbered (level - 1) * 5 plus the place of its strain, clubs first and no trump fifth,
// so one club is 01 and three no trump 15. Double is 36 and pass 38, after the 35 bids.
TEST(WireBytes, MoveRecordsEndWithTheSendersRole)
{
    const struct
    {
        Move move;
        QByteArray bytes;
    } cases[] = {
        {CallMove{engine::makeBid(1, engine::Strain::Clubs), 1}, "htg011"},
        {CallMove{engine::makeBid(3, engine::Strain::NoTrump), 2}, "htg152"},
        {CallMove{CallCode::Double, 3}, "htg363"},
        {CallMove{CallCode::Pass, 4}, "htg384"},
        {CardMove{5, 3}, "hhd053"},
        {CardMove{13, 1}, "hhd131"},
        {OpenAuction{1}, "hshow1"},
        {CloseAuction{1}, "hclos1"},
        {GatherTrick{1}, "hslit1"},
        {GatherTrick{0}, "hslit0"}, // a tournament table: no local-network role
    };
    for (const auto& c : cases) {
        // Both builders must agree, since the local-network message adds nothing around a move
        // except the line feed that lanLine appends.
        EXPECT_EQ(buildLan(c.move), c.bytes);
        EXPECT_EQ(buildMove(c.move), c.bytes);
    }
}

TEST(WireBytes, DealIsCodesThenTwoDigitRankValues)
{
    // Ranks 2..9, "1" for the ten, then В Д К Т; suits ч б к п: each rank in the four suits.
    const QByteArray rankBytes("23456789\x31\xC2\xC4\xCA\xD2");
    // The loops below take the ranks outside and the suits inside, so four cards of one rank stand
    // together, in this order of suits. Changing either string or the nesting changes the expected
    // deal.
    const QByteArray suitBytes("\xF7\xE1\xEA\xEF");
    QByteArray expected("b");
    for (char r : rankBytes)
        for (char s : suitBytes)
            expected.append(r).append(s);
    // Each rank value is written four times, once for each suit. With the leading b that gives 1 +
    // 52 * 2 + 52 * 2 = 209 bytes.
    expected += "01010101"
                "02020202"
                "03030303"
                "04040404"
                "05050505"
                "06060606"
                "07070707"
                "08080808"
                "09090909"
                "10101010"
                "11111111"
                "12121212"
                "13131313";
    // Checks the handwritten bytes first, so a slip in them is not mistaken for a fault of the
    // builder.
    ASSERT_EQ(expected.size(), DealMessageLength);
    EXPECT_EQ(buildLan(testdata::orderedDeal()), expected);
    // The literal is cut before each 2, which would otherwise be read as a further hex digit of
    // the suit's escape.
    EXPECT_EQ(expected.left(9), QByteArray("b2\xF7"
                                           "2\xE1"
                                           "2\xEA"
                                           "2\xEF"));
}

TEST(WireBytes, HandshakeMessages)
{
    EXPECT_EQ(buildLan(LanHello{43, "Anna"}), "qor4325connect1Anna");
    EXPECT_EQ(buildLan(LanHello{5, "Bo"}), "qor0525connect1Bo  ");
    EXPECT_EQ(buildLan(LanHello{43, QString::fromUtf8("Вася")}), "qor4325connect1\xC2\xE0\xF1\xFF");
    // The last name is too long on purpose: only "Cleo" goes out, while "Bo" above is padded to
    // four and the game number 5 to two digits.
    const LanNames names{"Anna", "Bob ", "PC  ", "Cleopatra"};
    EXPECT_EQ(buildLan(LanWelcome{3, names}), "connect2+3AnnaBob PC  Cleo");
    EXPECT_EQ(buildLan(LanRoster{4, names}), "connect4+AnnaBob PC  Cleo");
    EXPECT_EQ(buildLan(LanAbort{}), "abort");
}

TEST(WireBytes, LanChatCarriesTheSenderAndAtMostFifteenCharacters)
{
    EXPECT_EQ(buildLan(LanChat{1, "hello"}), "s1hello");
    EXPECT_EQ(buildLan(LanChat{3, QString::fromUtf8("привет")}), "s3\xEF\xF0\xE8\xE2\xE5\xF2");
    // Eighteen characters go in and fifteen come out, which makes seventeen bytes with the kind
    // and the sender.
    EXPECT_EQ(buildLan(LanChat{2, "0123456789abcdefgh"}), "s20123456789abcde");
}

TEST(WireBytes, TournamentFramesAreFilledToFiftyWithTheSeatLast)
{
    // In the moves the 0 before the fill is the role and the final digit the seat. The connect
    // frame names the seat twice, once in the message and once at the end.
    const struct
    {
        TourFrame frame;
        QByteArray bytes;
    } cases[] = {
        {{TourConnect{3}, 3}, "connect3" + fill(41) + "3"},
        {{Move{OpenAuction{0}}, 1}, "hshow0" + fill(43) + "1"},
        {{Move{CallMove{CallCode::Redouble, 0}}, 2}, "htg370" + fill(43) + "2"},
        {{Move{CloseAuction{0}}, 1}, "hclos0" + fill(43) + "1"},
        {{Move{CardMove{9, 0}}, 4}, "hhd090" + fill(43) + "4"},
        {{Move{GatherTrick{0}}, 1}, "hslit0" + fill(43) + "1"},
        {{TourNextDeal{}, 2}, "bnext" + fill(44) + "2"},
        {{TourChat{"hi there"}, 3}, "shi there" + fill(40) + "3"},
        {{TourResults{{120, 120, -120, -120}}, 1}, "o    120    120   -120   -120" + fill(20) + "1"},
        {{TourResults{{0, 0, 0, 0}}, 1}, "o      0      0      0      0" + fill(20) + "1"},
        {{TourTimeUp{}, 4}, "TOut" + fill(45) + "4"},
        {{TourLeaveSeat{}, 2}, "disA" + fill(45) + "2"},
        {{TourMatchOver{}, 1}, "e" + fill(48) + "1"},
        {{TourPlayerLeft{3}, 1}, "abort3" + fill(43) + "1"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = buildTourFrame(c.frame);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(bytes.size(), TourFrameLength);
    }
}

TEST(WireBytes, TournamentChatNeverReachesTheSeatDigitNorHoldsTheFill)
{
    // Of sixty characters 48 are kept, so the seat digit still has byte 50 to itself.
    const QString sixty = QString(60, u'x');
    EXPECT_EQ(buildTourFrame({TourChat{sixty}, 2}), "s" + QByteArray(48, 'x') + "2");
    // The text ends at its first #, the fill character, since a reader could not tell it from the
    // start of the fill; the b is lost too.
    EXPECT_EQ(buildTourFrame({TourChat{"a#b"}, 1}), "sa" + fill(47) + "1");
}

TEST(WireBytes, TheServersDealIsTheBareDealMessage)
{
    const Deal deal = testdata::mixedDeal();
    // The seat 0 given here leaves no trace in the bytes: a deal has neither fill nor seat digit.
    EXPECT_EQ(buildTourFrame({deal, 0}), buildLan(deal));
}
