#pragma once
// The options' tab captions in as many rows as the page width needs, every caption whole: Qt's
// own tab bar keeps to one row and clips or scrolls the captions that do not fit, and the
// dialog's nine captions do not fit one row in most languages.
#include <QList>
#include <QRect>
#include <QWidget>

class QTabWidget;

class OptionsTabRows : public QWidget
{
    Q_OBJECT
  public:
    // Stands in for the pages' own tab bar, which it hides.
    OptionsTabRows(QTabWidget* pages, QWidget* parent);

    // Lays the captions out anew in `width` (after a change of language or font) and takes the
    // height of its rows.
    void relayout(int width);
    int rowCount() const { return m_rows; }
    int rowHeight() const { return m_rowHeight; }
    QRect tabRect(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QTabWidget* m_pages;
    QList<QRect> m_rects;
    int m_rows = 1;
    int m_rowHeight = 24;
};
