/*
 * Answers clients' form requests on accounts, profiles, balances, ratings and game records out of
 * SQL tables. routes() pairs a condition on the form's fields with the method that answers it; the
 * method checks the values, signs the player in where the request acts for an account, and then
 * queries or changes the Storage. Changes that need several statements to hold together run inside
 * one transaction whose callback gives false to give up. In most methods a storage failure is
 * answered "no" with 500, while a refusal by rule is a plain "no". Texts pass through token() or
 * lose their separator marks before they go into a reply.
 */
#include "accountservice.h"

#include "credentials.h"
#include "passwords.h"
#include "platform/cp1251.h"
#include "ratedcycles.h"
#include "ratedplay.h"
#include "storage.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace server {
namespace {

// Both limits are qint64, so that a sum such as Int32Max - amount is worked out in 64 bits. Form
// numbers are read within them, and a credit may not lift a balance above Int32Max.
constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();
// Counted after the conversion to cp1251, where a Cyrillic letter takes one byte, not two as in
// UTF-8.
constexpr int MaxPasswordBytes = 64;
constexpr int MaxTextChars = 64;
constexpr int MaxProfileChars = 256;

// The fourteen profile fields in the order they travel. The first is sent as "name1"; older
// clients sent it as "namei", which is still taken.
constexpr const char* ProfileFields[] = {"name1",    "name2",   "about",      "telephone", "emailo",
                                         "website",  "skype",   "ok",         "vk",        "telegram",
                                         "facebook", "twitter", "instagramm", "youtube"};

// The Cyrillic range runs from U+0410 to U+044F without a gap, but Ё (U+0401) and ё (U+0451) lie
// outside it and need their own test. Blanks are not in the set, nor are '~' and '$', which frame
// replies.
bool allowedChar(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) return true;
    if (QStringView(u"!(),-.@_").contains(c)) return true;
    return u == u'Ё' || u == u'ё' || (u >= u'А' && u <= u'я');
}

// True for an empty text, so a caller that needs content must check the length itself, as
// acceptableNick does.
bool allAllowed(const QString& text)
{
    for (QChar c : text)
        if (!allowedChar(c)) return false;
    return true;
}

QByteArray passwordBytes(const Form& form, QByteArrayView name)
{
    return platform::toCp1251(form.value(name));
}

// The cut comes first and token() works on what is left, so the limit counts the characters as
// sent.
QString limited(const QString& text, int chars = MaxTextChars)
{
    return token(text.left(chars));
}

} // namespace

// Finds the game key that clients put in front of their field names: with the suffix "ses", a
// field "abc1ses" gives "abc1". The key must have 1 to 16 characters, lower-case Latin letters or
// digits; a field that breaks this is passed over and the search goes on. The first fitting field
// in the form's order wins. As the key is plain ASCII, the methods can turn it back into bytes and
// rebuild the other field names from it.
std::optional<QString> gameKeyOf(const Form& form, QByteArrayView suffix)
{
    for (const auto& [name, value] : form.fields) {
        if (!name.endsWith(suffix) || name.size() == suffix.size() || name.size() > suffix.size() + 16)
            continue;
        const QByteArray key = name.left(name.size() - suffix.size());
        bool plain = true;
        for (char c : key)
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        if (plain) return QString::fromLatin1(key);
    }
    return std::nullopt;
}

bool acceptableNick(const QString& nick)
{
    return nick.size() >= 2 && nick.size() <= 12 && allAllowed(nick);
}

// An empty city is accepted, unlike an empty nick.
bool acceptableCity(const QString& city)
{
    return city.size() <= 15 && allAllowed(city);
}

// ratedGames maps a game key to its table number. saveGame adds RatedTableOffset to that number
// when it writes a cycle row; a game missing from the map gets no such row.
AccountService::AccountService(Storage& storage, Credentials& credentials, qint64 startBalance,
                               QHash<QString, int> ratedGames)
    : m_storage(storage), m_credentials(credentials), m_startBalance(startBalance),
      m_ratedGames(std::move(ratedGames))
{
}

