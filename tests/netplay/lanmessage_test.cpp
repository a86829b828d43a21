/*
 * Checks the local-network message format from both sides: values are built into bytes and parsed
 * back, handwritten bytes are parsed into known values, and malformed bytes must give one
 * particular refusal. The table of round-trip cases serves two tests, once as built and once with
 * its bytes changed one at a time. Parsing takes one message without its line feed, so a second
 * message glued to the first counts as a wrong length. Text travels as one byte per character,
 * Cyrillic included, which is why the lengths below count characters.
 */
#include "netplay/lanmessage.h"

#include <gtest/gtest.h>

#include "wiretestdata.h"

using namespace netplay;
using engine::CallCode;

namespace {

// Four characters each, the width on the wire. A shorter name would come back padded with spaces
// and no longer equal the value that was built.
const LanNames Names{"Anna", QString::fromUtf8("Вася"), "PC  ", "Bob "};

// Only values that the wire can hold unchanged belong here. Several sit on a limit: the bid of
// seven no trump, ranks 1 and 13, and a chat text of exactly fifteen characters.
const LanMessage RoundTripCases[] = {
    LanHello{43, "Anna"},
    LanHello{0, QString::fromUtf8("Ёжик")},
    LanWelcome{2, Names},
    LanWelcome{4, Names},
    LanRoster{3, Names},
    LanRoster{4, Names},
    testdata::orderedDeal(),
    testdata::mixedDeal(),
    LanChat{1, "hi"},
    LanChat{4, QString::fromUtf8("пас, партнёр!!")},
    LanChat{2, "fifteen chars.."},
    Move{OpenAuction{1}},
    Move{CallMove{engine::makeBid(7, engine::Strain::NoTrump), 2}},
    Move{CallMove{CallCode::Pass, 4}},
    Move{CloseAuction{1}},
    Move{CardMove{1, 3}},
    Move{CardMove{13, 1}},
    Move{GatherTrick{1}},
    LanAbort{},
};

} // namespace

TEST(LanMessage, EveryKindSurvivesBuildAndParse)
{
    for (const LanMessage& m : RoundTripCases) {
        const QByteArray bytes = buildLan(m);
        const Parsed<LanMessage> parsed = parseLan(bytes);
        ASSERT_TRUE(parsed.ok()) << bytes.toStdString() << ": " << refusalText(parsed.refusal());
        EXPECT_EQ(*parsed, m) << bytes.toStdString();
        // Comparing the bytes as well as the value catches a field that the comparison of values
        // might overlook.
        EXPECT_EQ(buildLan(*parsed), bytes);
    }
}

// Starts from handwritten bytes, because a builder and a parser that shared one mistake would
// still pass the round trip.
TEST(LanMessage, FieldsAreReadWhereTheyStand)
{
    // The two digits after "qor" are the game number, 43. The 25 that follows is a fixed part of
    // the signature; the refusal table below has a 26 in its place.
    const Parsed<LanMessage> hello = parseLan("qor4325connect1\xC2\xE0\xF1\xFF");
    ASSERT_TRUE(hello.ok());
    EXPECT_EQ(std::get<LanHello>(*hello), (LanHello{43, QString::fromUtf8("Вася")}));

    const Parsed<LanMessage> welcome = parseLan("connect2+3AnnaBob PC  Cleo");
    ASSERT_TRUE(welcome.ok());
    EXPECT_EQ(std::get<LanWelcome>(*welcome), (LanWelcome{3, {"Anna", "Bob ", "PC  ", "Cleo"}}));

    // The code 15 stands for three no trump, as (3 - 1) * 5 + 5 with no trump the last of five
    // strains. The final 2 is the sender.
    const Parsed<LanMessage> call = parseLan("htg152");
    ASSERT_TRUE(call.ok());
    const Move expected = CallMove{engine::makeBid(3, engine::Strain::NoTrump), 2};
    EXPECT_EQ(std::get<Move>(*call), expected);

    const Parsed<LanMessage> deal = parseLan(buildDeal(testdata::mixedDeal()));
    ASSERT_TRUE(deal.ok());
    EXPECT_EQ(std::get<Deal>(*deal).deck[1], engine::Card::fromIndex(8));
}

