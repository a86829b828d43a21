/*
 * Keeps two columns of texts and paints the grid cell by cell through a function given at
 * construction. That function receives the position and the rectangle but no text, and a changed
 * text or width is not painted until the next redraw.
 */
#include "online/ui/statgrid.h"

#include <QPainter>

namespace {
constexpr int GridLine = 1;
}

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
    // With rows of 20 and a first column of 100, cell (1, 2) starts at x 101 and y 42; the
    // one-pixel gaps keep the white fill as grid lines.
    return {left, row * (m_rowHeight + GridLine), m_widths[std::size_t(column == 0 ? 0 : 1)], m_rowHeight};
}

void StatGrid::redraw()
{
    QImage& picture = canvas();
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font());
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < 2; ++column) {
            // A pen, font or clipping set for one cell must not carry into the next.
            p.save();
            m_painter(p, column, row, cellRect(column, row));
            p.restore();
        }
    p.end();
    refresh();
}
