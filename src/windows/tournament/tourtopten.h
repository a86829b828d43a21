#pragma once
// The tournament Top Ten: the ten best tournament players by score, rating or games, and the
// place the own player's value takes in that ranking. Opened from the lobby; the chosen ranking
// is kept while the program runs.
#include <QDialog>

struct SharedState;
class PictureBox;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class TQorCardsButton;

namespace app {

class TFormTourTop10 : public QDialog
{
  public:
    explicit TFormTourTop10(const SharedState& state, QWidget* parent = nullptr);

    PictureBox *Image1 = nullptr, *Image0 = nullptr, *Image2 = nullptr;
    QFrame* Panel1 = nullptr;
    QGroupBox* RG = nullptr;
    QButtonGroup* RGItems = nullptr;
    QLabel* RxGIFAn1 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    void ShowTopTen();
    void RGClick(int kind);
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void drawHeader(int style);

    const SharedState& m_state;
};

// 0 score, 1 rating, 2 games: the ranking shown, kept between openings.
int& tourTopKind();
// Creates the window, shows it modally and frees it.
void ShowTourTopTen(QWidget* parent, const SharedState& state);

} // namespace app