// The handlers capture this, so the service must outlive the list it gives out.
QList<FormRoute> AccountService::routes()
{
    const auto withKey = [this](const char* suffix,
                                Reply (AccountService::*answer)(const Request&, const QString&)) {
        return [this, suffix, answer](const Request& r) {
            // The key is dereferenced without a check, because the route's condition has already
            // found one in the form. Condition and handler must therefore use the same suffix.
            return (this->*answer)(r, *gameKeyOf(r.form, suffix));
        };
    };
    const auto plain = [this](Reply (AccountService::*answer)(const Form&)) {
        return [this, answer](const Request& r) { return (this->*answer)(r.form); };
    };
    const auto signedRequest = [this](Reply (AccountService::*answer)(const Request&)) {
        return [this, answer](const Request& r) { return (this->*answer)(r); };
    };
    return {
        {"ReadBalance", hasAll({"labelqorread", "nick"}), plain(&AccountService::readBalance)},
        {"ChangeBalance", hasAll({"labelqorsave", "nick", "R04", "ownnick", "ownpw"}),
         signedRequest(&AccountService::changeBalance)},
        {"ReadProfile", hasAll({"labelinforead", "nick"}), plain(&AccountService::readProfile)},
        {"SaveProfile", hasAll({"labelinfosave", "nick", "pw"}), signedRequest(&AccountService::saveProfile)},
        {"UserLogin", hasAll({"label0", "nick", "pw"}), signedRequest(&AccountService::userLogin)},
        {"ReadMemberCount", hasAll({"label1"}), [this](const Request&) { return readMemberCount(); }},
        {"UserCreate", hasAll({"nick", "pw", "city", "country1", "country2", "sex", "dater"}),
         plain(&AccountService::userCreate)},
        {"SaveGame",
         [](const Form& f) { return f.has("nick") && f.has("pw") && gameKeyOf(f, "ses").has_value(); },
         withKey("ses", &AccountService::saveGame)},
        {"ReadGame",
         [](const Form& f) { return f.has("nick") && f.has("pw") && gameKeyOf(f, "best").has_value(); },
         withKey("best", &AccountService::readGame)},
        {"ReadRatingTop10", [](const Form& f) { return !f.has("nick") && gameKeyOf(f, "kon").has_value(); },
         [this](const Request& r) { return readRatingTop10(r.form, *gameKeyOf(r.form, "kon")); }},
        {"ReadRatingPlace",
         [](const Form& f) { return !f.has("nick") && gameKeyOf(f, "rating").has_value(); },
         [this](const Request& r) { return readRatingPlace(r.form, *gameKeyOf(r.form, "rating")); }},
    };
}

// The field names are parameters because a balance change names the payer in "ownnick" and
// "ownpw", while "nick" is the receiver there. The remote address goes along with the credentials.
bool AccountService::signedIn(const Request& request, QByteArrayView nickField, QByteArrayView passwordField)
{
    return m_credentials.signedIn(request.form.value(nickField), request.form.value(passwordField),
                                  request.remoteAddress);
}

// Whether the nick is free is not looked up beforehand: the insert settles it in one statement, so
// there is no gap between a check and the write. Optional numbers that are missing or unreadable
// do not stop the registration.
Reply AccountService::userCreate(const Form& form)
{
    const QString nick = form.value("nick");
    const QByteArray password = passwordBytes(form, "pw");
    const QString city = form.value("city");
    const auto r05 = form.integer("R05", Int32Min, Int32Max);
    const auto r06 = form.integer("R06", Int32Min, Int32Max);
    if (!acceptableNick(nick) || !acceptableCity(city) || password.isEmpty() ||
        password.size() > MaxPasswordBytes)
        return reply::word("no");
    const auto digest = passwordDigest(password);
    if (!digest) return reply::word("no", 500);
    // The server's own choices: the registration date and the starting balance (a balance
    // sent with the form is not looked at).
    const QString dater = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const auto added = m_storage.change(
        "INSERT INTO accounts (nick, password_digest, city, country1, country2, sex, email, dater, r01, r02, "
        "r03, "
        "balance, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
        {nick, QString::fromLatin1(*digest), city, limited(form.value("country1")),
         limited(form.value("country2"), 5), limited(form.value("sex"), 1), limited(form.value("email")),
         dater, limited(form.value("R01")), limited(form.value("R02")), limited(form.value("R03")),
         m_startBalance, r05.value_or(0), r06.value_or(0)});
    if (!added) return reply::word("no", 500);
    // No row added means that the insert met an existing one, which is answered "is".
    return reply::word(*added == 0 ? "is" : "ok");
}

