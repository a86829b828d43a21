#include "support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/safefile.h"
#include "state/services.h"
#include "state/state.h"

namespace {

QTemporaryDir* g_folder = nullptr;

// The readers log every damaged file they meet; at thousands of inputs a second that is noise.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    // Every input saves its files again at once; a sync per save would hold a target to a few
    // hundred inputs a second on a disk, and the files are thrown away.
    platform::setDurableWrites(false);
    // Kept for the life of the process, like the program's own application object.
    new QCoreApplication(*argc, *argv);
    g_folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/bridge-fuzz-XXXXXX"));
    fuzz::require(g_folder->isValid(), "a temporary program folder");
    qputenv("BRIDGE_HOME", QFile::encodeName(g_folder->path()));
    sharedServices().ShowNotice = [](const QString&, const QString&, const QString&) {};
    return 0;
}

namespace fuzz {

QString programFolder()
{
    return g_folder->path() + QLatin1Char('/');
}

SharedState resetState()
{
    // Copied from one made once: a fresh one each time would build and tear down every entry of
    // the play list as well (3 x 1001).
    static const SharedState fresh;
    SharedState state = fresh;
    state.ProgramDir = programFolder();
    return state;
}

QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString writeFile(const QString& name, const QByteArray& content)
{
    const QString path = programFolder() + name;
    const QByteArray local = QFile::encodeName(path);
    const auto open = [&local] {
        return ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    };
    // The folders are there from the second input on: making sure of them first would cost a
    // call per folder of the path, every input.
    int fd = open();
    if (fd < 0 && QDir().mkpath(QFileInfo(path).path())) fd = open();
    require(fd >= 0, "opening the input file");
    const bool written =
        ::write(fd, content.constData(), static_cast<std::size_t>(content.size())) == content.size();
    require(::close(fd) == 0 && written, "writing the input file");
    return path;
}

void require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
