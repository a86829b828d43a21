/*
 * Encodes pictures, collects them under a mutex and has Qt's rcc tool pack them into a binary
 * resource file. Problems met while adding are kept as text and do not stop the work, so the
 * caller has to check errors() before calling write. write lays the entries out in a work folder,
 * lists them in a .qrc and runs rcc on it. The entries sit in a sorted map, so the order in which
 * threads add them does not change the list.
 */
#include "pack.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace {

// An empty result means the encoding failed; add then records it as an empty resource. Quality -1
// is Qt's default.
QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality)) return {};
    return bytes;
}

} // namespace

// The key is the lower-case path, folder included, so Ace.png and ace.png of one kind clash; the
// first is kept and the second reported.
void PackBuilder::add(Kind kind, const QString& name, const QByteArray& data)
{
    const QString path = platform::resourceKindFolder(kind) + QLatin1Char('/') + name;
    std::lock_guard lock(m_mutex);
    if (data.isEmpty())
        m_errors << QStringLiteral("empty resource %1").arg(path);
    else if (!m_entries.emplace(path.toLower(), std::make_pair(path, data)).second)
        m_errors << QStringLiteral("resource %1 given twice").arg(path);
}

void PackBuilder::addPng(const QString& name, const QImage& image)
{
    add(Kind::Png, name, encode(image, "PNG", -1));
}

void PackBuilder::addJpeg(const QString& name, const QImage& image, int quality)
{
    // JPEG has no alpha channel, so the image is made opaque first.
    add(Kind::Jpeg, name, encode(image.convertToFormat(QImage::Format_RGB32), "JPEG", quality));
}

void PackBuilder::addBitmap(const QString& name, const QImage& image)
{
    add(Kind::Bitmap, name, encode(image, "BMP", -1));
}

void PackBuilder::addError(const QString& problem)
{
    std::lock_guard lock(m_mutex);
    m_errors << problem;
}

QStringList PackBuilder::errors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

int PackBuilder::size() const
{
    std::lock_guard lock(m_mutex);
    return int(m_entries.size());
}

bool PackBuilder::write(const QString& rcc, const QString& workDir, const QString& outFile,
                        QString* error) const
{
    // Held until rcc is done, so adding from another thread waits. The mutex is not recursive:
    // calling errors() or size() in here would deadlock.
    std::lock_guard lock(m_mutex);
    // Deletes whatever the folder holds, so workDir must be a folder used for nothing else.
    QDir(workDir).removeRecursively();
    QDir().mkpath(workDir);
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& [key, entry] : m_entries) {
        const QString file = workDir + QStringLiteral("/files/") + entry.first;
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(entry.second) != entry.second.size()) {
            *error = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
        qrc += "<file alias=\"" + entry.first.toUtf8() + "\">files/" + entry.first.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    const QString qrcPath = workDir + QStringLiteral("/pack.qrc");
    QFile qrcFile(qrcPath);
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc) != qrc.size()) {
        *error = QStringLiteral("cannot write %1").arg(qrcPath);
        return false;
    }
    // Closed by hand because the file is still in scope when rcc starts, and buffered text might
    // not be on disk yet.
    qrcFile.close();

    // Format 1 carries no file times, so the same pictures give the same pack byte for byte.
    QDir().mkpath(QFileInfo(outFile).path());
    // rcc writes beside the target, so a failed run leaves the old pack untouched.
    const QString temp = outFile + QStringLiteral(".part");
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(rcc, {QStringLiteral("--binary"), QStringLiteral("--no-compress"),
                        QStringLiteral("--format-version"), QStringLiteral("1"), QStringLiteral("-o"), temp,
                        qrcPath});
    // Waits up to two minutes; a program that could not be started fails here too.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QStringLiteral("rcc failed: %1").arg(QString::fromLocal8Bit(process.readAllStandardError()));
        QFile::remove(temp);
        return false;
    }
    // QFile::rename does not replace an existing file, so the old pack has to go first.
    QFile::remove(outFile);
    if (!QFile::rename(temp, outFile)) {
        *error = QStringLiteral("cannot move %1 into place").arg(outFile);
        return false;
    }
    // The pack holds its own copy of every file.
    QDir(workDir).removeRecursively();
    return true;
}

void parallelFor(int count, const std::function<void(int)>& work)
{
    // hardware_concurrency may return 0 when unknown, which the clamp turns into one thread.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(threads, count); ++t)
        pool.emplace_back([&] {
            // The atomic counter hands each index to one thread, in no fixed order across threads.
            // The captured references stay valid because the threads are joined before the return;
            // work must not throw, as that would end the program.
            for (int i = next++; i < count; i = next++)
                work(i);
        });
    for (std::thread& thread : pool)
        thread.join();
}
