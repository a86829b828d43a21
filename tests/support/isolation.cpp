// Every test program keeps to itself however it is started, by ctest or by hand: before each
// test, unless the run or the test itself names them, the game's folder is a temporary one of
// the process (never the player's own) and the club server an address that refuses at once
// (never the default one on 127.0.0.1:8080). A test that unset either gets them back for the next.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Isolation : public ::testing::EmptyTestEventListener
{
  public:
    Isolation() { keepToItself(); }
    void OnTestStart(const ::testing::TestInfo&) override { keepToItself(); }

  private:
    void keepToItself()
    {
        if (!qEnvironmentVariableIsSet("BRIDGE_HOME"))
            qputenv("BRIDGE_HOME", QFile::encodeName(m_folder.path() + QStringLiteral("/bridge")));
        if (!qEnvironmentVariableIsSet("BRIDGE_SERVER_URL"))
            qputenv("BRIDGE_SERVER_URL", BRIDGE_REFUSING_URL);
    }

    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/bridge-test-XXXXXX")};
};

// Made before main, so that it holds from the first line of every test program; GoogleTest
// owns and deletes it.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return true;
}();

} // namespace
