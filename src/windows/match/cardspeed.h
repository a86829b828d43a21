#pragma once
// The card flight speed dialog: a track bar of six speeds whose position is the flight speed at
// once (no Ok needed), with a turning icon whose pace follows the chosen speed. Modal.
#include <QImage>
#include <array>

#include "look/icondialog.h"

struct SharedState;
class QLabel;
class QSlider;
class TQorCardsButton;

// The preview's frame interval at a flight speed 1..6.
int SpeedPreviewInterval(int flightSpeed);

class TFormSpeed : public app::IconDialog
{
  public:
    // The track bar sets the flight speed of that state at once.
    explicit TFormSpeed(SharedState& state, QWidget* parent = nullptr);

    QSlider* TrackBar1 = nullptr;
    std::array<QLabel*, 6> Labels{}; // Label1..Label6
    QLabel* Label0 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    void TrackBar1Change();
    void Timer48Timer() override;
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void showPlain(int style);
    void showSkinned();
    void applyFonts();

    QImage m_title;
};

// Creates the dialog over the parent, shows it modally and frees it.
void ShowSpeedDialog(QWidget* parent, SharedState& state);
