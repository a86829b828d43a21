/*
 * Plays a deal by looping over the game's phase and doing one thing per pass: a call in the
 * bidding box, its OK button, the button that follows a complete trick, a card click, or a timer
 * tick when none of these is due. Both the deal state and the widgets are read anew on each pass,
 * so nothing is carried from one step to the next but the pass counter.
 */
#include "dealdriver.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "app/cardclicks.h"
#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/trickplay.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "view/auctiondisplay.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"

using namespace engine;

CallCode humanCall(DealState& d)
{
    if (TorgMaxBid(d) != CallCode::None) return CallCode::Pass;
    for (int c = 1; c <= BidCount; ++c)
        if (CallAllowed(d, static_cast<CallCode>(c))) return static_cast<CallCode>(c);
    return CallCode::Pass;
}

QAbstractButton* callButton(TFormTorg& box, CallCode call)
{
    const TFormTorg::ButtonSet& set = box.plainSet();
    if (call == CallCode::Pass) return set.pass;
    if (call == CallCode::Double || call == CallCode::Redouble) return set.dbl;
    return set.bid[static_cast<std::size_t>(toInt(call))];
}

// Bottom plays its own cards unless it is the dummy, and also those of Top when Top is the dummy.
// With Bottom as the dummy the result is None, and the timer plays on.
Position humanHand(const DealState& d)
{
    if (d.GamePhase == phaseToPlay(Position::Bottom) && d.DummyPosition != Position::Bottom)
        return Position::Bottom;
    if (d.GamePhase == phaseToPlay(Position::Top) && d.DummyPosition == Position::Top) return Position::Top;
    return Position::None;
}

QPoint slotPoint(const TableView& t, Position p, int slot)
{
    return QPoint(t.handCardX(p)[static_cast<std::size_t>(slot)] + 2, 10);
}

bool PlayDealThroughWindow(TForm1& form, const std::function<void()>& afterStep)
{
    DealState& d = form.session().deal();
    TableView& t = *form.table;
    // The limit of 3000 passes ends the loop if the deal gets stuck; the final phase check then
    // returns false.
    for (int guard = 0; guard < 3000 && d.GamePhase != PhaseDealScored; ++guard) {
        if (afterStep && guard > 0) afterStep();
        auto* box = dynamic_cast<TFormTorg*>(currentAuctionDisplay());
        if (box && d.GamePhase == phaseToCall(Position::Bottom) && !d.AuctionOver) {
            callButton(*box, humanCall(d))->click();
            continue;
        }
        if (box && d.AuctionOver && d.GamePhase <= phaseToCall(Position::Bottom)) {
            box->plainSet().ok->click();
            QCoreApplication::processEvents();
            continue;
        }
        if (d.GamePhase == PhaseTrickComplete && t.Button7->isEnabled()) {
            t.Button7->click();
            continue;
        }
        const Position p = humanHand(d);
        if (p != Position::None) {
            QCoreApplication::processEvents();
            ReleaseCardInput();
            int slot = 1;
            // Finds the first filled slot from 1 to 13 that may be played. The suit matters only
            // when NextTrickSlot is above 1, so a lead may be any card.
            while (slot <= 13 &&
                   (d.Hands[p][slot].isEmpty() || (d.NextTrickSlot > 1 && FollowSuitBroken(d, p, slot))))
                ++slot;
            if (slot > 13) return false;
            QTest::mouseClick(t.ImageCards[toInt(p)], Qt::LeftButton, {}, slotPoint(t, p, slot));
            continue;
        }
        form.Timer1->tick();
    }
    return d.GamePhase == PhaseDealScored;
}