TEST(LanMessage, MalformedInputIsRefusedWithItsReason)
{
    const QByteArray deal = buildDeal(testdata::orderedDeal());
    // Works on its own copy, so the rows can nest calls and still start from the intact deal. In a
    // deal, bytes 1 to 104 hold the card codes and 105 to 208 the rank values.
    const auto withByte = [](QByteArray bytes, qsizetype at, char c) {
        bytes[at] = c;
        return bytes;
    };
    QByteArray swapped = deal; // two cards swapped, their rank values left
    // Card i has its codes at 1 + 2i, so these are the first and the fifth card. The ordered deal
    // has four cards of each rank in a row, so the fifth is the nearest with another rank; its 3
    // now stands over the value 01. Swapping neighbours would leave the ranks matching.
    std::swap(swapped[1], swapped[9]);
    std::swap(swapped[2], swapped[10]);

    // The reason also shows which check speaks first. The digit after "connect" selects the kind,
    // so 5 there is an unknown kind, while a 5 after "connect2+" is a player out of range. Signs
    // and spaces, which many number conversions accept, count as bad digits.
    const struct
    {
        QByteArray bytes;
        Refusal reason;
    } cases[] = {
        {"", Refusal::Empty},
        {"x", Refusal::UnknownKind},
        {"#####", Refusal::UnknownKind},
        {"qor4325connect1Ann", Refusal::WrongLength},
        {"qor4325connect1Annaa", Refusal::WrongLength},
        {"qor4326connect1Anna", Refusal::BadSignature},
        {"qor4325connect9Anna", Refusal::BadSignature},
        {"qor4x25connect1Anna", Refusal::BadDigits},
        {"qor-125connect1Anna", Refusal::BadDigits},
        {"connect", Refusal::UnknownKind},
        {"connect5+AnnaBob PC  Cleo", Refusal::UnknownKind},
        {"connect2+3AnnaBob PC  Cle", Refusal::WrongLength},
        {"connect2-3AnnaBob PC  Cleo", Refusal::BadSignature},
        {"connect2+5AnnaBob PC  Cleo", Refusal::OutOfRange},
        {"connect2+1AnnaBob PC  Cleo", Refusal::OutOfRange},
        {"connect2+xAnnaBob PC  Cleo", Refusal::BadDigits},
        {"connect3+AnnaBob PC  Cle", Refusal::WrongLength},
        {"connect4=AnnaBob PC  Cleo", Refusal::BadSignature},
        {"b", Refusal::WrongLength},
        {deal.left(208), Refusal::WrongLength},
        {deal + "0", Refusal::WrongLength},
        {withByte(deal, 1, 'X'), Refusal::BadCard},
        {withByte(withByte(deal, 1, '#'), 2, '#'), Refusal::BadCard},
        {withByte(deal, 4, '\xF7'), Refusal::DuplicateCard},
        {withByte(deal, 105, 'x'), Refusal::BadDigits},
        {withByte(deal, 106, '2'), Refusal::RankMismatch},
        {swapped, Refusal::RankMismatch},
        {"s", Refusal::WrongLength},
        {"s5hi", Refusal::OutOfRange},
        {"s0hi", Refusal::OutOfRange},
        {"sxhi", Refusal::BadDigits},
        {"s1sixteen chars...", Refusal::WrongLength},
        {"s1fifteen chars..htg011", Refusal::WrongLength},
        {"h", Refusal::WrongLength},
        {"htg01", Refusal::WrongLength},
        {"htg0111", Refusal::WrongLength},
        {"htg011hhd052", Refusal::WrongLength},
        {"htg001", Refusal::OutOfRange},
        {"htg391", Refusal::OutOfRange},
        {"htg+11", Refusal::BadDigits},
        {"htg 11", Refusal::BadDigits},
        {"hhd001", Refusal::OutOfRange},
        {"hhd141", Refusal::OutOfRange},
        {"hhd0a1", Refusal::BadDigits},
        {"htg015", Refusal::OutOfRange},
        {"hshowx", Refusal::BadDigits},
        {"hshov1", Refusal::UnknownKind},
        {"hxx011", Refusal::UnknownKind},
        {"abort1", Refusal::WrongLength},
        {"abor", Refusal::UnknownKind},
        {"about", Refusal::UnknownKind},
    };
    for (const auto& c : cases) {
        const Parsed<LanMessage> parsed = parseLan(c.bytes);
        ASSERT_FALSE(parsed.ok()) << c.bytes.toStdString();
        EXPECT_EQ(parsed.refusal(), c.reason)
            << c.bytes.toStdString() << ": got " << refusalText(parsed.refusal());
    }
}

TEST(LanMessage, EveryByteAfterAValidHeadIsSafe)
{
    // Each message with every single byte replaced by every value: parsing never fails hard, and
    // whatever is accepted builds back to the same bytes.
    for (const LanMessage& m : RoundTripCases) {
        const QByteArray bytes = buildLan(m);
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            // An int, since a char could never reach 256 and the loop would not end.
            for (int b = 0; b < 256; ++b) {
                QByteArray changed = bytes;
                changed[at] = static_cast<char>(b);
                const Parsed<LanMessage> parsed = parseLan(changed);
                // Many changes are still valid, such as "hhd013" becoming "hhd023", another card.
                // What matters is that no accepted bytes are silently normalised into others.
                if (parsed.ok()) {
                    EXPECT_EQ(buildLan(*parsed), changed) << changed.toStdString();
                }
            }
        }
    }
}

TEST(LanMessage, ControlCharactersNeverTravel)
{
    // The builder drops them, so no line feed ends a chat line early; a peer's message that
    // holds one is refused.
    EXPECT_EQ(buildLan(LanChat{2, "a\nb\tc\x1b"}), "s2abc");
    // Dropping comes before padding: the name shrinks to "Ana" and is then filled up to four
    // characters.
    EXPECT_EQ(buildLan(LanHello{43, "\rAn\na"}), "qor4325connect1Ana ");
    // Each sample has the right length and head, so the control character is the only ground for
    // refusal. The last literal is split because C++ would otherwise read the C of "Cleo" as one
    // more hex digit of the escape.
    for (const QByteArray& bytes : {QByteArray("s2a\x07"),
                                    QByteArray("qor4325connect1An\x1b"
                                               " "),
                                    QByteArray("connect3+AnnaBob\x7f"
                                               "CleoPC  ")})
        EXPECT_EQ(parseLan(bytes).refusal(), Refusal::ControlText) << bytes.toStdString();
}
