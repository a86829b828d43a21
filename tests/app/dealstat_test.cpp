// A scored deal of single play through the main window's observer: the statistics file is
// updated and the deal's counters reach the real bridge-server, where the deals of two players'
// machines come back summed; with the server stopped the file is still kept and nothing waits.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/dealstatcalls.h"
#include "app/mainwindow.h"
#include "engine/dealstate.h"
#include "engine/observer.h"
#include "engine/scoring.h"
#include "online/dealstatclient.h"
#include "online/webclient.h"
#include "records/services.h"
#include "records/statfile.h"
#include "state/appservices.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/serverprocess.h"
#include "view/dealshow.h"

using namespace engine;

namespace {

class DealStatistics : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_services.DealStatisticsUrl = server.url("/dealstat");
        app::InstallDealStatistics(m_state, m_services);
    }
    void TearDown() override
    {
        records::services() = records::Services{};
        sharedServices() = SharedServices{};
    }

    // A deal played out to its end on one machine, then scored as the game loop scores it.
    void scoreOn(const QTemporaryDir& home, int level, Strain strain, Position declarer, int tricks)
    {
        EnvGuard env{"BRIDGE_HOME", home.path().toUtf8()};
        TForm1 form(m_state);
        // The main window sets the game's own code; this test keeps its sums apart.
        m_state.GameCode = gid;
        DealState& d = form.session().deal();
        d = DealState{};
        d.Contract = makeBid(level, strain);
        d.TricksNeeded = static_cast<std::uint8_t>(level + 6);
        d.TrumpLetter = strain;
        d.DeclarerPosition = declarer;
        d.SideTricks[sideOf(declarer)] = tricks;
        d.SideTricks[otherSide(sideOf(declarer))] = 13 - tricks;
        d.GamePhase = PhaseDealOver;
        d.DealCounter = 1;
        ShowDealScored(form.observer(), d, ScoreDeal(d, {}));
        fileCounters = records::readStatFile(records::statFilePath());
    }

    SharedState m_state;
    servertest::ServerProcess server;
    int gid = servertest::uniqueGid();
    records::StatFileContent fileCounters;

  private:
    ServiceSettings m_services;
};

TEST_F(DealStatistics, DealsOfTwoMachinesComeBackSummed)
{
    QTemporaryDir first, second;
    scoreOn(first, 3, Strain::NoTrump, Position::Top, 9); // North makes 400
    EXPECT_EQ(fileCounters.state, records::StatFileState::Valid);
    EXPECT_EQ(fileCounters.counters[4], 400);
    EXPECT_EQ(fileCounters.counters[6], 1);

    online::WebClient reader;
    online::DealStatResult sums = online::StatGetGlobal(reader, server.url("/dealstat"), gid);
    ASSERT_TRUE(sums.ok);
    EXPECT_EQ(sums.counters[3], 400);
    EXPECT_EQ(sums.counters[5], 1);

    scoreOn(second, 4, Strain::Spades, Position::Bottom, 8); // South two down: 100 lost
    scoreOn(second, 2, Strain::Hearts, Position::Top, 8);    // North makes 110
    EXPECT_EQ(fileCounters.counters[4], 110);
    EXPECT_EQ(fileCounters.counters[8], 100);
    sums = online::StatGetGlobal(reader, server.url("/dealstat"), gid);
    ASSERT_TRUE(sums.ok);
    EXPECT_EQ(sums.counters[3], 510);
    EXPECT_EQ(sums.counters[5], 2);
    EXPECT_EQ(sums.counters[7], 100);
    EXPECT_EQ(sums.counters[8], 1);
    EXPECT_EQ(sums.counters[0] + sums.counters[1] + sums.counters[2], 0);
}

TEST_F(DealStatistics, AStoppedServerLeavesTheFileUpdatedAndDoesNotWait)
{
    server.kill();
    QTemporaryDir home;
    QElapsedTimer clock;
    clock.start();
    scoreOn(home, 1, Strain::Clubs, Position::Left, 7); // West makes 70: lost by North-South
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(fileCounters.counters[2], 70);
    EXPECT_EQ(fileCounters.counters[3], 1);
}

} // namespace
