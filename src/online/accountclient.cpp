/*
 * Sends account, profile, rating and game-record operations as named form fields through
 * clubRequest and turns the reply text into typed results. An absent reply means that the request
 * failed; otherwise a status word, a number, a token list or rows are read from it. Tokens missing
 * from the end of a reply leave the values prepared beforehand, while a number that is present but
 * does not convert ends the read with ok still false. Nothing is kept between calls, so the caller
 * supplies the earlier record where a reply may fill only part of it.
 */
#include "online/accountclient.h"

#include "online/replyrules.h"
#include "platform/scrambler.h"
#include "state/servicesettings.h"

namespace online {
namespace {

// The reply text, or nothing when the request failed (an HTTP error status included).
std::optional<int> intToken(const QStringList& t, int n)
{
    // Nothing stands both for a missing token and for one that is no integer; the callers test
    // tokenAt first to tell the two apart.
    const auto text = tokenAt(t, n);
    return text ? integerToken(*text) : std::nullopt;
}

// A failed request and a reply that is no number end alike, as the default result: value -1 with
// ok false.
NumberResult numberReply(const std::optional<QString>& reply)
{
    if (!reply) return {};
    const auto n = replyNumber(*reply);
    return n ? NumberResult{*n, true} : NumberResult{};
}

// The profile fields in the order the wire carries them.
std::array<QString TInfo14::*, 14> wireOrder()
{
    // Pointers to members let one list serve both for filling a record and for reading from it.
    // Position is the only link to the reply's tokens and to Names in SaveProfile, so a change of
    // order here must be made there too.
    return {&TInfo14::Name1,      &TInfo14::Name2,    &TInfo14::About,    &TInfo14::Telephone,
            &TInfo14::EMailO,     &TInfo14::WebSite,  &TInfo14::Skype,    &TInfo14::OK,
            &TInfo14::VK,         &TInfo14::Telegram, &TInfo14::FaceBook, &TInfo14::Twitter,
            &TInfo14::Instagramm, &TInfo14::YouTube};
}

} // namespace

QString accountAddress(const QString& scrambledAddress)
{
    return QString::fromLatin1(DecodeText(scrambledAddress.toLatin1(), ServiceSettings::ServiceAddressKey));
}

CreateResult UserCreate(WebClient& client, const QString& address, const TQorUser& u)
{
    const auto reply = clubRequest(client, address, WebForm::Raw,
                                   {{"nick", u.Nick},
                                    {"pw", u.Pw},
                                    {"city", u.City},
                                    {"country1", u.Country1},
                                    {"country2", u.Country2},
                                    {"sex", QString(u.Sex)},
                                    {"email", u.EMail},
                                    {"dater", u.DateR},
                                    {"R01", u.R01},
                                    {"R02", u.R02},
                                    {"R03", u.R03},
                                    {"R04", QString::number(u.R04)},
                                    {"R05", QString::number(u.R05)},
                                    {"R06", QString::number(u.R06)}});
    if (!reply) return CreateResult::Failed;
    // Is tells that the nick exists already, Ok that the account was made; a reply with another
    // word counts as a failure, just like no reply.
    switch (statusWord(*reply)) {
    case Status::Is:
        return CreateResult::NickTaken;
    case Status::Ok:
        return CreateResult::Created;
    default:
        return CreateResult::Failed;
    }
}

LoginResult UserLogin(WebClient& client, const QString& address, const QString& nick, const QString& password,
                      const TQorUser& base)
{
    LoginResult result;
    TQorUser& u = result.user;
    // These fields are set before the request, so the caller gets them back even when the login
    // fails.
    u.Nick = nick;
    u.Pw = password;
    u.PwC = base.PwC;
    u.Info = base.Info;
    const auto reply = clubRequest(client, address, WebForm::List,
                                   {{"nick", nick}, {"pw", password}, {"label0", QStringLiteral("0")}});
    // A reply other than No that has no payload still counts as a login; the record then keeps its
    // placeholders.
    if (!reply || statusWord(*reply) == Status::No) return result;
    if (const auto body = payload(*reply)) {
        const QStringList t = tokens(*body);
        // Tokens are taken by position: 1 to 3 here, 4 for the sex, 5 to 9 for the further texts
        // and 10 to 12 for the numbers.
        QString* texts[] = {&u.City, &u.Country1, &u.Country2};
        for (int i = 0; i < 3; ++i)
            if (const auto v = tokenAt(t, i + 1)) *texts[i] = *v;
        if (const auto sex = tokenAt(t, 4); sex && !sex->isEmpty()) u.Sex = sex->front();
        QString* more[] = {&u.EMail, &u.DateR, &u.R01, &u.R02, &u.R03};
        for (int i = 0; i < 5; ++i)
            if (const auto v = tokenAt(t, i + 5)) *more[i] = *v;
        std::int32_t* numbers[] = {&u.R04, &u.R05, &u.R06};
        for (int i = 0; i < 3; ++i) {
            // The first absent number ends the loop and the login still succeeds, with the
            // remaining numbers at 0. One that is present but unreadable returns with ok false,
            // although the fields before it are already filled.
            if (!tokenAt(t, i + 10)) break;
            const auto n = intToken(t, i + 10);
            if (!n) return result;
            *numbers[i] = *n;
        }
    }
    result.ok = true;
    return result;
}

Top10Result ReadRatingTop10(WebClient& client, const QString& address, const QString& key)
{
    Top10Result result;
    // The game key is the prefix of the field name: with the key "crdbr4" the request carries
    // "crdbr4kon".
    const auto reply =
        clubRequest(client, address, WebForm::List, {{key.toLatin1() + "kon", QStringLiteral("0")}});
    if (!reply) return result;
    // The table's size goes in as the row limit. The loop relies on it, since it indexes
    // result.rows without a check of its own.
    const QStringList found = rows(*reply, int(result.rows.size()));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QStringList t = tokens(found[i]);
        TQorTop10& row = result.rows[std::size_t(i)];
        row.Nick = tokenAt(t, 2).value_or(QString());
        row.City = tokenAt(t, 3).value_or(QString());
        row.Country = tokenAt(t, 4).value_or(QString());
        // A code in token 5 takes precedence over the country in token 4; an empty or missing one
        // leaves token 4 in place.
        if (const auto code = tokenAt(t, 5); code && !code->isEmpty()) row.Country = *code;
        if (const auto sex = tokenAt(t, 6); sex && !sex->isEmpty()) row.Sex = sex->front();
        // A missing rating is passed on as an empty text. When no number comes back the whole read
        // ends with ok false, although earlier rows are already filled, so callers must look at ok
        // before using the table.
        const auto rating = StrToFloatLoose(tokenAt(t, 7).value_or(QString()), 0.0);
        if (!rating) return result;
        row.Rating = *rating;
    }
    result.ok = true;
    return result;
}

