/*
 * Builds each reply body as Unicode text and hands it to one helper that encodes it to code page
 * 1251 and sets the status. The framing marks are added without looking at what they enclose, so a
 * stored text goes through token() before it joins a row or payload.
 */
#include "reply.h"

#include "platform/cp1251.h"

#include <cmath>

namespace server {
namespace {

Reply text(const QString& body, int status = 200)
{
    return {status, platform::toCp1251(body)};
}

} // namespace

namespace reply {

Reply word(const char* statusWord, int status)
{
    return text(QString::fromLatin1(statusWord), status);
}

Reply payload(const QStringList& tokens, QChar separator)
{
    return text(u'$' + tokens.join(separator) + u'$');
}

Reply rows(const QList<QStringList>& rows)
{
    QString body;
    // Rows {1, 50} and {2, 40} become "$1 50*$2 40*"; no rows give an empty body.
    for (const QStringList& row : rows)
        body += u'$' + row.join(u' ') + u'*';
    return text(body);
}

Reply number(qint64 n)
{
    return text(u'$' + QString::number(n));
}

Reply acknowledged()
{
    return text(QStringLiteral("$ok#"));
}

Reply notAcknowledged()
{
    return text(QStringLiteral("$no#"));
}

Reply refused(const QString& reason)
{
    return text(QStringLiteral("no: ") + reason, 400);
}

Reply notSignedIn()
{
    return word("no", 403);
}

} // namespace reply

QString token(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() <= u' ' || c == u'$' || c == u'*' || c == u'~' || c.unicode() == 0x7f) c = u'_';
    return out;
}

QString floatText(double value)
{
    // Infinities and NaN also go out as "0", as does -0.000009.
    if (!std::isfinite(value) || std::fabs(value) < 0.00001) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

} // namespace server
