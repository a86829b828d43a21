// The music player's play list page (any bytes from the web site): at most 1000 tracks, each
// address the folder's followed by one line of the page, no line break inside a field.
#include "view/playlist.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = QStringLiteral("http://club.example/musik/");
    const std::vector<MusicTrack> tracks = ParsePlayList(fuzz::bytes(data, size), folder);
    fuzz::require(int(tracks.size()) <= MaxMusicTracks, "at most 1000 tracks");
    for (const MusicTrack& t : tracks) {
        fuzz::require(t.url.startsWith(folder), "the address is in the music folder");
        for (const QString* field : {&t.artist, &t.song, &t.url})
            fuzz::require(!field->contains(QLatin1Char('\n')), "one line a track");
        fuzz::require(!t.artist.contains(QLatin1Char('_')) && !t.song.contains(QLatin1Char('_')),
                      "underscores are blanks");
    }
    return 0;
}
