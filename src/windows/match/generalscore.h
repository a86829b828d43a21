#pragma once
// The general score: seven figures of the current player (deals, the deal of the cycle, the
// scores before, of and after this match, the rating before and after), the account lamp, the club
// emblems of the kind of play and an animation. It only reads the general-score record. Modal.
#include <QImage>
#include <array>
#include <memory>

#include "look/icondialog.h"

namespace app {
struct GameFlow;
}
struct SharedState;
class PictureBox;
class QLabel;
class TQorCardsButton;
class GifPicture;

class TFormCount : public app::IconDialog
{
  public:
    // The lamp and the emblems follow the account and the kind of play of that game flow.
    explicit TFormCount(SharedState& state, const app::GameFlow& flow, QWidget* parent = nullptr);
    ~TFormCount() override;

    QLabel* Label1 = nullptr;
    std::array<QLabel*, 7> Captions{}; // Label1a..Label7a
    std::array<QLabel*, 7> Values{};   // Label1b..Label7b
    PictureBox* Image2 = nullptr;
    QLabel *RxGIFAn1 = nullptr, *RxGIFAn2 = nullptr, *RxGIFAn3 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void applyFonts();
    void fitCaptions();
    void showPlain(int style);
    void showSkinned();
    void playEmblems(bool pictures, int top);

    const app::GameFlow& m_flow;
    std::unique_ptr<GifPicture> m_animation, m_left, m_right;
};

// Creates the dialog over the parent for the general-score record as filled, shows it modally
// and frees it.
void ShowGeneralScore(QWidget* parent, SharedState& state, const app::GameFlow& flow);
