#include "tourshots.h"

#include <QDir>

#include "app/mainwindow.h"
#include "app/tourtable.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/lobbyclient.h"
#include "shotfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/tournament/tourlobby.h"
#include "windows/tournament/tourlobbyrules.h"
#include "windows/tournament/tourtopten.h"

using namespace app;

namespace {

bool save(QWidget& w, const QString& folder, const QString& name)
{
    return saveShot(w, QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Players at the first three tables, from this machine's connection.
void seatPlayers(const ServiceSettings& services)
{
    const char* const nicks[] = {"Ivan_Petrov", "Lucie", "Kenji", "Maria.G", "Pierre", "Olga"};
    const int places[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 2}};
    for (int k = 0; k < 6; ++k) {
        online::TQorClient c;
        c.Nick = QString::fromLatin1(nicks[k]);
        c.Score = 120 - 17 * k;
        online::ClientOn(online::sharedWebClient(), services.LobbyUrl, 43, 4, online::SeatCan::Take,
                         places[k][1], c, places[k][0]);
    }
}

} // namespace

bool writeTourShots(SharedState& s, const QString& folder)
{
    const SharedState kept = s;
    TForm1 form(s);
    seatPlayers(form.webServices());
    form.account().User.Nick = QStringLiteral("Ann_Solberg");
    form.account().User.City = QStringLiteral("Tromso");
    form.account().User.Country1 = QStringLiteral("1-035");
    form.account().User.Sex = QLatin1Char('W');
    InstallTourTable(form);
    const QString onLine = form.webServices().LobbyUrl;
    bool ok = true;
    struct Look
    {
        const char* name;
        bool picture;
        std::uint8_t style;
    };
    const Look looks[] = {
        {"picture", true, 2}, {"plain1", false, 1}, {"plain2", false, 2}, {"plain3", false, 3}};
    for (const int width : {760, 1520})
        for (const std::uint8_t language : {std::uint8_t(0), std::uint8_t(1)})
            for (const Look& look : looks) {
                s.Language = language;
                s.SkinnedDialogs = look.picture;
                s.PlainCaptionStyle = look.style;
                s.WindowScaleX = s.WindowScaleY = s.WindowScale = width / 760.0;
                const QString tag = QStringLiteral("%1-%2-%3")
                                        .arg(QLatin1String(look.name))
                                        .arg(language == 0 ? "en" : "ru")
                                        .arg(width);
                form.webServices().LobbyUrl = onLine;
                {
                    TFTour4 lobby(s, form.webServices(), form.account(), tourTable(form), form.tourLobby(),
                                  form.tourTopKind());
                    lobby.show();
                    // The own seat: the third seat of table 3.
                    lobby.TakeOrLeaveSeat(3, 3);
                    ok = save(lobby, folder, QStringLiteral("lobby-on-") + tag) && ok;
                    lobby.TakeOrLeaveSeat(3, 3);
                    TFormTourTop10 top(s, form.webServices(), form.tourLobby(), form.tourTopKind(), &lobby);
                    top.show();
                    ok = save(top, folder, QStringLiteral("tourtop10-") + tag) && ok;
                }
                form.webServices().LobbyUrl = QStringLiteral("http://127.0.0.1:9/lobby");
                {
                    TFTour4 lobby(s, form.webServices(), form.account(), tourTable(form), form.tourLobby(),
                                  form.tourTopKind());
                    lobby.show();
                    ok = save(lobby, folder, QStringLiteral("lobby-off-") + tag) && ok;
                }
            }
    s = kept;
    return ok;
}
