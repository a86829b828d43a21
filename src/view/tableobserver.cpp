/*
 * Shows the engine's reports on one table view as canvas drawing, card flights, button states and
 * sounds, and passes bidding reports to the current auction display. Drawing goes to the picture
 * boxes' canvases. While cards fly, a cover shows a snapshot of the window, so the canvases
 * beneath can change unseen. One pacer serves both the flights and the pauses, and one shared
 * flight state tells whether a card is in the air.
 */
#include "view/tableobserver.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "engine/dealstate.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/sounds.h"
#include "platform/numeric.h"
#include "state/state.h"
#include "view/auctiondisplay.h"
#include "view/cardflight.h"
#include "view/flightoverlay.h"
#include "view/flightpacer.h"
#include "view/tablepictures.h"
#include "view/tableview.h"
#include "words/words.h"

using engine::Position;
using platform::Round;

namespace {

QByteArray codeOf(engine::Card c)
{
    const engine::CardCode code = engine::cardCode(c);
    return QByteArray(code.data(), 2);
}

// The painter holds the shared state by reference, so the state must outlive each flight that uses
// it.
CardPainter tableCardPainter(const SharedState& s)
{
    return [&s](QPainter& p, const QRect& r, const QByteArray& code) { PaintTableCard(s, p, r, code); };
}

FlightSettings flightSettings(const SharedState& s, FlightState& state)
{
    return {s.FlightSpeed, QSize(s.CardWidth, s.CardHeight), &state};
}

// The classic canvas rectangle: the pen inside, right column and bottom row left out.
void gdiRectangle(QPainter& p, int left, int top, int right, int bottom)
{
    // A one pixel pen draws one pixel beyond the rectangle's size on the right and bottom. From 20
    // to 100 the width passed is 79, and the outline covers pixels 20 to 99.
    p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

// The whole window under a flight layer that shows a picture of it while the cards fly.
struct CoveredWindow
{
    // The snapshot is taken before the cover goes up, as it is the argument of that call. The
    // destructor lifts the cover on every way out of the scope.
    explicit CoveredWindow(FlightOverlay* o) : overlay(o) { overlay->cover(overlay->snapshot()); }
    ~CoveredWindow() { overlay->uncover(); }
    FlightOverlay* overlay;
};

} // namespace

// m_pacer refers to the object m_ownPacer holds, so m_ownPacer must stay declared before it in the
// class: members are initialised in declaration order.
TableObserver::TableObserver(TableView& table)
    : m_table(table), m_ownPacer(std::make_unique<SleepingPacer>(table.overlay())), m_pacer(*m_ownPacer),
      m_sound([](std::string_view name) {
          PlayResourceSound(QString::fromLatin1(name.data(), qsizetype(name.size())), false, true);
      })
{
}

// The pacer stays the caller's and must outlive this observer; m_ownPacer remains null.
TableObserver::TableObserver(TableView& table, FlightPacer& pacer, SoundPlayer sound)
    : m_table(table), m_pacer(pacer), m_sound(std::move(sound))
{
}

// Defined here because destroying the unique_ptr needs the full FlightPacer type, which the header
// only declares.
TableObserver::~TableObserver() = default;

void TableObserver::UpdateBiddingBox(engine::CallCode maxBid)
{
    // There may be no auction display at the moment; the report is then dropped.
    if (AuctionDisplay* box = currentAuctionDisplay()) box->UpdateBiddingBox(maxBid);
}

void TableObserver::DrawAuctionGrid()
{
    if (AuctionDisplay* box = currentAuctionDisplay()) box->DrawAuctionGrid();
}

void TableObserver::DrawHand(Position p, bool faceUp)
{
    m_table.DrawHand(p, faceUp);
}

// Adds the origin of ImageStol to the scaled offset, giving window coordinates for flights.
// drawTrickCard uses the same offset without the origin, since it paints on that picture's own
// canvas.
QPoint TableObserver::trickPlace(Position p) const
{
    const TableArea& stol = m_table.layout().StolArea;
    const QPoint place = design::TrickPlaces[static_cast<std::size_t>(p)];
    return {stol.Left + m_table.scaled(place.x()), stol.Top + m_table.scaled(place.y())};
}

void TableObserver::drawTrickCard(Position p, engine::Card card)
{
    const QPoint place = design::TrickPlaces[static_cast<std::size_t>(p)];
    QPainter painter(&m_table.ImageStol->canvas());
    PaintTableCard(m_table.state(), painter,
                   QRect(m_table.scaled(place.x()), m_table.scaled(place.y()), m_table.state().CardWidth,
                         m_table.state().CardHeight),
                   codeOf(card));
}

void TableObserver::CardToTable(Position p, int slot, engine::Card card, bool faceUp)
{
    const SharedState& s = m_table.state();
    if (!s.FlyCardsOn) {
        drawTrickCard(p, card);
        m_table.DrawHand(p, faceUp);
        m_table.ImageStol->refresh();
        return;
    }
    // The start is the card's place as the hand was drawn before it left.
    const TableArea& hand = m_table.layout().HandArea[static_cast<std::size_t>(p)];
    // Must be worked out before DrawHand below, which overwrites the stored card positions. A
    // hidden card starts from the middle of the hand: with a hand from 10 to 240 and a card 70
    // wide, 10 + 115 - 35 = 90.
    const int startX = faceUp ? hand.Left + m_table.handCardX(p)[static_cast<std::size_t>(slot)]
                              : hand.Left + Round((hand.Right - hand.Left) / 2.0) - Round(s.CardWidth / 2.0);
    // The hand is redrawn before the cover takes its snapshot, so the card flies over the hand as
    // it is now.
    m_table.DrawHand(p, faceUp);
    const QPoint end = trickPlace(p);
    {
        CoveredWindow covered(m_table.overlay());
        CardFlights flights(covered.overlay->screen(), m_pacer, tableCardPainter(m_table.state()));
        flights.FlyCard(startX, hand.Top, end.x(), end.y(), codeOf(card), true,
                        flightSettings(m_table.state(), m_flights));
        // Painted while the cover is still up, so the card is already in its place when the block
        // ends and the cover lifts.
        drawTrickCard(p, card);
    }
    m_table.ImageStol->refresh();
}

void TableObserver::GatherTrick(Position winner)
{
    const engine::DealState& d = m_table.deal();
    const SharedState& s = m_table.state();
    // Button7 stays off until SetEndOfDealButtons decides its state again.
    m_table.Button7->setEnabled(false);
    if (!s.FlyCardsOn) {
        m_table.paintBackground(m_table.ImageStol);
        m_table.ImageStol->refresh();
        return;
    }

    // Covered before the trick is wiped, so this first snapshot still has the trick on it. The
    // second one, taken after the wipe, is the flight's background.
    CoveredWindow covered(m_table.overlay());
    // The table without the trick is what the cards fly over.
    m_table.paintBackground(m_table.ImageStol);
    const QImage clean = covered.overlay->snapshot();

    const TableLayout& l = m_table.layout();
    const auto middle = [&](Position p) {
        const TableArea& a = l.HandArea[static_cast<std::size_t>(p)];
        return a.Left + Round((a.Right - a.Left) / 2.0) - Round(s.CardWidth / 2.0);
    };
    QPoint end;
    // All cards of the trick share one end point outside the window on the winner's side. For
    // Left, x is minus one card width, which puts the card's right edge exactly at the window's
    // border.
    switch (winner) {
    case Position::Left:
        end = {-s.CardWidth, l.HandArea[1].Top};
        break;
    case Position::Top:
        end = {middle(Position::Top), -s.CardHeight};
        break;
    case Position::Right:
        end = {m_table.window()->width() + s.CardWidth, l.HandArea[3].Top};
        break;
    default:
        end = {middle(Position::Bottom), m_table.window()->height()};
        break;
    }

    CardFlights::Slots startX{}, startY{}, endX{}, endY{};
    std::array<QByteArray, 12> cards;
    // Slots that get no card keep this code, for which nothing is painted.
    cards.fill(QByteArrayLiteral("##"));
    int n = 0;
    for (int c = 1; c <= 4; ++c) {
        const engine::Card card = d.TrickCards[c];
        if (card.isEmpty()) continue;
        // TrickCards is in order of play, not by seat: card 1 belongs to the opener and card 3 to
        // the player two seats on. Empty entries are skipped without leaving gaps, because n
        // advances only for a real card.
        const QPoint start = trickPlace(engine::nextPosition(d.TrickOpener, c - 1));
        startX[n] = start.x();
        startY[n] = start.y();
        endX[n] = end.x();
        endY[n] = end.y();
        cards[n] = codeOf(card);
        ++n;
    }
    CardFlights flights(covered.overlay->screen(), m_pacer, tableCardPainter(m_table.state()));
    flights.FlyCards(clean, startX, startY, endX, endY, cards, flightSettings(m_table.state(), m_flights));
    // The cover is still up during this pause; it lifts when the function returns.
    m_pacer.pause(200);
}

void TableObserver::ShowDealResult(const engine::DealScore& score)
{
    PictureBox* stol = m_table.ImageStol;
    // The size is the difference of two scaled corners, so the right and bottom edges land exactly
    // on the scaled 201 and 162 despite rounding.
    const QRect panel(m_table.scaled(21), m_table.scaled(37), m_table.scaled(201) - m_table.scaled(21),
                      m_table.scaled(162) - m_table.scaled(37));
    QPainter p(&stol->canvas());
    p.drawImage(panel, LoadTablePng(QStringLiteral("Itog")));
    p.setFont(SlotFont(
        m_table.state(), QStringLiteral("decor"),
        ScaleFontSize(m_table.scaled(18), QStringLiteral("decor"), m_table.state().FontPercent), false));
    p.setPen(QColor(128, 0, 0));
    p.setBrush(Qt::NoBrush);
    const int language = m_table.state().Language;
    // Labels and values are matched by index, so both arrays must keep the same order.
    const QString labels[] = {UWords::ContractLabel[language], UWords::PrizeLabel[language],
                              UWords::RobinLabel[language], UWords::FineLabel[language],
                              UWords::ResultLabel[language]};
    const QString values[] = {QString::number(score.TrickScore), QString::number(score.Prize),
                              QString::number(score.Robin), QString::number(score.Fine),
                              QString::fromStdString(score.resultText())};
    for (int i = 0; i < 5; ++i) {
        // Rows are 20 design units apart: the first starts 12 below the panel's top, the fifth 92.
        const int y = panel.top() + m_table.scaled(12 + 20 * i);
        p.drawText(panel.left() + m_table.scaled(18), y + QFontMetrics(p.font()).ascent(), labels[i]);
        TextOutRight(values[i], panel.left() + m_table.scaled(160), y, p);
    }
    p.end();
    stol->refresh();
}

void TableObserver::SetEndOfDealButtons(const engine::EndOfDealButtons& buttons)
{
    const int language = m_table.state().Language;
    m_table.Button7->setText(UWords::NextGame[language]);
    m_table.Button8->setText(UWords::ExitToMenu[language]);
    // The button is switched off and the window repainted at once, because a mere update request
    // could wait until after the pause. The final states are set only when the pause is over.
    if (buttons.PauseMs > 0) {
        m_table.Button7->setEnabled(false);
        m_table.window()->repaint();
        m_pacer.pause(buttons.PauseMs);
    }
    m_table.Button7->setEnabled(buttons.NextGameEnabled);
    m_table.Button8->setEnabled(buttons.ExitToMenuEnabled);
}

void TableObserver::PlaySound(std::string_view name)
{
    // The player may be an empty function, and calling that would throw.
    if (m_sound && m_table.state().SoundOn) m_sound(name);
}

void TableObserver::ShowThinkProgress(int value, int maximum, bool percent)
{
    PictureBox* kon = m_table.ImageKon;
    QPainter p(&kon->canvas());
    p.setPen(QColor(128, 0, 0));
    p.setBrush(colorFromTColor(0xC8FFFF));
    gdiRectangle(p, m_table.scaled(20), m_table.scaled(115), m_table.scaled(100), m_table.scaled(130));
    // The bar is 80 design units wide: 25 of 100 fills 20, so its right edge is at 40. A maximum
    // of zero or less gives an empty bar instead of a division by zero.
    const int filled = maximum > 0 ? Round(value * 80.0 / maximum) : 0;
    p.setBrush(colorFromTColor(0xC8C8FF));
    gdiRectangle(p, m_table.scaled(20), m_table.scaled(115), m_table.scaled(20 + filled),
                 m_table.scaled(130));
    p.setFont(SlotFont(
        m_table.state(), QStringLiteral("serif"),
        ScaleFontSize(m_table.scaled(16), QStringLiteral("serif"), m_table.state().FontPercent), false));
    p.setPen(Qt::red);
    p.setBrush(Qt::NoBrush);
    const QString text = QString::number(value) + (percent ? QStringLiteral("%") : QString());
    TextOutCenter(text, 0, m_table.scaled(120), m_table.scaled(115), p);
    p.end();
    kon->refresh();
}
