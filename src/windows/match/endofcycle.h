#pragma once
// The window that closes a cycle of 80 deals: the place as a verdict, the score, the title of the
// club order, a medal with the place, the currency prize of a rated cycle, with sounds and
// animations. It reads the handed state's values of the cycle that just ended. Modal.
#include <QImage>
#include <memory>

#include "look/icondialog.h"
#include "windows/match/endgameverdict.h"

struct SharedState;
struct WordRow;
class PictureBox;
class QLabel;
class TQorCardsButton;
class GifPicture;

class TFormEndGame : public app::IconDialog
{
  public:
    // The window shows the cycle of that game flow's account.
    explicit TFormEndGame(SharedState& state, const app::GameFlow& flow, QWidget* parent = nullptr);
    ~TFormEndGame() override;

    QLabel *RxGIFAn1 = nullptr, *RxGIFAn2 = nullptr;
    PictureBox* Image2 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    const EndGameVerdict& verdict() const { return m_verdict; }
    // The texts of the rows as drawn, top to bottom.
    const QStringList& rows() const { return m_rows; }
    bool animationRunning() const;
    int animationFrame() const;

    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void placePlain(int style);
    void drawRows();
    void drawPrize(int rowT);
    void drawText(QImage& on, const QString& text, int pixels, const QColor& colour, int y, int x1, int x2,
                  bool bold);
    QString word(const WordRow& row) const;

    const app::GameFlow& m_flow;
    EndGameVerdict m_verdict;
    QStringList m_rows;
    QImage m_title;
    int m_style = 2;
    std::unique_ptr<GifPicture> m_animation, m_emblem;
};

// Creates the window over the parent for the cycle that just ended, shows it modally and frees it.
void ShowEndGame(QWidget* parent, SharedState& state, const app::GameFlow& flow);
