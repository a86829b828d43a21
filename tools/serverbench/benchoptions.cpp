#include "benchoptions.h"

#include <charconv>
#include <cstring>

namespace serverbench {
namespace {

std::optional<int> number(const char* text, int min, int max)
{
    int n = 0;
    const char* end = text + std::strlen(text);
    const auto [at, ec] = std::from_chars(text, end, n);
    if (ec != std::errc() || at != end || n < min || n > max) return std::nullopt;
    return n;
}

bool isLoopback(const std::string& url)
{
    for (const char* prefix :
         {"http://127.0.0.1", "https://127.0.0.1", "http://localhost", "https://localhost"}) {
        const std::string p = prefix;
        if (url.compare(0, p.size(), p) == 0 &&
            (url.size() == p.size() || url[p.size()] == ':' || url[p.size()] == '/'))
            return true;
    }
    return false;
}

} // namespace

const char* const BenchUsage =
    "Usage: bridge-server-bench [--server URL] [--table-port Q] [--clients N] [--seconds S] [--pause-ms M]\n"
    "                           [--tables T] [--mode members|game|bodies] [--slow N] [--slow-ms M]\n"
    "                           [--rows N] [--ceiling-port P]\n"
    "  --server URL      the club server under load, on this machine (http://127.0.0.1:8080); given\n"
    "                    again, more processes of the same club: the members (and the game\n"
    "                    mode's clients) take them in turn\n"
    "  --table-port Q    its tournament tables are at Q + n (8100)\n"
    "  --clients N       simulated members at once, 1..5000; game clients 1..20000 (100)\n"
    "  --seconds S       how long the measured window lasts, 1..600 (10)\n"
    "  --pause-ms M      a member's pause between two requests, 0..60000; 0: none (1000)\n"
    "  --tables T        first play T whole tournament matches at once, four players each, 0..250;\n"
    "                    ten tables to a game, each game's players from a loopback address of its\n"
    "                    own (0)\n"
    "  --mode game       kept connections as the game's client keeps them: each reads the lobby's\n"
    "                    tables, pauses --pause-ms, and reads again on the same connection\n"
    "  --mode records    kept connections as --mode game, each posting in turn a score row of its\n"
    "                    own score and a chat line (SubmitRecord), as guests\n"
    "  --mode bodies     --clients connections for each of six methods and framings at once, each\n"
    "                    sending a 100 MB body; how many the server refused\n"
    "  --slow N          N more connections that send one header line every --slow-ms (3000)\n"
    "  --rows N          first post N score rows and N chat lines (kept connections, at once)\n"
    "  --ceiling-port P  one kept client against bridge-http-ceiling on port P and against the\n"
    "                    server: both requests/s and their ratio\n"
    "Every member creates its account and signs in for the first time in a set-up before the\n"
    "measured window; the window measures the member's rounds only: sign-in with the known\n"
    "password, its game record read and saved, the top ten, the lobby's tables, a chat line.\n";

const std::string& memberServer(const BenchOptions& options, int index)
{
    const std::size_t k = std::size_t(index) % (1 + options.moreServers.size());
    return k == 0 ? options.server : options.moreServers[k - 1];
}

std::optional<BenchOptions> parseBenchOptions(int argc, char** argv, std::string* error)
{
    BenchOptions o;
    bool serverGiven = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            *error = name + " needs a value";
            return std::nullopt;
        }
        const char* value = argv[i + 1];
        std::optional<int> n;
        if (name == "--server") {
            std::string url = value;
            while (!url.empty() && url.back() == '/')
                url.pop_back();
            if (!isLoopback(url)) {
                *error = "--server must be on 127.0.0.1 or localhost";
                return std::nullopt;
            }
            if (serverGiven)
                o.moreServers.push_back(url);
            else
                o.server = url;
            serverGiven = true;
        } else if (name == "--table-port" && (n = number(value, 1, 65525))) {
            o.tablePort = *n;
        } else if (name == "--clients" && (n = number(value, 1, 20000))) {
            o.clients = *n;
        } else if (name == "--seconds" && (n = number(value, 1, 600))) {
            o.seconds = *n;
        } else if (name == "--pause-ms" && (n = number(value, 0, 60000))) {
            o.pauseMs = *n;
        } else if (name == "--tables" && (n = number(value, 0, 250))) {
            o.tables = *n;
        } else if (name == "--mode" &&
                   (std::strcmp(value, "members") == 0 || std::strcmp(value, "game") == 0 ||
                    std::strcmp(value, "records") == 0 || std::strcmp(value, "bodies") == 0)) {
            o.mode = value;
        } else if (name == "--slow" && (n = number(value, 0, 20000))) {
            o.slowClients = *n;
        } else if (name == "--slow-ms" && (n = number(value, 100, 60000))) {
            o.slowMs = *n;
        } else if (name == "--rows" && (n = number(value, 0, 10000000))) {
            o.rows = *n;
        } else if (name == "--ceiling-port" && (n = number(value, 1, 65535))) {
            o.ceilingPort = *n;
        } else {
            *error = "unknown option or bad value: " + name + " " + value;
            return std::nullopt;
        }
    }
    if (o.mode == "members" && o.clients > 5000) {
        *error = "--clients takes at most 5000 members";
        return std::nullopt;
    }
    return o;
}

} // namespace serverbench
