// bridge-menubench: what the menu costs while nobody touches it. The real program is started at
// each end of the window sizes with a fresh program folder, a club server address that refuses at
// once and the test control; once its menu shows, the CPU time it takes over a stretch of seconds
// is read from /proc. Beside it a bare window of the same size repaints itself whole at the
// menu's rate. Prints per size the CPU % of one core of both and their ratio.
//   bridge-menubench [seconds] [program]
// Offscreen by default (a screen of 1920 x 1200); with QT_QPA_PLATFORM=xcb on the display given
// (under xvfb-run -a -s "-screen 0 1920x1200x24").
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

constexpr int MenuTickMs = 20;

// Seconds of CPU the process has used (user and system), from /proc/PID/stat.
std::optional<double> cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return std::nullopt;
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the state.
    return (fields[11].toDouble() + fields[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU % of one core that the running process takes over the seconds.
std::optional<double> cpuPercent(QProcess& process, int seconds)
{
    const auto before = cpuSeconds(process.processId());
    QElapsedTimer clock;
    clock.start();
    process.waitForFinished(seconds * 1000);
    const auto after = cpuSeconds(process.processId());
    if (!before || !after || process.state() != QProcess::Running) return std::nullopt;
    return 100.0 * (*after - *before) / (static_cast<double>(clock.elapsed()) / 1000.0);
}

QProcessEnvironment environment(const QString& home, quint16 refusingPort, const QString& screenConfig)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")) != QStringLiteral("xcb"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenConfig);
    env.insert(QStringLiteral("BRIDGE_HOME"), home);
    env.insert(QStringLiteral("BRIDGE_SERVER_URL"), QStringLiteral("http://127.0.0.1:%1").arg(refusingPort));
    env.insert(QStringLiteral("BRIDGE_TEST_CONTROL"), QStringLiteral("1"));
    return env;
}

// Waits for a line of the program's answers; false when it ends or falls silent first.
bool waitFor(QProcess& process, const QByteArray& answer)
{
    QByteArray output;
    while (!output.contains(answer)) {
        if (!process.waitForReadyRead(60000)) return false;
        output += process.readAllStandardOutput();
    }
    return true;
}

// Sets the window size mode (1 the smallest, 5 the largest) in the settings file the first start
// wrote: the ninth flag of line 2, the character at index 8.
bool setWindowSize(const QString& home, char mode)
{
    QFile file(home + QStringLiteral("/Bridge.ini"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    if (lines.size() < 2 || lines[1].size() < 9) return false;
    lines[1][8] = mode;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(lines.join('\n'));
    return true;
}

// The size of the window the program shows, from a picture of it.
std::optional<QSize> windowSize(QProcess& process, const QString& picture)
{
    process.write("grab " + picture.toLocal8Bit() + "\n");
    if (!waitFor(process, "grabbed")) return std::nullopt;
    const QSize size = QImageReader(picture).size();
    return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
}

// The program at the menu: CPU % over the seconds, or nothing when it did not get there or its
// window is not of the size asked for (when one is).
std::optional<double> menuCpu(const QString& program, const QProcessEnvironment& env, int seconds,
                              const QString& picture = {}, QSize expected = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {});
    process.write("wait Image1\nclick Image1\nwait Button1\n");
    std::optional<double> percent;
    bool ready = waitFor(process, "shown Button1");
    if (ready && expected.isValid()) {
        const std::optional<QSize> size = windowSize(process, picture);
        ready = size == expected;
        if (!ready)
            std::fprintf(stderr, "the window is %d x %d, not %d x %d\n", size ? size->width() : 0,
                         size ? size->height() : 0, expected.width(), expected.height());
    }
    if (ready) percent = cpuPercent(process, seconds);
    process.write("close\n");
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished();
    return percent;
}

// The bare window: a retained picture of the whole client area copied out on every tick.
class BareWindow : public QWidget
{
  public:
    BareWindow(int width, int height) : m_picture(width, height, QImage::Format_RGB32)
    {
        m_picture.fill(QColor(0, 90, 40));
        resize(width, height);
        connect(&m_timer, &QTimer::timeout, this, [this] { update(); });
        m_timer.start(MenuTickMs);
    }

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), m_picture, event->rect());
    }

  private:
    QImage m_picture;
    QTimer m_timer;
};

std::optional<double> bareCpu(const QString& self, const QProcessEnvironment& env, int width, int height,
                              int seconds)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(self, {QStringLiteral("--bare"), QString::number(width), QString::number(height)});
    std::optional<double> percent;
    if (waitFor(process, "shown")) percent = cpuPercent(process, seconds);
    process.kill();
    process.waitForFinished();
    return percent;
}

int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    window.show();
    std::printf("shown\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--bare") return runBare(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int seconds = std::max(1, args.value(1, QStringLiteral("30")).toInt());
    const QString program = args.value(2, QStringLiteral(BRIDGE_PROGRAM));

    // A port that was free a moment ago: connections to it are refused at once.
    quint16 refusingPort = 0;
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost)) {
            std::fprintf(stderr, "cannot find a free loopback port\n");
            return 1;
        }
        refusingPort = probe.serverPort();
    }
    QTemporaryDir folder;
    const QString home = folder.filePath(QStringLiteral("bridge"));
    const QString screenConfig = folder.filePath(QStringLiteral("screen.json"));
    {
        QFile config(screenConfig);
        if (!config.open(QIODevice::WriteOnly)) return 1;
        config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1920,"height":1200,"logicalDpi":96}]})");
    }
    const QProcessEnvironment env = environment(home, refusingPort, screenConfig);

    // A first start writes the program folder and its settings.
    if (!menuCpu(program, env, 1)) {
        std::fprintf(stderr, "the program did not reach its menu\n");
        return 1;
    }
    const struct
    {
        char mode;
        int width, height;
    } sizes[] = {{'1', 760, 500}, {'5', 1520, 1000}};
    for (const auto& size : sizes) {
        if (!setWindowSize(home, size.mode)) {
            std::fprintf(stderr, "cannot set the window size in %s\n", qPrintable(home));
            return 1;
        }
        const auto menu = menuCpu(program, env, seconds, folder.filePath(QStringLiteral("window.png")),
                                  QSize(size.width, size.height));
        const auto bare =
            bareCpu(QCoreApplication::applicationFilePath(), env, size.width, size.height, seconds);
        if (!menu || !bare) {
            std::fprintf(stderr, "%d x %d: a process ended early\n", size.width, size.height);
            return 1;
        }
        std::printf("%d x %d menu cpu %%: %.2f bare window cpu %%: %.2f ratio: %.2f\n", size.width,
                    size.height, *menu, *bare, *bare > 0 ? *menu / *bare : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
