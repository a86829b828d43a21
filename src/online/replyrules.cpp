/*
 * Finds the '$' marks in a club reply, cuts the text around them and converts the pieces. The
 * payload, the rows and the status word work from the first usable '$' on, the number and the
 * acknowledgement from the last one; in both searches a '$' at the very end opens nothing. Text
 * that does not convert gives nothing instead of 0, so a caller can tell a bad token from a real
 * zero.
 */
#include "online/replyrules.h"

#include <cmath>
#include <limits>

namespace online {
namespace {

constexpr QChar Dollar = QLatin1Char('$');

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The first '$' from `from` on that is not the reply's last character, or -1.
qsizetype openingFrom(const QString& reply, qsizetype from)
{
    const qsizetype at = reply.indexOf(Dollar, from);
    return at >= 0 && at < reply.size() - 1 ? at : -1;
}

// The last '$' that is not the reply's last character, or -1.
qsizetype lastOpening(const QString& reply)
{
    qsizetype at = reply.lastIndexOf(Dollar);
    // With the '$' at index 0 the second search must not run: lastIndexOf takes -1 as the last
    // character and would find the same '$' again. An empty reply also enters here, since -1
    // equals size - 1, and stays at -1.
    if (at == reply.size() - 1) at = at > 0 ? reply.lastIndexOf(Dollar, at - 1) : -1;
    return at;
}

// The span [open, end) of a payload opened at `open`: up to and with the closing mark, or the
// rest of the reply.
qsizetype payloadEnd(const QString& reply, qsizetype open, QChar closing)
{
    const qsizetype close = reply.indexOf(closing, open + 1);
    return close < 0 ? reply.size() : close + 1;
}

QString bodyOf(const QString& reply, qsizetype open, QChar closing)
{
    const qsizetype close = reply.indexOf(closing, open + 1);
    return close < 0 ? reply.mid(open + 1) : reply.mid(open + 1, close - open - 1);
}

} // namespace

QString outsidePayload(const QString& reply, QChar closing)
{
    const qsizetype open = openingFrom(reply, 0);
    if (open < 0) return reply;
    return reply.left(open) + reply.mid(payloadEnd(reply, open, closing));
}

Status statusWord(const QString& reply)
{
    const QString outside = outsidePayload(reply);
    qsizetype start = 0;
    // Digits, blanks and signs before the word are passed over, and the whole run of letters is
    // compared: "12 ok" is Ok, "okay" is None.
    while (start < outside.size() && !isLatinLetter(outside[start]))
        ++start;
    qsizetype end = start;
    while (end < outside.size() && isLatinLetter(outside[end]))
        ++end;
    const QStringView word = QStringView(outside).mid(start, end - start);
    if (word == u"ok") return Status::Ok;
    if (word == u"is") return Status::Is;
    if (word == u"no") return Status::No;
    return Status::None;
}

std::optional<QString> payload(const QString& reply, QChar closing)
{
    const qsizetype open = openingFrom(reply, 0);
    if (open < 0) return std::nullopt;
    return bodyOf(reply, open, closing);
}

QStringList rows(const QString& reply, int max)
{
    QStringList out;
    // The search goes on right after the opening, not after the '*': "$1 5*$2 4*" gives "1 5" and
    // "2 4", and a '$' inside a row opens a further row.
    for (qsizetype open = openingFrom(reply, 0); open >= 0 && out.size() < max;
         open = openingFrom(reply, open + 1))
        out.append(bodyOf(reply, open, QLatin1Char('*')));
    return out;
}

QStringList tokens(const QString& payloadText, QChar separator)
{
    // "5 7" becomes four tokens: empty, 5, 7, empty. The leading one makes the numbering start at
    // 1; two separators in a row leave an empty token between them.
    return (separator + payloadText + separator).split(separator);
}

std::optional<QString> tokenAt(const QStringList& tokens, int n)
{
    if (n < 0 || n >= tokens.size()) return std::nullopt;
    return tokens[n];
}

std::optional<int> replyNumber(const QString& reply)
{
    const qsizetype open = lastOpening(reply);
    if (open < 0) return std::nullopt;
    qsizetype end = open + 1;
    while (end < reply.size() && isDigit(reply[end]))
        ++end;
    // "$12#" and "$12$" both give 12; "$x" leaves an empty run, which integerToken turns into
    // nothing.
    return integerToken(reply.mid(open + 1, end - open - 1));
}

bool acknowledged(const QString& reply)
{
    const qsizetype open = lastOpening(reply);
    if (open < 0) return false;
    return reply.mid(open + 1).startsWith(QLatin1String("ok"));
}

std::optional<int> integerToken(const QString& text)
{
    const qsizetype digits = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == digits) return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = digits; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        // The extra 1 lets 2147483648 through until the sign is applied, because -2147483648 fits
        // in an int. Checking after each digit also keeps a long run from overflowing the 64-bit
        // value.
        if (value > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (digits) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<double> StrToFloatLoose(const QString& text, double fallback)
{
    QString t = text;
    // Only the first foreign character becomes the point: "3,5" reads as 3.5, while "1,2,3" keeps
    // its second comma and is refused below.
    for (QChar& c : t) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && !isDigit(c)) {
            c = QLatin1Char('.');
            break;
        }
    }
    t = t.trimmed();
    if (t.isEmpty()) return fallback;
    // Only digits, one leading minus and the one point are a number here.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (!isDigit(t[i]) && t[i] != QLatin1Char('.') && !(i == 0 && t[i] == QLatin1Char('-')))
            return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString FloatToDotStr(double x)
{
    // Infinity and NaN are written as 0 too.
    if (!std::isfinite(x) || std::fabs(x) < 0.00001) return QStringLiteral("0");
    return QString::number(x, 'g', 15);
}

} // namespace online
