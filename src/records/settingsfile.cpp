#include "records/settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <variant>

#include "platform/cp1251.h"
#include "platform/http.h"
#include "platform/parse.h"
#include "platform/scrambler.h"
#include "platform/textfile.h"
#include "records/notice.h"
#include "state/remoteconfig.h"
#include "state/servicesettings.h"
#include "state/settings.h"
#include "state/state.h"
#include "words/words.h"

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

QString decodeAddress(const QString& scrambled)
{
    return platform::fromCp1251(DecodeText(scrambled.toLatin1(), ServiceSettings::ServiceAddressKey));
}

bool validCountry(const QByteArray& code)
{
    if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-') return false;
    const QByteArray index = code.mid(2);
    if (!std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return index.toInt() <= ContinentLastIndex[code[0] - '1'];
}

// The variable of a setting, found in the settings it is read into or written from.
using Ref = std::variant<bool*, std::uint8_t*, std::int32_t*, QString*>;
using Member = Ref (*)(Settings&);

template <auto M> Ref of(Settings& s)
{
    return &(s.*M);
}
template <std::size_t I> Ref fontFace(Settings& s)
{
    return &s.FontSlot[I];
}
template <std::size_t I> Ref fontPercent(Settings& s)
{
    return &s.FontPercent[I];
}

bool& flag(const Ref& r)
{
    return *std::get<bool*>(r);
}
QString& words(const Ref& r)
{
    return *std::get<QString*>(r);
}
int valueOf(const Ref& r)
{
    if (const auto* b = std::get_if<std::uint8_t*>(&r)) return **b;
    return *std::get<std::int32_t*>(r);
}
void setValue(const Ref& r, int v)
{
    if (const auto* b = std::get_if<std::uint8_t*>(&r))
        **b = static_cast<std::uint8_t>(v);
    else
        *std::get<std::int32_t*>(r) = v;
}

// How a setting is read and written. In line 2 one character per setting; a character that is not
// one the setting reads keeps its value, and the reader looks only at the characters the line has.
enum class Form {
    Header,        // the header text, never compared
    OnlineHeader,  // the header of the on-line values, whose defaults a file that reaches it sets
    Flags,         // line 2: the twenty settings of position 1..20, from "####################"
    Language,      // '1'..'9'; written '0'..'9', 'a'..'k' for 10..20
    SoundAndMusic, // '0' both off, '1' both on, '2' sound only, '3' music only
    ClearedByZero, // '0' clears; written '1' or '0'
    SetByOne,      // '1' sets; written '1' or '0'
    ExactlyOne,    // set exactly when '1'; written '1' or '0'
    ZeroOrOne,     // '0' clears, '1' sets; written '1' or '0'
    Letter,        // set exactly when the letter; written the letter when set
    ZeroWhenSet,   // set exactly when '0'; written '0' when set, '1' when clear
    Digit,         // a digit low..high; written the digit, or `written` outside low..high
    FirstDigit,    // a digit low..high; written the first digit of the value
    Number,        // a decimal number low..high, else the value stays; written in plain decimal
    Face,          // a font face name; a line shorter than two characters ends the parse
    Text,          // the line as it stands, read and written at most `high` bytes when given
    Address,       // an enciphered service address and, in `second`, its deciphered copy
    Back,          // back family low..high in two digits, then '1' or '0' for `second`
    ShowCards,     // '0' clears, anything else sets; written '1' or '0', then "#####"
    Background,    // style low..high in two digits, then colour 0..6 (`second`) in one
    Country,       // exactly five characters; a valid country code is taken
    Sex,           // "W" for a line beginning with W, else "M"
    GifByte,       // set exactly when the one byte 0xE8; written 0xE8 or 0xEB
};

// One setting of the file. Its default is its variable's initial value in Settings: the loader's
// first step puts back those of lines 2-24 and 33-35. The on-line values of lines 26-31 start
// empty and get the built-in addresses and the passport defaults below only when a file reaches
// line 25.
struct Field
{
    int line;
    int position; // the character in line 2, else 0
    Form form;
    Member member = nullptr;
    Member second = nullptr;
    int low = 0, high = 0;
    char written = 0;         // a digit written outside low..high; the letter of a Letter
    bool required = false;    // an empty line ends the parse
    bool resetAtStart = true; // false for the two touch effects, which the loader keeps
    const char* header = nullptr;
    const char* onlineDefault = nullptr; // a passport line's value once a file reaches line 25
};

// A header line; a required one must not be empty.
constexpr Field header(int line, const char* text)
{
    return {line, 0, Form::Header, nullptr, nullptr, 0, 0, 0, false, true, text};
}
constexpr Field requiredHeader(int line, const char* text)
{
    return {line, 0, Form::Header, nullptr, nullptr, 0, 0, 0, true, true, text};
}
constexpr Field onlineHeader(int line, const char* text)
{
    return {line, 0, Form::OnlineHeader, nullptr, nullptr, 0, 0, 0, false, true, text};
}

using S = Settings;
using enum Form;

// clang-format off
const Field Fields[] = {
    // line, position, form, member, second, low, high, written, required, resetAtStart, header,
    // onlineDefault
    header(1, "<# General>"),
    {2,  0,  Flags},
    {2,  1,  Language,      of<&S::Language>},
    {2,  2,  SoundAndMusic, of<&S::SoundOn>,             of<&S::MusicOn>},
    {2,  3,  ClearedByZero, of<&S::GifAnimationOn>},
    {2,  4,  ClearedByZero, of<&S::FlyCardsOn>},
    {2,  5,  Digit,         of<&S::ClubListMode>,        {},                       1,  2,    '1'},
    {2,  6,  SetByOne,      of<&S::NetworkMode>},
    {2,  7,  ClearedByZero, of<&S::OwnCursor>},
    {2,  8,  Digit,         of<&S::FlightSpeed>,         {},                       1,  6,    '4'},
    {2,  9,  Digit,         of<&S::WindowSizeMode>,      {},                       1,  5,    '1'},
    {2,  10, Letter,        of<&S::FirstStartReported>,  {},                       0,  0,    'R'},
    {2,  11, Letter,        of<&S::GameLiked>,           {},                       0,  0,    'L'},
    {2,  12, ZeroWhenSet,   of<&S::RadioListFromServer>},
    {2,  13, FirstDigit,    of<&S::CaptionColour>,       {},                       1,  8},
    {2,  14, ExactlyOne,    of<&S::NewButtons>},
    {2,  15, ExactlyOne,    of<&S::SkinnedDialogs>},
    {2,  16, Digit,         of<&S::PlainCaptionStyle>,   {},                       1,  3,    '1'},
    {2,  17, Digit,         of<&S::InterfaceLook>,       {},                       0,  1,    '0'},
    {2,  18, Digit,         of<&S::TableLook>,           {},                       0,  1,    '0'},
    {2,  19, ZeroOrOne,     of<&S::TouchEffectButtons>,  {},                       0,  0,    0,   false, false},
    {2,  20, ZeroOrOne,     of<&S::TouchEffectCards>,    {},                       0,  0,    0,   false, false},
    header(3, "<# Cards>"),
    {4,  0,  Number,        of<&S::DeckIndex>,           {},                       0,  47},
    header(5, "<# Decks>"),
    {6,  0,  Back,          of<&S::BackFamily>,          of<&S::AlwaysSameBack>,   0,  12},
    header(7, "<# Individual>"),
    {8,  0,  ShowCards,     of<&S::ShowCardsAtEnd>},
    header(9, "<# Fonts>"),
    {10, 0,  Face,          fontFace<0>},
    {11, 0,  Face,          fontFace<1>},
    {12, 0,  Face,          fontFace<2>},
    {13, 0,  Face,          fontFace<3>},
    {14, 0,  Number,        fontPercent<0>,              {},                       1,  1000, 0,   true},
    {15, 0,  Number,        fontPercent<1>,              {},                       1,  1000, 0,   true},
    {16, 0,  Number,        fontPercent<2>,              {},                       1,  1000, 0,   true},
    {17, 0,  Number,        fontPercent<3>,              {},                       1,  1000, 0,   true},
    requiredHeader(18, "<# IP & Port>"),
    {19, 0,  Text,          of<&S::LanAddress>},
    {20, 0,  Text,          of<&S::LanPort>,             {},                       0,  0,    0,   true},
    requiredHeader(21, "<# Background>"),
    {22, 0,  Background,    of<&S::BackgroundStyle>,     of<&S::BackgroundColour>, 0,  10,   0,   true},
    requiredHeader(23, "<# Name Of Player>"),
    {24, 0,  Text,          of<&S::LastLoginName>,       {},                       0,  0,    0,   true},
    onlineHeader(25, "<# World Top Ten>"),
    {26, 0,  Address,       of<&S::WorldTopTenAddress>,  of<&S::WorldTopTenUrl>,   0,  0,    0,   true},
    {27, 0,  Text,          of<&S::Nick>,                {},                       0,  12,   0,   true,  true, nullptr, "Incognito"},
    {28, 0,  Country,       of<&S::Country>,             {},                       0,  15,   0,   false, true, nullptr, "1-001"},
    {29, 0,  Text,          of<&S::City>,                {},                       0,  15,   0,   true,  true, nullptr, "Moscow"},
    {30, 0,  Sex,           of<&S::Sex>,                 {},                       0,  1,    0,   true,  true, nullptr, "M"},
    {31, 0,  Address,       of<&S::StatisticsAddress>,   of<&S::StatisticsUrl>},
    header(32, "<# Save Games as GIF>"),
    {33, 0,  GifByte,       of<&S::SaveGamesAsGif>},
    {34, 0,  Number,        of<&S::GifCaptureMode>,      {},                       1,  2},
    {35, 0,  Number,        of<&S::GifFrameDelay>,       {},                       10, 5000},
};
// clang-format on

bool onlineValue(const Field& f)
{
    return f.line >= 26 && f.line <= 31;
}

// The built-in address of a service, for a file that reaches the on-line values.
QString builtInAddress(const ServiceSettings& services, const Field& f)
{
    return QString::fromLatin1(f.line == 26 ? services.DefaultWorldTopTenAddress
                                            : services.DefaultStatisticsAddress);
}

void resetToDefault(const Field& f, Settings& s)
{
    static Settings initial;
    for (const Member m : {f.member, f.second}) {
        if (!m) continue;
        std::visit([&](auto* from) { *std::get<decltype(from)>(m(s)) = *from; }, m(initial));
    }
}

void readFlag(const Field& f, char c, Settings& s)
{
    const Ref v = f.member(s);
    const bool digit = c >= '0' && c <= '9';
    switch (f.form) {
    case Form::Language:
        if (c >= '1' && c <= '9') setValue(v, c - '0');
        break;
    case Form::SoundAndMusic:
        if (c >= '0' && c <= '3') {
            flag(v) = c == '1' || c == '2';
            flag(f.second(s)) = c == '1' || c == '3';
        }
        break;
    case Form::ClearedByZero:
        if (c == '0') flag(v) = false;
        break;
    case Form::SetByOne:
        if (c == '1') flag(v) = true;
        break;
    case Form::ExactlyOne:
        flag(v) = c == '1';
        break;
    case Form::ZeroOrOne:
        if (c == '0' || c == '1') flag(v) = c == '1';
        break;
    case Form::Letter:
        flag(v) = c == f.written;
        break;
    case Form::ZeroWhenSet:
        flag(v) = c == '0';
        break;
    case Form::Digit:
    case Form::FirstDigit:
        if (digit && c - '0' >= f.low && c - '0' <= f.high) setValue(v, c - '0');
        break;
    default:
        break;
    }
}

char writtenFlag(const Field& f, Settings& s)
{
    const Ref v = f.member(s);
    const auto bit = [](bool b) { return b ? '1' : '0'; };
    switch (f.form) {
    case Form::Language: {
        const int l = valueOf(v);
        return l <= 9 ? char('0' + l) : l <= 20 ? char('a' + l - 10) : '0';
    }
    case Form::SoundAndMusic: {
        const bool sound = flag(v), music = flag(f.second(s));
        return sound && music ? '1' : sound ? '2' : music ? '3' : '0';
    }
    case Form::Letter:
        return flag(v) ? f.written : '#';
    case Form::ZeroWhenSet:
        return flag(v) ? '0' : '1';
    case Form::Digit: {
        const int d = valueOf(v);
        return d >= f.low && d <= f.high ? char('0' + d) : f.written;
    }
    case Form::FirstDigit:
        return QByteArray::number(valueOf(v))[0];
    default:
        return bit(flag(v));
    }
}

// Reads one line; false when the line fails its check and the parse ends.
// The built-in addresses of the on-line services and the passport's defaults.
void setOnlineDefaults(const ServiceSettings& services, Settings& s)
{
    for (const Field& online : Fields) {
        if (!onlineValue(online)) continue;
        if (online.form != Form::Address) {
            words(online.member(s)) = QString::fromLatin1(online.onlineDefault);
            continue;
        }
        words(online.member(s)) = builtInAddress(services, online);
        words(online.second(s)) = decodeAddress(builtInAddress(services, online));
    }
}

bool readLine(const ServiceSettings& services, const Field& f, const QByteArray& line, Settings& s)
{
    if (f.required && line.isEmpty()) return false;
    const auto setNumber = [&](const Ref& v, const QByteArray& digits) {
        if (const auto n = number(digits, f.low, f.high)) setValue(v, *n);
    };
    switch (f.form) {
    case Form::OnlineHeader:
        setOnlineDefaults(services, s);
        return true;
    case Form::Flags:
        for (const Field& g : Fields)
            if (g.line == 2 && g.position >= 1 && g.position <= line.size())
                readFlag(g, line[g.position - 1], s);
        return true;
    case Form::Number:
        setNumber(f.member(s), line);
        return true;
    case Form::Face:
        if (line.size() < 2) return false;
        words(f.member(s)) = text(line);
        return true;
    case Form::Text:
        words(f.member(s)) = text(f.high ? line.left(f.high) : line);
        return true;
    case Form::Address: {
        const QString plain = decodeAddress(text(line));
        if (services.downgrades({}, plain)) {
            qCWarning(lcRecords) << "a stored plain-http service address is left for the club's https one";
            return true;
        }
        words(f.member(s)) = text(line);
        words(f.second(s)) = plain;
        return true;
    }
    case Form::Back:
        if (line.size() < 3) return false;
        setNumber(f.member(s), line.left(2));
        flag(f.second(s)) = line[2] == '1';
        return true;
    case Form::ShowCards:
        flag(f.member(s)) = !line.startsWith('0');
        return true;
    case Form::Background:
        setNumber(f.member(s), line.left(2));
        if (line.size() >= 3)
            if (const auto colour = number(line.mid(2, 1), 0, 6)) setValue(f.second(s), *colour);
        return true;
    case Form::Country:
        if (line.size() != 5) return false;
        if (validCountry(line)) words(f.member(s)) = text(line);
        return true;
    case Form::Sex:
        words(f.member(s)) = line[0] == 'W' ? QStringLiteral("W") : QStringLiteral("M");
        return true;
    case Form::GifByte:
        flag(f.member(s)) = line == QByteArray(1, GifOn);
        return true;
    default: // a header
        return true;
    }
}

QByteArray writtenLine(const Field& f, Settings& s)
{
    switch (f.form) {
    case Form::Flags: {
        QByteArray flags(20, '#');
        for (const Field& g : Fields)
            if (g.line == 2 && g.position >= 1) flags[g.position - 1] = writtenFlag(g, s);
        return flags;
    }
    case Form::Number:
        return QByteArray::number(valueOf(f.member(s)));
    case Form::Back:
        return QByteArray::number(valueOf(f.member(s))).rightJustified(2, '0') +
               (flag(f.second(s)) ? '1' : '0');
    case Form::ShowCards:
        return QByteArray(flag(f.member(s)) ? "1" : "0") + "#####";
    case Form::Background:
        return QByteArray::number(valueOf(f.member(s)) * 10 + valueOf(f.second(s))).rightJustified(3, '0');
    case Form::GifByte:
        return QByteArray(1, flag(f.member(s)) ? GifOn : GifOff);
    case Form::Face:
    case Form::Text:
    case Form::Address:
    case Form::Country:
    case Form::Sex: {
        const QByteArray bytes = platform::toCp1251(words(f.member(s)));
        return f.high ? bytes.left(f.high) : bytes;
    }
    default: // a header
        return f.header;
    }
}

// The rows that stand for a whole line (line 2's flags are read and written by its Flags row).
bool wholeLine(const Field& f)
{
    return f.position == 0;
}

} // namespace

