#pragma once
// "My Passport": the nick, country, city and sex under which results and chat lines go to the
// world tables. It edits the passport of the shared state directly: nick and city only while
// both are acceptable, country and sex at once. It cannot close while a text is refused.
#include <QDialog>
#include <QImage>

class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TQorCardsButton;
struct SharedState;

class TFormServerInfo : public QDialog
{
  public:
    TFormServerInfo(SharedState& state, QWidget* parent);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    PictureBox *Image0 = nullptr, *Image1 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    TQorCardsButton* Button1 = nullptr;
    QWidget* Panel1 = nullptr;
    QTimer* Timer48 = nullptr;

    // Both texts are acceptable: the passport takes them and the dialog may close.
    bool accepted() const { return m_accepted; }

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void placePlain();
    void placeSkinned();
    void drawHeader(int style);
    void applyTexts();
    void applyFonts();
    void EditChange(int field);
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void ComboBox3Change(int index);
    void Button1Click();
    void Timer48Timer();
    void SetLamp(int field, int result);

    SharedState& m_state;
    bool m_accepted = false;
    int m_iconFrame = 0;
    QImage m_background, m_frame, m_iconStrip;
};

// Creates the dialog, shows it modally and frees it.
void ShowPassport(SharedState& state, QWidget* parent);
