#pragma once
// The tournament Top Ten: the ten best tournament players by score, rating or games, and the
// place the own player's value takes in that ranking. Opened from the lobby; the chosen ranking
// is kept while the program runs.
#include <QDialog>

struct ServiceSettings;
struct SharedState;
class PictureBox;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class TQorCardsButton;

namespace app {

struct TourLobbyState;

class TFormTourTop10 : public QDialog
{
  public:
    // lobby: the own seat record; kind: 0 score, 1 rating, 2 games, the ranking shown, kept
    // between openings by the owner.
    explicit TFormTourTop10(const SharedState& state, const ServiceSettings& services,
                            const TourLobbyState& lobby, int& kind, QWidget* parent = nullptr);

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
    const ServiceSettings& m_services;
    const TourLobbyState& m_lobby;
    int& m_kind;
};

// Creates the window, shows it modally and frees it.
void ShowTourTopTen(QWidget* parent, const SharedState& state, const ServiceSettings& services,
                    const TourLobbyState& lobby, int& kind);

} // namespace app
