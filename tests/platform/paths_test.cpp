/*
 * Checks how the program folder and its parent follow from environment variables, and that folder
 * names end in one slash.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/envguard.h"

using namespace platform;

TEST(Paths, BridgeHomeWinsAndGainsATrailingSlash)
{
    EnvGuard home("BRIDGE_HOME", "/tmp/bridge-home");
    EXPECT_EQ(programDir(), QStringLiteral("/tmp/bridge-home/"));
    EXPECT_EQ(parentDir(), QStringLiteral("/tmp/"));
}

TEST(Paths, XdgDataHomeWithoutBridgeHome)
{
    // With BRIDGE_HOME empty the choice falls to XDG_DATA_HOME, to which qorcards/bridge/ is
    // added.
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
