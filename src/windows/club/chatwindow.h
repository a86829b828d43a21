#pragma once
// "Qor Games Chat": the chat the maker's games share, table 100 of the records service, one
// message a row. It shows the last ten messages with a mark on those not seen yet and posts a
// new one under the passport. A post, a refresh or an option change locks its control until the
// next tick of a free-running 15-second timer.
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>

class PictureBox;
class QCheckBox;
class QLineEdit;
class QTimer;
class TQorCardsButton;
struct NewsChatState;
struct SharedState;

namespace online {
struct AccountData;
}

namespace online::ui {

// One message as the window shows it.
struct ChatRowShown
{
    int number = 0;
    QString country, sex;
    QString header; // "City : stamp version : nick"
    QString text;
    bool unseen = false;
};

class TFormChat : public QDialog
{
  public:
    TFormChat(SharedState& state, const AccountData& account, NewsChatState& chat, QWidget* parent);
    ~TFormChat() override;

    PictureBox *Image0 = nullptr, *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QWidget* Panel1 = nullptr;
    QTimer *Timer1 = nullptr, *Timer48 = nullptr;

    // The ten slots as last drawn (empty slots hold nothing), and whether the read failed.
    const std::array<std::optional<ChatRowShown>, 10>& shownSlots() const { return m_slots; }
    bool noConnect() const { return m_noConnect; }

    void ShowChatMessages();
    void SendChatMessage();
    void Timer1Timer();
    void Image3Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void placePlain();
    void placeSkinned();
    void drawPlainHeader(int style);
    void ApplyChatFonts();
    void DrawChatRefreshButton(const char* picture, bool pressed);
    void drawRows();
    void Button2Click();
    void CheckBox1Click(bool on);
    void CheckBox2Click(bool on);
    void Timer48Timer();
    bool passportQualifies() const;

    SharedState& m_state;
    const AccountData& m_account; // whose password a post carries
    NewsChatState& m_chat;        // the seen count and the two options, kept by the main screen
    std::array<std::optional<ChatRowShown>, 10> m_slots;
    bool m_noConnect = false;
    QImage m_background, m_iconStrip;
    int m_iconFrame = 0;
};

// Fills rows top .. bottom - 1 from left to right - 1, each pixel row one colour, going evenly
// from the first colour (row top) to the second (row bottom - 1).
void FillGradientRows(const QColor& from, const QColor& to, int left, int top, int right, int bottom,
                      QPainter& canvas);

// Creates the window, shows it modally and frees it.
void ShowChatWindow(SharedState& state, const AccountData& account, NewsChatState& chat, QWidget* parent);
// Whether the window is open now (a new message then opens no second one).
bool ChatWindowShown();

} // namespace online::ui
