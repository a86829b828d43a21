#pragma once
// How a club reply is picked apart: the status word, the '$' payload, the rows, the tokens, the
// number and the '#' acknowledgement, and the two number conversions of the wire. Pure functions
// over the reply text (the body read in code page 1251).
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace online {

enum class Status { None, Ok, Is, No };

// The reply less its payload (from the payload's opening '$' to its closing mark).
QString outsidePayload(const QString& reply, QChar closing = QLatin1Char('$'));
// The status word is the first run of Latin letters outside the payload when it is "ok", "is"
// or "no" (case counts); letters inside the payload or inside a longer word never count.
Status statusWord(const QString& reply);

// The text after the first '$' that is not the reply's last character, up to the closing mark
// or the end; nothing when there is no such '$'.
std::optional<QString> payload(const QString& reply, QChar closing = QLatin1Char('$'));
// Up to `max` rows, each opened by a '$' that is not the last character and closed by '*'.
QStringList rows(const QString& reply, int max = 10);
// A blank (or `separator`) at each end, then cut at every separator: token 0 is always empty.
QStringList tokens(const QString& payloadText, QChar separator = QLatin1Char(' '));
// Token n, or nothing when the text has fewer.
std::optional<QString> tokenAt(const QStringList& tokens, int n);

// The digits right after the last '$' that is not the last character; nothing when the run is
// empty or does not fit a 32-bit number.
std::optional<int> replyNumber(const QString& reply);
// The text after the last such '$', up to the first '#', begins with "ok".
bool acknowledged(const QString& reply);

// A decimal integer token in 32 bits ("-12", "7"); nothing otherwise.
std::optional<int> integerToken(const QString& text);
// The first character that is neither blank, '-' nor a digit is taken as the decimal point; an
// empty text gives the default; nothing when the text still does not convert.
std::optional<double> StrToFloatLoose(const QString& text, double fallback);
// "0" below 0.00001 in magnitude, else up to 15 significant digits with '.' as the point.
QString FloatToDotStr(double x);

} // namespace online
