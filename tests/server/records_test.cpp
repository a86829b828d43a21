/*
 * Runs the records service end to end: the tests start a server process, post forms to "/records"
 * and compare the reply text. The fields sent choose the request: a score stores a row and answers
 * with its place, "rgid" asks for the number of rows, and "gid" without a score lists them. Table
 * 100 is the chat, where a post is answered with a message number instead of a place. Tests that
 * need exact places take a table id of their own.
 */
#include "members.h"
#include "platform/cp1251.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

// The closing '*' is added here, so callers pass the text alone. The order of the fields matters
// too: a test below replaces R9 by its index, 7.
Fields submission(int gid, const QString& nick, int score, const QString& r10 = "#")
{
    return {{"gid", QString::number(gid)},
            {"nick", nick},
            {"city", "Oslo"},
            {"country", "1-035"},
            {"score", QString::number(score)},
            {"R7", "M"},
            {"R8", "5.7f"},
            {"R9", "#"},
            {"R10", r10 + "*"}};
}

TEST(RecordsService, ScoreTableKeepsRowsBestFirstWithTheirPlaces)
{
    ServerProcess server;
    const int gid = servertest::uniqueGid();
    const QString ann = uniqueNick("ann"), bob = uniqueNick("bob");
    EXPECT_EQ(server.post("/records", submission(gid, ann, 500)).body, "$1");
    EXPECT_EQ(server.post("/records", submission(gid, bob, 900)).body, "$1");
    // With 900 above and 500 below, 700 takes place 2. A second row under the same nick is added
    // beside the first, so the count that follows is 3.
    EXPECT_EQ(server.post("/records", submission(gid, ann, 700)).body, "$2");
    EXPECT_EQ(server.post("/records", {{"rgid", QString::number(gid)}}).body, "$3");

    const QByteArray g = QByteArray::number(gid);
    const QByteArray a = ann.toLatin1(), b = bob.toLatin1();
    // A row reads "$place gid score nick country city R7 R8 R9 R10*", and the next follows with no
    // separator.
    EXPECT_EQ(server.post("/records", {{"gid", QString::number(gid)}}).body,
              "$1 " + g + " 900 " + b + " 1-035 Oslo M 5.7f # #*" + "$2 " + g + " 700 " + a +
                  " 1-035 Oslo M 5.7f # #*" + "$3 " + g + " 500 " + a + " 1-035 Oslo M 5.7f # #*");
    // A nick and a city narrow the list to that player's rows.
    EXPECT_EQ(server.post("/records", {{"gid", QString::number(gid)}, {"nick", bob}, {"city", "Oslo"}}).body,
              "$1 " + g + " 900 " + b + " 1-035 Oslo M 5.7f # #*");
    // A table without rows gives an empty body, which needs gid + 1 to be unused as well.
    EXPECT_EQ(server.post("/records", {{"gid", QString::number(gid + 1)}}).body, "");
}

// The server numbers the messages itself and gives the newest first; the text comes back
// as one token with its closing mark.
TEST(RecordsService, ChatGivesTheNewestMessageFirst)
{
    ServerProcess server;
    const QString nick = uniqueNick("cha");
    const auto first = server.post("/records", submission(100, nick, 1, QString::fromUtf8("Привет,_всем!")));
    ASSERT_TRUE(first.body.startsWith('$'));
    // The first number is read from the reply, not taken to be 1. Both posts send score 1, yet
    // after "$5" the second must get "$6".
    const int n = first.body.mid(1).toInt();
    EXPECT_EQ(server.post("/records", submission(100, nick, 1, "second one")).body,
              "$" + QByteArray::number(n + 1));

    const QString rows = platform::fromCp1251(server.post("/records", {{"gid", "100"}}).body);
    // Every row opens with '$', so the split leaves an empty piece in front; skipping it makes
    // parts[0] the newest message.
    const QStringList parts = rows.split(u'$', Qt::SkipEmptyParts);
    ASSERT_GE(parts.size(), 2);
    EXPECT_TRUE(parts[0].endsWith(" second_one*")) << parts[0].toStdString();
    EXPECT_TRUE(parts[1].endsWith(QString::fromUtf8(" Привет,_всем!*"))) << parts[1].toStdString();
}

