// bridge-firstlook: the real main window as a new player meets it, with a fresh program folder:
// the title, the menu, the login dialog, the table at a deal's start, the bidding box, a doubled
// contract's deal frame, the table mid-play and at the end of the deal. Each picture at the base
// size; the menu and the table also in Russian.
//   bridge-firstlook [output folder] [language 0/1] [skinned 0/1]
// Run under the offscreen platform: QT_QPA_PLATFORM=offscreen bridge-firstlook shots
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/cardclicks.h"
#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/mainwindow.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/trickplay.h"
#include "look/qorcardsbutton.h"
#include "shotfile.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/auctiondisplay.h"
#include "view/tabledraw.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"
#include "windows/login/logindialog.h"

using namespace engine;

namespace {

QString g_folder, g_tag;

// The window, and the bidding box or a dialog over it where one is open.
bool shot(QWidget& form, const QString& stem, QWidget* over = nullptr)
{
    QImage picture = form.grab().toImage();
    if (over) {
        QPainter p(&picture);
        p.drawImage(over->geometry().topLeft() - form.geometry().topLeft(), over->grab().toImage());
    }
    return saveShot(picture, QDir(g_folder).filePath(stem + g_tag + QStringLiteral(".png")));
}

TFormTorg* biddingBox()
{
    return dynamic_cast<TFormTorg*>(currentAuctionDisplay());
}

Position humanHand(const DealState& d)
{
    if (d.GamePhase == phaseToPlay(Position::Bottom) && d.DummyPosition != Position::Bottom)
        return Position::Bottom;
    if (d.GamePhase == phaseToPlay(Position::Top) && d.DummyPosition == Position::Top) return Position::Top;
    return Position::None;
}

// The human opens with the lowest bid and doubles what it can, so that the contract is played.
void humanCalls(const SharedState& s, DealState& d, TFormTorg& box)
{
    const TFormTorg::ButtonSet& set = s.SkinnedDialogs ? box.skinnedSet() : box.plainSet();
    if (set.dbl->isEnabled() && d.DoubleMode == 1) {
        set.dbl->click();
        return;
    }
    for (int c = 1; c <= BidCount && TorgMaxBid(d) == CallCode::None; ++c)
        if (set.bid[static_cast<std::size_t>(c)]->isEnabled()) {
            set.bid[static_cast<std::size_t>(c)]->click();
            return;
        }
    set.pass->click();
}

bool playDeal(TForm1& form)
{
    DealState& d = form.session().deal();
    TableView& t = *form.table;
    bool ok = true, midPlay = false;
    for (int guard = 0; guard < 3000 && d.GamePhase != PhaseDealScored; ++guard) {
        QCoreApplication::processEvents();
        ReleaseCardInput();
        if (d.GamePhase == phaseToCall(Position::Bottom) && !d.AuctionOver) {
            humanCalls(form.state(), d, *biddingBox());
            continue;
        }
        if (d.AuctionOver && d.GamePhase <= phaseToCall(Position::Bottom)) {
            TFormTorg* box = biddingBox();
            ok = shot(form, QStringLiteral("auction-over"), box) && ok;
            box->plainSet().ok->click();
            // The deal frame as a doubled contract shows it, then as the auction left it.
            const std::uint8_t level = d.DoubleLevel;
            d.DoubleLevel = 1;
            DrawKonFrame(t, true);
            ok = shot(form, QStringLiteral("dealframe-doubled")) && ok;
            d.DoubleLevel = level;
            DrawKonFrame(t, true);
            continue;
        }
        if (d.GamePhase == PhaseTrickComplete && t.Button7->isEnabled()) {
            if (!midPlay && d.CardsLeft[Position::Bottom] <= 9) {
                ok = shot(form, QStringLiteral("table-midplay")) && ok;
                midPlay = true;
            }
            t.Button7->click();
            continue;
        }
        const Position p = humanHand(d);
        if (p != Position::None) {
            int slot = 1;
            while (slot <= 13 &&
                   (d.Hands[p][slot].isEmpty() || (d.NextTrickSlot > 1 && FollowSuitBroken(d, p, slot))))
                ++slot;
            form.ImageCardsMouseUp(p, Qt::LeftButton,
                                   QPoint(t.handCardX(p)[static_cast<std::size_t>(slot)] + 2, 10));
            continue;
        }
        form.Timer1->tick();
    }
    return shot(form, QStringLiteral("deal-end")) && ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool russian = argc > 2 && argv[2][0] == '1';
    const bool skinned = argc > 3 && argv[3][0] == '1';
    g_tag = QStringLiteral("-760x500") + (russian ? QStringLiteral("-ru") : QString()) +
            (skinned ? QStringLiteral("-skinned") : QString());
    QDir().mkpath(g_folder);
    QTemporaryDir home;
    qputenv("BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8());
    setCardInputGrace(24 * 3600 * 1000);

    SharedState state;
    TForm1 form(state);
    app::InstallServices(form);
    form.Timer1->setManual(true);
    form.setRandomSeed(20261231);
    form.show();
    for (int i = 0; i < 200 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    // The title's frames and the menu's moving icons come with the game timer's ticks.
    const auto tick = [&form](int n) {
        for (int i = 0; i < n; ++i) {
            form.Timer1->tick();
            QCoreApplication::processEvents();
        }
    };
    tick(30);
    bool ok = shot(form, QStringLiteral("title"));
    state.Language = russian ? 1 : 0;
    state.SkinnedDialogs = skinned;
    state.FlightSpeed = 6;
    form.Image1Click();
    tick(3);
    ok = shot(form, QStringLiteral("menu")) && ok;

    QTimer::singleShot(0, [&] {
        auto* login = static_cast<TFormPassword*>(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        login->Edit1->setText(russian ? QStringLiteral("Игрок") : QStringLiteral("Tester"));
        login->Edit2->setText(QStringLiteral("abc"));
        login->Edit3->setText(QStringLiteral("abc"));
        ok = shot(*login, QStringLiteral("login")) && ok;
        login->Button1->click();
    });
    form.menu.Button[6]->click();
    QCoreApplication::processEvents();
    ok = shot(form, QStringLiteral("table-start")) && ok;
    form.table->Button7->click(); // "To Begin"
    QCoreApplication::processEvents();
    ok = shot(form, QStringLiteral("biddingbox"), biddingBox()) && ok;
    ok = playDeal(form) && ok;
    return ok ? 0 : 1;
}
