/*
 * Turns a 64-bit seed into four words of state and draws repeatable numbers from them. A bounded
 * draw may consume more than one raw number, so the sequence depends on the order and the bounds
 * of all earlier calls.
 */
#include "engine/random.h"

namespace engine {

namespace {
// Advances x through the reference, so the constructor's two calls yield different words.
std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t rotl(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}
} // namespace

Random::Random(std::uint64_t seed)
{
    const std::uint64_t a = splitmix64(seed);
    const std::uint64_t b = splitmix64(seed);
    m_s[0] = static_cast<std::uint32_t>(a);
    m_s[1] = static_cast<std::uint32_t>(a >> 32);
    m_s[2] = static_cast<std::uint32_t>(b);
    m_s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::next()
{
    // The result comes from the state before it advances. The order of the steps below matters,
    // because later ones use words already changed.
    const std::uint32_t result = rotl(m_s[1] * 5, 7) * 9;
    const std::uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 11);
    return result;
}

int Random::below(int n)
{
    // Lemire's multiply-and-reject: the low part below the threshold would favour some values.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t m = std::uint64_t{next()} * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        // This is 2^32 mod range: for range 6 it is 4, so low parts 0..3 are drawn again.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = std::uint64_t{next()} * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

} // namespace engine
