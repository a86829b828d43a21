/*
 * Keeps the texts of a two-column grid and paints them into a retained picture through a routine
 * given by the owner. Changing a text or a width only stores it; nothing is seen until redraw(),
 * which fits one font per column, calls the routine for each cell and refreshes the box.
 */
#include "windows/statistics/statgrid.h"

#include <QPainter>

#include "look/dialoglook.h"

namespace {
constexpr int GridLine = 1;
// Room a text leaves in its cell: the margins of the cell painters.
constexpr QSize TextMargin(12, 5);
} // namespace

StatGrid::StatGrid(QWidget* parent, int rowCount, int rowHeight, CellPainter painter)
    : PictureBox(parent), m_rows(rowCount), m_rowHeight(rowHeight), m_painter(std::move(painter))
{
    for (QStringList& column : m_cells)
        column = QStringList(rowCount);
}

void StatGrid::setColumnWidths(int first, int second)
{
    m_widths = {first, second};
}

QString StatGrid::cell(int column, int row) const
{
    // Places outside the grid read as an empty text, and setCell ignores them.
    if (column < 0 || column > 1 || row < 0 || row >= m_rows) return {};
    return m_cells[std::size_t(column)][row];
}

void StatGrid::setCell(int column, int row, const QString& text)
{
    if (column < 0 || column > 1 || row < 0 || row >= m_rows) return;
    m_cells[std::size_t(column)][row] = text;
}

QRect StatGrid::cellRect(int column, int row) const
{
    const int left = column == 0 ? 0 : m_widths[0] + GridLine;
    // With rows of 24 pixels, row 2 starts at 2 * 25 = 50; the extra pixel is the grid line below
    // each row.
    return {left, row * (m_rowHeight + GridLine), m_widths[std::size_t(column == 0 ? 0 : 1)], m_rowHeight};
}

QFont StatGrid::columnFont(int column) const
{
    QFont fitted = font();
    for (const QString& text : m_cells[std::size_t(column)])
        fitted = FittedFont(fitted, fitted.pixelSize(), text, cellRect(column, 0).size() - TextMargin, false);
    return fitted;
}

void StatGrid::redraw()
{
    QImage& picture = canvas();
    picture.fill(Qt::white);
    QPainter p(&picture);
    const std::array<QFont, 2> fonts{columnFont(0), columnFont(1)};
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < 2; ++column) {
            // Pen, brush and font changes made by the cell routine end with its cell.
            p.save();
            p.setFont(fonts[std::size_t(column)]);
            m_painter(p, column, row, cellRect(column, row));
            p.restore();
        }
    p.end();
    refresh();
}
