#pragma once
// The world statistics window: how often the game was started and on how many machines, its
// likes and the last one, and the games and cycles played against the computer, over the local
// network and on-line, as the statistics service keeps them; and the player's one like. Two
// columns of labels in the picture look, a two-column grid in the plain look. Modal; it frees
// itself when closed.
#include <QDialog>
#include <QImage>
#include <array>

struct SharedState;
namespace online {
struct AccountData;
}
class PictureBox;
class QFrame;
class QLabel;
class QTimer;
class StatGrid;
class TQorCardsButton;

class TFStat : public QDialog
{
  public:
    static constexpr int ClientWidth = 420;
    static constexpr int ClientHeight = 600;
    static constexpr int Figures = 10;

    // The like and the nick asked for it go into that state and its options file; the like of
    // the account's own nick carries its password.
    explicit TFStat(SharedState& state, const online::AccountData& account, QWidget* parent = nullptr);

    // The picture look's names and values (Label11..Label91, Label01 and Label12..Label02).
    std::array<QLabel*, Figures> NameLabels{}, ValueLabels{};
    QLabel* Label1 = nullptr;
    StatGrid* SG = nullptr;
    PictureBox *Image1 = nullptr, *Image0 = nullptr;
    QFrame* Panel1 = nullptr;
    TQorCardsButton* Button2 = nullptr; // "I like this game!"
    TQorCardsButton* Button1 = nullptr; // "Ok"
    QTimer* Timer48 = nullptr;

    // The value of figure k (0..9) as the current look shows it.
    QString shownValue(int k) const;

    void Button1Click();
    void Button2Click();
    void Timer48Timer();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void showPlainLook();
    void showPictureLook();
    void drawPlainCaption(int style);
    void readFigures();
    void setShownValue(int k, const QString& text);
    void fitPictureNames();
    // Asks for a nick while the passport has the default one; false when the player cancels.
    bool askNick();
    void drawSurface();

    SharedState& m_state;
    const online::AccountData& m_account;
    QImage m_background, m_icons, m_surface;
    int m_iconFrame = 0;
};

// The window, modally (the main window's statistics command plays its sound first).
void ShowGlobalStatistics(QWidget* parent, SharedState& state, const online::AccountData& account);
