#pragma once
// The values the settings file ("Bridge.ini") stores, each initialised to its default. The
// program's own live in SharedState, which derives from this; tests and fuzzers build their own.
#include <QString>
#include <array>
#include <cstdint>

struct Settings
{
    // Interface language: the column of every word row.
    std::uint8_t Language = 0;

    // The settings file's table (records/settingsfile.cpp) puts these initial values back before
    // it reads the file.
    bool SoundOn = true;
    bool MusicOn = true;
    bool GifAnimationOn = true;
    bool FlyCardsOn = true;
    bool NewButtons = false;
    std::uint8_t ClubListMode = 1;
    bool NetworkMode = false;
    std::uint8_t FlightSpeed = 4;
    std::uint8_t WindowSizeMode = 1;
    std::uint8_t CaptionColour = 1;
    std::uint8_t InterfaceLook = 0;
    std::uint8_t TableLook = 0;
    bool SkinnedDialogs = false;
    std::uint8_t PlainCaptionStyle = 2;
    std::uint8_t DeckIndex = 0;
    std::uint8_t BackFamily = 0;
    bool AlwaysSameBack = false;
    // The rule "Show cards at end of game".
    bool ShowCardsAtEnd = true;
    std::int32_t BackgroundStyle = 2;
    std::int32_t BackgroundColour = 0;
    std::array<QString, 4> FontSlot{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Sans MS"),
                                    QStringLiteral("FixedSys"), QStringLiteral("Courier New")};
    std::array<std::int32_t, 4> FontPercent{100, 100, 100, 100};
    QString LanAddress = QStringLiteral("127.0.0.1");
    QString LanPort = QStringLiteral("25666");
    QString LastLoginName;
    bool SaveGamesAsGif = false;
    std::uint8_t GifCaptureMode = 1;
    std::int32_t GifFrameDelay = 1000;
    // The three further flags of the settings file's general line ("R", "L", radio digit). A new
    // installation has neither reported its first start nor liked the game.
    bool FirstStartReported = false;
    bool GameLiked = false;
    bool RadioListFromServer = true;
    // Flags of the general line that the options dialog sets beside the ones above.
    bool OwnCursor = true;
    bool TouchEffectButtons = true; // 1 at program start, not reset by the settings loader
    bool TouchEffectCards = true;

    // Passport: empty until a settings file reaches its on-line lines.
    QString Nick, Country, City, Sex;

    // Server addresses of the records and statistics services: stored scrambled, kept plain.
    QString WorldTopTenAddress, StatisticsAddress;
    QString WorldTopTenUrl, StatisticsUrl;
};
