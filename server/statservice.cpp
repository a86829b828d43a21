#include "statservice.h"

#include "counters.h"
#include "credentials.h"
#include "storage.h"

namespace server {
namespace {

// Stored under one scope: 1 starts, 2 first starts, 3..14 the twelve game counters. Likes are
// counted from their own table, one per nick.
constexpr const char* Scope = "stat";
constexpr int GameCounters = 12;
// A match adds to a counter, never takes away, and no match adds more than this.
constexpr qint64 MaxIncrement = 1000000;

} // namespace

StatService::StatService(Storage& storage, Credentials& credentials)
    : m_storage(storage), m_credentials(credentials)
{
}

QList<FormRoute> StatService::routes()
{
    return {
        {"StatSendStarts", hasAll({"gid", "stat1", "stat2"}),
         [this](const Request& r) { return sendStarts(r.form); }},
        {"StatSendLike", hasAll({"gid", "stat3", "stat4"}), [this](const Request& r) { return sendLike(r); }},
        {"StatSendCounters", hasAll({"gid", "R1", "R12"}),
         [this](const Request& r) { return sendCounters(r.form); }},
        {"StatRead", [](const Form& f) { return f.has("gid") && f.fields.size() == 1; },
         [this](const Request& r) { return statRead(r.form); }},
    };
}

// Token 4 names the latest like ("#" before the first), made fit to stand as one token.
Reply StatService::statRead(const Form& form)
{
    const auto gid = gameIdOf(form);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    const QList<qint64> counters = readCounters(m_storage, Scope, *gid, 2 + GameCounters);
    const auto likes = m_storage.select("SELECT COUNT(*) FROM likes WHERE gid = ?", {*gid});
    const auto last = m_storage.select("SELECT nick FROM last_like WHERE gid = ?", {*gid});
    if (counters.isEmpty() || !likes || !last) return reply::word("no", 500);
    const QString lastNick = last->isEmpty() ? QString() : token(last->first().at(0).toString());
    QStringList row{QString::number(counters[0]), QString::number(counters[1]),
                    likes->first().at(0).toString(), lastNick.isEmpty() ? QStringLiteral("#") : lastNick};
    for (int i = 0; i < GameCounters; ++i)
        row.append(QString::number(counters[2 + i]));
    row << QStringLiteral("0") << QStringLiteral("#");
    return reply::rows({row});
}

Reply StatService::sendStarts(const Form& form)
{
    return addFormCounters(m_storage, Scope, form, {"stat", 2, 0, 1, false});
}

// A nick likes a game once; the latest like names the game's last like either way. A like in an
// account's name needs its password ("ownpw"); a passport nick that is no account likes as a guest.
Reply StatService::sendLike(const Request& request)
{
    const Form& form = request.form;
    const auto gid = gameIdOf(form);
    const QString nick = form.value("stat4").left(12);
    if (!gid || form.integer("stat3", 1, 1) != 1 || nick.isEmpty())
        return reply::refused(QStringLiteral("gid, stat3 or stat4 out of range"));
    if (m_credentials.isAccount(nick) &&
        !m_credentials.signedIn(nick, form.value("ownpw"), request.remoteAddress))
        return reply::notAcknowledged();
    const bool done = m_storage.transaction([&] {
        return m_storage.change("INSERT INTO likes (gid, nick) VALUES (?, ?) ON CONFLICT DO NOTHING",
                                {*gid, nick}) &&
               m_storage.change("INSERT INTO last_like (gid, nick) VALUES (?, ?) "
                                "ON CONFLICT (gid) DO UPDATE SET nick = excluded.nick",
                                {*gid, nick});
    });
    return done ? reply::acknowledged() : reply::notAcknowledged();
}

Reply StatService::sendCounters(const Form& form)
{
    return addFormCounters(m_storage, Scope, form, {"R", GameCounters, 0, MaxIncrement, false, 3});
}

} // namespace server