NumberResult ReadRatingPlace(WebClient& client, const QString& address, const QString& key, double rating)
{
    // The request carries a rating and no nick, so it asks for the place of a value and not of a
    // particular member.
    return numberReply(
        clubRequest(client, address, WebForm::Raw, {{key.toLatin1() + "rating", FloatToDotStr(rating)}}));
}

NumberResult ReadMemberCount(WebClient& client, const QString& address)
{
    return numberReply(clubRequest(client, address, WebForm::Raw, {{"label1", QStringLiteral("0")}}));
}

NumberResult ReadBalance(WebClient& client, const QString& address, const QString& nick)
{
    const auto reply =
        clubRequest(client, address, WebForm::List, {{"nick", nick}, {"labelqorread", QStringLiteral("0")}});
    if (!reply || statusWord(*reply) == Status::No) return {};
    const auto body = payload(*reply);
    // The payload as a whole must be one integer. Unlike in the login, a missing payload is a
    // failure here, as there is no earlier balance to fall back on.
    const auto value = body ? integerToken(*body) : std::nullopt;
    return value ? NumberResult{*value, true} : NumberResult{};
}

bool ChangeBalance(WebClient& client, const QString& address, const QString& nick, int amount,
                   const QString& ownNick, const QString& ownPassword)
{
    // R04 holds the amount to move here, whereas UserCreate sends the account's balance under the
    // same name. "nick" is the receiver; the paying account goes in the two "own" fields.
    const auto reply = clubRequest(client, address, WebForm::Raw,
                                   {{"nick", nick},
                                    {"labelqorsave", QStringLiteral("0")},
                                    {"R04", QString::number(amount)},
                                    {"ownnick", ownNick},
                                    {"ownpw", ownPassword}});
    return reply && statusWord(*reply) == Status::Ok;
}

std::optional<TInfo14> ReadProfile(WebClient& client, const QString& address, const QString& nick,
                                   const TInfo14& previous)
{
    const auto reply =
        clubRequest(client, address, WebForm::List, {{"nick", nick}, {"labelinforead", QStringLiteral("0")}});
    if (!reply || statusWord(*reply) == Status::No) return std::nullopt;
    // Starting from previous keeps what the reply does not reach: five tokens replace Name1 to
    // EMailO and leave the other nine fields, and a reply without payload returns previous
    // unchanged.
    TInfo14 info = previous;
    if (const auto body = payload(*reply)) {
        // Profile tokens are separated by '~', unlike those of the other replies, which use the
        // default separator of tokens.
        const QStringList t = tokens(*body, QLatin1Char('~'));
        const auto order = wireOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (const auto v = tokenAt(t, int(i) + 1)) info.*order[i] = *v;
    }
    return info;
}

