#include "memberload.h"

#include <atomic>
#include <chrono>
#include <curl/curl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace serverbench {
namespace {

using Clock = std::chrono::steady_clock;
using Fields = std::vector<std::pair<std::string, std::string>>;

size_t keepBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

class Member
{
  public:
    Member(const BenchOptions& options, int index)
        : m_base(options.server), m_nick(nickOf(index)), m_password("pw" + std::to_string(index)),
          m_curl(curl_easy_init())
    {
    }
    ~Member() { curl_easy_cleanup(m_curl); }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    void run(Clock::time_point until, Latencies& latencies)
    {
        post("/account", {{"nick", m_nick},
                          {"pw", m_password},
                          {"city", "Bench"},
                          {"country1", "Bench"},
                          {"country2", "1-001"},
                          {"sex", "M"},
                          {"email", "b@b.b"},
                          {"dater", "00.00.0000"},
                          {"R01", "#"},
                          {"R02", "#"},
                          {"R03", "#"},
                          {"R04", "0"},
                          {"R05", "0"},
                          {"R06", "0"}});
        post("/account", {{"nick", m_nick}, {"pw", m_password}, {"label0", "0"}});
        for (int round = 0; Clock::now() < until; ++round) {
            post("/account", {{"nick", m_nick}, {"pw", m_password}, {"benchbest", "0"}});
            post("/account", {{"nick", m_nick},
                              {"pw", m_password},
                              {"benchkon", std::to_string(round)},
                              {"benchbest", "100"},
                              {"benchrating", std::to_string(round % 50)},
                              {"benchses", "1"},
                              {"benchkonl", "8"},
                              {"benchscore", "120"},
                              {"benchR1", "0"},
                              {"benchR2", "#"}});
            post("/account", {{"benchkon", "0"}});
            post("/lobby", {{"readtable410", "0"}, {"gid", "7"}});
            post("/records", {{"gid", "100"},
                              {"nick", m_nick},
                              {"city", "Bench"},
                              {"country", "1-001"},
                              {"score", "1"},
                              {"R7", "M"},
                              {"R8", "0"},
                              {"R9", "#"},
                              {"R10", "hello*"}});
        }
        latencies.add(m_micros, m_failures);
    }

  private:
    // Distinct across runs on one database: the process id and the member's number.
    static std::string nickOf(int index)
    {
        return "b" + std::to_string(::getpid() % 100000) + "_" + std::to_string(index);
    }

    void post(const char* path, const Fields& fields)
    {
        std::string body;
        for (const auto& [name, value] : fields) {
            char* escaped = curl_easy_escape(m_curl, value.c_str(), int(value.size()));
            body += (body.empty() ? "" : "&") + name + '=' + escaped;
            curl_free(escaped);
        }
        const std::string url = m_base + path;
        std::string reply;
        curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        curl_easy_setopt(m_curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, 30000L);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, keepBody);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &reply);
        const auto start = Clock::now();
        const CURLcode code = curl_easy_perform(m_curl);
        m_micros.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        long status = 0;
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
        // "no" is a refusal the load itself never asks for.
        if (code != CURLE_OK || status != 200 || reply == "no") ++m_failures;
    }

    std::string m_base;
    std::string m_nick;
    std::string m_password;
    CURL* m_curl;
    std::vector<std::int64_t> m_micros;
    std::int64_t m_failures = 0;
};

} // namespace

LoadResult runMembers(const BenchOptions& options)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Latencies latencies;
    const auto start = Clock::now();
    const auto until = start + std::chrono::seconds(options.seconds);
    std::vector<std::thread> threads;
    threads.reserve(size_t(options.clients));
    for (int i = 0; i < options.clients; ++i)
        threads.emplace_back([&options, i, until, &latencies] {
            Member member(options, i);
            member.run(until, latencies);
        });
    for (std::thread& t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    curl_global_cleanup();
    return {double(latencies.count()) / elapsed, latencies.quantileMs(0.5), latencies.quantileMs(0.99),
            std::int64_t(latencies.count()), latencies.failures()};
}

} // namespace serverbench
