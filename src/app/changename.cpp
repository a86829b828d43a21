#include "app/changename.h"

#include <QMessageBox>

#include "app/mainwindow.h"
#include "platform/cp1251.h"
#include "records/clubfile.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/state.h"
#include "view/tabledraw.h"
#include "view/tableview.h"
#include "windows/login/logindialog.h"
#include "words/words.h"

namespace app {

QByteArray RenamedMemberLine(const QByteArray& memberLine, const QByteArray& name,
                             const QByteArray& passwordField)
{
    QByteArray line = memberLine.leftJustified(59, ' ');
    line.replace(0, 20, name.left(20).leftJustified(20, ' '));
    line.replace(44, 15, passwordField.left(15).leftJustified(15, ' '));
    return line;
}

void ChangeNameAndPassword(TForm1& form)
{
    SharedState& s = form.state();
    RecordsState& r = form.records();
    // 1-3. The login dialog as for a new player.
    r.LoginOk = false;
    const int slot = r.PlayerSlot;
    const QByteArray dealsText = s.PlayerDealsText;
    r.PlayerSlot = 6;
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    ShowLoginDialog(&form, form.state(), form.webServices(), form.records(), form.menu.screen);
    r.PlayerSlot = static_cast<std::uint8_t>(slot);
    if (!r.LoginOk) return;

    // 4. A member's line takes the new name and password: one change, one write.
    s.PlayerDealsText = dealsText;
    if (slot >= 1 && slot <= 5) {
        const QString path = s.ProgramDir + s.ClubFileName;
        const QByteArray old = ReadClubMemberLine(slot, path);
        replaceClubMember(s, path, slot, old.left(20),
                          RenamedMemberLine(old, s.PlayerName, s.PlayerPasswordField));
    }

    // 5-6. The message, and the new name on the own seat.
    const QString name = platform::fromCp1251(s.PlayerName).trimmed();
    const int lang = s.Language;
    QMessageBox::information(&form, QString(),
                             ScreenWords::NameChanged[lang] + QLatin1Char('\n') + ScreenWords::NewName[lang] +
                                 name);
    // The own plate in yellow keeps its seat badge, its marks and the hand mark.
    s.SeatNames[static_cast<std::size_t>(s.OwnSeat - 1)] = name;
    const auto own = static_cast<engine::Position>(s.OwnSeat);
    DrawOnePlate(*form.table, own, PositionToAct(form.session().deal()) == own, 'y');
}

} // namespace app
