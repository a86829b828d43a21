// The players of a tournament table: which seat fills which screen position, the safe picture
// names of server nicks, the pictures saved at the start of a deal (photo, else the placeholder
// of the player's sex, a failed request the male one under the empty nick), and the name plates'
// picture balloon, which shows only during a tournament game.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/seatplayers.h"
#include "app/tablesession.h"
#include "platform/resourcepack.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/hintballoon.h"

namespace {

// Fills in the nick and the sex and leaves the other fields at their defaults; the tests below use
// no others.
online::TQorClient client(const QString& nick, const QString& sex)
{
    online::TQorClient c;
    c.Nick = nick;
    c.Sex = sex;
    return c;
}

} // namespace

// Seats are not simply numbered round the table: from own seat 3, positions 1 to 4 hold seats 2,
// 4, 1 and 3.
TEST(SeatAtPosition, EachOwnSeatSitsAtTheBottom)
{
    EXPECT_EQ(app::SeatAtPosition(3, 1), 2);
    EXPECT_EQ(app::SeatAtPosition(3, 3), 1);
    for (int own = 1; own <= 4; ++own) {
        EXPECT_EQ(app::SeatAtPosition(own, 4), own);
        // Four positions that reach all four seats can use none twice, so this checks that the
        // mapping is one to one. Index 0 would take the answer for a bad argument.
        std::array<bool, 5> seen{};
        for (int p = 1; p <= 4; ++p)
            seen[std::size_t(app::SeatAtPosition(own, p))] = true;
        EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]) << own;
    }
    // An own seat or a position outside 1 to 4 gives 0, which is no seat.
    EXPECT_EQ(app::SeatAtPosition(0, 1), 0);
    EXPECT_EQ(app::SeatAtPosition(2, 5), 0);
}

TEST(SeatPictureFile, ServerNicksBecomeSafeNamesInsideHistory)
{
    const QString dir = QStringLiteral("/home/p/bridge/");
    struct Case
    {
        QString nick, file;
    };
    // Letters of any alphabet, digits, underscore and hyphen stay, and every other character here
    // becomes one underscore. The six characters of "../../" thus become six underscores, and no
    // separator is left to lead out of the folder. Names are cut at 64 characters, and an empty
    // nick leaves just the extension.
    const Case cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("______etc_passwd")},
        {QStringLiteral("a\\b:c*?\"<>|"), QStringLiteral("a_b_c______")},
        {QStringLiteral("Вера_2-x"), QStringLiteral("Вера_2-x")},
        {QString(), QString()},
        {QString(100, QLatin1Char('z')), QString(64, QLatin1Char('z'))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::SeatPictureFile(dir, c.nick),
                  dir + QStringLiteral("History/") + c.file + QStringLiteral(".bmp"))
            << c.nick.toStdString();
}

