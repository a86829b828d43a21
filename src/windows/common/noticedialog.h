#pragma once
// The notice dialog: up to three lines and "Ok"; the third line is a link that opens in the
// browser when it is an http or https address.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

class TFormLink : public QDialog
{
    Q_OBJECT
  public:
    // The left edge of the lines, and the font height of the lines and the button.
    static constexpr int LineLeft = 59;
    static constexpr int FontHeight = 20;

    explicit TFormLink(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;

    // The client width for the widest line: widest + 59 + 50 from 350 up, else 400.
    static int clientWidthFor(int widestLine);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void Label3Click();
};

// The lines of the dialog being shown; ShowLink sets them, the dialog reads them when shown.
struct LinkLines
{
    QString Line1, Line2, Line3;
};
LinkLines& linkLines();

// The dialog while it is open.
extern QPointer<TFormLink> FormLink;

// Shows the notice modally over the active window and returns when it is closed. An empty line
// is hidden.
void ShowLink(const QString& line1, const QString& line2 = {}, const QString& line3 = {});
