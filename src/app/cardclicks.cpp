/*
 * Turns mouse events over the hands and the trick into played or spoken cards. A left click passes
 * the input block, the turn and the move rules before the card is played; a right click only
 * speaks and ignores the block. The block is a flag shared by the whole file, cleared by a timer
 * or by ReleaseCardInput.
 */
#include "app/cardclicks.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/applycursors.h"
#include "app/gameloop.h"
#include "app/mainwindow.h"
#include "app/tablesession.h"
#include "engine/moverules.h"
#include "engine/trickplay.h"
#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/numeric.h"
#include "state/appservices.h"
#include "state/state.h"
#include "view/tabledraw.h"
#include "view/tableview.h"

using namespace engine;

namespace {

bool g_blocked = false;
int g_graceMs = 100;

QByteArray codeOf(Card c)
{
    const CardCode code = cardCode(c);
    return QByteArray(code.data(), 2);
}

// The speaking right click on a hand that shows its cards.
bool handVisible(const SharedState& state, const DealState& d, Position p)
{
    if (p == Position::Bottom) return true;
    const bool open = d.GamePhase == PhaseDealScored && state.ShowCardsAtEnd;
    if (open) return true;
    if (d.DummyPosition != p) return false;
    const Position before = p == Position::Top    ? Position::Left
                            : p == Position::Left ? Position::Bottom
                                                  : Position::Top;
    // A dummy shows once the hand before it has played a card: for a dummy at Top that is Left,
    // down from 13 cards to 12.
    return d.CardsLeft[before] < 13;
}

} // namespace

void BlockCardInput()
{
    // One timer serves every call, and starting it again restarts it: at 100 ms, a second call 60
    // ms after the first holds the block until 160 ms.
    static QTimer* release = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] { g_blocked = false; });
        return timer;
    }();
    g_blocked = true;
    release->start(g_graceMs);
}

void ReleaseCardInput()
{
    g_blocked = false;
}

void setCardInputGrace(int ms)
{
    g_graceMs = ms;
}

bool CardInputBlocked(const TForm1& form)
{
    return g_blocked || form.cardInFlight();
}

int TrickSlotAt(Position k, Position leader)
{
    // With the leader at 2, position 4 gives mod(2, 4) + 1 = 3 and the leader's own place gives 1.
    // A position before the leader makes the difference negative, which a plain % would keep
    // negative.
    return platform::mod(toInt(k) - toInt(leader), 4) + 1;
}

void HandMouseUp(TForm1& form, Position p, Qt::MouseButton button, QPoint at)
{
    DealState& d = form.session().deal();
    if (!d.GameRunning) return;
    TableView& t = *form.table;
    const int slot = t.CardAtX(p, at.x());
    // 1. A right click speaks a visible card.
    if (button == Qt::RightButton) {
        if (slot > 0 && handVisible(form.state(), d, p)) form.calls().SayCard(codeOf(d.Hands[p][slot]));
        return;
    }
    // 2-3. Only the hand whose turn it is, and never while the computer is busy.
    if (button != Qt::LeftButton || CardInputBlocked(form)) return;
    if (!form.session().localPlaysNow(p)) return;
    if (slot == 0) return;
    // 4. The rules of the move (the follow-suit test from the second card of a trick); the
    // local player sits at the bottom.
    if (!CardLegalNow(d, Position::Bottom, slot)) {
        app::services().sound.PlaySound(QStringLiteral("WWrongs"));
        return;
    }
    // 5-7.
    app::services().dialogs.TouchEffect(t.ImageCards[toInt(p)]);
    PlayTableCard(form, p, slot, true);
    RefreshSeatPlates(*form.table);
    // d refers to the session's own deal, so this reads the phase as the card just played left it.
    if (d.GamePhase == PhaseTrickComplete) t.Button7->setEnabled(form.session().leadsTheTable());
    RestoreFormCursor(form);
    // The hand under a resting pointer has changed, so the cursor is worked out again without
    // waiting for a mouse move.
    HandMouseMove(form, p, at);
}

void HandMouseMove(TForm1& form, Position p, QPoint at)
{
    const DealState& d = form.session().deal();
    TableView& t = *form.table;
    PictureBox* box = t.ImageCards[toInt(p)];
    const bool playable = d.GameRunning && form.session().localPlaysNow(p);
    if (!playable) {
        SetCursorKind(form.state(), box, CursorKind::Plain);
        return;
    }
    const int slot = t.CardAtX(p, at.x());
    // The same test as the click uses, so the clickable cursor appears only over a card the move
    // rules allow.
    const bool may = slot > 0 && CardLegalNow(d, Position::Bottom, slot);
    SetCursorKind(form.state(), box, may ? CursorKind::Clickable : CursorKind::Plain);
}

void TrickMouseUp(TForm1& form, Qt::MouseButton button, QPoint at)
{
    const DealState& d = form.session().deal();
    if (!d.GameRunning || button != Qt::RightButton) return;
    // TrickOpener takes precedence; TrickLeader stands in when it is None, and with neither there
    // is no order to look a card up by.
    const Position leader = d.TrickOpener == Position::None ? d.TrickLeader : d.TrickOpener;
    if (leader == Position::None) return;
    for (int k = 1; k <= 4; ++k) {
        const auto position = static_cast<Position>(k);
        if (!TrickPlaceOnTable(*form.table, position).contains(at)) continue;
        const Card card = d.TrickCards[TrickSlotAt(position, leader)];
        // A place whose card has not been played yet stays silent.
        if (card.isCard()) form.calls().SayCard(codeOf(card));
        return;
    }
}
