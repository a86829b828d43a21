// The table ports' own limits against the real program: a connection that does not send its
// "connect" in time is closed, and one address holds only its share of table connections.
#include "support/serverprocess.h"
#include "tableclient.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

TEST(TableLimits, AConnectionThatSendsNoWholeFrameIsClosed)
{
    ServerProcess server;
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"nothing at all", ""}, {"one byte of a frame", "b"}, {"half a connect", "connect1###"}};
    std::vector<std::unique_ptr<TableClient>> clients;
    for (const Case& c : cases) {
        clients.push_back(std::make_unique<TableClient>(server.tableBase() + 1));
        if (!c.bytes.isEmpty()) clients.back()->write(c.bytes);
    }
    for (std::size_t i = 0; i < clients.size(); ++i)
        EXPECT_TRUE(clients[i]->closedByServer()) << cases[i].what;
    EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1");
}

TEST(TableLimits, OneAddressHoldsOnlyItsShareOfTableConnections)
{
    ServerProcess server({}, {"--connections-per-address", "2"});
    TableClient first(server.tableBase() + 1, "127.0.0.9");
    TableClient second(server.tableBase() + 2, "127.0.0.9");
    TableClient third(server.tableBase() + 3, "127.0.0.9");
    EXPECT_TRUE(third.closedByServer());
    // The web port keeps its own count.
    EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1");
    EXPECT_TRUE(first.connected());
    EXPECT_TRUE(second.connected());
    TableClient elsewhere(server.tableBase() + 1, "127.0.0.10");
    EXPECT_TRUE(elsewhere.connected());
}

} // namespace
