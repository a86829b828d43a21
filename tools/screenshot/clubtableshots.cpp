/*
 * Fills a local server with sample players through the game's own client calls, then saves
 * pictures of the world top ten and the chat reading from it. Everything runs on a temporary
 * program folder, and the addresses of the local server go into the shared state and the service
 * settings. The order matters: folder, passport, server, addresses, rows, and only then the
 * windows. The shared state is copied first and put back after the last picture.
 */
#include "clubtableshots.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

#include "localserver.h"
#include "online/accountclient.h"
#include "online/chattext.h"
#include "online/ratedgame.h"
#include "online/recordsclient.h"
#include "platform/scrambler.h"
#include "records/seed.h"
#include "shotfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/newschat.h"
#include "windows/club/chatwindow.h"
#include "windows/club/worldtopten.h"

using namespace online;
using namespace online::ui;

namespace {

// Nick and city may hold Cyrillic and are read as UTF-8; country and sex are plain Latin. The
// account takes only the first character of sex.
struct Player
{
    const char* nick;
    const char* city;
    const char* country;
    const char* sex;
};
// The order is the ranking: the further down a player stands, the lower the scores fillServer
// gives him.
const Player Players[] = {
    {"Grandmaster", "Moscow", "1-001", "M"}, {"Ivan_Petrov", "Казань", "1-001", "M"},
    {"Lucie", "Praha", "1-010", "W"},        {"Ann_Solberg", "Tromso", "1-035", "W"},
    {"Kenji", "Osaka", "2-020", "M"},        {"Maria.G", "Sevilla", "1-043", "W"},
    {"Pierre", "Lyon", "1-015", "M"},        {"Ольга", "Новосибирск", "1-001", "W"},
    {"Hans-Peter", "Hamburg", "1-016", "M"}, {"Zhang_Wei", "Shanghai", "2-010", "M"},
};

// Message i is posted by player i, so there must be at least as many messages as players; both
// lists hold ten.
const char* const Messages[] = {
    "Hello_everybody!",
    "Привет,_кто_сыграет_роббер?",
    "Good_game,_partner!",
    "3NT_made_with_an_overtrick",
    "Danke_für_das_Spiel",
    "Bonne_chance_à_tous",
    "Кто_в_турнир_вечером?",
    "See_you_tomorrow",
    "A_long_message_of_eighty_characters_to_see_how_the_row_holds_a_full_line_of_text",
    "Ciao!"};

// Uses the nick, city, country and sex in s for the last two rows, so the passport has to be set
// before the call.
void fillServer(const SharedState& s, const LocalServer& server)
{
    WebClient client;
    const QString records = server.url("/records");
    int i = 0;
    for (const Player& p : Players) {
        const QString nick = QString::fromUtf8(p.nick), city = QString::fromUtf8(p.city);
        // Players are 700 points apart while the table's share is at most 37 * 6 = 222, so the
        // ranking is the same in both tables and no two players tie.
        for (int gid : {ScoreTable, AndroidScoreTable})
            SubmitRecord(client, records, nick, city, QString::fromLatin1(p.country),
                         QString::fromLatin1(p.sex), 9000 - 700 * i - 37 * (gid % 7), gid,
                         QStringLiteral("#"), QStringLiteral("#"));
        // Chat rows carry their number, 1 to 10, where the other tables carry a score. The time
        // grows with it too: i = 3 gives 13:03:15, i = 9 gives 19:09:15.
        SubmitRecord(client, records, nick, city, QString::fromLatin1(p.country), QString::fromLatin1(p.sex),
                     i + 1, ChatTable, QStringLiteral("1%1:0%2:15_31.12.2026_Bridge").arg(i % 10).arg(i % 10),
                     ChatWireText(QString::fromUtf8(Messages[i])));
        TQorUser u;
        u.Nick = nick;
        u.Pw = QStringLiteral("secret1");
        u.City = city;
        u.Country1 = QStringLiteral("Country");
        u.Country2 = QString::fromLatin1(p.country);
        u.Sex = QLatin1Char(p.sex[0]);
        u.EMail = QStringLiteral("a@b.c");
        UserCreate(client, server.url("/account"), u);
        // A rated cycle of five matches, booked and settled as the game does: the server writes
        // its row of the rated table and the rating follows.
        const QString accounts = server.url("/account"), key = AccountData().AccountGameKey;
        // A fifth of the player's total for each match, rounded down: a total of 8263 gives 1652,
        // and five matches then add up to 8260.
        const int matchScore = (9000 - 700 * i - 37 * (RatedTable % 7)) / 5;
        for (int match = 0; match < 5; ++match) {
            // The record as it was before the charge is kept, because the settlement takes its
            // KonL and Score from there. Reading it anew for each match lets the score build up by
            // matchScore every time.
            const GameResult before = ReadGame(client, accounts, nick, u.Pw, key);
            SaveGame(client, accounts, nick, u.Pw, key, ChargedGame(before.game));
            // Read back after the charge, so the settlement starts from the record the server now
            // holds.
            const GameResult charged = ReadGame(client, accounts, nick, u.Pw, key);
            SaveGame(client, accounts, nick, u.Pw, key,
                     SettledGame(charged.game, before.game.KonL, matchScore, before.game.Score + matchScore));
        }
        ++i;
    }
    // Two of the passport's own rows.
    SubmitRecord(client, records, s.Nick, s.City, s.Country, s.Sex, 5120, ScoreTable, QStringLiteral("#"),
                 QStringLiteral("#"));
    SubmitRecord(client, records, s.Nick, s.City, s.Country, s.Sex, 2210, ScoreTable, QStringLiteral("#"),
                 QStringLiteral("#"));
}

bool save(QWidget& widget, const QString& folder, const QString& name)
{
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    return saveShot(widget, file);
}

// Needs the look already set in s, since SkinnedDialogs decides the file name: worldtopten3- with
// the category in the picture look, plain worldtopten- otherwise.
bool shootTopTen(SharedState& s, const ServiceSettings& services, AccountData& account, const QString& folder,
                 const QString& tag, int category)
{
    TopTenState topTen;
    topTen.TopTenCategory = std::uint8_t(category);
    topTen.PlainTopCategory = 1;
    auto* window = new TFormServerRead(s, services, account, topTen, nullptr);
    window->show();
    const QString name =
        s.SkinnedDialogs ? QStringLiteral("worldtopten%1-").arg(category) : QStringLiteral("worldtopten-");
    const bool ok = save(*window, folder, name + tag);
    delete window;
    return ok;
}

bool shootChat(SharedState& s, const AccountData& account, const QString& folder, const QString& tag)
{
    NewsChatState chat;
    // Fewer than the ten messages fillServer posts, so three lie beyond the seen count.
    chat.ChatSeenCount = 7;
    auto* window = new TFormChat(s, account, chat, nullptr);
    window->show();
    const bool ok = save(*window, folder, QStringLiteral("chat-") + tag);
    delete window;
    return ok;
}

} // namespace

