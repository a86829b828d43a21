/*
 * Gives a program folder the record files it lacks, copying them from the shipped set.
 * seedProgramDir first makes sure the folder exists, then handles each file on its own.
 */
#include "records/seed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/paths.h"
#include "platform/textfile.h"
#include "records/notice.h"

namespace {

const char* const FreshFiles[] = {"Bridge.clb", "Bridge.net"};

bool copyFile(const QString& from, const QString& to)
{
    QFile in(from);
    // An unreadable source fails here, before the target is touched.
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = in.readAll();
    return records::replaceFile(to, data);
}

} // namespace

QString freshRecordsDir()
{
    return platform::programDataDir() + QStringLiteral("records/");
}

bool seedProgramDir(const QString& programDir, const QString& freshDir)
{
    if (!QDir().mkpath(programDir)) {
        qCWarning(lcRecords) << "cannot create" << programDir;
        return false;
    }
    bool ok = true;
    for (const char* name : FreshFiles) {
        const QString file = QString::fromLatin1(name);
        const QString target = platform::withTrailingSlash(programDir) + file;
        // Existence alone decides, so an empty or damaged file is kept too.
        if (QFileInfo::exists(target)) continue;
        if (!copyFile(platform::withTrailingSlash(freshDir) + file, target)) {
            qCWarning(lcRecords) << "cannot seed" << file << "from" << freshDir;
            // The loop goes on after a failure, so one missing source does not hold back the other
            // file.
            ok = false;
        }
    }
    return ok;
}