// The tokens follow the column order of the SELECT, so changing that order changes the reply.
Reply AccountService::userLogin(const Request& request)
{
    const QString nick = request.form.value("nick");
    if (!signedIn(request, "nick", "pw")) return reply::notSignedIn();
    const auto rows =
        m_storage.select("SELECT city, country1, country2, sex, email, dater, r01, r02, r03, balance, "
                         "r05, r06 FROM accounts WHERE nick = ?",
                         {nick});
    // The sign-in has just succeeded, so a missing row counts as a failure here and not as an
    // unknown nick.
    if (!rows || rows->isEmpty()) return reply::word("no", 500);
    QStringList tokens;
    for (const QVariant& v : rows->first())
        tokens.append(token(v.toString()));
    return reply::payload(tokens);
}

// Records whose kon is 0 are left out. Equal ratings are ordered by nick, which keeps the list the
// same from one request to the next.
Reply AccountService::readRatingTop10(const Form&, const QString& key)
{
    const auto rows =
        m_storage.select("SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_records g "
                         "JOIN accounts a ON a.nick = g.nick WHERE g.game_key = ? AND g.kon > 0 "
                         "ORDER BY g.rating DESC, g.nick LIMIT 10",
                         {key});
    if (!rows) return reply::word("no", 500);
    QList<QStringList> out;
    for (const Row& r : *rows)
        out.append({QString::number(out.size() + 1), token(r[0].toString()), token(r[1].toString()),
                    token(r[2].toString()), token(r[3].toString()), token(r[4].toString()),
                    floatText(r[5].toDouble())});
    return reply::rows(out);
}

// Gives the place that the sent rating would take, whether or not a record holds it: one more than
// the number of records strictly above it. With 900, 850, 850 stored, 850 gives 2 and 950 gives 1,
// so equal ratings share a place here.
Reply AccountService::readRatingPlace(const Form& form, const QString& key)
{
    bool ok = false;
    const double rating = form.value(QByteArray(key.toLatin1() + "rating")).toDouble(&ok);
    if (!ok) return reply::refused(QStringLiteral("rating is no number"));
    const auto rows = m_storage.select(
        "SELECT COUNT(*) FROM game_records WHERE game_key = ? AND kon > 0 AND rating > ?", {key, rating});
    if (!rows) return reply::word("no", 500);
    return reply::number(rows->first().at(0).toLongLong() + 1);
}

Reply AccountService::readMemberCount()
{
    const auto rows = m_storage.select("SELECT COUNT(*) FROM accounts");
    if (!rows) return reply::word("no", 500);
    // COUNT(*) gives one row even for an empty table, so first() has a row to read.
    return reply::number(rows->first().at(0).toLongLong());
}

Reply AccountService::readBalance(const Form& form)
{
    const auto rows = m_storage.select("SELECT balance FROM accounts WHERE nick = ?", {form.value("nick")});
    if (!rows) return reply::word("no", 500);
    // An unknown nick is a plain "no", to be told apart from the storage failure above.
    if (rows->isEmpty()) return reply::word("no");
    return reply::payload({rows->first().at(0).toString()});
}