void applySettingsDefaults(Settings& s)
{
    for (const Field& f : Fields)
        if (f.resetAtStart && !onlineValue(f)) resetToDefault(f, s);
    // The name's default is a word row in the language just set.
    s.LastLoginName = Qor_1_WordsAll::MrX[s.Language];
}

bool parseSettingsLines(const QList<QByteArray>& lines, const ServiceSettings& services, Settings& s)
{
    if (lines.size() < SettingsLineCount) return false;
    for (const Field& f : Fields)
        if (wholeLine(f) && !readLine(services, f, lines[f.line - 1], s)) return false;
    return true;
}

QList<QByteArray> buildSettingsLines(const Settings& s)
{
    // The table reaches the variables of settings it may change; the writer reads a copy.
    Settings settings = s;
    QList<QByteArray> lines;
    for (const Field& f : Fields)
        if (wholeLine(f)) lines << writtenLine(f, settings);
    return lines;
}

bool loadSettingsFile(const QString& path, const ServiceSettings& services, Settings& settings)
{
    applySettingsDefaults(settings);
    if (!QFileInfo::exists(path)) {
        // A first start: the club's services get their built-in addresses at once, as a file
        // gives them, rather than only from the next start on.
        setOnlineDefaults(services, settings);
        return false;
    }
    std::optional<QList<QByteArray>> lines = records::readTextLines(path);
    if (!lines) lines = records::readTextLines(path);
    return lines && parseSettingsLines(*lines, services, settings);
}

