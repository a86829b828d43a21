#include "records/settingsfile.h"

#include <QFileInfo>

#include "platform/cp1251.h"
#include "platform/scrambler.h"
#include "platform/textfile.h"
#include "records_fixture.h"
#include "standins/http_standin.h"
#include "state/pendingconfigpage.h"

using standins::HttpReply;
using standins::HttpRequest;
using standins::HttpStandIn;

namespace {

// A complete file written from the layout by hand: every value differs from its default.
QList<QByteArray> handMadeLines()
{
    return {
        "<# General>",
        "320101034RL0511311011", // 21 characters: the 21st is never read
        "<# Cards>",
        "17",
        "<# Decks>",
        "071",
        "<# Individual>",
        "0#####",
        "<# Fonts>",
        "Arial",
        "Times New Roman",
        "\xcc\xee\xe9 \xf8\xf0\xe8\xf4\xf2", // "Мой шрифт" in code page 1251
        "Courier",
        "120",
        "90",
        "110",
        "75",
        "<# IP & Port>",
        "192.0.2.5",
        "31000",
        "<# Background>",
        "063",
        "<# Name Of Player>",
        "\xc8\xe2\xe0\xed", // "Иван"
        "<# World Top Ten>",
        "QUJDREVGRw",
        "BigNick",
        "6-054",
        "Lyon",
        "W",
        "SElKS0xN",
        "<# Save Games as GIF>",
        "\xe8",
        "2",
        "250",
    };
}

// handMadeLines() as the writer of today's format saves them: the file must stay these bytes.
const char GoldenFile[] = "<# General>\r\n"
                          "320111034RL051131101\r\n"
                          "<# Cards>\r\n"
                          "17\r\n"
                          "<# Decks>\r\n"
                          "071\r\n"
                          "<# Individual>\r\n"
                          "0#####\r\n"
                          "<# Fonts>\r\n"
                          "Arial\r\n"
                          "Times New Roman\r\n"
                          "\xcc\xee\xe9 \xf8\xf0\xe8\xf4\xf2\r\n"
                          "Courier\r\n"
                          "120\r\n"
                          "90\r\n"
                          "110\r\n"
                          "75\r\n"
                          "<# IP & Port>\r\n"
                          "192.0.2.5\r\n"
                          "31000\r\n"
                          "<# Background>\r\n"
                          "063\r\n"
                          "<# Name Of Player>\r\n"
                          "\xc8\xe2\xe0\xed\r\n"
                          "<# World Top Ten>\r\n"
                          "QUJDREVGRw\r\n"
                          "BigNick\r\n"
                          "6-054\r\n"
                          "Lyon\r\n"
                          "W\r\n"
                          "SElKS0xN\r\n"
                          "<# Save Games as GIF>\r\n"
                          "\xe8\r\n"
                          "2\r\n"
                          "250\r\n";

// The file is read into and written from settings of the test's own.
class SettingsFile : public RecordsTest
{
  protected:
    QString file() const { return path("Bridge.ini"); }
    // Each line gets its CR LF, the last one too. The file is opened for writing without append,
    // so a second call replaces the first file.
    void writeSettings(const QList<QByteArray>& lines) { writeFile("Bridge.ini", joinLines(lines)); }
    // The settings a file of these lines gives.
    Settings loadLines(const QList<QByteArray>& lines)
    {
        // The load result is dropped on purpose of the callers: a parse that stops halfway still
        // leaves fields to look at. The Settings is new each time, so fields that were not reached
        // show their initial or default values.
        writeSettings(lines);
        Settings s;
        loadSettingsFile(file(), services, s);
        return s;
    }
};

TEST_F(SettingsFile, AHandMadeFileIsReadIntoEveryVariable)
{
    const Settings s = loadLines(handMadeLines());
    // In the second line the first character is the language, characters 2 to 4 share sound,
    // music, GIF animation and flying cards, the fifth is the club list, then come network play,
    // cursor, flight speed and window size, one character each.
    EXPECT_EQ(s.Language, 3);
    EXPECT_TRUE(s.SoundOn);
    EXPECT_FALSE(s.MusicOn);
    EXPECT_FALSE(s.GifAnimationOn);
    EXPECT_TRUE(s.FlyCardsOn);
    EXPECT_EQ(s.ClubListMode, 1);
    EXPECT_TRUE(s.NetworkMode);
    EXPECT_FALSE(s.OwnCursor);
    EXPECT_EQ(s.FlightSpeed, 3);
    EXPECT_EQ(s.WindowSizeMode, 4);
    EXPECT_TRUE(s.FirstStartReported);
    EXPECT_TRUE(s.GameLiked);
    EXPECT_TRUE(s.RadioListFromServer);
    EXPECT_EQ(s.CaptionColour, 5);
    EXPECT_TRUE(s.NewButtons);
    EXPECT_TRUE(s.SkinnedDialogs);
    EXPECT_EQ(s.PlainCaptionStyle, 3);
    EXPECT_EQ(s.InterfaceLook, 1);
    EXPECT_EQ(s.TableLook, 1);
    EXPECT_FALSE(s.TouchEffectButtons);
    EXPECT_TRUE(s.TouchEffectCards);
    EXPECT_EQ(s.DeckIndex, 17);
    EXPECT_EQ(s.BackFamily, 7);
    EXPECT_TRUE(s.AlwaysSameBack);
    EXPECT_FALSE(s.ShowCardsAtEnd);
    EXPECT_EQ(s.FontSlot[2], QString::fromUtf8("Мой шрифт"));
    EXPECT_EQ(s.FontPercent[0], 120);
    EXPECT_EQ(s.FontPercent[3], 75);
    EXPECT_EQ(s.LanAddress, QString("192.0.2.5"));
    EXPECT_EQ(s.LanPort, QString("31000"));
    EXPECT_EQ(s.BackgroundStyle, 6);
    EXPECT_EQ(s.BackgroundColour, 3);
    EXPECT_EQ(s.LastLoginName, QString::fromUtf8("Иван"));
    EXPECT_EQ(s.WorldTopTenAddress, QString("QUJDREVGRw"));
    // The address field keeps the scrambled text and the URL field the decoded one. DecodeText()
    // gives bytes, so the URL is turned back into code page 1251 for the comparison.
    EXPECT_EQ(platform::toCp1251(s.WorldTopTenUrl),
              DecodeText("QUJDREVGRw", ServiceSettings::ServiceAddressKey));
    EXPECT_EQ(s.Nick, QString("BigNick"));
    EXPECT_EQ(s.Country, QString("6-054")); // Africa ends at 54
    EXPECT_EQ(s.City, QString("Lyon"));
    EXPECT_EQ(s.Sex, QString("W"));
    EXPECT_EQ(s.StatisticsAddress, QString("SElKS0xN"));
    EXPECT_TRUE(s.SaveGamesAsGif);
    EXPECT_EQ(s.GifCaptureMode, 2);
    EXPECT_EQ(s.GifFrameDelay, 250);
}

// Written, read and written again: the same bytes.
TEST_F(SettingsFile, RoundTripIsByteExact)
{
    QList<QByteArray> lines = handMadeLines();
    lines[1] = "32010103#RL051131101"; // char 9 '#': the window size keeps its default, written '1'
    Settings s = loadLines(lines);
    ASSERT_TRUE(saveSettingsFile(file(), s));
    const QByteArray first = readFile("Bridge.ini");
    // 35 line ends for 35 lines: the last line is terminated as well.
    EXPECT_EQ(first.count("\r\n"), 35);
    // A new object, so that the second save can take its values only from the file just written.
    Settings again;
    loadSettingsFile(file(), services, again);
    ASSERT_TRUE(saveSettingsFile(file(), again));
    EXPECT_EQ(readFile("Bridge.ini"), first);
    // The hand-made lines come back as they were, but for the normalised general line.
    QList<QByteArray> written = first.split('\n');
    EXPECT_EQ(written[1], QByteArray("32011103"
                                     "1RL051131101\r")); // club list '0' reads as 1
    // Splitting at the line feed leaves the carriage return on each piece, so it is added to the
    // expected text.
    EXPECT_EQ(written[11], lines[11] + '\r');
    EXPECT_EQ(written[32], QByteArray("\xe8\r"));
}

// A file of today's format loads completely and saves to the same bytes.
TEST_F(SettingsFile, TheGoldenFileSavesByteForByte)
{
    writeFile("Bridge.ini", GoldenFile);
    Settings s;
    ASSERT_TRUE(loadSettingsFile(file(), services, s));
    // Compares the built lines before anything is saved, so a wrong value shows up apart from a
    // fault in writing the file.
    EXPECT_EQ(joinLines(buildSettingsLines(s)), QByteArray(GoldenFile));
    ASSERT_TRUE(saveSettingsFile(file(), s));
    EXPECT_EQ(readFile("Bridge.ini"), QByteArray(GoldenFile));
}

TEST_F(SettingsFile, WriterLayout)
{
    Settings s;
    applySettingsDefaults(s);
    s.BackFamily = 7;
    s.AlwaysSameBack = true;
    s.BackgroundStyle = 6;
    s.BackgroundColour = 3;
    // The writer goes on with letters after 9, so 12 becomes 'c'. The loader takes digits only and
    // would keep the default for it.
    s.Language = 12;
    // Zero is no valid speed; it is written as '4', the value the loader also falls back to.
    s.FlightSpeed = 0;
    // A cleared first-start or liked flag is written as '#'. The radio list flag works the other
    // way round: false is written as '1'.
    s.FirstStartReported = false;
    s.GameLiked = false;
    s.RadioListFromServer = false;
    s.Nick = "ThirteenChars";
    const QList<QByteArray> lines = buildSettingsLines(s);
    // Stops the test if the number of lines is wrong, before the fixed indexes below are used.
    ASSERT_EQ(lines.size(), SettingsLineCount);
    EXPECT_EQ(lines[5], QByteArray("071"));
    EXPECT_EQ(lines[21], QByteArray("063"));
    EXPECT_EQ(lines[1], QByteArray("c11110"
                                   "14"
                                   "1"
                                   "##1"
                                   "100200"
                                   "11"));
    EXPECT_EQ(lines[7], QByteArray("1#####"));
    // The name has 13 characters and is cut to 12 when written, the same limit the loader applies.
    EXPECT_EQ(lines[26], QByteArray("ThirteenChar"));
    // This byte stands for a cleared GIF flag; the loader takes 0xE8 alone as set.
    EXPECT_EQ(lines[32], QByteArray("\xeb"));
    // Puts the changed fields back: the background line turns from "063" into "020", style 2 and
    // colour 0.
    applySettingsDefaults(s);
    EXPECT_EQ(buildSettingsLines(s)[21], QByteArray("020"));
}

TEST_F(SettingsFile, ShortFilesAndFailedChecks)
{
    // One damaged file: change edits the good lines in place, and check looks at what the loader
    // made of them.
    struct Case
    {
        const char* name;
        std::function<void(QList<QByteArray>&)> change;
        std::function<void(const Settings&)> check;
    };
    const Case cases[] = {
        {"34 lines give every default", [](auto& l) { l.removeLast(); },
         [](const Settings& s) {
             // The hand-made language is 3, so 0 shows that the line count is tested before any
             // line is used.
             EXPECT_EQ(s.Language, 0);
             EXPECT_EQ(s.DeckIndex, 0);
             EXPECT_EQ(s.LanPort, QString("25666"));
         }},
        {"36 lines are read", [](auto& l) { l << "extra"; },
         [](const Settings& s) { EXPECT_EQ(s.GifFrameDelay, 250); }},
        {"a line 6 of two characters stops the parse", [](auto& l) { l[5] = "05"; },
         [](const Settings& s) {
             // Fields before the bad line keep what was read; those after it stay at their
             // defaults.
             EXPECT_EQ(s.Language, 3);   // line 2 was read
             EXPECT_EQ(s.DeckIndex, 17); // and line 4
             EXPECT_EQ(s.BackFamily, 0);
             EXPECT_EQ(s.FontSlot[0], QString("Comic Sans MS"));
             EXPECT_EQ(s.LanAddress, QString("127.0.0.1"));
             EXPECT_TRUE(s.Nick.isEmpty()) << "the passport waits for line 25";
         }},
        {"an empty line 19 is taken", [](auto& l) { l[18] = ""; },
         [](const Settings& s) {
             EXPECT_TRUE(s.LanAddress.isEmpty());
             EXPECT_EQ(s.GifFrameDelay, 250);
         }},
        {"a line 28 of six characters stops before the city", [](auto& l) { l[27] = "1-0010"; },
         [](const Settings& s) {
             EXPECT_EQ(s.Nick, QString("BigNick"));
             EXPECT_EQ(s.Country, QString("1-001"));
             EXPECT_EQ(s.City, QString("Moscow"));
         }},
        {"continent 7 keeps the default and goes on", [](auto& l) { l[27] = "7-001"; },
         [](const Settings& s) {
             // Unlike a wrong length, a wrong continent in a text of five characters costs only
             // this field; the next line is still read.
             EXPECT_EQ(s.Country, QString("1-001"));
             EXPECT_EQ(s.City, QString("Lyon"));
         }},
        {"Europe ends at 48", [](auto& l) { l[27] = "1-049"; },
         [](const Settings& s) { EXPECT_EQ(s.Country, QString("1-001")); }},
        {"an index with a sign is no index", [](auto& l) { l[27] = "2-+12"; },
         [](const Settings& s) { EXPECT_EQ(s.Country, QString("1-001")); }},
        {"a sex other than M or W gives M", [](auto& l) { l[29] = "Xy"; },
         [](const Settings& s) { EXPECT_EQ(s.Sex, QString("M")); }},
        {"a line 30 beginning with W gives W", [](auto& l) { l[29] = "Woman"; },
         [](const Settings& s) { EXPECT_EQ(s.Sex, QString("W")); }},
        {"any byte but 0xE8 clears the GIF flag", [](auto& l) { l[32] = "1"; },
         [](const Settings& s) { EXPECT_FALSE(s.SaveGamesAsGif); }},
        {"an empty line 8 keeps the rule on", [](auto& l) { l[7] = ""; },
         [](const Settings& s) { EXPECT_TRUE(s.ShowCardsAtEnd); }},
        {"the passport is cut to its capacity",
         [](auto& l) { l[26] = "ABCDEFGHIJKLMNOP", l[28] = "0123456789abcdefXYZ"; },
         [](const Settings& s) {
             // The name holds 12 characters and the city 15; the rest of each text is dropped.
             EXPECT_EQ(s.Nick, QString("ABCDEFGHIJKL"));
             EXPECT_EQ(s.City, QString("0123456789abcde"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a whole file, so the edits do not add up.
        QList<QByteArray> lines = handMadeLines();
        c.change(lines);
        c.check(loadLines(lines));
    }
}

TEST_F(SettingsFile, TheGeneralLineCharacterByCharacter)
{
    // Swaps only the flags line of an otherwise good file, so its length and characters are all
    // that differ between the loads.
    const auto load = [this](const QByteArray& flags) {
        QList<QByteArray> lines = handMadeLines();
        lines[1] = flags;
        return loadLines(lines);
    };
    // Nine characters: the flags after them keep their defaults.
    Settings s = load("333121156");
    EXPECT_EQ(s.Language, 3);
    EXPECT_FALSE(s.SoundOn);
    EXPECT_TRUE(s.MusicOn);
    EXPECT_TRUE(s.GifAnimationOn);
    EXPECT_TRUE(s.FlyCardsOn);
    EXPECT_EQ(s.ClubListMode, 2);
    EXPECT_TRUE(s.NetworkMode);
    EXPECT_TRUE(s.OwnCursor);
    EXPECT_EQ(s.FlightSpeed, 5);
    EXPECT_EQ(s.WindowSizeMode, 1); // '6' is no window size
    EXPECT_FALSE(s.FirstStartReported) << "not reported until the service says so";
    EXPECT_FALSE(s.GameLiked);
    EXPECT_TRUE(s.RadioListFromServer);
    // This line ends before the caption style, so the 2 is the default, not something read.
    EXPECT_EQ(s.PlainCaptionStyle, 2);

    // '#' as written for a clear flag clears it: the three flags are set by one character only.
    s = load("0000000#####");
    EXPECT_FALSE(s.FirstStartReported);
    EXPECT_FALSE(s.GameLiked);
    EXPECT_FALSE(s.RadioListFromServer);
    // In the twelfth position '0' means the list comes from the server and '1' that it does not,
    // the reverse of the usual flags.
    EXPECT_TRUE(load("000000000000").RadioListFromServer);
    EXPECT_FALSE(load("000000000001").RadioListFromServer);
    s = load("0000000000000");
    EXPECT_EQ(s.FlightSpeed, 4);   // '0' is no speed
    EXPECT_EQ(s.CaptionColour, 1); // '0' is no caption style

    // Language codes above 9 have no word column: the default stays.
    EXPECT_EQ(load("a").Language, 0);
    EXPECT_EQ(load("k").Language, 0);
    EXPECT_EQ(load("9").Language, 9);

    // The touch flags keep what they had when the character is neither '0' nor '1'.
    s = Settings{};
    // The flag is set before the load, which is why loadLines() is not used here: it would begin
    // with a new Settings.
    s.TouchEffectButtons = false;
    QList<QByteArray> lines = handMadeLines();
    lines[1] = "0000000000000000000#";
    writeSettings(lines);
    loadSettingsFile(file(), services, s);
    EXPECT_FALSE(s.TouchEffectButtons);
    EXPECT_TRUE(s.TouchEffectCards);
}

TEST_F(SettingsFile, GarbledFilesNeverCrash)
{
    // The inputs differ in what they break. 35 bare line feeds have enough lines but no content,
    // the next two have no line end at all, and the fourth has enough lines, each 400 bytes long.
    const QByteArray garbled[] = {
        QByteArray(35, '\n'),
        QByteArray(35 * 300, '\xff'),
        QByteArray(5000, '\0'),
        (QByteArray(400, '\xe8') + "\r\n").repeated(40),
        ("\r\n" + QByteArray(1, '\x01')).repeated(35),
    };
    for (const QByteArray& bytes : garbled) {
        writeFile("Bridge.ini", bytes);
        Settings s;
        // Either result is acceptable for such input; what counts is that the fields stay in range
        // and can be saved.
        loadSettingsFile(file(), services, s);
        EXPECT_LE(s.Language, 9);
        EXPECT_LE(s.DeckIndex, 47);
        EXPECT_TRUE(saveSettingsFile(file(), s));
        // Whatever was loaded, the saved file has the full number of line ends, so no value may
        // carry a line break of its own into it.
        EXPECT_EQ(readFile("Bridge.ini").count("\r\n"), 35);
    }
}

TEST_F(SettingsFile, NumbersOutOfRangeFallBackToTheirDefaults)
{
    QList<QByteArray> lines = handMadeLines();
    // The highest deck index is 47, so 48 is the first one refused.
    lines[3] = "48";  // deck
    // Family 13 is refused and becomes 0, while the third character is judged on its own and still
    // sets the always-same flag.
    lines[5] = "131"; // back family
    lines[13] = "x";  // font percent
    // Style 11 and colour 7 are both refused, giving 2 and 0.
    lines[21] = "11"
                "7"; // background and colour
    lines[33] = "3";
    lines[34] = "999999";
    const Settings s = loadLines(lines);
    EXPECT_EQ(s.DeckIndex, 0);
    EXPECT_EQ(s.BackFamily, 0);
    EXPECT_TRUE(s.AlwaysSameBack);
    EXPECT_EQ(s.FontPercent[0], 100);
    EXPECT_EQ(s.BackgroundStyle, 2);
    EXPECT_EQ(s.BackgroundColour, 0);
    EXPECT_EQ(s.GifCaptureMode, 1);
    EXPECT_EQ(s.GifFrameDelay, 1000);
    EXPECT_EQ(s.City, QString("Lyon")); // the parse went on
}

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndNoRemoteRead)
{
    // False means that no complete file was read, yet the state has been filled with defaults by
    // then.
    EXPECT_FALSE(LoadOptions(services, state));
    const SharedState& s = state;
    EXPECT_EQ(s.LastLoginName, QString("Mr.X"));
    EXPECT_EQ(s.AccountAddress, QString(services.DefaultAccountAddress));
    // Both services stay closed until applyRemoteConfiguration() runs, and it does not run here.
    EXPECT_FALSE(s.WorldTopTenOpen);
    EXPECT_FALSE(s.ChatOpen);
}

// The first step of the loader gives a fresh state's values: the cursor set of the program's own,
// the World Top Ten and the chat paused until the configuration page is read.
TEST_F(SettingsFile, TheLoadersDefaultsAreThoseOfAFreshState)
{
    writeSettings(handMadeLines()); // every value differs from its default
    SharedState& s = state;
    ASSERT_TRUE(LoadOptions(services, s));
    // Called without a page, this still opens the World Top Ten. The state is then far from fresh,
    // so the checks below can tell that the loader reset it.
    applyRemoteConfiguration(std::nullopt, services, s);
    ASSERT_TRUE(s.WorldTopTenOpen);
    // Without the file the loader takes its first step, then gives the on-line values.
    ASSERT_TRUE(QFile::remove(file()));
    LoadOptions(services, s);
    EXPECT_TRUE(s.OwnCursor);
    EXPECT_FALSE(s.WorldTopTenOpen);
    EXPECT_FALSE(s.ChatOpen);

    Settings fresh;
    // The login name is a default given by the loader, not by a new Settings, so it is filled in
    // by hand.
    fresh.LastLoginName = QStringLiteral("Mr.X");
    fresh.TouchEffectButtons = s.TouchEffectButtons; // kept by the loader
    fresh.TouchEffectCards = s.TouchEffectCards;
    QList<QByteArray> got = buildSettingsLines(s);
    QList<QByteArray> want = buildSettingsLines(fresh);
    for (int line = 26; line <= 31; ++line) // the on-line values are not defaults of the first step
        got[line - 1] = want[line - 1] = QByteArray();
    EXPECT_EQ(got, want);
}

TEST_F(SettingsFile, SaveIsRefusedWhileAClubFileFailedItsCheck)
{
    // Goes through the three flags by pointer to member, with one set at a time, so each must
    // block the save by itself.
    for (bool SharedState::*failed :
         {&SharedState::ClubFileDamaged, &SharedState::ClubFileMissing, &SharedState::ClubFileIncorrect}) {
        state.*failed = true;
        EXPECT_FALSE(SaveOptions(state));
        EXPECT_FALSE(QFileInfo::exists(path("Bridge.ini")));
        state.*failed = false;
    }
    // The refusal is silent, unlike a failed write, which shows a notice.
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(SettingsFile, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    // This folder is never created, so the settings file cannot be opened for writing.
    state.ProgramDir = path("missing/folder/");
    EXPECT_FALSE(SaveOptions(state));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QString("Can`t save options!"));
    // The notice follows the language in the state: 0 gave the English text, 1 gives the Russian
    // one. The second notice is appended, hence index 1.
    state.Language = 1;
    SaveOptions(state);
    EXPECT_EQ(notices[1], QString::fromUtf8("Не удаётся сохранить настройки!"));
}

TEST_F(SettingsFile, SaveRemovesTheTuneFile)
{
    writeFile("temp43_25.mid", "MThd");
    // The state names the file to remove; a successful save deletes it from the disk.
    state.TuneTempFile = path("temp43_25.mid");
    EXPECT_TRUE(SaveOptions(state));
    EXPECT_FALSE(QFileInfo::exists(path("temp43_25.mid")));
}

// A first start without a file gives the passport and the services their defaults at once
// (the club's services work from the first start on), the first save writes them, and the next
// start reads the whole file.
TEST_F(SettingsFile, AFirstStartWithoutAFileGivesTheOnlineDefaults)
{
    EXPECT_FALSE(LoadOptions(services, state));
    const SharedState& s = state;
    EXPECT_EQ(s.Nick, QString("Incognito"));
    EXPECT_EQ(s.Country, QString("1-001"));
    EXPECT_EQ(s.City, QString("Moscow"));
    EXPECT_EQ(s.Sex, QString("M"));
    EXPECT_EQ(s.WorldTopTenAddress, QString(services.DefaultWorldTopTenAddress));
    EXPECT_EQ(s.StatisticsAddress, QString(services.DefaultStatisticsAddress));
    // The decoded URL must be filled along with the scrambled address, or the statistics service
    // would have nowhere to go on a first start.
    EXPECT_FALSE(s.StatisticsUrl.isEmpty());
    ASSERT_TRUE(SaveOptions(state));
    const QList<QByteArray> first = *records::readTextLines(path("Bridge.ini"));
    ASSERT_EQ(first.size(), 35);
    for (int line = 26; line <= 31; ++line)
        EXPECT_FALSE(first[line - 1].isEmpty()) << "line " << line;
    // The same call now returns true, because the save above left a complete file.
    EXPECT_TRUE(LoadOptions(services, state));
    EXPECT_EQ(s.Nick, QString("Incognito"));
}

// The remote configuration of a complete file, from a stand-in page fetched as the start-up does.
class SettingsRemote : public SettingsFile
{
  protected:
    void loadWithPage()
    {
        // The page object is made before the settings are read, but its result is applied only if
        // LoadOptions() reports a complete file.
        PendingConfigPage page(services);
        if (LoadOptions(services, state)) applyRemoteConfiguration(page.page(), services, state);
    }
    QByteArray scrambledService(const QByteArray& url)
    {
        // Uses the key the loader decodes service addresses with, so a test can write readable
        // addresses and still offer them in the form the program expects.
        return EncodeText(url, ServiceSettings::ServiceAddressKey);
    }
    void usePage(const HttpStandIn& server)
    {
        // Replaces the address that the fixture cleared. It is scrambled with a key of its own,
        // not the one for service addresses.
        services.ConfigPageAddress =
            EncodeText(server.url("/config.txt").toLatin1(), ServiceSettings::ConfigPageKey);
    }
};

TEST_F(SettingsRemote, APageReplacesThePathsInUse)
{
    const QByteArray top = scrambledService("https://top.example/");
    const QByteArray stat = scrambledService("http://stat.example/s/");
    const QByteArray acc = scrambledService("https://acc.example/");
    HttpStandIn server([&](const HttpRequest&) {
        // Each entry is a name, '=', the scrambled address and a closing '#'. Without a pause
        // marker in the text both services are open.
        return HttpReply::text(200, "WTGamesPatt=" + top + "#StatPath=" + stat + "#AccPath=" + acc + "#");
    });
    usePage(server);
    writeSettings(handMadeLines());
    loadWithPage();
    const SharedState& s = state;
    EXPECT_TRUE(s.WorldTopTenOpen);
    EXPECT_TRUE(s.ChatOpen);
    // The page's address wins over the one in the file. It is kept as sent, and the decoded form
    // goes into the URL field.
    EXPECT_EQ(s.WorldTopTenAddress, QString(top));
    EXPECT_EQ(s.WorldTopTenUrl, QString("https://top.example/"));
    EXPECT_EQ(s.StatisticsAddress, QString(stat));
    EXPECT_EQ(s.StatisticsUrl, QString("http://stat.example/s/"));
    EXPECT_EQ(s.AccountAddress, QString(acc));
    // The page is fetched once for the whole start, not once for each address.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SettingsRemote, PauseMarkersAndAddressesThatAreNoWebAddresses)
{
    // This decodes properly but is no web address, so it must not replace an address in use.
    const QByteArray bad = scrambledService("file:///etc/passwd");
    HttpStandIn server([&](const HttpRequest&) {
        return HttpReply::text(200, "CTGamesPause WTGamesPause StatPath=" + bad + "#AccPath=" + bad + "#");
    });
    usePage(server);
    writeSettings(handMadeLines());
    loadWithPage();
    const SharedState& s = state;
    EXPECT_FALSE(s.WorldTopTenOpen);
    EXPECT_FALSE(s.ChatOpen);
    // The two stored addresses come from the file. The account address has no line there, so its
    // fallback is the built-in default.
    EXPECT_EQ(s.WorldTopTenAddress, QString("QUJDREVGRw"));
    EXPECT_EQ(s.StatisticsAddress, QString("SElKS0xN"));
    EXPECT_EQ(s.AccountAddress, QString(services.DefaultAccountAddress));
}

// 404, garbage and a stalled page: the start goes on with the paths in use.
TEST_F(SettingsRemote, AFailingPageKeepsThePathsInUse)
{
    // The stalled reply never completes, so that round also depends on the short timeouts set by
    // the fixture.
    for (const HttpReply& reply :
         {HttpReply::text(404, "StatPath=x#"), HttpReply::garbage("\x13\x37garbage"), HttpReply::stalled()}) {
        HttpStandIn server([&](const HttpRequest&) { return reply; });
        usePage(server);
        writeSettings(handMadeLines());
        loadWithPage();
        const SharedState& s = state;
        // A page that cannot be read closes nothing: only a pause marker on a page that did arrive
        // does that.
        EXPECT_TRUE(s.WorldTopTenOpen);
        EXPECT_TRUE(s.ChatOpen);
        EXPECT_EQ(s.WorldTopTenAddress, QString("QUJDREVGRw"));
        EXPECT_EQ(s.StatisticsAddress, QString("SElKS0xN"));
        EXPECT_EQ(s.AccountAddress, QString(services.DefaultAccountAddress));
        // Each round has its own server, so this also shows that a failed fetch is not tried
        // again.
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

// A club reached over https: neither its page nor an older settings file can send a request,
// and with it the member's password, over plain http; https addresses are still taken.
TEST_F(SettingsRemote, AnHttpsClubNeverTakesAPlainHttpAddress)
{
    services.ClubBaseUrl = QStringLiteral("https://club.example");
    // The handler captures this by reference, so changing it later makes the same server offer
    // another address.
    QByteArray offered = "http://plain.example/";
    HttpStandIn server([&](const HttpRequest&) {
        const QByteArray path = scrambledService(offered);
        return HttpReply::text(200, "WTGamesPatt=" + path + "#StatPath=" + path + "#AccPath=" + path + "#");
    });
    usePage(server);
    QList<QByteArray> lines = handMadeLines();
    lines[25] = scrambledService("http://stored.example/top/");
    writeSettings(lines);
    loadWithPage();
    const SharedState& s = state;
    // Neither source offered an https address for the World Top Ten, so the built-in default is
    // used.
    EXPECT_EQ(s.WorldTopTenAddress, QString(services.DefaultWorldTopTenAddress))
        << "the stored plain address is left";
    EXPECT_EQ(s.StatisticsAddress, QString("SElKS0xN"));
    EXPECT_EQ(s.AccountAddress, QString(services.DefaultAccountAddress));

    // The second load reads the same file, but the page now offers https. Its addresses are taken,
    // so the refusal above depended on the scheme and not on the page.
    offered = "https://secure.example/";
    loadWithPage();
    EXPECT_EQ(s.StatisticsUrl, QString("https://secure.example/"));
    EXPECT_EQ(s.AccountAddress, QString(scrambledService("https://secure.example/")));
}

TEST_F(SettingsRemote, AnIncompleteFileTakesNoPathsFromThePage)
{
    const QByteArray acc = scrambledService("https://acc.example/");
    HttpStandIn server([&](const HttpRequest&) { return HttpReply::text(200, "AccPath=" + acc + "#"); });
    usePage(server);
    QList<QByteArray> lines = handMadeLines();
    lines[25] = "";
    writeSettings(lines);
    loadWithPage();
    // The page's account address was not applied. The field is empty here, whereas a start without
    // any file gives it the default.
    EXPECT_TRUE(state.AccountAddress.isEmpty());
    EXPECT_EQ(state.WorldTopTenAddress, QString(services.DefaultWorldTopTenAddress));
}

} // namespace
