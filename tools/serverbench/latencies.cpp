#include "latencies.h"

#include <algorithm>

namespace serverbench {

void Latencies::add(const std::vector<std::int64_t>& micros, std::int64_t failures)
{
    const std::lock_guard lock(m_mutex);
    m_micros.insert(m_micros.end(), micros.begin(), micros.end());
    m_failures += failures;
    m_sorted = false;
}

double Latencies::quantileMs(double q)
{
    const std::lock_guard lock(m_mutex);
    if (m_micros.empty()) return 0;
    if (!m_sorted) std::sort(m_micros.begin(), m_micros.end());
    m_sorted = true;
    const auto at = std::min(m_micros.size() - 1, std::size_t(q * double(m_micros.size())));
    return double(m_micros[at]) / 1000.0;
}

} // namespace serverbench