bool saveSettingsFile(const QString& path, const Settings& settings)
{
    const QList<QByteArray> lines = buildSettingsLines(settings);
    return records::writeTextLines(path, lines) || records::writeTextLines(path, lines);
}

void applyRemoteConfiguration(const std::optional<QString>& page, ServiceSettings& services, SharedState& s)
{
    const auto webAddress = [](const QString& scrambled) {
        return !scrambled.isEmpty() && platform::isWebAddress(decodeAddress(scrambled));
    };
    // What the page offers in place of an address in use, unless it leaves https.
    const auto secure = [&services](const QString& current, const QString& scrambled) {
        const bool downgrade = services.downgrades(current, decodeAddress(scrambled));
        if (downgrade)
            qCWarning(lcRecords) << "the configuration page offers plain http: the https address is kept";
        return !downgrade;
    };
    bool gamesOpen = true;
    const QString games = parseGamesPath(page, 2, gamesOpen);
    s.ChatOpen = gamesOpen;
    s.WorldTopTenOpen = games != QLatin1String("pause");
    if (s.WorldTopTenOpen && games != QLatin1String("old") && webAddress(games) &&
        secure(s.WorldTopTenUrl, games)) {
        s.WorldTopTenAddress = games;
        s.WorldTopTenUrl = decodeAddress(games);
    }
    const QString stat = parseServicePath(page, QStringLiteral("StatPath"));
    if (webAddress(stat) && secure(s.StatisticsUrl, stat)) {
        s.StatisticsAddress = stat;
        s.StatisticsUrl = decodeAddress(stat);
    }
    s.AccountAddress = QString::fromLatin1(services.DefaultAccountAddress);
    const QString account = parseServicePath(page, QStringLiteral("AccPath"));
    if (webAddress(account) && secure(decodeAddress(s.AccountAddress), account)) s.AccountAddress = account;
    // The photos' address stands in the clear on the page.
    const QString photos = parseServicePath(page, QStringLiteral("PhotoBaseAddress"));
    if (platform::isWebAddress(photos)) services.PhotoBaseUrl = photos;
}

bool LoadOptions(const ServiceSettings& services, SharedState& s)
{
    // Paused until the configuration page says otherwise.
    static const SharedState initial;
    s.WorldTopTenOpen = initial.WorldTopTenOpen;
    s.ChatOpen = initial.ChatOpen;
    const QString path = s.ProgramDir + s.SettingsFileName;
    // A first start gives the account service its built-in address as well.
    if (!QFileInfo::exists(path)) s.AccountAddress = QString::fromLatin1(services.DefaultAccountAddress);
    return loadSettingsFile(path, services, s);
}

bool SaveOptions(const SharedState& s)
{
    if (!s.TuneTempFile.isEmpty()) QFile::remove(s.TuneTempFile);
    if (s.ClubFileDamaged || s.ClubFileMissing || s.ClubFileIncorrect) return false;
    if (saveSettingsFile(s.ProgramDir + s.SettingsFileName, s)) return true;
    showNotice(Qor_1_WordsAll::CantSaveOptions[s.Language]);
    return false;
}
