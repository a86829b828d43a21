// Watches the game's default server address, 127.0.0.1:8080, for the length of a test run: no
// test may send a byte there. "start FOLDER" listens (when the port is free) in a process of its
// own and returns; "check FOLDER" ends that process and fails when any connection brought bytes.
// Both may run more than once (a repeated run): the first start and the first check count.
// A port already taken is said and the check skipped, since its traffic is not ours to judge.
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int SkipCode = 77;
constexpr std::uint16_t DefaultPort = 8080;

std::string fileIn(const std::string& folder, const char* name)
{
    return folder + "/" + name;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeAll(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

// The bytes as text a reader can take in: printable ASCII kept, the rest as \xNN.
std::string readable(const char* bytes, ssize_t n)
{
    std::string out;
    for (ssize_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// Accepts until SIGTERM; every connection that sends bytes gets a line in the traffic file.
[[noreturn]] void watch(int listener, const std::string& traffic)
{
    for (int count = 1;; ++count) {
        const int peer = accept(listener, nullptr, nullptr);
        if (peer < 0) continue;
        char buffer[512];
        pollfd p{peer, POLLIN, 0};
        // The first bytes tell which request it was; each read is kept at once, so that the check
        // may end the watcher at any moment.
        for (int reads = 0; reads < 4 && poll(&p, 1, 2000) > 0; ++reads) {
            const ssize_t n = read(peer, buffer, sizeof buffer);
            if (n <= 0) break;
            std::ofstream(traffic, std::ios::binary | std::ios::app)
                << "connection " << count << ": " << readable(buffer, n) << "\n";
        }
        close(peer);
    }
}

// The process of that id is a watcher (a stale id may since name another program).
bool isWatcher(int pid)
{
    return readAll("/proc/" + std::to_string(pid) + "/cmdline").find("bridge-default-port-watch") !=
           std::string::npos;
}

int start(const std::string& folder)
{
    const std::string pidFile = fileIn(folder, "pid");
    // A set-up run again (a repeated run), or a run that never reached its check: the watcher
    // that is still there goes on, and what it saw still counts.
    if (const int old = std::atoi(readAll(pidFile).c_str()); old > 0 && isWatcher(old)) {
        std::printf("still watching 127.0.0.1:8080 (process %d)\n", old);
        return 0;
    }
    std::remove(pidFile.c_str());
    std::remove(fileIn(folder, "skipped").c_str());
    // No watcher without a place to say what it saw.
    mkdir(folder.c_str(), 0755);
    if (!writeAll(fileIn(folder, "traffic"), "")) {
        std::perror(folder.c_str());
        return 1;
    }

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(DefaultPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0) {
        const std::string why = std::string("127.0.0.1:8080 is taken (") + std::strerror(errno) +
                                "): this run's traffic to it is not watched\n";
        writeAll(fileIn(folder, "skipped"), why);
        std::fputs(why.c_str(), stdout);
        return 0;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child > 0) {
        if (!writeAll(pidFile, std::to_string(child))) {
            kill(child, SIGTERM);
            std::perror(pidFile.c_str());
            return 1;
        }
        std::printf("watching 127.0.0.1:8080 (process %d)\n", int(child));
        return 0;
    }
    // The test driver waits for the output of the set-up to close: the watcher keeps none of it.
    setsid();
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    close(null);
    watch(listener, fileIn(folder, "traffic"));
}

int check(const std::string& folder)
{
    const std::string skipped = readAll(fileIn(folder, "skipped"));
    if (!skipped.empty()) {
        std::fputs(skipped.c_str(), stdout);
        return SkipCode;
    }
    // The watcher ends at the first check; a check run again gives the same answer.
    if (const int pid = std::atoi(readAll(fileIn(folder, "pid")).c_str()); pid > 0) {
        if (isWatcher(pid)) kill(pid, SIGTERM);
        for (int i = 0; i < 500 && isWatcher(pid); ++i)
            usleep(10000);
        std::remove(fileIn(folder, "pid").c_str());
    } else if (access(fileIn(folder, "traffic").c_str(), F_OK) != 0) {
        std::puts("no watcher was started");
        return 1;
    }
    const std::string traffic = readAll(fileIn(folder, "traffic"));
    if (!traffic.empty()) {
        std::printf("tests sent bytes to the default server 127.0.0.1:8080:\n%s", traffic.c_str());
        return 1;
    }
    std::puts("no test sent a byte to 127.0.0.1:8080");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "start") != 0 && std::strcmp(argv[1], "check") != 0)) {
        std::fputs("usage: bridge-default-port-watch start|check FOLDER\n", stderr);
        return 2;
    }
    return std::strcmp(argv[1], "start") == 0 ? start(argv[2]) : check(argv[2]);
}