// Only a transfer of a positive amount from the signed-in account to another one: a change of
// one's own balance is refused, so that no client can credit itself. The two rows are always
// changed in the order of their nicks, so that crossing transfers cannot deadlock. A change that
// names a place is the claim of a cycle prize instead.
Reply AccountService::changeBalance(const Request& request)
{
    const Form& form = request.form;
    const QString from = form.value("ownnick");
    const QString to = form.value("nick");
    const auto amount = form.integer("R04", Int32Min, Int32Max);
    if (!amount) return reply::refused(QStringLiteral("R04 is no number"));
    if (!signedIn(request, "ownnick", "ownpw")) return reply::notSignedIn();
    // The claim has to branch off before the next check, since it names the same account as payer
    // and receiver and would be refused there as a transfer to oneself.
    if (form.has("place")) return claimCyclePrize(form, from, *amount);
    if (*amount <= 0 || from == to) return reply::word("no");
    // The balance test sits in the WHERE clause, so testing and subtracting are one statement and
    // the balance cannot fall below zero here. Too small a balance, an unknown nick and a failed
    // statement all give false.
    const auto debit = [&] {
        return m_storage.change("UPDATE accounts SET balance = balance - ? WHERE nick = ? AND balance >= ?",
                                {*amount, from, *amount}) == 1;
    };
    // The limit is tested before adding: a credit of 25 needs a balance of at most 2147483622. An
    // unknown receiver also changes no row, which makes the whole transfer fail.
    const auto credit = [&] {
        return m_storage.change("UPDATE accounts SET balance = balance + ? WHERE nick = ? AND balance <= ?",
                                {*amount, to, Int32Max - *amount}) == 1;
    };
    // For a transfer from "ab" to "cd" the debit runs first, for one from "cd" to "ab" the credit
    // does; both touch "ab" first. In the second case a payer short of money is noticed after the
    // credit, so the code relies on the transaction undoing its changes when the callback gives
    // false.
    const bool done =
        m_storage.transaction([&] { return from < to ? debit() && credit() : credit() && debit(); });
    return reply::word(done ? "ok" : "no");
}

// The prize is the service's to confirm: it pays for the account's newest row of a rated table
// that the server wrote at a completed cycle, at the amount of a place that row holds now, once
// per row. The row's key in the prizes paid is what two claims at once cannot both pass.
Reply AccountService::claimCyclePrize(const Form& form, const QString& nick, qint64 amount)
{
    const auto place = form.integer("place", 1, 10);
    const auto gid = form.integer("gid", 0, Int32Max);
    // The receiver must be the claimant, and the amount must match the prize of the named place
    // exactly. As place lies within 1 to 10, the prize compared with is 25 or 10, not 0.
    if (form.value("nick") != nick || !place || !gid || !isRatedTable(*gid) ||
        amount != cyclePrizeOf(int(*place)))
        return reply::word("no");
    bool paid = false;
    const bool done = m_storage.transaction([&] {
        const auto row = newestCycleRow(m_storage, nick, *gid);
        // A row may be claimed at its own place or a lower one: a row at place 3 passes a claim
        // for 3 or 7, but not one for 2.
        if (!row || row->place > *place) return false;
        // The prize is recorded before the money moves. No row inserted means this record has been
        // paid already, and the claim ends without a credit.
        if (m_storage.change("INSERT INTO cycle_prizes (record_id, nick, place, amount) VALUES (?, ?, ?, ?) "
                             "ON CONFLICT DO NOTHING",
                             {row->id, nick, *place, amount}) != 1)
            return false;
        // If the credit would pass the balance limit, the callback gives false, so that the prize
        // entry is not kept without its payment.
        paid = m_storage.change("UPDATE accounts SET balance = balance + ? WHERE nick = ? AND balance <= ?",
                                {amount, nick, Int32Max - amount}) == 1;
        return paid;
    });
    return reply::word(done && paid ? "ok" : "no");
}

// Places outside 1 to 10 give 0.
int cyclePrizeOf(int place)
{
    return place == 1 ? 25 : place >= 2 && place <= 10 ? 10 : 0;
}