// Whatever a poster sends, each field comes back as one token of its row: blanks, control
// characters and the reply's own marks become '_', so the next row is never cut into.
TEST(RecordsService, AMessageCannotBreakItsRow)
{
    ServerProcess server;
    // The escape \x01 ends before 'g' because that is no hex digit; a letter from a to f there
    // would be read as part of it.
    Fields message = submission(100, "x y", 1, QString::fromUtf8("a b\tc$d*e~f\x01g"));
    message[7].second = "10:00 31.12";
    const auto posted = server.post("/records", message);
    ASSERT_TRUE(posted.body.startsWith('$'));
    const QString rows = platform::fromCp1251(server.post("/records", {{"gid", "100"}}).body);
    // Cuts at the first '*'. Had the one inside the message survived, the piece would stop after
    // "d" and the ending checked below would not match.
    const QString first = rows.section(u'*', 0, 0);
    EXPECT_TRUE(first.startsWith("$1 100 ")) << rows.toStdString();
    EXPECT_TRUE(first.endsWith(" x_y 1-035 Oslo M 5.7f 10:00_31.12 a_b_c_d_e_f_g")) << rows.toStdString();
}

// A row or a chat message under an account's nick needs that account's password; a passport
// nick that is no account still posts as a guest.
TEST(RecordsService, WritesUnderAMembersNickOnlyWithHisPassword)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString victim = uniqueNick("vi"), other = uniqueNick("ot"), guest = uniqueNick("gu");
    ASSERT_EQ(createMember(server, victim), "ok");
    ASSERT_EQ(createMember(server, other, "others"), "ok");
    const auto post = [&](int table, const QString& nick, const QString& password) {
        Fields f = submission(table, nick, 10, "hello");
        // An empty password leaves the field out altogether, so "no password" tests a missing
        // "ownpw", not a blank one.
        if (!password.isEmpty()) f.append({"ownpw", password});
        return server.post("/records", f);
    };
    struct Case
    {
        const char* name;
        QString password;
    };
    const Case refused[] = {
        {"no password", ""}, {"a wrong password", "wrong"}, {"a stranger's password", "others"}};
    for (int table : {gid, 100}) {
        SCOPED_TRACE(table);
        // The count taken first shows that refused posts store nothing; the two accepted ones, the
        // member's and the guest's, then raise it by exactly 2, such as "$0" to "$2".
        const QByteArray before = server.post("/records", {{"rgid", QString::number(table)}}).body;
        for (const Case& c : refused) {
            const auto r = post(table, victim, c.password);
            EXPECT_EQ(r.status, 403) << c.name;
            EXPECT_EQ(r.body, "no") << c.name;
        }
        EXPECT_EQ(server.post("/records", {{"rgid", QString::number(table)}}).body, before);
        EXPECT_TRUE(post(table, victim, MemberPassword).body.startsWith('$'));
        EXPECT_TRUE(post(table, guest, "").body.startsWith('$'));
        EXPECT_EQ(server.post("/records", {{"rgid", QString::number(table)}}).body,
                  "$" + QByteArray::number(before.mid(1).toInt() + 2));
    }
}

TEST(RecordsService, RefusesRowsItCannotRead)
{
    ServerProcess server;
    struct Case
    {
        const char* name;
        Fields form;
    };
    // Each form lacks something the request cannot do without: a numeric score, a numeric table
    // id, or any table id. The answer is status 400, not an empty list.
    const Case cases[] = {
        {"score that is no number", {{"gid", "43"}, {"nick", "ann"}, {"score", "lots"}}},
        {"table id that is no number", {{"gid", "x43"}}},
        {"count of no table", {{"rgid", ""}}},
        {"no table id at all", {{"nick", "ann"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server.post("/records", c.form).status, 400) << c.name;
}

} // namespace
