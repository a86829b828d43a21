// The records client against the real bridge-server: the places its rows read back.
#include "online/recordsclient.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace online;
using servertest::uniqueNick;

namespace {

class Records : public ::testing::Test
{
  protected:
    int submit(const QString& nick, int score)
    {
        const PlaceResult r =
            SubmitRecord(client, address, nick, QStringLiteral("Oslo"), QStringLiteral("1-035"),
                         QStringLiteral("M"), score, gid, QStringLiteral("#"), QStringLiteral("x"));
        EXPECT_TRUE(r.ok);
        return r.value;
    }

    servertest::ServerProcess server;
    WebClient client;
    QString address = server.url("/records");
    int gid = servertest::uniqueGid();
};

// A member's own rows carry their places in the whole table, the places the table itself shows
// and the submissions replied, not their count among his own rows.
TEST_F(Records, OwnRowsReadTheirPlaceInTheTable)
{
    const QString ann = uniqueNick("ann"), bob = uniqueNick("bob");
    // Scores and the place each submission takes when it is stored.
    const std::vector<std::pair<QString, int>> rows{{bob, 900}, {ann, 800}, {bob, 700}, {ann, 700},
                                                    {ann, 600}, {bob, 950}, {ann, 100}};
    const std::vector<int> placesWhenStored{1, 2, 3, 3, 5, 1, 7};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(submit(rows[i].first, rows[i].second), placesWhenStored[i]) << i;

    // The table: 950 bob, 900 bob, 800 ann, 700 bob, 700 ann (equal scores share a place), 600, 100.
    const RecordsResult table = ReadRecords(client, address, gid);
    ASSERT_TRUE(table.ok);
    const std::vector<std::pair<int, int>> shown{{1, 950}, {2, 900}, {3, 800}, {4, 700},
                                                 {4, 700}, {6, 600}, {7, 100}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(table.rows[i].Place, shown[i].first) << i;
        EXPECT_EQ(table.rows[i].Score, shown[i].second) << i;
    }

    const RecordsResult own = ReadOwnRecords(client, address, ann, QStringLiteral("Oslo"), gid);
    ASSERT_TRUE(own.ok);
    const std::vector<std::pair<int, int>> annShown{{3, 800}, {4, 700}, {6, 600}, {7, 100}};
    for (std::size_t i = 0; i < annShown.size(); ++i) {
        EXPECT_EQ(own.rows[i].Place, annShown[i].first) << i;
        EXPECT_EQ(own.rows[i].Score, annShown[i].second) << i;
        EXPECT_EQ(own.rows[i].Nick, ann) << i;
    }
    EXPECT_EQ(own.rows[annShown.size()].Nick, QStringLiteral("#"));
    EXPECT_EQ(ReadGameCount(client, address, gid).value, int(rows.size()));
}

} // namespace
