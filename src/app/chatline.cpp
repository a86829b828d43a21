/*
 * Sends a typed line as a tournament frame or through the local network relay, depending on the
 * play mode, then adds it to the own panel under the same sender number. An empty line does
 * nothing.
 */
#include "app/chatline.h"

#include <QLineEdit>

#include "app/mainwindow.h"
#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/tableview.h"

void SendChatLine(TForm1& form, const QString& line)
{
    if (line.isEmpty()) return;
    TableSession& session = form.session();
    int sender = 0;
    if (session.mode() == engine::PlayMode::Tournament) {
        session.sendTour(netplay::TourMessage{netplay::TourChat{line}});
        sender = form.session().flow().TourSeat;
    } else {
        sender = session.sender();
        form.calls().RelayText(netplay::buildLan(netplay::LanChat{sender, line}));
    }
    form.table->AddMemoLine(sender, QLatin1Char('s') + line);
    form.table->Edit1->clear();
}
