#pragma once
// The bidding box: the local player's calls during the auction, and Ok to close the finished
// auction. Modeless and on top of the main window, which owns it; it frees itself once closed
// and refuses to close before Ok.
#include <QWidget>
#include <array>

#include "engine/seatcontrol.h"
#include "engine/types.h"
#include "view/auctiondisplay.h"

namespace engine {
struct DealState;
class Observer;
} // namespace engine
struct SharedState;
class PictureBox;
class QAbstractButton;
class QFrame;
class TQorCardsButton;

class TFormTorg : public QWidget, public AuctionDisplay
{
    Q_OBJECT
  public:
    // The box calls into the auction of the deal it is given and shows each call through the
    // table's observer.
    TFormTorg(const SharedState& state, engine::DealState& deal, engine::Observer& observer,
              QWidget* mainWindow);
    ~TFormTorg() override;

    // The local player's call: into the auction, then the refresh that announces it.
    void MakeCall(std::uint8_t code);
    // Who calls and who may close the auction at this table (single play unless told).
    void setSeating(const engine::TableSeating& seating) { m_seating = seating; }

    void UpdateBiddingBox(engine::CallCode maxBid) override;
    void DrawAuctionGrid() override;

    // One set of buttons: the bids by code 1..35, pass, double or redouble, Ok.
    struct ButtonSet
    {
        std::array<QAbstractButton*, 36> bid{}; // 1..35
        QAbstractButton* pass = nullptr;
        QAbstractButton* dbl = nullptr;
        QAbstractButton* ok = nullptr;
    };
    const ButtonSet& plainSet() const { return m_plain; }
    const ButtonSet& skinnedSet() const { return m_skinned; }
    PictureBox* image() const { return Image1; }

    // While the box is shown.
    static bool BoxShown;

  signals:
    // Ok closed the auction; the move text goes to the other players.
    void auctionClosed();
    // The local player made this call; it goes to the other players.
    void callMade(engine::CallCode call);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormShow();
    bool FormCloseQuery() const;
    void FormClose();
    void BitBtnDbClick();
    void BitBtnOkClick();
    void buildPlainSet();
    void buildSkinnedSet();
    void applyCaptions(ButtonSet& set);

    ButtonSet m_plain, m_skinned;
    QFrame* Panel1 = nullptr;
    PictureBox* Image1 = nullptr;
    const SharedState& m_state;
    engine::DealState& m_deal;
    engine::Observer& m_observer;
    engine::TableSeating m_seating;
};
