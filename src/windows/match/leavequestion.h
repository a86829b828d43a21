#pragma once
// The question before a running game is left: its lines and Yes and No, in the picture look over
// the graphics pack's background, else in the plain look with the question sign. Esc is No.
#include <QDialog>
#include <QImage>

class QLabel;
struct SharedState;
class TQorCardsButton;

class TFormLeave : public QDialog
{
    Q_OBJECT
  public:
    // The caption is the game's name in the state's language.
    TFormLeave(QWidget* parent, SharedState& state, const QString& question);

    QLabel *Image1 = nullptr, *Label1 = nullptr;
    TQorCardsButton *ButtonYes = nullptr, *ButtonNo = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SharedState& m_state;
    QImage m_background;
};

// Asks modally over the parent; true for Yes.
bool AskLeave(QWidget* parent, SharedState& state, const QString& question);
