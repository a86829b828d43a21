#pragma once
// Stand-in for the bidding box of the view subsystem until it lands: the local player's calls
// and the Ok that closes a finished auction, shown beside the table without blocking it.
// Delete when the real one arrives.
#include <QDialog>
#include <array>

#include "engine/types.h"

class QLabel;
class QPushButton;

class TFormTorg : public QDialog
{
public:
    explicit TFormTorg(QWidget* parent);

    // Stores a call of the local player.
    void MakeCall(engine::CallCode call);
    void BitBtnDbClick();
    void BitBtnOkClick();
    // Enables the calls the local player may make now, and Ok after the auction.
    void UpdateButtons(engine::CallCode maxBid);
    QPushButton* callButton(engine::CallCode call) const;
    QPushButton* okButton() const { return m_ok; }
    // The calls so far, a column per seat from West.
    void DrawAuctionGrid();

    bool CanClose = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QPushButton*, 36> m_bids{}; // 1..35
    QPushButton* m_pass = nullptr;
    QPushButton* m_double = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_grid = nullptr;
};

// The open bidding box, or nullptr.
TFormTorg* FormTorg();
