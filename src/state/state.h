#pragma once
// The program-wide state of the shared game-state unit: identity constants, the settings file's
// values (its base, state/settings.h) and the options beside them, window geometry, the current
// player's club fields, local-network roles and run-time flags. One instance, owned by main() and
// handed to the main window and on from there; window thread only.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "state/settings.h"

class QWidget;

// The general-score record (seven texts, in display order).
struct TCount
{
    QString Count_KonAll, Count_KonCur, Count_ScoBeg, Count_ScoCur, Count_ScoAll, Count_ReiBeg, Count_ReiCur;
};

// The current radio station.
struct TRadio
{
    bool CanUse = false;
    QString Name;
    QByteArray URL;
    QString Country = QStringLiteral("Russian Federation");
    QString Resurs = QStringLiteral("RRADIO_LOGO_AVTORADIO");
    bool Enabled = false;
    std::uint8_t Volume = 30;
    std::uint8_t KakStations = 0;
};

// The music play list; tracks are numbered 1..Max, slot 0 stays empty.
struct TMyMediaPL
{
    static constexpr int Capacity = 1000;
    bool Create = false;
    std::array<QByteArray, Capacity + 1> URL, Songs, Artists;
    bool Play = false;
    std::uint8_t Volume = 50;
    int Max = 0;
    int N = 0;
    QWidget* ImagePlay = nullptr; // owned by the main window
    QWidget* ImageNext = nullptr;
    QWidget* ImageVol = nullptr;
};

// Index of the four font kinds in the font slots.
enum FontKind : int { FontDecor = 0, FontSerif = 1, FontFixed = 2, FontConew = 3 };

struct SharedState : Settings
{
    // Identity and constants, set once by the main window's creation.
    std::uint8_t GameId = 43;
    std::int32_t GameCode = 43;
    std::array<std::uint8_t, 2> HandSize{13, 13};
    std::uint8_t OwnSeat = 4;
    std::int32_t PlayerCount = 4;
    std::uint8_t DealsPerSession = 16;
    std::int32_t RatedBookingCharge = 8000;
    QString ClubFileName = QStringLiteral("Bridge.clb");
    QString SettingsFileName = QStringLiteral("Bridge.ini");
    QString NetClubFileName = QStringLiteral("Bridge.net");
    QString ProgramDir; // with a trailing '/'

    // Options beside the settings file's values (state/settings.h).
    bool MusicWasOn = true;
    // The picture look's caption and edit colours (TColor), set by the first paint.
    std::int32_t SkinButtonFontColor = 3321800;
    std::int32_t SkinEditColor = 14811272;

    // From the remote configuration, not stored: false means paused, as without a page read.
    bool WorldTopTenOpen = false;
    bool ChatOpen = false;

    // Window and card geometry.
    std::int32_t BaseWidth = 760;
    std::int32_t BaseHeight = 500;
    double WindowScaleX = 1.0;
    double WindowScaleY = 1.0;
    double WindowScale = 1.0;
    std::uint8_t CardPictureMode = 1;
    std::int32_t CardWidth = 69;
    std::int32_t CardHeight = 94;
    bool WideDeck = true;
    std::int32_t NarrowDeckShift = 0;
    std::uint8_t BackOfDay = 1;

    // Run-time flags and match values.
    bool FirstPaintPending = true;
    bool TitleMode = true;
    bool MenuMode = false;
    bool ClubFileDamaged = false;
    QByteArray PlayerName;          // 20 characters, blank padded
    QByteArray PlayerPasswordField; // member line characters 45-59
    QByteArray PlayerDealsText, PlayerScoreText;
    double PlayerRating = 0.0;
    double NewRating = 0.0;
    // The club list's place of the last finished cycle (0: not in the list, else 1..10) and its
    // score; the World Top Ten's place and score of the last rated cycle. Places are whole
    // numbers: a world place runs past 255.
    std::int32_t EndPlace = 0;
    std::int32_t EndScore = 0;
    std::int32_t WorldScore = 0;
    std::int32_t WorldPlace = 0;
    bool CycleComplete = false;
    std::int32_t CyclePrize = 0;
    std::uint8_t NetRole = 0;
    std::int32_t GuestCount = 0;
    std::array<QString, 4> SeatNames;
    bool AwaitFirstDeal = false;
    bool ShowHiddenHands = false;
    bool OpenCards = false;
    bool CloseServerPending = false;

    TCount Count;
    TRadio Radio;
    TMyMediaPL MediaPL;

    // Settings file, club records files and address look-ups.
    QString AccountAddress;         // scrambled like the two addresses above; the account client deciphers it
    bool ClubFileMissing = false;   // a club records file was missing at start-up
    bool ClubFileIncorrect = false; // a club records file failed its checksum or game mark
    bool ClubFileLocked = false;    // the club file tested last is write-protected: no club writes
    QByteArray DistributionLabel;   // characters 7-9 of line 17 of the club file tested last
    QString TuneTempFile;           // the background tune's temporary file, removed at each settings save
    std::array<QString, 6> LocalAddresses; // IPv4 addresses of the first six local interfaces
};