Reply AccountService::readProfile(const Form& form)
{
    const QString nick = form.value("nick");
    // Looked up first to tell an unknown nick, answered "no", from an account without a saved
    // profile, which gets fourteen empty texts.
    const auto account = m_storage.select("SELECT nick FROM accounts WHERE nick = ?", {nick});
    if (!account) return reply::word("no", 500);
    if (account->isEmpty()) return reply::word("no");
    const auto rows = m_storage.select(
        "SELECT namei, name2, about, telephone, emailo, website, skype, ok, vk, telegram, facebook, twitter, "
        "instagramm, youtube FROM profiles WHERE nick = ?",
        {nick});
    if (!rows) return reply::word("no", 500);
    QStringList texts;
    // The count must match both the SELECT above and ProfileFields, whose order the columns
    // follow.
    for (int i = 0; i < 14; ++i) {
        // Blanks stay (the texts are '~'-separated); only the framing marks go.
        QString text = rows->isEmpty() ? QString() : rows->first().at(i).toString();
        texts.append(text.replace(u'~', u'_').replace(u'$', u'_'));
    }
    return reply::payload(texts, u'~');
}

// Replaces the whole profile at once, or creates it when the account has none. Texts are stored
// with their '~' and '$' marks, which readProfile replaces on the way out.
Reply AccountService::saveProfile(const Request& request)
{
    const Form& form = request.form;
    const QString nick = form.value("nick");
    if (!signedIn(request, "nick", "pw")) return reply::notSignedIn();
    QVariantList values{nick};
    for (const char* field : ProfileFields) {
        // Comparing pointers is enough, since field is taken from this very array. The older name
        // is used when "name1" is absent, even if "name1" was sent empty there is no falling back.
        const bool older = field == ProfileFields[0] && !form.has(field);
        values.append(form.value(older ? "namei" : field).left(MaxProfileChars));
    }
    const auto saved = m_storage.change(
        "INSERT INTO profiles (nick, namei, name2, about, telephone, emailo, website, skype, ok, vk, "
        "telegram, "
        "facebook, twitter, instagramm, youtube) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (nick) DO UPDATE SET namei = excluded.namei, name2 = excluded.name2, about = "
        "excluded.about, "
        "telephone = excluded.telephone, emailo = excluded.emailo, website = excluded.website, "
        "skype = excluded.skype, ok = excluded.ok, vk = excluded.vk, telegram = excluded.telegram, "
        "facebook = excluded.facebook, twitter = excluded.twitter, instagramm = excluded.instagramm, "
        "youtube = excluded.youtube",
        values);
    return saved ? reply::word("ok") : reply::word("no", 500);
}

Reply AccountService::readGame(const Request& request, const QString& key)
{
    const QString nick = request.form.value("nick");
    if (!signedIn(request, "nick", "pw")) return reply::notSignedIn();
    const auto rows = m_storage.select("SELECT kon, best, rating, sessions, konl, score, r1, r2 FROM "
                                       "game_records WHERE nick = ? AND game_key = ?",
                                       {nick, key});
    if (!rows) return reply::word("no", 500);
    // A game not yet played has no record and is answered with zeros, with "#" standing where the
    // r2 text goes.
    if (rows->isEmpty()) return reply::payload({"0", "0", "0", "0", "0", "0", "0", "#"});
    const Row& r = rows->first();
    return reply::payload({r[0].toString(), r[1].toString(), floatText(r[2].toDouble()), r[3].toString(),
                           r[4].toString(), r[5].toString(), r[6].toString(), token(r[7].toString())});
}

