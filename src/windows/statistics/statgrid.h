#pragma once
// The string grid of the statistics windows: a fixed number of rows of two columns, drawn cell by
// cell by the window's own routine into the grid's retained picture. Texts are plain text only.
#include <QStringList>
#include <array>
#include <functional>

#include "look/picturebox.h"

class StatGrid : public PictureBox
{
  public:
    // The routine that paints one cell; rect is the cell without its grid line. The painter holds
    // the column's font: the grid's font, made smaller where a text of the column needs it.
    using CellPainter = std::function<void(QPainter& canvas, int column, int row, const QRect& rect)>;

    StatGrid(QWidget* parent, int rowCount, int rowHeight, CellPainter painter);

    void setColumnWidths(int first, int second);
    int rowCount() const { return m_rows; }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // Draws every cell again and shows the picture.
    void redraw();
    // The rectangle of a cell inside the grid.
    QRect cellRect(int column, int row) const;

  private:
    QFont columnFont(int column) const;

    int m_rows;
    int m_rowHeight;
    std::array<int, 2> m_widths{64, 64};
    std::array<QStringList, 2> m_cells;
    CellPainter m_painter;
};
