#include "online/accountclient.h"
#include "online/recordsclient.h"
#include "online/webclient.h"
#include "platform/cp1251.h"
#include "standins/http_standin.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

TEST(FormBody, PercentEncodesTheCodePageBytesOfEveryValue)
{
    const QByteArray body = formBody({{"nick", "a&b=c%"}, {"city", QString::fromUtf8("Ёж ")}, {"R10", "x*"}});
    // Each value becomes code page bytes first and is then escaped: the two Cyrillic letters give
    // one byte each, A8 and E6. A blank is %20, not '+', and the field names and their order stay
    // as given.
    EXPECT_EQ(body, QByteArray("nick=a%26b%3Dc%25&city=%A8%E6%20&R10=x%2A"));
    EXPECT_EQ(formBody({}), QByteArray());
}

TEST(WebClient, ReadTimeOutStaysAndCapsTheWait)
{
    WebClient client(platform::HttpTimeouts{2000, 20000});
    // Before any read time-out is set, the total given to the constructor applies unchanged.
    EXPECT_EQ(client.effectiveTimeouts().totalMs, 20000);
    standins::HttpStandIn server(
        [](const standins::HttpRequest&) { return standins::HttpReply::text(200, "$1 1"); });
    ReadRecords(client, server.url("/records"), ScoreTable);
    EXPECT_EQ(client.readTimeout(), WebClient::ShortReadMs);
    // Later requests of any kind keep it.
    ReadMemberCount(client, server.url("/account"));
    // Once set, the wait is the connect time of 2000 plus the read time-out, in place of the 20000
    // above.
    EXPECT_EQ(client.effectiveTimeouts().totalMs, 2000 + WebClient::ShortReadMs);
}

TEST(WebClient, SendsTheSharedHeadersAndLeavesTheContentType)
{
    standins::HttpStandIn server(
        [](const standins::HttpRequest&) { return standins::HttpReply::text(200, "ok"); });
    WebClient client;
    EXPECT_EQ(client.contentType(), QByteArray(WebClient::DefaultContentType));
    EXPECT_EQ(ChangeBalance(client, server.url("/account"), "Bob", 5, "Ann", "p&w"), true);
    EXPECT_EQ(client.contentType(), QByteArray(WebClient::FormContentType));
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, QByteArray("POST"));
    EXPECT_EQ(seen[0].header("Accept"), QByteArray(WebClient::Accept));
    EXPECT_EQ(seen[0].header("Content-Type"), QByteArray(WebClient::FormContentType));
    EXPECT_EQ(seen[0].header("User-Agent"), clubUserAgent());
    // The password's '&' has to be escaped, or the server would see it as the start of another
    // field.
    EXPECT_EQ(seen[0].body, QByteArray("nick=Bob&labelqorsave=0&R04=5&ownnick=Ann&ownpw=p%26w"));
}

TEST(WebClient, AnErrorStatusIsAFailureWhateverItsBody)
{
    standins::HttpStandIn server(
        [](const standins::HttpRequest&) { return standins::HttpReply::text(500, "ok $5"); });
    WebClient client;
    const QString address = server.url("/account");
    EXPECT_FALSE(ChangeBalance(client, address, "Bob", 5, "Ann", "pw"));
    EXPECT_EQ(UserCreate(client, address, TQorUser{}), CreateResult::Failed);
    EXPECT_FALSE(ReadMemberCount(client, address).ok);
    EXPECT_EQ(ReadProfile(client, address, "Bob", TInfo14{}), std::nullopt);
}

// A server that takes the connection and never answers costs each request its time-out only.
TEST(WebClient, AStalledServerEndsInFailure)
{
    standins::HttpStandIn server([](const standins::HttpRequest&) { return standins::HttpReply::stalled(); });
    WebClient client(platform::HttpTimeouts{1000, 1500});
    const QString address = server.url("/account");
    EXPECT_FALSE(UserLogin(client, address, "Alex", "secret").ok);
    EXPECT_EQ(ReadMemberCount(client, address).value, -1);
    EXPECT_FALSE(ReadRatingTop10(client, address, "crdbr4").ok);
    const RecordsResult records = ReadRecords(client, server.url("/records"), ScoreTable);
    EXPECT_FALSE(records.ok);
    // A failed read still returns rows filled with placeholders and the id of the requested table,
    // so a caller can show them without a special case.
    EXPECT_EQ(records.rows[0].R10, QString("#*"));
    EXPECT_EQ(records.rows[0].GID, int(ScoreTable));
}

} // namespace
