#pragma once
// The texts of a games chat message: what a typed line becomes on the wire, the stamp it
// carries, and how both are shown again.
#include <QDateTime>
#include <QString>

namespace online {

// The longest message the chat's edit takes.
inline constexpr int ChatMessageMaxLength = 80;
// The game named at the end of the stamp.
inline constexpr const char* ChatGameName = "Bridge";

// Every character outside the nick rules' set (the blank included) becomes '_'.
QString ChatWireText(const QString& typed);
// "hh:mm:ss_dd.mm.yyyy_Bridge": one fixed form without blanks, whatever the locale, so that the
// stamp stays one token of the row.
QString ChatStamp(const QDateTime& at);
// As shown: control characters dropped, every '_' a blank.
QString ChatShownText(const QString& wire);
// A nick and a city that the chat accepts under the passport.
bool ChatPassportQualifies(const QString& nick, const QString& city);

} // namespace online
