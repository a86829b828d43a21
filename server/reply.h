#pragma once
// Replies in the shapes the game's web client reads: a status word, a '$' payload closed by '$',
// rows each opened by '$' and closed by '*', a number after '$', and the '$'...'#' acknowledgement.
// Texts go out in code page 1251.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace server {

struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/html; charset=windows-1251";
};

namespace reply {

Reply word(const char* statusWord, int status = 200); // "ok", "is" or "no"
Reply payload(const QStringList& tokens, QChar separator = u' ');
Reply rows(const QList<QStringList>& rows); // each row's tokens blank-separated, then '*'
Reply number(qint64 n);
Reply acknowledged(); // "$ok#"
Reply notAcknowledged();
// A form this path does not know, or a field it cannot read: 400 with the reason.
Reply refused(const QString& reason);
// Wrong password or unknown account behind a signed request.
Reply notSignedIn();

} // namespace reply

// A stored text made fit to stand as one token: every blank, control character and framing mark
// ('$', '*', '~') becomes '_'; an empty text stays empty.
QString token(const QString& text);
// The decimal form the client reads back: "0" below 0.00001, else up to 15 significant digits.
QString floatText(double value);

} // namespace server
