/*
 * Seats four new members in the lobby, connects their clients and checks each frame the server
 * passes on. Seats count from 1 and arrays from 0. A seat must be connected before its client is
 * used, and a deal or auction step reads one frame per receiving seat, so frames left unread would
 * upset later checks.
 */
#include "fourseats.h"

#include "members.h"
#include "support/wire_print.h"
#include "tableplay/tourmirror.h"

namespace servertest {

void FourSeats::takeSeats(int num, const char* nickStem)
{
    for (int s = 1; s <= Seats; ++s) {
        QString& nick = nicks[std::size_t(s - 1)];
        nick = uniqueNick(nickStem);
        ASSERT_EQ(createMember(via(s), nick), "ok");
        ASSERT_EQ(takeLobbySeat(via(s), gid, num, s, nick), "ok");
    }
}

void FourSeats::connectSeat(int port, int s)
{
    m_players[std::size_t(s - 1)] = std::make_unique<TableClient>(port);
    at(s).send(netplay::TourConnect{s}, s);
}

std::optional<netplay::Deal> FourSeats::nextDeal()
{
    std::optional<netplay::Deal> first;
    for (int s = 1; s <= Seats; ++s) {
        const netplay::TourFrame f = at(s).next();
        const auto* deal = std::get_if<netplay::Deal>(&f.message);
        // A non-void function cannot use ASSERT macros, so stopTest has to end the test before
        // deal is dereferenced.
        if (!deal) stopTest("seat " + std::to_string(s) + " got no deal");
        if (first && *deal != *first) stopTest("seat " + std::to_string(s) + " got another deal");
        first = *deal;
    }
    return first;
}

void FourSeats::forwarded(int from, const netplay::TourMessage& message, int seatDigit)
{
    // With from 2 and seatDigit 3 the frame carries 3, yet seats 1, 3 and 4 must receive it as
    // from 2.
    at(from).send(message, seatDigit ? seatDigit : from);
    for (int s = 1; s <= Seats; ++s) {
        if (s == from) continue;
        SCOPED_TRACE("at seat " + std::to_string(s));
        at(s).expectNext({message, from});
    }
}

void FourSeats::passOut(tableplay::TourMirror& mirror)
{
    forwarded(1, netplay::Move{netplay::OpenAuction{1}});
    while (!mirror.d.AuctionOver) {
        // The caller is read from the mirror before the pass moves it on.
        forwarded(mirror.seatToCall(), netplay::CallMove{engine::CallCode::Pass, 1});
        ASSERT_TRUE(mirror.call(engine::CallCode::Pass));
    }
    forwarded(1, netplay::Move{netplay::CloseAuction{1}});
}

} // namespace servertest