bool writeClubTableShots(SharedState& s, const QString& folder)
{
    const SharedState saved = s;
    QTemporaryDir home;
    // Set before the folder is seeded and the server and windows are made, so that whatever looks
    // up BRIDGE_HOME from here on finds the temporary folder.
    qputenv("BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8());
    seedProgramDir(home.path() + QStringLiteral("/bridge/"));
    s.Nick = QStringLiteral("Alex_77");
    s.City = QStringLiteral("Oslo");
    s.Country = QStringLiteral("1-035");
    s.Sex = QStringLiteral("M");
    s.TouchEffectButtons = false;
    // Without the server there are no rows to show, so unlike the account pictures these have no
    // drawn substitute.
    LocalServer server;
    if (!server.running()) {
        std::printf("bridge-server did not start\n");
        return false;
    }
    s.WorldTopTenUrl = server.url("/records");
    // The state holds this address encoded under ServiceAddressKey, unlike WorldTopTenUrl just
    // above, which is stored as it is.
    s.AccountAddress = QString::fromLatin1(
        EncodeText(server.url("/account").toLatin1(), ServiceSettings::ServiceAddressKey));
    ServiceSettings services;
    services.LobbyUrl = server.url("/lobby");
    fillServer(s, server);
    // The shots' own account, signed out.
    AccountData account;
    struct Look
    {
        const char* name;
        bool picture;
        std::uint8_t style;
    };
    const Look looks[] = {
        {"picture", true, 2}, {"plain1", false, 1}, {"plain2", false, 2}, {"plain3", false, 3}};
    bool ok = true;
    for (const auto& [code, language] : {std::pair{"en", 0}, std::pair{"ru", 1}})
        for (const char* size : {"760", "1520"})
            for (const Look& look : looks) {
                s.Language = std::uint8_t(language);
                s.SkinnedDialogs = look.picture;
                s.PlainCaptionStyle = look.style;
                // The parts are look, language and size, as in plain1-ru-1520.
                const QString tag = QStringLiteral("%1-%2-%3").arg(look.name, code, size);
                // The picture look is taken in three categories. The plain look is taken once, as
                // its file name has no category and a second picture would overwrite the first.
                for (int category : look.picture ? std::vector<int>{1, 3, 6} : std::vector<int>{3})
                    ok = shootTopTen(s, services, account, folder, tag, category) && ok;
                ok = shootChat(s, account, folder, tag) && ok;
            }
    qunsetenv("BRIDGE_HOME");
    s = saved;
    return ok;
}
