#pragma once
// Failed sign-ins slow the next tries of the same nick and of the same address: after a few free
// failures each one closes the door for twice as long as the one before, up to a bound. While a
// door is closed a try is refused without looking at the password, so that guessing costs time
// and not only the server's hashing. A success opens the nick's door again.
#include <QHash>
#include <QString>
#include <chrono>
#include <functional>
#include <mutex>

namespace server {

class SignInThrottle
{
  public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // Failures that cost nothing: a typed-wrong password or two; an address is shared by a
    // household or a club, so it has more of them.
    static constexpr int FreeNickFailures = 3;
    static constexpr int FreeAddressFailures = 20;
    static constexpr std::chrono::milliseconds FirstDelay{1000};
    static constexpr std::chrono::milliseconds LongestDelay{60000};
    // A key quiet for this long starts afresh; also bounds how many keys are kept.
    static constexpr std::chrono::minutes ForgetAfter{15};
    static constexpr int MaxKeys = 100000;

    explicit SignInThrottle(Now now = &Clock::now);

    // True when neither the nick's nor the address's door is closed now.
    bool mayTry(const QString& nick, const QString& address);
    void failed(const QString& nick, const QString& address);
    void succeeded(const QString& nick);

  private:
    struct Entry
    {
        int failures = 0;
        Clock::time_point closedUntil{};
        Clock::time_point last{};
    };
    bool open(const QString& key, Clock::time_point now);
    void fail(const QString& key, int freeFailures, Clock::time_point now);
    void forgetQuiet(Clock::time_point now);

    Now m_now;
    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace server
