/*
 * Writes new bytes through a descriptor to a temporary next to the target, and swaps it in with a
 * rename. The state is m_fd and m_temporary: both are set while the file is open, and the name
 * alone while a closed temporary still waits for its rename. open(), write() and commit() go in
 * that order, and each failure that makes them return false passes through fail(), which keeps the
 * reason, logs it and cleans up.
 */
#include "platform/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(lcSafeFile, "bridge.files")

namespace platform {

namespace {

std::atomic<bool> g_durable{true};

constexpr int NameAttempts = 16;
// Letters only, because SafeFileTemporarySuffix matches exactly six of them; change the two
// together.
constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

QString randomLetters()
{
    QString text(6, Qt::Uninitialized);
    for (QChar& letter : text)
        letter = QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return text;
}

QString systemError(const QString& what)
{
    // Reads errno, so this must run before a close or unlink can overwrite it.
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// The rename lives in the folder's entry; until the folder reaches the disk a power cut may
// bring back the old file. A folder that cannot be synced still holds the new file.
void syncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is already done here, so a failure does not turn the replacement into an error.
    if (fd < 0) return;
    if (::fsync(fd) != 0) qCInfo(lcSafeFile) << "the folder of" << path << "was not synced";
    ::close(fd);
}

} // namespace

SafeFile::SafeFile(QString target, std::optional<mode_t> permissions)
    : m_target(std::move(target)), m_permissions(permissions)
{
}

SafeFile::~SafeFile()
{
    discard();
}

bool SafeFile::open()
{
    discard();
    m_error.clear();
    const QFileInfo target(m_target);
    for (int attempt = 0; attempt < NameAttempts && m_fd < 0; ++attempt) {
        m_temporary =
            target.absolutePath() + QLatin1Char('/') + target.fileName() + QLatin1Char('.') + randomLetters();
        // O_EXCL refuses a name that exists, so no other file or link is ever written through.
        m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      m_permissions.value_or(0666));
        // Only a taken name is worth another try; a missing folder would fail the same way each
        // time.
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) {
        const QString why = systemError(QStringLiteral("cannot create a temporary file"));
        // After a failed open the name may belong to someone else's file; cleared, it cannot be
        // unlinked by the discard() in fail().
        m_temporary.clear();
        return fail(why);
    }
    // The mode of the file it replaces, or the one asked for whatever the umask says.
    struct stat old = {};
    const bool keepsMode = !m_permissions && ::stat(QFile::encodeName(m_target).constData(), &old) == 0;
    // open() cuts its mode by the umask (0666 under 022 gives 0644), fchmod() does not. The mask
    // 07777 drops the file type bits that stat() also reports.
    if ((m_permissions || keepsMode) &&
        ::fchmod(m_fd, m_permissions ? *m_permissions : old.st_mode & 07777) != 0)
        return fail(systemError(QStringLiteral("cannot set the file's mode")));
    return true;
}

bool SafeFile::write(QByteArrayView bytes)
{
    if (m_fd < 0) return fail(QStringLiteral("the file is not open"));
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(m_fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(systemError(QStringLiteral("cannot write")));
        at += n;
        left -= n;
    }
    return true;
}

bool SafeFile::commit(const QString& target)
{
    if (m_fd < 0) return fail(QStringLiteral("the file is not open"));
    const bool durable = g_durable.load(std::memory_order_relaxed);
    // Synced before the rename, or a power cut could leave the new name on a file whose bytes
    // never reached the disk.
    if (durable && ::fsync(m_fd) != 0) return fail(systemError(QStringLiteral("cannot sync")));
    // m_fd is emptied first so that a failed close is not followed by a second one in discard(),
    // when the number may already belong to another file.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0) return fail(systemError(QStringLiteral("cannot close")));
    const QString name = target.isEmpty() ? m_target : target;
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(name).constData()) != 0)
        return fail(systemError(QStringLiteral("cannot rename the temporary file")));
    // The temporary's name is gone now; clearing it leaves the destructor nothing to unlink.
    m_temporary.clear();
    if (durable) syncFolderOf(name);
    return true;
}

void SafeFile::discard()
{
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
    // Runs with the descriptor already closed too, which covers a failed close or rename in
    // commit().
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(std::exchange(m_temporary, QString())).constData());
}

bool SafeFile::fail(const QString& what)
{
    m_error = what;
    qCWarning(lcSafeFile).noquote() << "cannot replace" << m_target << "-" << what;
    discard();
    return false;
}

WriteResult replaceFile(const QString& path, QByteArrayView data, std::optional<mode_t> permissions)
{
    SafeFile file(path, permissions);
    if (file.open() && file.write(data) && file.commit()) return {};
    return {file.error()};
}

void setDurableWrites(bool durable)
{
    g_durable.store(durable, std::memory_order_relaxed);
}

} // namespace platform
