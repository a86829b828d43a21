/*
 * Makes chat texts fit for a row by replacing what CheckNickText refuses, and turns them back for
 * display.
 */
#include "online/chattext.h"

#include "online/nickrules.h"
#include "online/recordrows.h"

namespace online {

QString ChatWireText(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    // Testing characters singly keeps the length and the neighbours of a refused one: "Hi you"
    // becomes "Hi_you".
    for (const QChar c : typed)
        out.append(CheckNickText(QString(c), 0) == 1 ? QLatin1Char('_') : c);
    return out;
}

QString ChatStamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("HH:mm:ss_dd.MM.yyyy_")) +
           ChatWireText(QString::fromLatin1(ChatGameName));
}

QString ChatShownText(const QString& wire)
{
    QString shown = withoutControls(wire);
    // The way back is not exact: an underscore that was typed is shown as a blank too.
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    return shown;
}

bool ChatPassportQualifies(const QString& nick, const QString& city)
{
    return CheckNickText(nick, 1) >= 2 && CheckNickText(city, 2) >= 2;
}

} // namespace online
