#pragma once
// The card table's areas in window pixels, from the design rectangles of the 760 x 500 table
// passed through the window scales. Rebuilt at the start of every deal.
#include <QRect>
#include <array>

#include "look/scales.h"

// Left, top, right, bottom as the drawing code reads them (right and bottom exclusive).
struct TableArea
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    QRect rect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    bool operator==(const TableArea&) const = default;
};

struct TableLayout
{
    std::array<TableArea, 5> HandArea; // by screen position 1..4
    std::array<TableArea, 5> TabArea;  // score boards 1..4 (3 and 4 stay empty)
    std::array<TableArea, 5> SayArea;  // bubbles and name plates 1..4
    TableArea KolodaArea, StolArea, KonArea, HelpArea, MemoArea;
    QRect ChatEdit, ChatButton; // the chat line under the message panel
    int ChatFontHeight = 0;
};

// The design rectangles (left, top, right, bottom on the 760 x 500 table).
namespace design {
constexpr std::array<TableArea, 5> Hands{
    {{}, {10, 178, 240, 274}, {215, 8, 545, 104}, {520, 178, 750, 274}, {215, 395, 545, 491}}};
constexpr std::array<TableArea, 5> Tabs{{{}, {48, 80, 203, 175}, {48, 301, 203, 396}, {}, {}}};
constexpr std::array<TableArea, 5> Says{
    {{}, {45, 278, 205, 298}, {299, 108, 459, 128}, {555, 278, 715, 298}, {299, 372, 459, 392}}};
constexpr TableArea Stol{269, 150, 491, 350};
constexpr TableArea Kon{570, 10, 690, 160};
constexpr TableArea Memo{570, 373, 700, 463};
} // namespace design

// Hands are cardHeight high whatever their design bottom.
TableLayout computeTableLayout(const WindowScales& scales, int cardHeight);
