#include "platform/paths.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard
{
  public:
    EnvGuard(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

  private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

TEST(Paths, BridgeHomeWinsAndGainsATrailingSlash)
{
    EnvGuard home("BRIDGE_HOME", "/tmp/bridge-home");
    EXPECT_EQ(programDir(), QStringLiteral("/tmp/bridge-home/"));
    EXPECT_EQ(parentDir(), QStringLiteral("/tmp/"));
}

TEST(Paths, XdgDataHomeWithoutBridgeHome)
{
    EnvGuard home("BRIDGE_HOME", "");
    EnvGuard xdg("XDG_DATA_HOME", "/tmp/xdg/");
    EXPECT_EQ(programDir(), QStringLiteral("/tmp/xdg/qorcards/bridge/"));
    EXPECT_EQ(parentDir(), QStringLiteral("/tmp/xdg/qorcards/"));
}

TEST(Paths, TrailingSlashAddedOnce)
{
    EXPECT_EQ(withTrailingSlash(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(withTrailingSlash(QStringLiteral("/a/")), QStringLiteral("/a/"));
}
