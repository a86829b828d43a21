// The music player's folder on the real bridge-server: the play list made from the tracks there,
// the folder's own list when it has one, the tracks themselves, and names that are no track.
#include <gtest/gtest.h>

#include "support/serverprocess.h"

using servertest::ServerProcess;

TEST(ServerMusic, ThePlayListNamesTheFolderTracksAndEachTrackIsServed)
{
    ServerProcess server;
    EXPECT_EQ(server.get("/musik/_playlist.html").body, QByteArray()) << "no tracks yet";
    server.putFile("musik/Zed~Last.mp3", "mp3 of Last");
    server.putFile("musik/The_Band~A_Song.mp3", "mp3 of A Song");
    server.putFile("musik/notes.txt", "not a track");
    server.putFile("musik/.hidden~x.mp3", "hidden");

    struct Case
    {
        const char* path;
        int status;
        QByteArray body;
    };
    const Case cases[] = {
        {"/musik/_playlist.html", 200, "The_Band~A_Song.mp3\r\nZed~Last.mp3\r\n"},
        {"/musik/The_Band~A_Song.mp3", 200, "mp3 of A Song"},
        {"/musik/Zed~Missing.mp3", 404, "no: no such file"},
        {"/musik/notes.txt", 400, "no: not a file name"},
        {"/musik/.hidden~x.mp3", 400, "no: not a file name"},
        {"/musik/..%2Faddons%2FZed~Last.mp3", 404, "no"},
    };
    for (const Case& c : cases) {
        const auto r = server.get(c.path);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
    }

    // A club's own list stands in place of the made one.
    server.putFile("musik/_playlist.html", "Club~Anthem.mp3\n");
    EXPECT_EQ(server.get("/musik/_playlist.html").body, "Club~Anthem.mp3\n");
}
