/*
 * Reads members' balances and game records through the account form, and plays a rated match as
 * two saves of one record. The booking save goes first; the record is then read back, and the
 * settlement is worked out from what the server returned.
 */
#include "members.h"

#include "support/serverprocess.h"

#include <QStringList>

namespace servertest {
namespace {

using Fields = QList<QPair<QByteArray, QString>>;

// Fields stand in the order of the reply's first six values, as recordOf fills them by position.
// They stay text, so unchanged values go back without rounding.
struct Record
{
    QString kon, best, rating, ses, konl, score;
};

Record recordOf(const QByteArray& reply)
{
    const QStringList t = QString::fromLatin1(reply).remove(u'$').split(u' ');
    // A reply with fewer than eight values counts as a record of zeros.
    if (t.size() < 8) return {"0", "0", "0", "0", "0", "0"};
    return {t[0], t[1], t[2], t[3], t[4], t[5]};
}

QByteArray save(ServerProcess& server, const QString& nick, const QString& key, const Record& r)
{
    const QByteArray k = key.toLatin1();
    return server
        .post("/account", Fields{{"nick", nick},
                                 {"pw", MemberPassword},
                                 {k + "kon", r.kon},
                                 {k + "best", r.best},
                                 {k + "rating", r.rating},
                                 {k + "ses", r.ses},
                                 {k + "konl", r.konl},
                                 {k + "score", r.score},
                                 {k + "R1", "0"},
                                 {k + "R2", "#"}})
        .body;
}

} // namespace

std::optional<qint64> balanceOf(ServerProcess& server, const QString& nick)
{
    const QByteArray b = server.post("/account", {{"nick", nick}, {"labelqorread", "0"}}).body;
    if (!b.startsWith('$') || !b.endsWith('$')) return std::nullopt;
    return b.mid(1, b.size() - 2).toLongLong();
}

QByteArray gameRecord(ServerProcess& server, const QString& nick, const QString& key)
{
    return server.post("/account", {{"nick", nick}, {"pw", MemberPassword}, {key.toLatin1() + "best", "0"}})
        .body;
}

double settledRating(double kon, double matchScore, double chargedRating)
{
    // The terms in kon / 80 cancel, leaving chargedRating + (8000 + matchScore) / kon: for kon 16,
    // score 400 and rating 0 that is 525. A kon of zero would divide by zero.
    const double product = kon * (chargedRating - kon / 80);
    return kon / 80 + (8000 + product + matchScore) / kon;
}

RatedReplies playRatedMatch(ServerProcess& server, const QString& nick, const QString& key, int matchScore)
{
    Record before = recordOf(gameRecord(server, nick, key));
    Record charged = before;
    charged.kon = QString::number(before.kon.toInt() + 16);
    charged.konl = "0";
    charged.score = "0";
    RatedReplies replies;
    replies.booking = save(server, nick, key, charged);
    // Read again because the settlement builds on the rating as it stands after the booking.
    Record read = recordOf(gameRecord(server, nick, key));
    // Fifteen significant digits, as the default six would turn 1234.5678 into 1234.57.
    read.rating =
        QString::number(settledRating(read.kon.toDouble(), matchScore, read.rating.toDouble()), 'g', 15);
    replies.settlement = save(server, nick, key, read);
    return replies;
}

} // namespace servertest
