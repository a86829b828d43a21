#pragma once
// Stand-in for the table view of the view subsystem until it lands: the table's controls (hands,
// trick, deal frame, score boards, name plates, Button7, Button8), their layout, and plain hand
// and trick drawing with the program's own card pictures. Delete when the real one arrives.
#include <QImage>
#include <QObject>
#include <array>

#include "engine/types.h"
#include "view/handspread.h"
#include "view/tablelayout.h"

class PictureBox;
class QPainter;
class QWidget;
class TQorCardsButton;

class TableView : public QObject
{
public:
    explicit TableView(QWidget* parent);

    std::array<PictureBox*, 5> ImageCards{}; // by screen position 1..4
    std::array<PictureBox*, 5> ImageTab{};   // score boards 1..4 (3 and 4 stay hidden)
    std::array<PictureBox*, 5> ImageSay{};   // name plates 1..4
    PictureBox* ImageStol = nullptr;
    PictureBox* ImageKon = nullptr;
    TQorCardsButton* Button7 = nullptr;
    TQorCardsButton* Button8 = nullptr;

    // The table picture behind everything (window size).
    QImage TableBackground;

    void LayoutTable();
    void HideTable();
    const TableLayout& layout() const { return m_layout; }
    QSize cardSize() const { return {m_cardWidth, m_cardHeight}; }

    // Sorts and draws one hand over its piece of the background.
    void DrawHand(engine::Position p, bool faceUp);
    // The slot under x in the hand picture (0 for none), and where a slot's card lies in it.
    int CardAt(engine::Position p, int x) const;
    QRect cardRect(engine::Position p, int slot) const;
    // A trick card's place on ImageStol.
    QRect trickPlace(engine::Position p) const;
    void DrawTrickCard(engine::Position p, engine::Card card);
    // The background piece under a control, drawn into its picture.
    void DrawBackgroundInto(PictureBox* box) const;
    void PaintCard(QPainter& painter, const QRect& rect, engine::Card card, bool faceUp) const;

    // Card flights over the whole window: a played card from its hand to its trick place, the
    // gathered trick to the winner's hand. Both block until the cards arrive; nothing flies
    // while flights are off.
    void FlyToTrick(engine::Position p, const QRect& from, engine::Card card, bool faceUp);
    void FlyTrickToWinner(engine::Position winner, const QImage& cleanTable);

private:
    class FlightScreen;
    FlightScreen* m_flightScreen = nullptr;
    std::array<SpreadRow, 5> m_cardX{};
    std::array<int, 5> m_count{};
    TableLayout m_layout;
    int m_cardWidth = 69, m_cardHeight = 94;
};
