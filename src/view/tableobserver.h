#pragma once
// The window side of the engine's observer: what the rules report is drawn on the table, sent to
// the bidding box, flown and spoken. The hooks of the main window's decorations (name plates,
// deal frame, score boards) and of the network come with their own windows.
#include <QPoint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/observer.h"
#include "view/cardflight.h"

class FlightPacer;
class TableView;

class TableObserver : public engine::Observer
{
  public:
    using SoundPlayer = std::function<void(std::string_view name)>;

    // The game's observer: flights sleep per step and show on the table's flight layer, sounds
    // play as resources.
    explicit TableObserver(TableView& table);
    // The pacer times the flights and the pauses; the sound player plays a wave by name.
    TableObserver(TableView& table, FlightPacer& pacer, SoundPlayer sound);
    ~TableObserver() override;

    void UpdateBiddingBox(engine::CallCode maxBid) override;
    void DrawAuctionGrid() override;
    void DrawHand(engine::Position p, bool faceUp) override;
    void CardToTable(engine::Position p, int slot, engine::Card card, bool faceUp) override;
    void GatherTrick(engine::Position winner) override;
    void ShowDealResult(const engine::DealScore& score) override;
    void SetEndOfDealButtons(const engine::EndOfDealButtons& buttons) override;
    void PlaySound(std::string_view name) override;
    void ShowThinkProgress(int value, int maximum, bool percent) override;

    // The window place of a position's trick card.
    QPoint trickPlace(engine::Position p) const;
    // Draws a card at its trick place on ImageStol.
    void drawTrickCard(engine::Position p, engine::Card card);
    // A card of this table is flying now.
    bool cardInFlight() const { return m_flights.CardInFlight; }

  private:
    TableView& m_table;
    std::unique_ptr<FlightPacer> m_ownPacer;
    FlightPacer& m_pacer;
    SoundPlayer m_sound;
    FlightState m_flights;
};
