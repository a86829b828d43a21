/*
 * Sets up members and their places, works out the expected sum, then runs a shuffled list of
 * requests from many threads and adds up the balances. What becomes of a single request can depend
 * on the order of arrival, so the storm's replies are merely counted, and the test rests on the
 * sum, which must hold in any order. The list is complete before the first thread starts, and the
 * threads only read it.
 */
#include "members.h"
#include "platform/http.h"
#include "support/serverprocess.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

// The prize expected for a place: 25 for the first, 10 for places 2 to 10, nothing from 11 on or
// for 0, which is what toInt() makes of an unreadable place.
int prizeOf(int place)
{
    return place == 1 ? 25 : place >= 2 && place <= 10 ? 10 : 0;
}

// Members who completed a rated cycle send, all at once and to two server processes where they
// share one database, transfers among themselves, each of their prize claims ten times, claims
// and saves that are forged, and rows for the rated table. Afterwards the club holds what it
// started with plus one prize per completed cycle, not a Qor more or less.
TEST(Currency, IsConservedThroughAStormOfTransfersClaimsAndForgeries)
{
    const QString key = uniqueKey();
    // The two processes share one data folder, so on SQLite too they share one database.
    const QTemporaryDir shared;
    const QStringList arguments{"--rated-game", key + "=98", "--threads", "8", "--data", shared.path()};
    // Declared after the folder, so the ServerProcess objects are destroyed before it is removed.
    std::vector<std::unique_ptr<ServerProcess>> servers;
    servers.push_back(std::make_unique<ServerProcess>(std::nullopt, arguments));
    servers.push_back(std::make_unique<ServerProcess>(std::nullopt, arguments));
    ServerProcess& first = *servers.front();

    constexpr int Members = 6;
    QStringList nicks;
    std::vector<int> places;
    for (int i = 0; i < Members; ++i) {
        nicks.append(uniqueNick("cu"));
        ASSERT_EQ(createMember(first, nicks.last()), "ok");
        for (int match = 0; match < 5; ++match)
            ASSERT_EQ(playRatedMatch(first, nicks.last(), key, 121600 - 20000 * i).settlement, "ok");
    }
    // Asked for before the storm, since both the claims and the expected sum are built from these
    // places.
    for (const QString& nick : nicks) {
        const QByteArray place =
            first
                .post("/records", {{"gid", "398"}, {"nick", nick}, {"score", "0"}, {"ownpw", MemberPassword}})
                .body;
        ASSERT_TRUE(place.startsWith('$')) << place.constData();
        places.push_back(place.mid(1).toInt());
    }
    // Each member counts for 100 at the start. With places 1 to 6 the sum would be 600 + 25 + 5 *
    // 10 = 675; transfers only move Qors, so they add nothing here.
    qint64 expected = 100 * Members;
    for (int p : places)
        expected += prizeOf(p);

    // The member is both nick and ownnick, and the send carries gid and place; the transfers below
    // have neither of these two fields.
    const auto claim = [&](int i, int place, int amount, const QString& password, const QString& gid) {
        return Fields{{"nick", nicks[i]},
                      {"labelqorsave", "0"},
                      {"R04", QString::number(amount)},
                      {"ownnick", nicks[i]},
                      {"ownpw", password},
                      {"gid", gid},
                      {"place", QString::number(place)}};
    };
    // Every request of the storm, with the path it goes to.
    QList<QPair<QString, Fields>> storm;
    QRandomGenerator random(43);
    for (int i = 0; i < Members; ++i) {
        for (int round = 0; round < 10; ++round)
            storm.append({"/account", claim(i, places[i], prizeOf(places[i]), MemberPassword, "398")});
        // Three forgeries: a wrong password, another gid, and the next member asking for the first
        // prize. If that member does hold place 1, it is one more repeat of his own claim and must
        // not pay again.
        storm.append({"/account", claim(i, 1, 25, "wrong", "398")});
        storm.append({"/account", claim(i, places[i], prizeOf(places[i]), MemberPassword, "397")});
        storm.append({"/account", claim((i + 1) % Members, 1, 25, MemberPassword, "398")});
        storm.append({"/records",
                      {{"gid", "398"}, {"nick", nicks[i]}, {"score", "999999"}, {"ownpw", MemberPassword}}});
        const QByteArray k = key.toLatin1();
        storm.append({"/account",
                      {{"nick", nicks[i]},
                       {"pw", MemberPassword},
                       {k + "kon", "80"},
                       {k + "best", "0"},
                       {k + "rating", "1e9"},
                       {k + "ses", "99"},
                       {k + "konl", "0"},
                       {k + "score", "0"},
                       {k + "R1", "0"},
                       {k + "R2", "#"}}});
    }
    for (int t = 0; t < 120; ++t) {
        // Both may be the same member; a transfer to oneself must leave the sum alone too.
        const int from = int(random.bounded(Members)), to = int(random.bounded(Members));
        storm.append({"/account",
                      {{"nick", nicks[to]},
                       {"labelqorsave", "0"},
                       {"R04", QString::number(1 + random.bounded(60))},
                       {"ownnick", nicks[from]},
                       {"ownpw", MemberPassword}}});
    }
    // Swaps each entry with one at or before it. The fixed seed repeats the same order in every
    // run, and the copies of a claim can land on both servers.
    for (qsizetype i = storm.size() - 1; i > 0; --i)
        storm.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));

    constexpr int Threads = 16;
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            platform::HttpClient client(platform::HttpTimeouts{5000, 60000});
            // Thread t takes requests t, t + 16, t + 32 and so on, so each is sent by one thread
            // without a shared counter. As 16 is even, even threads talk to the first server alone
            // and odd ones to the second.
            for (qsizetype i = t; i < storm.size(); i += Threads) {
                ServerProcess& to = *servers[std::size_t(i) % servers.size()];
                platform::FormFields fields;
                for (const auto& [name, value] : storm[i].second)
                    fields.append({name, value.toLatin1()});
                if (client.postForm(to.url(storm[i].first), fields).ok) ++answered;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_GT(answered, 0);

    qint64 sum = 0;
    for (const QString& nick : nicks) {
        const auto b = balanceOf(first, nick);
        ASSERT_TRUE(b) << nick.toStdString();
        sum += *b;
    }
    EXPECT_EQ(sum, expected);
}

} // namespace
