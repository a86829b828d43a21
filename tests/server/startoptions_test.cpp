// The options of the limits and of the database password: a bad value or an unreadable password
// file stops the start with a reason, before anything listens.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(StartOptions, BadLimitsAndAnUnreadablePasswordFileStopTheStart)
{
    QTemporaryDir data;
    const QStringList base{"--data", data.path(), "--http-port", "0", "--table-port", "0"};
    struct Case
    {
        const char* what;
        QStringList options;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"no connection per address", {"--connections-per-address", "0"}, 2, "--connections-per-address"},
        {"a request time of no seconds", {"--request-seconds", "0"}, 2, "--request-seconds"},
        {"a request time that is no number", {"--request-seconds", "ten"}, 2, "--request-seconds"},
        {"a password file that is not there",
         {"--database", "postgresql://bridge@127.0.0.1:1/bridge", "--database-password-file",
          data.filePath("none")},
         1,
         "none"},
    };
    for (const Case& c : cases) {
        QProcess server;
        server.start(BRIDGE_SERVER_BINARY, base + c.options);
        ASSERT_TRUE(server.waitForFinished(60000)) << c.what;
        EXPECT_EQ(server.exitCode(), c.exitCode) << c.what;
        EXPECT_TRUE(server.readAllStandardError().contains(c.says)) << c.what;
        EXPECT_FALSE(server.readAllStandardOutput().contains("listening")) << c.what;
    }
}

} // namespace
