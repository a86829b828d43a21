#include "records/settingsfile.h"

#include <QFile>
#include <algorithm>

#include "platform/cp1251.h"
#include "platform/http.h"
#include "platform/parse.h"
#include "records/notice.h"
#include "records/recordsstate.h"
#include "records/textfile.h"
#include "shared/remoteconfig.h"
#include "shared/scrambler.h"
#include "shared/servicesettings.h"
#include "shared/state.h"
#include "shared/words.h"

namespace {

constexpr char GifOn = '\xE8';
constexpr char GifOff = '\xEB';

// Largest table index of each continent in the country tables.
constexpr int ContinentLastIndex[6] = {48, 51, 35, 14, 23, 54};

QString text(const QByteArray& line)
{
    return platform::fromCp1251(line);
}

// A decimal number of the line within the bounds, else nothing.
std::optional<int> number(const QByteArray& digits, int low, int high)
{
    const std::optional<int> v = platform::StrToInt(text(digits));
    if (!v || *v < low || *v > high) return std::nullopt;
    return v;
}

void setIfNumber(std::int32_t& target, const QByteArray& digits, int low, int high)
{
    if (const auto v = number(digits, low, high)) target = *v;
}

void setIfNumber(std::uint8_t& target, const QByteArray& digits, int low, int high)
{
    if (const auto v = number(digits, low, high)) target = static_cast<std::uint8_t>(*v);
}

QString decodeAddress(const QString& scrambled)
{
    return platform::fromCp1251(DecodeText(scrambled.toLatin1(), serviceSettings().ServiceAddressKey));
}

bool validCountry(const QByteArray& code)
{
    if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-') return false;
    const QByteArray index = code.mid(2);
    if (!std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return index.toInt() <= ContinentLastIndex[code[0] - '1'];
}

// Line 2, character by character; a character that is not one of the read values keeps the
// default of its position.
void parseFlags(const QByteArray& f, SharedState& s)
{
    const auto at = [&f](int pos) { return pos <= f.size() ? f[pos - 1] : '\0'; };
    const auto digitIn = [](char c, char low, char high) { return c >= low && c <= high; };
    if (const char c = at(1); digitIn(c, '1', '9')) s.Language = static_cast<std::uint8_t>(c - '0');
    // '0' both off, '1' both on, '2' sound only, '3' music only.
    if (const char c = at(2); digitIn(c, '0', '3')) {
        s.SoundOn = c == '1' || c == '2';
        s.MusicOn = c == '1' || c == '3';
    }
    if (at(3) == '0') s.GifAnimationOn = false;
    if (at(4) == '0') s.FlyCardsOn = false;
    if (at(5) == '2') s.ClubListMode = 2;
    if (at(6) == '1') s.NetworkMode = true;
    if (at(7) == '0') s.OwnCursor = false;
    if (const char c = at(8); digitIn(c, '1', '6')) s.FlightSpeed = static_cast<std::uint8_t>(c - '0');
    if (const char c = at(9); digitIn(c, '1', '5')) s.WindowSizeMode = static_cast<std::uint8_t>(c - '0');
    if (f.size() >= 10) s.FirstStartReported = at(10) == 'R';
    if (f.size() >= 11) s.GameLiked = at(11) == 'L';
    if (f.size() >= 12) s.RadioListFromServer = at(12) == '0';
    if (const char c = at(13); digitIn(c, '1', '8')) s.CaptionColour = static_cast<std::uint8_t>(c - '0');
    if (f.size() >= 14) s.NewButtons = at(14) == '1';
    if (f.size() >= 15) s.SkinnedDialogs = at(15) == '1';
    if (const char c = at(16); digitIn(c, '1', '3')) s.PlainCaptionStyle = static_cast<std::uint8_t>(c - '0');
    if (const char c = at(17); digitIn(c, '0', '1')) s.InterfaceLook = static_cast<std::uint8_t>(c - '0');
    if (const char c = at(18); digitIn(c, '0', '1')) s.TableLook = static_cast<std::uint8_t>(c - '0');
    if (const char c = at(19); digitIn(c, '0', '1')) s.TouchEffectButtons = c == '1';
    if (const char c = at(20); digitIn(c, '0', '1')) s.TouchEffectCards = c == '1';
}

QByteArray buildFlags(const SharedState& s)
{
    QByteArray f(20, '#');
    const auto put = [&f](int pos, char c) { f[pos - 1] = c; };
    const auto bit = [](bool b) { return b ? '1' : '0'; };
    put(1, s.Language <= 9 ? char('0' + s.Language) : s.Language <= 20 ? char('a' + s.Language - 10) : '0');
    put(2, s.SoundOn && s.MusicOn ? '1' : s.SoundOn ? '2' : s.MusicOn ? '3' : '0');
    put(3, bit(s.GifAnimationOn));
    put(4, bit(s.FlyCardsOn));
    put(5, s.ClubListMode == 2 ? '2' : '1');
    put(6, bit(s.NetworkMode));
    put(7, bit(s.OwnCursor));
    put(8, s.FlightSpeed >= 1 && s.FlightSpeed <= 6 ? char('0' + s.FlightSpeed) : '4');
    put(9, s.WindowSizeMode >= 1 && s.WindowSizeMode <= 5 ? char('0' + s.WindowSizeMode) : '1');
    if (s.FirstStartReported) put(10, 'R');
    if (s.GameLiked) put(11, 'L');
    put(12, s.RadioListFromServer ? '0' : '1');
    put(13, QByteArray::number(s.CaptionColour)[0]);
    put(14, bit(s.NewButtons));
    put(15, bit(s.SkinnedDialogs));
    put(16, s.PlainCaptionStyle >= 1 && s.PlainCaptionStyle <= 3 ? char('0' + s.PlainCaptionStyle) : '1');
    put(17, bit(s.InterfaceLook == 1));
    put(18, bit(s.TableLook == 1));
    put(19, bit(s.TouchEffectButtons));
    put(20, bit(s.TouchEffectCards));
    return f;
}

// The passport fields are short strings of fixed capacity.
QByteArray capped(const QString& value, int capacity)
{
    return platform::toCp1251(value).left(capacity);
}

// Lines 6-31 in order; false at the first line that fails its check.
bool parseFromLine6(const QList<QByteArray>& lines, SharedState& s, RecordsState& r)
{
    const auto line = [&lines](int n) -> const QByteArray& { return lines[n - 1]; };

    if (line(6).size() < 3) return false;
    setIfNumber(s.BackFamily, line(6).left(2), 0, 12);
    s.AlwaysSameBack = line(6)[2] == '1';

    r.ShowCardsAtEnd = !line(8).startsWith('0');

    for (int slot = 0; slot < 4; ++slot) {
        if (line(10 + slot).size() < 2) return false;
        s.FontSlot[static_cast<std::size_t>(slot)] = text(line(10 + slot));
    }
    for (int slot = 0; slot < 4; ++slot) {
        if (line(14 + slot).isEmpty()) return false;
        setIfNumber(s.FontPercent[static_cast<std::size_t>(slot)], line(14 + slot), 1, 1000);
    }

    if (line(18).isEmpty()) return false;
    s.LanAddress = text(line(19));
    if (line(20).isEmpty()) return false;
    s.LanPort = text(line(20));

    if (line(21).isEmpty() || line(22).isEmpty()) return false;
    setIfNumber(s.BackgroundStyle, line(22).left(2), 0, 10);
    if (line(22).size() >= 3) setIfNumber(s.BackgroundColour, line(22).mid(2, 1), 0, 6);

    if (line(23).isEmpty() || line(24).isEmpty()) return false;
    s.LastLoginName = text(line(24));

    // Only a file that reaches this far carries the on-line values.
    const SharedState initial;
    const ServiceSettings& services = serviceSettings();
    s.WorldTopTenAddress = QString::fromLatin1(services.DefaultWorldTopTenAddress);
    s.Nick = initial.Nick;
    s.Country = initial.Country;
    s.City = initial.City;
    s.Sex = initial.Sex;
    s.StatisticsAddress = QString::fromLatin1(services.DefaultStatisticsAddress);

    if (line(26).isEmpty()) return false;
    s.WorldTopTenAddress = text(line(26));
    s.WorldTopTenUrl = decodeAddress(s.WorldTopTenAddress);
    if (line(27).isEmpty()) return false;
    s.Nick = text(line(27).left(12));
    if (line(28).size() != 5) return false;
    if (validCountry(line(28))) s.Country = text(line(28));
    if (line(29).isEmpty()) return false;
    s.City = text(line(29).left(15));
    if (line(30).isEmpty()) return false;
    s.Sex = line(30)[0] == 'W' ? QStringLiteral("W") : QStringLiteral("M");
    s.StatisticsAddress = text(line(31));
    s.StatisticsUrl = decodeAddress(s.StatisticsAddress);

    s.SaveGamesAsGif = line(33) == QByteArray(1, GifOn);
    setIfNumber(s.GifCaptureMode, line(34), 1, 2);
    setIfNumber(s.GifFrameDelay, line(35), 10, 5000);
    return true;
}

} // namespace

void applySettingsDefaults(SharedState& s, RecordsState& r)
{
    const SharedState d;
    s.Language = 0;
    s.SoundOn = true;
    s.MusicOn = true;
    s.GifAnimationOn = true;
    s.FlyCardsOn = true;
    s.ClubListMode = 1;
    s.NetworkMode = false;
    s.OwnCursor = true;
    s.FlightSpeed = 4;
    s.WindowSizeMode = 1;
    s.FirstStartReported = true;
    s.GameLiked = true;
    s.RadioListFromServer = true;
    s.CaptionColour = 1;
    s.NewButtons = false;
    s.SkinnedDialogs = false;
    s.PlainCaptionStyle = 2;
    s.InterfaceLook = 0;
    s.TableLook = 0;
    s.DeckIndex = 0;
    s.BackFamily = 0;
    s.AlwaysSameBack = false;
    r.ShowCardsAtEnd = true;
    s.FontSlot = d.FontSlot;
    s.FontPercent = d.FontPercent;
    s.LanAddress = d.LanAddress;
    s.LanPort = d.LanPort;
    s.BackgroundStyle = 2;
    s.BackgroundColour = 0;
    s.LastLoginName = Qor_1_WordsAll::MrX[s.Language];
    s.SaveGamesAsGif = false;
    s.GifCaptureMode = 1;
    s.GifFrameDelay = 1000;
    // Paused until the configuration page says otherwise.
    s.WorldTopTenOpen = false;
    s.ChatOpen = false;
}

bool parseSettingsLines(const QList<QByteArray>& lines, SharedState& s, RecordsState& r)
{
    if (lines.size() < SettingsLineCount) return false;
    parseFlags(lines[1], s);
    setIfNumber(s.DeckIndex, lines[3], 0, 47);
    return parseFromLine6(lines, s, r);
}

QList<QByteArray> buildSettingsLines(const SharedState& s, const RecordsState& r)
{
    const auto cp = [](const QString& t) { return platform::toCp1251(t); };
    QList<QByteArray> lines;
    lines << "<# General>" << buildFlags(s) << "<# Cards>" << QByteArray::number(s.DeckIndex) << "<# Decks>"
          << QByteArray::number(s.BackFamily).rightJustified(2, '0') + (s.AlwaysSameBack ? '1' : '0')
          << "<# Individual>" << QByteArray(r.ShowCardsAtEnd ? "1" : "0") + "#####"
          << "<# Fonts>";
    for (const QString& face : s.FontSlot)
        lines << cp(face);
    for (const std::int32_t percent : s.FontPercent)
        lines << QByteArray::number(percent);
    lines << "<# IP & Port>" << cp(s.LanAddress) << cp(s.LanPort) << "<# Background>"
          << QByteArray::number(s.BackgroundStyle * 10 + s.BackgroundColour).rightJustified(3, '0')
          << "<# Name Of Player>" << cp(s.LastLoginName) << "<# World Top Ten>" << cp(s.WorldTopTenAddress)
          << capped(s.Nick, 12) << capped(s.Country, 15) << capped(s.City, 15) << capped(s.Sex, 1)
          << cp(s.StatisticsAddress) << "<# Save Games as GIF>"
          << QByteArray(1, s.SaveGamesAsGif ? GifOn : GifOff) << QByteArray::number(s.GifCaptureMode)
          << QByteArray::number(s.GifFrameDelay);
    return lines;
}

void applyRemoteConfiguration(const std::optional<QString>& page, SharedState& s)
{
    const auto webAddress = [](const QString& scrambled) {
        return !scrambled.isEmpty() && platform::isWebAddress(decodeAddress(scrambled));
    };
    bool gamesOpen = true;
    const QString games = parseGamesPath(page, 2, gamesOpen);
    s.ChatOpen = gamesOpen;
    s.WorldTopTenOpen = games != QLatin1String("pause");
    if (s.WorldTopTenOpen && games != QLatin1String("old") && webAddress(games)) {
        s.WorldTopTenAddress = games;
        s.WorldTopTenUrl = decodeAddress(games);
    }
    const QString stat = parseServicePath(page, QStringLiteral("StatPath"));
    if (webAddress(stat)) {
        s.StatisticsAddress = stat;
        s.StatisticsUrl = decodeAddress(stat);
    }
    s.AccountAddress = QString::fromLatin1(serviceSettings().DefaultAccountAddress);
    const QString account = parseServicePath(page, QStringLiteral("AccPath"));
    if (webAddress(account)) s.AccountAddress = account;
}

void LoadOptions()
{
    SharedState& s = shared();
    RecordsState& r = recordsState();
    applySettingsDefaults(s, r);
    const QString path = s.ProgramDir + s.SettingsFileName;
    std::optional<QList<QByteArray>> lines = records::readTextLines(path);
    if (!lines) lines = records::readTextLines(path);
    if (!lines || !parseSettingsLines(*lines, s, r)) return;
    // One read of the page serves all three paths: a stalled page holds the start only once.
    applyRemoteConfiguration(fetchConfigPage(serviceSettings().ConfigPageAddress), s);
}

bool SaveOptions()
{
    SharedState& s = shared();
    if (!s.TuneTempFile.isEmpty()) QFile::remove(s.TuneTempFile);
    if (s.ClubFileDamaged || s.ClubFileMissing || s.ClubFileIncorrect) return false;
    const QString path = s.ProgramDir + s.SettingsFileName;
    const QList<QByteArray> lines = buildSettingsLines(s, recordsState());
    if (records::writeTextLines(path, lines) || records::writeTextLines(path, lines)) return true;
    showNotice(Qor_1_WordsAll::CantSaveOptions[s.Language]);
    return false;
}
