#include "memberload.h"

#include "formpost.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <semaphore>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace serverbench {
namespace {

using Clock = std::chrono::steady_clock;

// Accounts made at once in the set-up: enough to keep the server's workers busy, few enough
// that no request waits long for one.
constexpr std::ptrdiff_t SetupAtOnce = 16;

class Member
{
  public:
    Member(const BenchOptions& options, int index)
        : m_base(memberServer(options, index)), m_nick(nickOf(index)),
          m_password("pw" + std::to_string(index)), m_pause(options.pauseMs), m_curl(curl_easy_init())
    {
    }
    ~Member() { curl_easy_cleanup(m_curl); }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    // The account's creation and its first sign-in; false when either failed.
    bool join()
    {
        const bool created = post("/account", accountForm(m_nick, m_password));
        return created && post("/account", {{"nick", m_nick}, {"pw", m_password}, {"label0", "0"}});
    }

    // The measured rounds. The pause before a member's first request is its own share of one
    // pause, so that the members' requests spread over time as a club's do.
    void play(int index, int members, Clock::time_point until, Latencies& latencies)
    {
        Clock::time_point next = Clock::now() + m_pause * index / members;
        const auto measured = [&](const char* path, const Fields& fields) {
            std::this_thread::sleep_until(next);
            if (Clock::now() >= until) return false;
            const auto start = Clock::now();
            if (!post(path, fields)) ++m_failures;
            m_micros.push_back(
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
            next = Clock::now() + m_pause;
            return true;
        };
        for (int round = 0;; ++round) {
            const bool more =
                measured("/account", {{"nick", m_nick}, {"pw", m_password}, {"label0", "0"}}) &&
                measured("/account", {{"nick", m_nick}, {"pw", m_password}, {"benchbest", "0"}}) &&
                // The record as stored (no rated match played), its reserved number new each round:
                // the server keeps the facts and takes the rest.
                measured("/account", {{"nick", m_nick},
                                      {"pw", m_password},
                                      {"benchkon", "0"},
                                      {"benchbest", "0"},
                                      {"benchrating", "0"},
                                      {"benchses", "0"},
                                      {"benchkonl", "0"},
                                      {"benchscore", "0"},
                                      {"benchR1", std::to_string(round)},
                                      {"benchR2", "#"}}) &&
                measured("/account", {{"benchkon", "0"}}) &&
                measured("/lobby", {{"readtable410", "0"}, {"gid", "7"}}) &&
                measured("/records", {{"gid", "100"},
                                      {"nick", m_nick},
                                      {"city", "Bench"},
                                      {"country", "1-001"},
                                      {"score", "1"},
                                      {"R7", "M"},
                                      {"R8", "0"},
                                      {"R9", "#"},
                                      {"R10", "hello*"},
                                      {"ownpw", m_password}});
            if (!more) break;
        }
        latencies.add(m_micros, m_failures);
    }

  private:
    // Distinct across runs on one database: the process id and the member's number.
    static std::string nickOf(int index)
    {
        return "b" + std::to_string(::getpid() % 100000) + "_" + std::to_string(index);
    }

    // "no" is a refusal the load itself never asks for.
    bool post(const char* path, const Fields& fields)
    {
        const Posted posted = postForm(m_curl, m_base + path, fields);
        return posted.ok && posted.body != "no";
    }

    std::string m_base;
    std::string m_nick;
    std::string m_password;
    std::chrono::milliseconds m_pause;
    CURL* m_curl;
    std::vector<std::int64_t> m_micros;
    std::int64_t m_failures = 0;
};

} // namespace

LoadResult runMembers(const BenchOptions& options)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Latencies latencies;
    std::counting_semaphore<SetupAtOnce> joining(SetupAtOnce);
    std::latch joined(options.clients);
    std::latch started(1); // once the window's end is set
    std::atomic<std::int64_t> setupFailures{0};
    Clock::time_point until;
    const auto setupStart = Clock::now();
    std::vector<std::thread> threads;
    threads.reserve(size_t(options.clients));
    for (int i = 0; i < options.clients; ++i)
        threads.emplace_back([&, i] {
            Member member(options, i);
            joining.acquire();
            if (!member.join()) ++setupFailures;
            joining.release();
            joined.count_down();
            started.wait();
            member.play(i, options.clients, until, latencies);
        });
    // The window starts once every member has joined.
    joined.wait();
    const auto start = Clock::now();
    until = start + std::chrono::seconds(options.seconds);
    started.count_down();
    for (std::thread& t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    curl_global_cleanup();
    LoadResult r;
    r.requestsPerSecond = double(latencies.count()) / elapsed;
    r.p50Ms = latencies.quantileMs(0.5);
    r.p99Ms = latencies.quantileMs(0.99);
    r.requests = std::int64_t(latencies.count());
    r.failures = latencies.failures();
    r.setupSeconds = std::chrono::duration<double>(start - setupStart).count();
    r.setupFailures = setupFailures;
    return r;
}

} // namespace serverbench
