/*
 * Converts the card table's design rectangles to window pixels in one pass, keeping nothing
 * between calls. The chat line comes last because it is placed from the message panel's already
 * scaled edges.
 */
#include "view/tablelayout.h"

#include "platform/numeric.h"

namespace {

TableArea scaled(const TableArea& d, const WindowScales& s)
{
    const int width = d.Right - d.Left;
    const int height = d.Bottom - d.Top;
    TableArea a;
    a.Left = ScaleX(d.Left, width, s);
    a.Top = ScaleY(d.Top, height, s);
    // Right and bottom come from the scaled size, not from scaled coordinates, so areas of equal
    // design size stay equal wherever they stand.
    a.Right = a.Left + ScaleSize(width, s);
    a.Bottom = a.Top + ScaleSize(height, s);
    return a;
}

} // namespace

TableLayout computeTableLayout(const WindowScales& s, int cardHeight)
{
    TableLayout layout;
    for (int p = 1; p <= 4; ++p) {
        layout.HandArea[p] = scaled(design::Hands[p], s);
        layout.HandArea[p].Bottom = layout.HandArea[p].Top + cardHeight;
        layout.TabArea[p] = scaled(design::Tabs[p], s);
        layout.SayArea[p] = scaled(design::Says[p], s);
    }
    layout.StolArea = scaled(design::Stol, s);
    layout.KonArea = scaled(design::Kon, s);
    layout.MemoArea = scaled(design::Memo, s);

    const TableArea& memo = layout.MemoArea;
    // Centres the 20 high edit beside the 35 high button: unscaled, half of the 15 left over is
    // 7.5, which is then rounded.
    const int editTop =
        memo.Bottom + ScaleSize(1, s) + platform::Round((ScaleSize(35, s) - ScaleSize(20, s)) / 2.0);
    const int editWidth = (memo.Right - memo.Left) - ScaleSize(36, s);
    layout.ChatFontHeight = ScaleSize(14, s);
    layout.ChatEdit = QRect(memo.Left, editTop, editWidth, ScaleSize(20, s));
    const int button = ScaleSize(35, s);
    layout.ChatButton = QRect(memo.Right - button, memo.Bottom + ScaleSize(1, s), button, button);
    return layout;
}
