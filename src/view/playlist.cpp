/*
 * Turns the page text into tracks in page order, tidying only the names to show and leaving the
 * stream address untouched.
 */
#include "view/playlist.h"

#include <QStringList>

std::vector<MusicTrack> ParsePlayList(const QByteArray& page, const QString& folderUrl)
{
    std::vector<MusicTrack> tracks;
    const QString text = QString::fromUtf8(page);
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (int(tracks.size()) == MaxMusicTracks) break;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        MusicTrack t;
        // Without a tilde the whole line is the song. "A_B~C_D.mp3" gives artist "A B", song "C D"
        // and an address still ending in "A_B~C_D.mp3".
        const int tilde = line.indexOf(QLatin1Char('~'));
        t.artist = tilde < 0 ? QString() : line.left(tilde);
        t.song = tilde < 0 ? line : line.mid(tilde + 1);
        const int mp3 = t.song.indexOf(QStringLiteral(".mp3"));
        if (mp3 >= 0) t.song.truncate(mp3);
        t.artist.replace(QLatin1Char('_'), QLatin1Char(' '));
        t.song.replace(QLatin1Char('_'), QLatin1Char(' '));
        t.url = folderUrl + line;
        tracks.push_back(t);
    }
    // The page's last line break leaves an empty line behind it, which is no track.
    if (!tracks.empty() && tracks.back().url == folderUrl) tracks.pop_back();
    return tracks;
}