TEST(SeatPlayers, ADealSavesEachPlayersPictureAndTheTableNames)
{
    QTemporaryDir dir;
    SharedState state;
    TableSession session(state);
    app::GameFlow& flow = session.flow();
    state.ProgramDir = dir.path() + QLatin1Char('/');
    state.PlayerName = QByteArray("Me").leftJustified(20, ' ');
    flow.TourSeat = 3;
    std::vector<std::pair<int, int>> asked;
    QImage photo(200, 250, QImage::Format_RGB32);
    photo.fill(QColor(10, 120, 200));
    app::SeatPlayerSources sources;
    // Plays the tournament service and notes every request, so the order and the table number can
    // be checked. An empty result stands for a failed request.
    sources.readSeat = [&](int seat, int table) -> std::optional<online::TQorClient> {
        asked.emplace_back(seat, table);
        if (seat == 2) return client(QStringLiteral("../Zed"), QStringLiteral("M"));
        if (seat == 1) return client(QStringLiteral("Lena"), QStringLiteral("F"));
        if (seat == 3) return client(QStringLiteral("Me"), QStringLiteral("M"));
        return std::nullopt; // seat 4's request fails
    };
    // One nick has a photo. The others get nothing here, which sends them down the placeholder
    // path. The requested slots must lie between 11 and 14.
    sources.photo = [&](const QString& nick, int slot) -> std::optional<QImage> {
        EXPECT_GE(slot, 11);
        EXPECT_LE(slot, 14);
        if (nick == QLatin1String("../Zed")) return photo;
        return std::nullopt;
    };
    // The last argument, 7, is the table number that comes back in every request.
    const app::SeatPlayerRecords seated = app::LoadSeatPlayers(state, flow, sources, 4, 7);

    // Own seat 3: positions 1..4 are seats 2, 4, 1, 3, asked in that order.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 7}, {4, 7}, {1, 7}, {3, 7}}));
    // The names are stored by position, counted from 0, so position 1 is index 0. The nick stays
    // as the server sent it; the replacement of characters concerns the file name alone.
    EXPECT_EQ(state.SeatNames[0], QStringLiteral("../Zed"));
    EXPECT_EQ(state.SeatNames[1], QString()) << "the failed seat stays cleared";
    EXPECT_EQ(state.SeatNames[2], QStringLiteral("Lena"));
    EXPECT_EQ(state.SeatNames[3], QStringLiteral("Me"));
    EXPECT_EQ(seated[2].Sex, QStringLiteral("M"));

    // Taken literally from inside History, "../Zed" would land in this very folder, so a second
    // entry here would give it away.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("History")})
        << "nothing outside the History folder";
    const QString history = dir.path() + QStringLiteral("/History/");
    const QImage zed(history + QStringLiteral("___Zed.bmp"));
    ASSERT_FALSE(zed.isNull());
    EXPECT_EQ(zed.size(), QSize(200, 250));
    // BMP keeps pixels without loss, so the colour must match exactly.
    EXPECT_EQ(zed.pixel(5, 5), photo.pixel(5, 5));
    // The expected picture and the loaded one are brought to the same format, so the comparison
    // depends on their pixels and not on how each was stored.
    const auto placeholder = [](const char* name) {
        return platform::ResourcePack::own()
            .readImage(platform::ResourceKind::Png, QString::fromLatin1(name))
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage lena(history + QStringLiteral("Lena.bmp"));
    ASSERT_FALSE(lena.isNull());
    EXPECT_EQ(lena.convertToFormat(QImage::Format_RGB32), placeholder("GAcNoF"));
    // Seat 4's request failed, so there is no nick and the file name is the bare extension. With
    // no sex known either, the male placeholder is used.
    const QImage failed(history + QStringLiteral(".bmp"));
    ASSERT_FALSE(failed.isNull()) << "the failed seat's placeholder under the empty nick";
    EXPECT_EQ(failed.convertToFormat(QImage::Format_RGB32), placeholder("GAcNoM"));

    // The name plates' balloon: only in a tournament game, only with a picture.
    QWidget plate;
    plate.resize(80, 30);
    plate.show();
    // Lena's picture exists by now, so it is the absence of a tournament game that keeps the
    // balloon away.
    app::ShowAvatarBalloon(state, session, QStringLiteral("Lena"), 1, &plate);
    EXPECT_EQ(OpenHintBalloons(), 0);
    flow.TourGame = 1;
    // The game is on, but no picture was ever saved under this nick. The next call meets both
    // conditions.
    app::ShowAvatarBalloon(state, session, QStringLiteral("Nobody"), 1, &plate);
    EXPECT_EQ(OpenHintBalloons(), 0);
    app::ShowAvatarBalloon(state, session, QStringLiteral("Lena"), 1, &plate);
    EXPECT_EQ(OpenHintBalloons(), 1);
    // Closes the balloon while the plate it was opened for still exists, and leaves none open to
    // be counted by a later test.
    CloseHintBalloons();
}
