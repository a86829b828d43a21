// A database of the version before the kept counts, with rows in it (and two chat messages that
// took one number, as racing posts could), upgraded in place: the counts, places and numbers
// afterwards are those of its rows. On SQLite, or on a new PostgreSQL database when
// BRIDGE_TEST_DATABASE_URL names a server.
#include "credentials.h"
#include "recordsservice.h"
#include "storage.h"
#include "support/newdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The schema as it stood before: the counts, the indexes in read order and the chat's unique
// numbers not there yet.
const char* const Downgrade[] = {
    "DROP INDEX records_by_place",
    "DROP INDEX records_own_by_place",
    "DROP INDEX records_chat_numbers",
    "DROP TABLE record_counts",
    "DROP INDEX tour_players_by_score",
    "DROP INDEX tour_players_by_rating",
    "DROP INDEX tour_players_by_kon",
    "CREATE INDEX records_by_score ON records (gid, score)",
    "DELETE FROM schema_migrations WHERE number = 7",
};

// gid, score (the chat's: its number), nick; in the order they were stored.
const std::tuple<int, int, const char*> OldRows[] = {
    {100, 1, "ann"}, {43, 900, "ann"}, {100, 2, "bob"}, {43, 500, "bob"},
    {100, 2, "ann"}, {43, 500, "ann"}, {100, 3, "bob"}, {43, 100, "ann"},
};

QByteArray ask(server::RecordsService& service, const QByteArray& body)
{
    return server::dispatch(service.routes(), {server::parseForm(body), QStringLiteral("127.0.0.1"), {}})
        .reply.body;
}

TEST(RecordsUpgrade, CountsPlacesAndNumbersFollowTheRowsAlreadyStored)
{
    servertest::NewDatabase database;
    const server::StorageTarget target{database.url(), database.sqliteFile()};
    QString error;
    {
        auto storage = server::Storage::open(target, &error);
        ASSERT_TRUE(storage) << error.toStdString();
        QSqlDatabase db = database.connect("upgrade");
        for (const char* statement : Downgrade)
            ASSERT_TRUE(QSqlQuery(db).exec(statement))
                << statement << ": " << db.lastError().text().toStdString();
        for (const auto& [gid, score, nick] : OldRows)
            ASSERT_TRUE(
                storage->change("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10) "
                                "VALUES (?, ?, ?, '1-035', 'Oslo', 'M', '5.7f', '#', 'x')",
                                {gid, score, QString::fromLatin1(nick)}));
    }
    QSqlDatabase::removeDatabase("upgrade");

    auto storage = server::Storage::open(target, &error);
    ASSERT_TRUE(storage) << error.toStdString();
    server::Credentials credentials(*storage);
    server::RecordsService service(*storage, credentials);
    EXPECT_EQ(ask(service, "rgid=100"), "$4");
    EXPECT_EQ(ask(service, "rgid=43"), "$4");
    // The chat numbered again in the order its messages came, newest first.
    const QByteArray chat = ask(service, "gid=100");
    EXPECT_TRUE(chat.startsWith(
        "$1 100 4 bob 1-035 Oslo M 5.7f # x*$2 100 3 ann 1-035 Oslo M 5.7f # x*$3 100 2 bob "))
        << chat.constData();
    EXPECT_EQ(ask(service, "gid=100&nick=ann&city=Oslo&score=1&R10=next*"), "$5");
    // Ann's own messages, 5, 3 and 1, in their places among all, newest first.
    EXPECT_EQ(ask(service, "gid=100&nick=ann&city=Oslo"), QByteArray("$1 100 5 ann  Oslo    next*"
                                                                     "$3 100 3 ann 1-035 Oslo M 5.7f # x*"
                                                                     "$5 100 1 ann 1-035 Oslo M 5.7f # x*"));
    // Ann's own rows in the score table: 900 first, 500 behind it and beside Bob's, 100 last.
    const QByteArray own = ask(service, "gid=43&nick=ann&city=Oslo");
    EXPECT_TRUE(own.startsWith("$1 43 900 ann")) << own.constData();
    EXPECT_TRUE(own.contains("*$2 43 500 ann")) << own.constData();
    EXPECT_TRUE(own.contains("*$4 43 100 ann")) << own.constData();
    EXPECT_EQ(ask(service, "gid=43&nick=cid&city=Oslo&score=500"), "$2");
    EXPECT_EQ(ask(service, "gid=43&nick=cid&city=Oslo&score=50"), "$6");
    EXPECT_EQ(ask(service, "gid=43&nick=cid&city=Oslo&score=901"), "$1");
    EXPECT_EQ(ask(service, "rgid=43"), "$7");
}

} // namespace
