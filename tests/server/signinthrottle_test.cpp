/*
 * Checks the sign-in throttle against a clock the tests move by hand, so waits of up to a minute
 * take no real time. Failures count both for the nick and for the address they come from, and
 * either count can close the door.
 */
#include "signinthrottle.h"

#include <gtest/gtest.h>

namespace {

using server::SignInThrottle;
using std::chrono::milliseconds;

class Throttle : public ::testing::Test
{
  protected:
    SignInThrottle::Clock::time_point now{};
    // The throttle reads the fixture's time through this lambda, so changing now is enough to let
    // time pass. now is declared first so that it is initialised before the throttle.
    SignInThrottle throttle{[this] { return now; }};
};

// A few failures are free; after them each closes the door twice as long, up to the bound.
TEST_F(Throttle, BacksOffExponentiallyUpToABound)
{
    for (int i = 0; i < SignInThrottle::FreeNickFailures; ++i) {
        EXPECT_TRUE(throttle.mayTry("ann", "10.0.0.1")) << i;
        throttle.failed("ann", "10.0.0.1");
    }
    EXPECT_TRUE(throttle.mayTry("ann", "10.0.0.1"));
    // The wait doubles from 1 s to 32 s; the next would be 64 s but is held at 60 s.
    const milliseconds expected[] = {milliseconds(1000),  milliseconds(2000),  milliseconds(4000),
                                     milliseconds(8000),  milliseconds(16000), milliseconds(32000),
                                     milliseconds(60000), milliseconds(60000)};
    for (const milliseconds delay : expected) {
        throttle.failed("ann", "10.0.0.1");
        // Tests both sides of the limit: after the first counted failure the nick is shut at 999
        // ms and open at exactly 1000 ms. Sitting out a wait does not reset the count, or the next
        // delay would not double.
        now += delay - milliseconds(1);
        EXPECT_FALSE(throttle.mayTry("ann", "10.0.0.1")) << delay.count();
        EXPECT_FALSE(throttle.mayTry("ann", "10.0.0.2")) << "the nick from anywhere";
        // Holds only while ann's failures stay within the address's own allowance.
        EXPECT_TRUE(throttle.mayTry("bob", "10.0.0.1")) << "another nick from the address";
        now += milliseconds(1);
        EXPECT_TRUE(throttle.mayTry("ann", "10.0.0.1")) << delay.count();
    }
}

TEST_F(Throttle, ASuccessOpensTheNickAndQuietTimeForgets)
{
    // The <= makes one failure more than the free ones, so the last closes the nick.
    for (int i = 0; i <= SignInThrottle::FreeNickFailures; ++i)
        throttle.failed("ann", "10.0.0.1");
    EXPECT_FALSE(throttle.mayTry("ann", "10.0.0.1"));
    throttle.succeeded("ann");
    EXPECT_TRUE(throttle.mayTry("ann", "10.0.0.1"));

    for (int i = 0; i <= SignInThrottle::FreeNickFailures; ++i)
        throttle.failed("cy", "10.0.0.1");
    now += SignInThrottle::ForgetAfter + milliseconds(1);
    throttle.failed("cy", "10.0.0.1");
    // Had the old failures still counted, this one would have closed the nick for 2 s.
    EXPECT_TRUE(throttle.mayTry("cy", "10.0.0.1")) << "a failure after a long quiet is a first one";
}

// An address that guesses at many nicks is slowed for all of them.
TEST_F(Throttle, AnAddressGuessingManyNicksIsSlowed)
{
    // A new nick each time keeps every nick within its free failures, so only the address's count
    // can close the door.
    for (int i = 0; i < SignInThrottle::FreeAddressFailures; ++i)
        throttle.failed(QString("n%1").arg(i), "10.0.0.9");
    EXPECT_TRUE(throttle.mayTry("fresh", "10.0.0.9"));
    throttle.failed("n99", "10.0.0.9");
    EXPECT_FALSE(throttle.mayTry("fresh", "10.0.0.9"));
    EXPECT_TRUE(throttle.mayTry("fresh", "10.0.0.8"));
}

} // namespace
