/*
 * Works out the game's folders from environment variables, the build and install settings and the
 * executable's place. The folders are worked out anew on each call, so a changed environment
 * variable takes effect at the next one.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString withTrailingSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString programDir()
{
    const QString home = qEnvironmentVariable("BRIDGE_HOME");
    if (!home.isEmpty()) return withTrailingSlash(QDir::cleanPath(home));
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return withTrailingSlash(QDir::cleanPath(base + QStringLiteral("/qorcards/bridge")));
}

QString parentDir()
{
    QString dir = programDir();
    // With its slash, "/a/b/" would give "/a/b" as its path; without it the result is "/a".
    dir.chop(1);
    return withTrailingSlash(QFileInfo(dir).path());
}

QString exeDir()
{
    // Qt knows the executable's folder only once an application object exists; before that the
    // current folder stands in.
    if (QCoreApplication::instance()) return withTrailingSlash(QCoreApplication::applicationDirPath());
    return withTrailingSlash(QDir::currentPath());
}

QString programDataDir()
{
    const QString env = qEnvironmentVariable("BRIDGE_DATA_DIR");
    if (!env.isEmpty()) return withTrailingSlash(env);
    const QString built = QStringLiteral(BRIDGE_BUILD_DATA_DIR);
    // The build folder counts only when the executable's path begins with that folder's parent, so
    // a program installed elsewhere passes over it.
    if (QFileInfo(built).isDir() && exeDir().startsWith(QFileInfo(built).absolutePath()))
        return withTrailingSlash(built);
    // An install under another prefix than the configured one: share/bridge beside bin/.
    const QString besideBin = QDir::cleanPath(exeDir() + QStringLiteral("/../share/bridge"));
    if (!QFileInfo(QStringLiteral(BRIDGE_INSTALL_DATA_DIR)).isDir() && QFileInfo(besideBin).isDir())
        return withTrailingSlash(besideBin);
    // Returned without checking that it exists.
    return withTrailingSlash(QStringLiteral(BRIDGE_INSTALL_DATA_DIR));
}

} // namespace platform
