/*
 * Turns the engine's reports into drawing, sound and statistics on the main window. Each method
 * forwards to the bidding box, the table view or a drawing helper, and the class holds nothing but
 * a reference to the form, which must outlive it. The order of steps matters where a card flies,
 * because a flight starts from a grab of the window as it looks at that moment.
 */
#include "app/stub/tableobserver.h"

#include <QPainter>

#include "app/cardclicks.h"
#include "app/form1.h"
#include "app/services.h"
#include "app/stub/formtorg.h"
#include "app/stub/tableview.h"
#include "app/tabledraw.h"
#include "engine/dealstate.h"
#include "records/notice.h"
#include "records/statfile.h"
#include "shared/draw.h"
#include "shared/picturebox.h"
#include "shared/state.h"
#include "shared/stub/qorcardsbutton.h"
#include "shared/words.h"

using namespace engine;

void TableObserver::UpdateBiddingBox(CallCode maxBid)
{
    // The engine may report while no bidding box is open; the seat plates are refreshed either
    // way.
    if (TFormTorg* box = FormTorg()) box->UpdateButtons(maxBid);
    RefreshSeatPlates(m_form);
}

void TableObserver::DrawAuctionGrid()
{
    if (TFormTorg* box = FormTorg()) box->DrawAuctionGrid();
}

void TableObserver::DrawDealFrame()
{
    DrawKonFrame(m_form, true);
}

void TableObserver::DrawSeatPlate(Position p, bool leaderMark)
{
    DrawOnePlate(m_form, p, leaderMark);
}

void TableObserver::DrawHand(Position p, bool faceUp)
{
    m_form.table->DrawHand(p, faceUp);
}

void TableObserver::CardToTable(Position p, int slot, Card card, bool faceUp)
{
    TableView& t = *m_form.table;
    // The slot's place is taken before the hand closes up.
    const QRect from = t.cardRect(p, slot);
    // DrawHand recomputes the card offsets that cardRect reads, hence the rectangle saved above.
    // Redrawing before the flight also means the window it grabs already shows the new hand.
    t.DrawHand(p, faceUp);
    if (shared().FlyCardsOn) t.FlyToTrick(p, from, card, faceUp);
    // Drawn after the flight, which blocks until the card arrives; drawn earlier, the card would
    // already lie on the table while it flies.
    t.DrawTrickCard(p, card);
    BlockCardInput();
}

void TableObserver::DrawScoreBoard(Side side, int score, int tricksWanted, int tricksTaken)
{
    DrawTablo(m_form, toInt(side), score, tricksWanted, tricksTaken, false);
}

void TableObserver::GatherTrick(Position winner)
{
    // The flight comes before the table is redrawn, so that it lifts off from the window as the
    // players last saw it.
    if (shared().FlyCardsOn) m_form.table->FlyTrickToWinner(winner, SaveTableBack(m_form));
    DrawTableBack(m_form, 0);
    m_form.table->Button7->setEnabled(false);
}

void TableObserver::ShowDealResult(const DealScore& score)
{
    PictureBox* stol = m_form.table->ImageStol;
    // The background goes first, since the result text is painted on top of it in the same canvas.
    DrawTableBack(m_form, 0);
    QPainter p(&stol->canvas());
    QFont f(shared().FontSlot[FontDecor]);
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(score.sign() == '+' ? QColor(250, 230, 80) : QColor(255, 120, 120));
    TextOutCenter(QString::fromStdString(score.resultText()), 0, stol->width(), stol->height() / 2 - 18, p);
    p.end();
    stol->refresh();
}

void TableObserver::SetEndOfDealButtons(const EndOfDealButtons& buttons)
{
    TableView& t = *m_form.table;
    t.Button7->setCaption(UWords::NextGame[shared().Language]);
    t.Button7->setEnabled(buttons.NextGameEnabled);
    t.Button8->setEnabled(buttons.ExitToMenuEnabled);
}

void TableObserver::RecordStatistics(const StatIncrements& increments)
{
    const records::StatUpdate update = records::RecordDealStatistics(increments);
    // The state before the update decides. statWarningDue() is asked only when that state was not
    // valid, so a valid file never reaches it.
    if (update.before != records::StatFileState::Valid && records::statWarningDue())
        records::showNotice(QStringLiteral("Statistics file is invalid!"));
}

void TableObserver::PlaySound(std::string_view name)
{
    // A string_view need not end in a zero byte, so the length is passed along.
    app::services().sound.PlaySound(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}
