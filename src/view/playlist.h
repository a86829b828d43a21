#pragma once
// The music player's play list page, as the club's web site publishes it.
#include <QByteArray>
#include <QString>
#include <vector>

#include "state/state.h"

struct MusicTrack
{
    QString artist, song, url;
};

inline constexpr int MaxMusicTracks = TMyMediaPL::Capacity;

// The play list page: one track a line, "Artist~Song.mp3" with underscores for blanks; the
// stream address is folderUrl followed by the line as it stands. At most 1000 lines.
std::vector<MusicTrack> ParsePlayList(const QByteArray& page, const QString& folderUrl);