bool SaveProfile(WebClient& client, const QString& address, const QString& nick, const QString& password,
                 const TInfo14& info)
{
    // Runs parallel to wireOrder: entry 5, "website", goes with WebSite and entry 6, "skype", with
    // Skype. Adding or moving an entry in only one of the two lists would send texts under the
    // wrong names.
    static constexpr const char* Names[] = {"name1",    "name2",   "about",      "telephone", "emailo",
                                            "website",  "skype",   "ok",         "vk",        "telegram",
                                            "facebook", "twitter", "instagramm", "youtube"};
    WebFields fields{{"nick", nick}, {"pw", password}, {"labelinfosave", QStringLiteral("0")}};
    const auto order = wireOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
        fields.append({Names[i], info.*order[i]});
    const auto reply = clubRequest(client, address, WebForm::Raw, fields);
    return reply && statusWord(*reply) == Status::Ok;
}

GameResult ReadGame(WebClient& client, const QString& address, const QString& nick, const QString& password,
                    const QString& key, const TQorGame& previous)
{
    GameResult result;
    TQorGame& g = result.game;
    g = previous;
    // These values are cleared so that an old figure cannot pass for one just read. Best and KonL
    // keep the previous value unless the reply replaces them; Place is not part of the reply and
    // stays as it was.
    g.Kon = g.Score = g.Sessions = g.R1 = 0;
    g.Rating = 0.0;
    g.PlayNow = QLatin1Char('N');
    g.R2 = QStringLiteral("#");
    const auto reply =
        clubRequest(client, address, WebForm::List,
                    {{"nick", nick}, {"pw", password}, {key.toLatin1() + "best", QStringLiteral("0")}});
    // A reply without the record is no record: its reset values must never be taken for the
    // account's and sent back.
    const auto body = reply ? payload(*reply) : std::nullopt;
    if (!body) return result;
    {
        const QStringList t = tokens(*body);
        // The rating, token 3, sits between the integers, hence two arrays: tokens 1 and 2 fill
        // the first, 4 to 7 the second, and token 8 is R2.
        std::int32_t* before[] = {&g.Kon, &g.Best};
        std::int32_t* after[] = {&g.Sessions, &g.KonL, &g.Score, &g.R1};
        // A short reply is accepted: with only the tokens 12 and 7, Kon becomes 12, Best 7, and
        // the read still ends with ok true.
        for (int i = 0; i < 2 && tokenAt(t, i + 1); ++i) {
            const auto n = intToken(t, i + 1);
            // The game is half filled at this point, so its values mean something only when ok is
            // true.
            if (!n) return result;
            *before[i] = *n;
        }
        if (tokenAt(t, 3)) {
            const auto rating = StrToFloatLoose(*tokenAt(t, 3), 0.0);
            if (!rating) return result;
            g.Rating = *rating;
        }
        for (int i = 0; i < 4 && tokenAt(t, i + 4); ++i) {
            const auto n = intToken(t, i + 4);
            if (!n) return result;
            *after[i] = *n;
        }
        if (const auto r2 = tokenAt(t, 8)) g.R2 = *r2;
    }
    result.ok = true;
    return result;
}

bool SaveGame(WebClient& client, const QString& address, const QString& nick, const QString& password,
              const QString& key, const TQorGame& g)
{
    // Place and PlayNow are not sent. Pass only a game whose read ended with ok true, since the
    // zeros set at the start of a failed read would otherwise go out as the account's record.
    const QByteArray k = key.toLatin1();
    const auto reply = clubRequest(client, address, WebForm::Raw,
                                   {{"nick", nick},
                                    {"pw", password},
                                    {k + "kon", QString::number(g.Kon)},
                                    {k + "best", QString::number(g.Best)},
                                    {k + "rating", FloatToDotStr(g.Rating)},
                                    {k + "ses", QString::number(g.Sessions)},
                                    {k + "konl", QString::number(g.KonL)},
                                    {k + "score", QString::number(g.Score)},
                                    {k + "R1", QString::number(g.R1)},
                                    {k + "R2", g.R2}});
    // False does not prove that nothing was stored: a reply can also be lost after the request has
    // arrived.
    return reply && statusWord(*reply) == Status::Ok;
}

} // namespace online
