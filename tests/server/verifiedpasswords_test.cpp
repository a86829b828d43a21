/*
 * Checks that VerifiedPasswords matches on nick, digest and password together, and that it drops
 * its oldest entry once over Capacity.
 */
#include "verifiedpasswords.h"

#include <gtest/gtest.h>

namespace {

using server::VerifiedPasswords;

TEST(VerifiedPasswords, FindsOnlyTheNickDigestAndPasswordItRemembered)
{
    VerifiedPasswords verified;
    verified.remember("ann", "digest-1", "secret");
    EXPECT_TRUE(verified.contains("ann", "digest-1", "secret"));
    EXPECT_FALSE(verified.contains("ann", "digest-1", "Secret"));
    EXPECT_FALSE(verified.contains("ann", "digest-2", "secret")) << "a changed password forgets the old one";
    EXPECT_FALSE(verified.contains("bob", "digest-1", "secret"));
    // Simply joined, both pairs would read "anndigest-1" and match wrongly.
    EXPECT_FALSE(verified.contains("an", "ndigest-1", "secret")) << "parts do not run into each other";
}

TEST(VerifiedPasswords, ForgetsTheOldestWhenFull)
{
    VerifiedPasswords verified;
    // The bound is inclusive: Capacity + 1 entries go in, so exactly one, "0", has to give way.
    for (std::size_t i = 0; i <= VerifiedPasswords::Capacity; ++i)
        verified.remember(QString::number(i), "digest", "pw");
    EXPECT_FALSE(verified.contains("0", "digest", "pw"));
    EXPECT_TRUE(verified.contains("1", "digest", "pw"));
    EXPECT_TRUE(verified.contains(QString::number(VerifiedPasswords::Capacity), "digest", "pw"));
}

} // namespace
