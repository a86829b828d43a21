#pragma once
// The notice dialog: up to three lines and "Ok"; the third line is a link that opens in the
// browser when it is an http or https address.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// The lines of the dialog being shown; ShowLink sets them, the dialog reads them when shown. The
// main window owns them: they stay set until the next notice.
struct LinkLines
{
    QString Line1, Line2, Line3;
};

class TFormLink : public QDialog
{
    Q_OBJECT
  public:
    // The left edge of the lines, and the font height of the lines and the button.
    static constexpr int LineLeft = 59;
    static constexpr int FontHeight = 20;

    explicit TFormLink(const LinkLines& lines, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;

    const LinkLines& lines() const { return m_lines; }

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

    const LinkLines& m_lines;
};

// The dialog while it is open.
extern QPointer<TFormLink> FormLink;

// Shows the notice modally over the active window and returns when it is closed. An empty line
// is hidden.
void ShowLink(LinkLines& lines, const QString& line1, const QString& line2 = {}, const QString& line3 = {});
