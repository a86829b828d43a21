#pragma once
// The main window's change of the current player's name and password: the login dialog as for a
// new player; a member's line in the club records file then takes the new name and password.
#include <QByteArray>

class TForm1;

namespace app {

// The member line with characters 1-20 replaced by the name and 45-59 by the password field.
QByteArray RenamedMemberLine(const QByteArray& memberLine, const QByteArray& name,
                             const QByteArray& passwordField);

// A cancelled dialog changes nothing, the player's slot included; an accepted one renames a
// member's line in one write of the file and says so.
void ChangeNameAndPassword(TForm1& form);

} // namespace app
