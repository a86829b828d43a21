// A server ended by SIGKILL right after its replies keeps every write it acknowledged.
#include "support/serverprocess.h"

#include <gtest/gtest.h>
#include <map>

using namespace servertest;

namespace {

// Opens accounts, passes money round a ring of them, kills the server and compares each account
// with a tally kept here. The tally starts from the balances the server reports and changes only
// on an "ok", so after the restart both a lost transfer and one applied without acknowledgement
// would show.
TEST(KilledServer, KeepsEveryAcknowledgedAccountAndTransfer)
{
    ServerProcess server;
    constexpr int Accounts = 12;
    QStringList nicks;
    std::map<QString, qint64> expected;
    for (int i = 0; i < Accounts; ++i) {
        const QString nick = uniqueNick("kil");
        ASSERT_EQ(server.post("/account", accountForm(nick)).body, "ok");
        nicks << nick;
        const QByteArray start = server.post("/account", {{"nick", nick}, {"labelqorread", "0"}}).body;
        // Strips the dollar sign at each end: "$500$" has five characters, and the three from
        // index 1 give 500.
        expected[nick] = start.mid(1, start.size() - 2).toLongLong();
    }
    // A ring of transfers; only the acknowledged ones count, as a client would count them.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < Accounts; ++i) {
            const QString& from = nicks[i];
            const QString& to = nicks[(i + 1) % Accounts];
            // Amounts run from 1 to 7 and shift each round: account 11 sends 5 in round 0 and 7 in
            // round 2.
            const qint64 amount = 1 + (i + round) % 7;
            const auto r = server.post("/account", {{"nick", to},
                                                    {"labelqorsave", "0"},
                                                    {"R04", QString::number(amount)},
                                                    {"ownnick", from},
                                                    {"ownpw", "secret"}});
            // A refused transfer is no failure here; it must leave both balances alone.
            if (r.body != "ok") continue;
            expected[from] -= amount;
            expected[to] += amount;
        }
    }
    server.kill();
    server.restart();

    for (const QString& nick : nicks) {
        // "is" instead of "ok" shows that the nick is still taken.
        EXPECT_EQ(server.post("/account", accountForm(nick)).body, "is") << nick.toStdString();
        EXPECT_EQ(server.post("/account", {{"nick", nick}, {"labelqorread", "0"}}).body,
                  "$" + QByteArray::number(expected[nick]) + "$")
            << nick.toStdString();
    }
}

} // namespace
