#pragma once
// The wait-for-players window of network play, created at start and kept for the whole run. The
// local-network part drives its labels and buttons; Ok starts the match, Cancel leaves.
#include <QDialog>

class QLabel;
class QTimer;
class TQorCardsButton;

class TFormWait : public QDialog
{
  public:
    explicit TFormWait(QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr;
    QTimer* Timer1 = nullptr;
    // Set by the network side when no game answered.
    bool NetErrorFlag = false;

    void Button1Click();
    void Button2Click();
    void Timer1Timer();
};

// The one window, made by the program block.
TFormWait* FormWait();
void CreateFormWait();
void DestroyFormWait();
