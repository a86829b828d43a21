// The table session: the play mode from the stored flags, and what leaves the table by which way.
#include <gtest/gtest.h>

#include "app/tablesession.h"
#include "engine/dealstate.h"
#include "netplay/tourframe.h"
#include "recordedtexts.h"
#include "state/gameflow.h"
#include "state/state.h"

using namespace engine;

namespace {

// Each test gets a new session over its own state. Member order matters: `d` and `flow` refer into
// `session`, which is built from `state`, and `texts` is given the three lists declared just
// before it.
class TableSessionTest : public ::testing::Test
{
  protected:
    void SetUp() override { session.setCalls(texts); }

    SharedState state;
    TableSession session{state};
    DealState& d = session.deal();
    app::GameFlow& flow = session.flow();
    QList<QByteArray> relayed, framed, dealt;
    RecordedTexts texts{relayed, framed, dealt};
};

} // namespace

// Precedence is what the rows pin down: a tournament game wins over network mode and over a rated
// account, and network mode wins over the account. Signed in or out makes no difference to a lone
// player.
TEST_F(TableSessionTest, OneModeFromTheStoredFlags)
{
    const struct
    {
        bool network;
        int netRole, tourGame;
        std::uint8_t account;
        PlayMode mode;
    } cases[] = {
        {false, 0, 0, app::SignedOut, PlayMode::Single},
        {false, 0, 0, app::SignedIn, PlayMode::Single},
        {false, 0, 0, app::RatedGame, PlayMode::Rated},
        {true, 1, 0, app::SignedIn, PlayMode::LanHost},
        {true, 2, 0, app::SignedOut, PlayMode::LanGuest},
        {true, 1, 1, app::SignedIn, PlayMode::Tournament},
        {false, 0, 1, app::RatedGame, PlayMode::Tournament},
    };
    // The rows share one session, so each sets all four flags and nothing carries over from the
    // row before.
    for (const auto& c : cases) {
        state.NetworkMode = c.network;
        state.NetRole = static_cast<std::uint8_t>(c.netRole);
        flow.TourGame = static_cast<std::uint8_t>(c.tourGame);
        flow.AccountState = c.account;
        EXPECT_EQ(session.mode(), c.mode) << c.network << c.netRole << c.tourGame << int(c.account);
    }
}

// For example, call 2 (one diamond) from sender 1 becomes "02" and "1" after "htg", and card 7
// from sender 2 becomes "072" after "hhd".
TEST_F(TableSessionTest, MovesGoToTheRelayAsTwoDigitsThenTheSender)
{
    session.send(netplay::CallMove{makeBid(1, Strain::Diamonds), 1});
    session.send(netplay::CallMove{CallCode::Pass, 3});
    session.send(netplay::CardMove{7, 2});
    session.send(netplay::CardMove{13, 0});
    EXPECT_EQ(relayed, (QList<QByteArray>{"htg021", "htg383", "hhd072", "hhd130"}));
    EXPECT_TRUE(framed.isEmpty());
}

TEST_F(TableSessionTest, AtATournamentTableMovesGoInFramesOfTheOwnSeat)
{
    flow.TourGame = 1;
    flow.TourSeat = 3;
    state.NetRole = 3;
    session.send(netplay::GatherTrick{session.sender()});
    session.sendTour(netplay::TourNextDeal{});
    // Fatal on a wrong count, because both frames are indexed below.
    ASSERT_EQ(framed.size(), 2);
    EXPECT_TRUE(relayed.isEmpty());
    for (const QByteArray& frame : framed) {
        EXPECT_EQ(frame.size(), netplay::TourFrameLength);
        EXPECT_EQ(frame.back(), '3');
    }
    // The message comes first, closed by '#'; the seat digit checked above is the frame's last
    // byte.
    EXPECT_TRUE(framed[0].startsWith("hslit3#"));
    EXPECT_TRUE(framed[1].startsWith("bnext#"));
}

TEST_F(TableSessionTest, OnlyTheHostSendsItsDeal)
{
    // Fills the deck suit by suit: card 14 gets rank 13 % 13 + 1 = 1 and suit 13 / 13 + 1 = 2.
    for (int i = 1; i <= DeckSize; ++i)
        d.DeckCards[i] = Card(static_cast<Rank>((i - 1) % 13 + 1), static_cast<Suit>((i - 1) / 13 + 1));
    session.shareDeal();
    state.NetworkMode = true;
    state.NetRole = 2;
    session.shareDeal();
    // One check covers both earlier calls, outside network mode and as role 2.
    EXPECT_TRUE(dealt.isEmpty());
    state.NetRole = 1;
    session.shareDeal();
    ASSERT_EQ(dealt.size(), 1);
    EXPECT_EQ(dealt[0].size(), 209);
    EXPECT_EQ(dealt[0][0], 'b');
}
