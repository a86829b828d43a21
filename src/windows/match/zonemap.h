#pragma once
// The zoning map: the 16-board table of dealer and vulnerability, with a mark on the row of the
// current board. Modal.
#include <QDialog>
#include <QImage>
#include <QRect>

namespace engine {
struct DealState;
}
struct SharedState;
class PictureBox;
class TQorCardsButton;

// The square of the map that the mark of a board (1..16) fills.
QRect ZoneMarkRect(int board);

class TFormConv : public QDialog
{
  public:
    static constexpr int ClientWidth = 295;
    static constexpr int ClientHeight = 580;

    // The mark is on the board of the deal it is given.
    explicit TFormConv(const SharedState& state, const engine::DealState& deal, QWidget* parent = nullptr);

    PictureBox* Image1 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormShow();

    const SharedState& m_state;
    const engine::DealState& m_deal;
    QImage m_background;
};

// Creates the map over the parent for the deal, shows it modally and frees it.
void ShowZoneMap(QWidget* parent, const SharedState& state, const engine::DealState& deal);
