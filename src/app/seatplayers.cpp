/*
 * Reads the players of a tournament table, fills the table names and keeps a bitmap of each player
 * for the name plates. LoadSeatPlayers works by screen position, turns each position into a seat
 * for the request, and saves pictures under a name derived from the nick. ShowAvatarBalloon later
 * derives the same name, so the file on disk is the only link between the two.
 */
#include "app/seatplayers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include "app/tablesession.h"
#include "online/accountrecords.h"
#include "online/avatar.h"
#include "online/webclient.h"
#include "platform/cp1251.h"
#include "platform/resourcepack.h"
#include "platform/safefile.h"
#include "state/gameflow.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/hintballoon.h"

namespace app {

namespace {

// The bitmap is encoded in memory first, so a failed encoding leaves an earlier file untouched. A
// failed replacement is ignored: the picture is only decoration.
void savePicture(const QImage& picture, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (writer.write(picture.convertToFormat(QImage::Format_RGB32))) (void)platform::replaceFile(path, bytes);
}

} // namespace

int SeatAtPosition(int ownSeat, int position)
{
    // Rows are the own seat, columns the position. Position 4 always gives the own seat, and seats
    // 1 and 2 face each other, as do 3 and 4. For own seat 3, left to bottom reads 2, 4, 1, 3.
    static constexpr int table[5][5] = {
        {0, 0, 0, 0, 0}, {0, 3, 2, 4, 1}, {0, 4, 1, 3, 2}, {0, 2, 4, 1, 3}, {0, 1, 3, 2, 4}};
    // Seat 0 stands for no seat; the check also keeps the indexes inside the table.
    if (ownSeat < 1 || ownSeat > 4 || position < 1 || position > 4) return 0;
    return table[ownSeat][position];
}

QString SeatPictureFile(const QString& programDir, const QString& nick)
{
    QString safe;
    // Dots and slashes become underscores, so a nick cannot leave the folder or add an extension:
    // "a.b/c" gives "a_b_c.bmp".
    for (const QChar c : nick.left(64))
        safe += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
    return SeatPictureFolder(programDir) + safe + QStringLiteral(".bmp");
}

QString SeatPictureFolder(const QString& programDir)
{
    return programDir + QStringLiteral("History/");
}

// Both callbacks keep references to the arguments, which must outlive the returned sources.
// Addresses are therefore read at each call, not fixed here.
SeatPlayerSources clubSeatPlayerSources(const SharedState& state, const ServiceSettings& services,
                                        online::PhotoSlots& photos)
{
    return {[&state, &services](int seat, int table) -> std::optional<online::TQorClient> {
                const online::SeatClientResult r = online::ReadSeatClient(
                    online::sharedWebClient(), services.LobbyUrl, state.GameId, seat, table);
                return r.ok ? std::optional<online::TQorClient>(r.client) : std::nullopt;
            },
            [&services, &photos](const QString& nick, int slot) -> std::optional<QImage> {
                if (!online::LoadAvatar(services.PhotoBaseUrl, photos, nick, slot)) return std::nullopt;
                const QImage* photo = photos.slot(slot);
                // A slot that is empty or holds a null image counts as no photo, so the caller
                // falls back to its placeholder.
                return photo && !photo->isNull() ? std::optional<QImage>(*photo) : std::nullopt;
            }};
}

SeatPlayerRecords LoadSeatPlayers(SharedState& state, const GameFlow& flow, const SeatPlayerSources& sources,
                                  int players, int table)
{
    SeatPlayerRecords seated;
    const int own = flow.TourSeat;
    // Keeps every position within the five-element arrays: 0 becomes 1 and 6 becomes 4.
    players = std::clamp(players, 1, 4);
    // 1. One request a seat, in the order of the positions; a failed one leaves a cleared record
    // (an empty nick, sex 'M').
    std::array<bool, 5> read{};
    for (int p = 1; p <= players; ++p) {
        const std::optional<online::TQorClient> r = sources.readSeat(SeatAtPosition(own, p), table);
        online::TQorClient cleared;
        cleared.Nick.clear();
        seated[std::size_t(p)] = r.value_or(cleared);
        // Remembered apart from the record, since a cleared record alone does not tell a failed
        // request from an answer.
        read[std::size_t(p)] = r.has_value();
    }
    // 2. The table names.
    for (int p = 1; p <= 3; ++p)
        state.SeatNames[std::size_t(p - 1)] = seated[std::size_t(p)].Nick;
    // The fourth name is the local player's own, taken from the settings rather than from the
    // lobby's answer.
    state.SeatNames[3] = platform::fromCp1251(state.PlayerName).trimmed();
    // 3-5. The pictures: the photo, else the placeholder of the player's sex.
    QDir().mkpath(SeatPictureFolder(state.ProgramDir));
    for (int p = 1; p <= players; ++p) {
        const online::TQorClient& c = seated[std::size_t(p)];
        std::optional<QImage> picture;
        // No photo is requested for a failed read, as there is no nick to ask for. Position 1 uses
        // slot 11, position 4 slot 14.
        if (read[std::size_t(p)]) picture = sources.photo(c.Nick, 10 + p);
        if (!picture)
            picture = platform::ResourcePack::own().readImage(
                platform::ResourceKind::Png,
                c.Sex == QLatin1String("M") ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF"));
        // Must use the nick exactly as returned in the record, because the balloon looks the file
        // up by it.
        if (picture && !picture->isNull()) savePicture(*picture, SeatPictureFile(state.ProgramDir, c.Nick));
    }
    return seated;
}

void ShowAvatarBalloon(const SharedState& state, const TableSession& session, const QString& nick,
                       int arrowPosition, QWidget* control)
{
    if (!session.atTournamentTable()) return;
    const QString path = SeatPictureFile(state.ProgramDir, nick);
    if (!QFile::exists(path)) return;
    ShowPictureBalloon(QImage(path), arrowPosition, control);
}

} // namespace app
