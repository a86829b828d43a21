#pragma once
// The game's own random source: a small seeded generator (xoshiro128**, seeded through
// splitmix64), so that the same seed deals the same cards with every compiler and library.
#include <cstdint>

namespace engine {

class Random
{
  public:
    explicit Random(std::uint64_t seed);

    std::uint32_t next();
    // Uniform in 0..n-1 (n >= 1), without the bias of a plain modulo.
    int below(int n);

  private:
    std::uint32_t m_s[4];
};

} // namespace engine
