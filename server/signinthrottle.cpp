/*
 * Keeps the failure counts of nicks and addresses in one map under one mutex. A caller asks
 * mayTry() before checking a password and reports the result through failed() or succeeded(). The
 * private helpers take no lock themselves and rely on the caller holding it.
 */
#include "signinthrottle.h"

#include <algorithm>

namespace server {
namespace {

// The prefix keeps a nick spelled like an address from sharing that address's entry.
QString nickKey(const QString& nick)
{
    return QStringLiteral("n:") + nick;
}

QString addressKey(const QString& address)
{
    return QStringLiteral("a:") + address;
}

} // namespace

SignInThrottle::SignInThrottle(Now now) : m_now(std::move(now)) {}

bool SignInThrottle::mayTry(const QString& nick, const QString& address)
{
    const std::lock_guard lock(m_mutex);
    const Clock::time_point now = m_now();
    return open(nickKey(nick), now) && open(addressKey(address), now);
}

void SignInThrottle::failed(const QString& nick, const QString& address)
{
    const std::lock_guard lock(m_mutex);
    const Clock::time_point now = m_now();
    // Room is made before the two entries are added, so the map can pass MaxKeys by one.
    if (m_entries.size() >= MaxKeys) forgetQuiet(now);
    fail(nickKey(nick), FreeNickFailures, now);
    fail(addressKey(address), FreeAddressFailures, now);
}

// The address keeps its count, so one good sign-in does not wipe out failures made there under
// other nicks.
void SignInThrottle::succeeded(const QString& nick)
{
    const std::lock_guard lock(m_mutex);
    m_entries.remove(nickKey(nick));
}

bool SignInThrottle::open(const QString& key, Clock::time_point now)
{
    const auto it = m_entries.constFind(key);
    return it == m_entries.cend() || it->closedUntil <= now;
}

void SignInThrottle::fail(const QString& key, int freeFailures, Clock::time_point now)
{
    Entry& e = m_entries[key];
    if (e.failures > 0 && now - e.last > ForgetAfter) e = Entry{};
    e.failures += 1;
    e.last = now;
    // A nick's fourth failure gives 1 and a delay of 1 s; its tenth gives 7, where 64 s is cut to
    // 60.
    const int over = e.failures - freeFailures;
    if (over <= 0) return;
    // 1 s, 2 s, 4 s ... up to the bound; the shift stops long before it could overflow.
    const auto delay =
        std::min<std::chrono::milliseconds>(FirstDelay * (qint64(1) << std::min(over - 1, 20)), LongestDelay);
    e.closedUntil = now + delay;
}

// When too many keys are kept, those quiet for long go; if all are fresh the oldest half goes.
void SignInThrottle::forgetQuiet(Clock::time_point now)
{
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = now - it->last > ForgetAfter ? m_entries.erase(it) : std::next(it);
    if (m_entries.size() < MaxKeys) return;
    std::vector<Clock::time_point> times;
    times.reserve(std::size_t(m_entries.size()));
    for (const Entry& e : std::as_const(m_entries))
        times.push_back(e.last);
    // Finds the median time without a full sort; entries that last failed before it go, those at
    // exactly that time stay.
    auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    const Clock::time_point cut = *middle;
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->last < cut ? m_entries.erase(it) : std::next(it);
}

} // namespace server
