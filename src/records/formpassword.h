#pragma once
// The login dialog: a club member types his password, a new player a name and the password
// twice. On success the player's name, password field and standing are set and LoginOk is on.
#include <QDialog>

class QLabel;
class QLineEdit;
class TQorCardsButton;

class TFormPassword : public QDialog
{
  public:
    explicit TFormPassword(QWidget* parent);

    // The Ok action (Button1 and Enter in the three edits).
    void CheckLogin();

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void fail(const QString& message, QLineEdit* focus);
};

// Creates the dialog, shows it modally and frees it; LoginOk tells the result.
void ShowLoginDialog(QWidget* parent);
