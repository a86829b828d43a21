#pragma once
// The card table of the main window: hands, trick, bubbles, score boards, deal frame, message
// panel, turn timers, the chat line and the two table buttons, laid out from the design table
// through the window scales. It draws what it is told; the rules live in the engine.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <array>
#include <memory>

#include "engine/types.h"
#include "view/handspread.h"
#include "view/memolines.h"
#include "view/tablelayout.h"

namespace engine {
struct DealState;
}
class FlightOverlay;
class PictureBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QTimer;
class QWidget;
class TQorCardsButton;
struct SharedState;

// The trick's card places inside ImageStol, by screen position, in design pixels.
namespace design {
constexpr std::array<QPoint, 5> TrickPlaces{{{}, {4, 52}, {76, 2}, {147, 52}, {76, 102}}};
}

class TableView : public QObject
{
    Q_OBJECT
  public:
    // The controls are children of the window, hidden until the table is shown; the table shows
    // the deal it is given, drawn by the settings of the state it is handed.
    TableView(const SharedState& state, engine::DealState& deal, QWidget* window);
    ~TableView() override;

    // Places every control of the table and keeps the scaled layout. The main window hides its
    // menu controls and reloads the look's pictures before, and redraws its music panel after.
    void LayoutTable();
    // Hides the table and sets the game loop back to the menu rate.
    void HideTable();
    // Shows the laid-out table; the message panel and chat line only in network play.
    void ShowTable(bool withChat);
    // The fonts of the table's buttons (the menu's are ApplyMenuFonts).
    void ApplyMainFonts();
    void ApplyTableColor();

    // Sorts, spreads and draws one hand of the deal.
    void DrawHand(engine::Position position, bool faceUp);
    // The slot under x of a hand image, 0 for none.
    int CardAtX(engine::Position position, int x) const;

    void AddMemoLine(int sender, const QString& message);
    // Enter in the chat box and its send button: the typed line goes out through
    // ChatLineEntered; an empty box sends nothing.
    void Edit1KeyPress();
    void BitBtn1Click();
    void DrawMemoFrame();
    // Empties the message panel's lines (the frame is drawn again by DrawMemoFrame).
    void ClearMemoLines() { m_memo.clear(); }
    // colour: 'b', 'g', 'r', 'y' or 'o'; an empty text clears the bubble.
    void ShowSay(int position, const QString& text, QChar colour);
    // Tournament play only; -1 clears the timer.
    void ShowTurnTimer(int position, int seconds);
    void ClearTurnTimers(int count);
    // Squares beside the name plates, shown in tournament play; every ShowTable places them.
    void PlaceTurnTimers();
    void ShowPleaseWait(bool show);
    static void SetYellowDecorFont(const SharedState& state, QPainter& canvas, int size);
    // The bubble font of a text: the serif slot, bold, at the largest of the heights 18, 16 and 14
    // (scaled) at which the text is at most 150 scaled pixels wide; 14 when none is.
    static QFont SayFont(const SharedState& state, const QString& text);
    // Design pixels at the window's general scale.
    int scaled(int n) const;

    // The picture under the table's controls, of the window's size; without one the window
    // colour shows.
    void setTableBackground(const QImage& background);
    const QImage& background() const { return m_background; }
    // Draws the table background into a control's picture at minus its place.
    void paintBackground(PictureBox* image) const;
    // The game loop's timer, which HideTable slows down.
    void setGameTimer(QTimer* timer) { m_gameTimer = timer; }
    // Tournament play shows the turn timers.
    void setTourGame(bool on) { m_tourGame = on; }

    const TableLayout& layout() const { return m_layout; }
    const SpreadRow& handCardX(engine::Position p) const { return m_handCardX[static_cast<std::size_t>(p)]; }
    QColor tableColour() const { return m_tableColour; }
    QWidget* window() const { return m_window; }
    engine::DealState& deal() const { return m_deal; }
    const SharedState& state() const { return m_state; }
    FlightOverlay* overlay() const { return m_overlay; }
    const MemoLines& memoLines() const { return m_memo; }

    // The controls, by the names the rest of the program uses.
    std::array<PictureBox*, 5> ImageCards{}; // 1..4 by screen position
    std::array<PictureBox*, 5> ImageTab{};
    std::array<PictureBox*, 5> ImageSay{};
    std::array<PictureBox*, 5> ImTimer{};
    PictureBox* ImageStol = nullptr;
    PictureBox* ImageKon = nullptr;
    PictureBox* ImageMemo = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TQorCardsButton* Button7 = nullptr;
    TQorCardsButton* Button8 = nullptr;

  signals:
    void ChatLineEntered(const QString& line);

  private:
    void drawMemoFrame(QPainter& p);
    void enterChatLine();

    const SharedState& m_state;
    engine::DealState& m_deal;
    QWidget* m_window;
    FlightOverlay* m_overlay;
    TableLayout m_layout;
    std::array<SpreadRow, 5> m_handCardX{};
    SpreadRow m_spreadX{}; // the last spread, kept when a hand is empty
    MemoLines m_memo;
    QImage m_background;
    QColor m_tableColour{0, 128, 0};
    QTimer* m_gameTimer = nullptr;
    bool m_tourGame = false;
};
