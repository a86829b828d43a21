// The shared filling of record rows: whole rows only, in both token orders, texts without
// control characters; and the texts of a chat message.
#include "online/chattext.h"
#include "online/recordrows.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

// A short row is skipped without failing the read. Rows keep their position in the reply: the
// third one lands in rows[2] although its own place is 4, and rows[1] is left at the defaults,
// which still carry the table's GID.
TEST(RecordRows, FillsWholeRowsAndLeavesOutOnesThatLackTokens)
{
    const QString reply = QStringLiteral("$1 x 500 Ann 1-001 Rome M 5.7f # #*"
                                         "$3 x 300 Cy 1-002*" // tokens missing
                                         "$4 x 200 Di 1-003 Oslo W 5.7f # #*");
    const RecordsResult r = recordsOf(reply, ScoreTable, RecordsServiceColumns);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rows[0].Nick, QString("Ann"));
    EXPECT_EQ(r.rows[0].Score, 500);
    EXPECT_EQ(r.rows[1].Nick, QString("#"));
    EXPECT_EQ(r.rows[1].Score, 0);
    EXPECT_EQ(r.rows[1].R10, QString("#*"));
    EXPECT_EQ(r.rows[1].GID, int(ScoreTable));
    EXPECT_EQ(r.rows[2].Nick, QString("Di"));
    EXPECT_EQ(r.rows[2].Place, 4);
    EXPECT_EQ(r.rows[3].Nick, QString("#"));
}

// A number that does not convert fails the read, in either token order: the rows before it are
// kept, that row and the rest stay at the defaults.
TEST(RecordRows, ARowThatDoesNotConvertFailsTheRead)
{
    // The token order is part of each case, because the number that fails sits elsewhere in each:
    // score third and place first in the service order, score last in the ranking order.
    struct Case
    {
        const char* name;
        QString reply;
        RecordColumns columns;
    };
    const Case cases[] = {
        {"a score that is no number",
         "$1 x 500 Ann 1-001 Rome M 5.7f # #*$2 x 4o0 Bob 2-010 Pekin W 5.7f # #*$3 x 200 Di 1-003 Oslo W "
         "5.7f # #*",
         RecordsServiceColumns},
        {"a place that is no number",
         "$1 x 500 Ann 1-001 Rome M 5.7f # #*$two x 400 Bob 2-010 Pekin W 5.7f # #*$3 x 200 Di 1-003 Oslo W "
         "# # #*",
         RecordsServiceColumns},
        {"a ranking value that is no number",
         "$1 Ann Rome 1-024 W 77*$2 Bob Oslo 1-035 M 7x*$3 Di Oslo 1-035 W 5*", TourRankingColumns},
    };
    for (const Case& c : cases) {
        const RecordsResult r = recordsOf(c.reply, ScoreTable, c.columns);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.rows[0].Nick, QString("Ann")) << c.name;
        // The third row is well formed in each reply, yet it stays at the defaults too: filling
        // stops at the first bad number. A row with too few tokens, by contrast, leaves ok true
        // and the next rows are read.
        for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
            EXPECT_EQ(r.rows[i].Nick, QString("#")) << c.name << i;
            EXPECT_EQ(r.rows[i].Score, 0) << c.name << i;
        }
    }
}

// In this order the tokens are place, nick, city, country, R07 and score. Bob's row has only two
// of them and is left out, with ok still true.
TEST(RecordRows, ReadsTheTournamentOrder)
{
    const RecordsResult r =
        recordsOf(QStringLiteral("$1 Ann Rome 1-024 W 77*$2 Bob*"), 43, TourRankingColumns);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rows[0].Place, 1);
    EXPECT_EQ(r.rows[0].Nick, QString("Ann"));
    EXPECT_EQ(r.rows[0].City, QString("Rome"));
    EXPECT_EQ(r.rows[0].Country, QString("1-024"));
    EXPECT_EQ(r.rows[0].R07, QString("W"));
    EXPECT_EQ(r.rows[0].Score, 77);
    EXPECT_EQ(r.rows[1].Nick, QString("#"));
}

// No reply differs from a reply without rows only through ok; the rows exist either way, so
// callers can show them without checking for an empty list.
TEST(RecordRows, NoReplyIsAFailureWithDefaults)
{
    const RecordsResult r = recordsOf(std::nullopt, ChatTable, RecordsServiceColumns);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.rows[9].GID, int(ChatTable));
    EXPECT_EQ(r.rows[9].R10, QString("#*"));
}

// Only the escape character itself goes, so the printable "[31m" after it stays in the nick.
// U+202E and U+200F change the direction of the text around them and are dropped as well.
TEST(RecordRows, TextsLoseControlAndDirectionCharacters)
{
    const QString reply = QStringLiteral("$1 x 5 An\x1b[31mn 1-001 Ro\tme M v # te\u202Ext*");
    const RecordsResult r = recordsOf(reply, ChatTable, RecordsServiceColumns);
    EXPECT_EQ(r.rows[0].Nick, QString("An[31mn"));
    EXPECT_EQ(r.rows[0].R10, QString("text"));
    EXPECT_EQ(withoutControls(QStringLiteral("a\nb\rc\x7f\u200Fd")), QString("abcd"));
}

// A blank and each character outside the set become one underscore apiece, with no merging: in
// "a<b>&c" the '>' and '&' give two. Cyrillic letters, commas, '!', '@', '.' and parentheses pass
// unchanged.
TEST(ChatText, WireTextKeepsTheNickRulesSetOnly)
{
    const struct
    {
        const char* typed;
        const char* wire;
    } cases[] = {
        {"Hello, world!", "Hello,_world!"}, {"why?", "why_"}, {"a<b>&c", "a_b__c"},
        {"Привет, всем", "Привет,_всем"},   {"x\ty", "x_y"},  {"mail@me.org (me)", "mail@me.org_(me)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChatWireText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.wire)) << c.typed;
}

TEST(ChatText, TheStampIsOneTokenWhateverTheLocale)
{
    // The default locale belongs to the whole process, so it is put back right after the stamp is
    // made, before later tests can format anything with it.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 3));
    const QString stamp = ChatStamp(at);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(stamp, QString("09:05:03_07.03.2026_Bridge"));
    EXPECT_FALSE(stamp.contains(QLatin1Char(' ')));
    // Showing turns underscores back into blanks, the reverse of the step that made the stamp one
    // token.
    EXPECT_EQ(ChatShownText(stamp), QString("09:05:03 07.03.2026 Bridge"));
}

// Both parts must hold: a single letter is too short for a nick, a blank inside one is refused,
// and an empty city fails even with a good nick.
TEST(ChatText, APassportQualifiesWithAGoodNickAndCity)
{
    EXPECT_TRUE(ChatPassportQualifies("Alex_77", QString::fromUtf8("Москва")));
    EXPECT_FALSE(ChatPassportQualifies("A", "Oslo"));
    EXPECT_FALSE(ChatPassportQualifies("Alex", ""));
    EXPECT_FALSE(ChatPassportQualifies("Al ex", "Oslo"));
}

} // namespace
