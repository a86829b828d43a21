/*
 * Answers requests for the music folder. musicReply serves the folder's own page, the list built
 * by playList, or one track; isTrackName decides both what is listed and what can be fetched, so
 * the two agree.
 */
#include "musicfolder.h"

#include "filefolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace server {
namespace {

const QString PlayListName = QStringLiteral("_playlist.html");

// A track name never becomes more than a file of the folder: letters, digits and "._-~".
bool isTrackName(const QString& name)
{
    // The first character cannot be a dot and no slash fits anywhere; up to 128 characters may
    // precede the ending.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_~-][A-Za-z0-9._~-]{0,127}\\.mp3$"));
    return plain.match(name).hasMatch();
}

} // namespace

QByteArray playList(const QString& folder)
{
    QByteArray page;
    // The name filter ignores case, so Song.MP3 gets this far, but isTrackName wants a lower-case
    // ending and drops it.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name))
        if (isTrackName(name)) page += name.toUtf8() + "\r\n";
    return page;
}

Reply musicReply(const QString& folder, const QString& name)
{
    if (name == PlayListName) {
        if (QFile::exists(QDir(folder).filePath(PlayListName)))
            return fileReply(folder, PlayListName, "text/html; charset=utf-8");
        return {200, playList(folder), "text/html; charset=utf-8"};
    }
    if (!isTrackName(name)) return fileReply(folder, std::nullopt, {});
    return fileReply(folder, name, "audio/mpeg");
}

} // namespace server
