#pragma once
// Latencies of many threads, gathered under a lock and read once at the end.
#include <cstdint>
#include <mutex>
#include <vector>

namespace serverbench {

class Latencies
{
  public:
    // One thread's measurements, in microseconds, added in one go.
    void add(const std::vector<std::int64_t>& micros, std::int64_t failures);
    std::size_t count() const { return m_micros.size(); }
    std::int64_t failures() const { return m_failures; }
    // The q-quantile (0..1) in milliseconds; 0 when nothing was measured.
    double quantileMs(double q);

  private:
    std::mutex m_mutex;
    std::vector<std::int64_t> m_micros;
    std::int64_t m_failures = 0;
    bool m_sorted = false;
};

} // namespace serverbench
