#pragma once
// "World Top Ten": at the end of an 80-deal cycle of single play, the player's card (passport
// and the cycle's score) with the offer to send the score to the world table once, and the place
// it took. Escape does not close it: only the Close button and the close box do.
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <memory>

class PictureBox;
class QLabel;
class QMovie;
class QTimer;
class QWidget;
class TQorCardsButton;
struct SharedState;

namespace online {
struct AccountData;
}

namespace online::ui {

// The score the window shows and sends, and the place the service gave it (-1 until then).
struct SubmitValues
{
    std::int32_t SubmitScore = 0;
    std::int32_t SubmitPlace = -1;
};

} // namespace online::ui

class TFormServerWrite : public QDialog
{
  public:
    TFormServerWrite(SharedState& state, const online::AccountData& account,
                     const online::ui::SubmitValues& values, QWidget* parent);
    ~TFormServerWrite() override;

    PictureBox *Image0 = nullptr, *Image1 = nullptr, *Image2 = nullptr;
    QLabel* RxGIFAn1 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QWidget* Panel1 = nullptr;
    QTimer* Timer48 = nullptr;

    // The score shown and sent, and the place once the service gave it.
    const online::ui::SubmitValues& values() const { return m_values; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void placePlain();
    void placeSkinned();
    void drawHeader(int style);
    void ApplySubmitFonts();
    void PaintPlayerCard();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Timer48Timer();
    void touch(QWidget* button);

    SharedState& m_state;
    const online::AccountData& m_account; // whose password the submission carries
    online::ui::SubmitValues m_values;
    bool m_resultSent = false;      // ResultSent
    bool m_firstShowPending = true; // FirstShowPending
    int m_iconFrame = 0;
    QImage m_background, m_iconStrip;
    std::unique_ptr<QMovie> m_animation;
};

// Sets the score to send (no place yet), creates the window, shows it modally and frees it.
void ShowServerWrite(SharedState& state, const online::AccountData& account, QWidget* parent, int cycleScore);
