// Watches the game's default server address, 127.0.0.1:8080, for the length of a test run: no
// test may send a byte there. "start FOLDER" listens (when the port is free) in a process of its
// own and returns; "check FOLDER" ends that process and fails when any connection brought bytes.
// Both may run more than once (a repeated run): the first start and the first check count.
// A port already taken is said and the check skipped, since its traffic is not ours to judge.
// Only connections from processes of this run count (descendants of the test driver that ran
// the start): on a shared machine other programs may call the address meanwhile.
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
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

// The parent and the start time (in clock ticks since boot) of a process; a parent of 0 when
// it is gone. The start time tells a process from a later one given the same id.
struct ProcessInfo
{
    int parent = 0;
    unsigned long long started = 0;
};

ProcessInfo processInfo(int pid)
{
    const std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    // The name in parentheses may hold spaces; the fields after it are numbers.
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos) return {};
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    ProcessInfo info;
    for (int index = 3; fields >> field; ++index) {
        if (index == 4) info.parent = std::atoi(field.c_str());
        if (index == 22) {
            info.started = std::strtoull(field.c_str(), nullptr, 10);
            break;
        }
    }
    return info;
}

// The inode of the loopback socket from `port` to the default port, from the kernel's table.
unsigned long socketInode(std::uint16_t port)
{
    char local[32], remote[32];
    std::snprintf(local, sizeof local, "0100007F:%04X", unsigned(port));
    std::snprintf(remote, sizeof remote, "0100007F:%04X", unsigned(DefaultPort));
    std::istringstream table(readAll("/proc/net/tcp"));
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, from, to, skip;
        unsigned long inode = 0;
        fields >> slot >> from >> to;
        for (int i = 0; i < 6; ++i)
            fields >> skip;
        if (fields >> inode && from == local && to == remote) return inode;
    }
    return 0;
}

// The process that holds the socket of that inode; 0 when none is found.
int socketOwner(unsigned long inode)
{
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    DIR* processes = opendir("/proc");
    if (!processes) return 0;
    int owner = 0;
    while (const dirent* process = readdir(processes)) {
        const int pid = std::atoi(process->d_name);
        if (pid <= 0) continue;
        const std::string fds = "/proc/" + std::string(process->d_name) + "/fd";
        DIR* open = opendir(fds.c_str());
        if (!open) continue;
        while (const dirent* fd = readdir(open)) {
            char target[64];
            const ssize_t n = readlink((fds + "/" + fd->d_name).c_str(), target, sizeof target - 1);
            if (n > 0 && wanted.compare(0, std::string::npos, target, std::size_t(n)) == 0) owner = pid;
        }
        closedir(open);
        if (owner) break;
    }
    closedir(processes);
    return owner;
}

// The test driver that ran the start, as its id and start time.
struct Driver
{
    int pid = 0;
    unsigned long long started = 0;
};

// Whose the connection is: "" for a process of this run, or one whose process cannot be found
// (a test's byte is never let pass); else the other program's id and command.
std::string foreignSender(int peer, const Driver& driver)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getpeername(peer, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    const unsigned long inode = socketInode(ntohs(address.sin_port));
    const int owner = inode ? socketOwner(inode) : 0;
    if (owner <= 0) return {};
    for (int pid = owner; pid > 1;) {
        const ProcessInfo info = processInfo(pid);
        if (pid == driver.pid && info.started == driver.started) return {};
        pid = info.parent;
    }
    std::string command = readAll("/proc/" + std::to_string(owner) + "/cmdline");
    for (char& c : command)
        if (c == '\0') c = ' ';
    return "process " + std::to_string(owner) + " (" + command.substr(0, 200) + ")";
}

// Accepts until SIGTERM; every connection of this run that sends bytes gets a line in the
// traffic file, every other one a line in the file of others' traffic.
[[noreturn]] void watch(int listener, const std::string& folder, const Driver& driver)
{
    for (int count = 1;; ++count) {
        const int peer = accept(listener, nullptr, nullptr);
        if (peer < 0) continue;
        const std::string foreign = foreignSender(peer, driver);
        const std::string file = fileIn(folder, foreign.empty() ? "traffic" : "others");
        const std::string from = foreign.empty() ? std::string() : " from " + foreign;
        char buffer[512];
        pollfd p{peer, POLLIN, 0};
        // The first bytes tell which request it was; each read is kept at once, so that the check
        // may end the watcher at any moment.
        for (int reads = 0; reads < 4 && poll(&p, 1, 2000) > 0; ++reads) {
            const ssize_t n = read(peer, buffer, sizeof buffer);
            if (n <= 0) break;
            std::ofstream(file, std::ios::binary | std::ios::app)
                << "connection " << count << from << ": " << readable(buffer, n) << "\n";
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
    std::remove(fileIn(folder, "others").c_str());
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
    const Driver driver{int(getppid()), processInfo(int(getppid())).started};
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
    watch(listener, folder, driver);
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
    if (const std::string others = readAll(fileIn(folder, "others")); !others.empty())
        std::printf("other programs than this run's called 127.0.0.1:8080 (not counted):\n%s",
                    others.c_str());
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