// The record moves only as rated play moves it (ratedplay.h); a save that would change it
// otherwise is refused. Two saves at once: the update holds only on the record it was judged
// against, so the second finds it changed and is refused.
Reply AccountService::saveGame(const Request& request, const QString& key)
{
    const Form& form = request.form;
    const QString nick = form.value("nick");
    const QByteArray k = key.toLatin1();
    // Field names are the key followed by the name, so for the key "abc1" the sessions are read
    // from "abc1ses".
    const auto field = [&](const char* name) { return form.integer(k + name, Int32Min, Int32Max); };
    const auto kon = field("kon"), best = field("best"), ses = field("ses"), konl = field("konl"),
               score = field("score"), r1 = field("R1");
    bool ratingOk = false;
    const double rating = form.value(k + "rating").toDouble(&ratingOk);
    if (!kon || !best || !ses || !konl || !score || !r1 || !ratingOk || !std::isfinite(rating))
        return reply::refused(QStringLiteral("a game field is no number"));
    if (!signedIn(request, "nick", "pw")) return reply::notSignedIn();
    GameRecord sent;
    sent.kon = *kon;
    sent.best = *best;
    sent.sessions = *ses;
    sent.konl = *konl;
    sent.score = *score;
    sent.r1 = *r1;
    sent.rating = rating;
    sent.r2 = limited(form.value(k + "R2"));
    // Tells the two reasons for a false transaction apart: set, the save was turned down and gets
    // a plain "no"; not set, the storage failed and the answer carries 500.
    bool refused = false;
    const bool saved = m_storage.transaction([&] {
        const auto rows = m_storage.select("SELECT kon, best, rating, sessions, konl, score, r1, r2, booked, "
                                           "booked_konl, booked_score FROM game_records "
                                           "WHERE nick = ? AND game_key = ?",
                                           {nick, key});
        if (!rows) return false;
        // Without a row, the save is judged against a default-constructed record.
        GameRecord stored;
        if (!rows->isEmpty()) {
            const Row& r = rows->first();
            // The initializer follows the member order of GameRecord, not the SELECT: rating is
            // the third column but comes after r1 here, so r[2] stands behind r[6]. Reordering
            // either side means renumbering these.
            stored = {r[0].toLongLong(), r[1].toLongLong(), r[3].toLongLong(), r[4].toLongLong(),
                      r[5].toLongLong(), r[6].toLongLong(), r[2].toDouble(),   r[7].toString(),
                      r[8].toInt() != 0, r[9].toLongLong(), r[10].toLongLong()};
        }
        const auto outcome = judgeSave(stored, sent);
        if (!outcome) {
            refused = true;
            return false;
        }
        const GameRecord& g = outcome->next;
        const QVariantList values{g.kon, g.best, g.rating,      g.sessions,   g.konl,       g.score,
                                  g.r1,  g.r2,   int(g.booked), g.bookedKonl, g.bookedScore};
        std::optional<int> changed;
        if (rows->isEmpty()) {
            // If another save creates the record between the read and this insert, the conflict
            // leaves zero rows changed and the save is refused below.
            changed = m_storage.change(
                "INSERT INTO game_records (kon, best, rating, sessions, konl, score, r1, r2, booked, "
                "booked_konl, "
                "booked_score, nick, game_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON CONFLICT (nick, game_key) DO NOTHING",
                values + QVariantList{nick, key});
        } else {
            // The kon and booked values read above stand in the WHERE clause, so a save that
            // changed either of them in the meantime leaves this one no row to update.
            changed = m_storage.change(
                "UPDATE game_records SET kon = ?, best = ?, rating = ?, sessions = ?, konl = ?, score = ?, "
                "r1 = ?, r2 = ?, booked = ?, booked_konl = ?, booked_score = ? "
                "WHERE nick = ? AND game_key = ? AND kon = ? AND booked = ?",
                values + QVariantList{nick, key, stored.kon, int(stored.booked)});
        }
        if (!changed) return false;
        if (*changed != 1) {
            refused = true;
            return false;
        }
        const auto table = m_ratedGames.constFind(key);
        // Written in the same transaction as the record, so a cycle row that fails to be written
        // fails the save as well. claimCyclePrize later pays on such rows.
        if (outcome->completedCycle && table != m_ratedGames.cend())
            return writeCycleRow(m_storage, nick, *table + RatedTableOffset, *outcome->completedCycle);
        return true;
    });
    if (saved) return reply::word("ok");
    return refused ? reply::word("no") : reply::word("no", 500);
}

} // namespace server
