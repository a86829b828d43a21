/*
 * Shows the tabs of a QTabWidget in as many rows as they need, in place of its own hidden tab bar.
 * relayout works out one rectangle per tab; painting, mouse presses and tabRect only read these.
 * It must run before anything can be seen, and again when the width, the font or the captions
 * change. The page widget still holds the current index.
 */
#include "app/optionstabrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int CaptionPadding = 16;

} // namespace

OptionsTabRows::OptionsTabRows(QTabWidget* pages, QWidget* parent) : QWidget(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("PageControl1Tabs"));
    pages->tabBar()->hide();
    // A page change from any source repaints the tabs, so a mouse press needs no update of its
    // own.
    connect(pages, &QTabWidget::currentChanged, this, qOverload<>(&QWidget::update));
}

// Example with width 200 and tabs of 90, 80 and 70: the first two take 170, the third would make
// 240 and opens a second row. The spare 30 of row one widens its tabs to 105 and 95; the third tab
// fills row two.
void OptionsTabRows::relayout(int width)
{
    const QFontMetrics metrics(m_pages->font());
    m_rowHeight = metrics.height() + 10;
    // Greedy rows in order, each row then stretched over the whole width.
    QList<QList<int>> rows{{}};
    int used = 0;
    QList<int> widths;
    for (int i = 0; i < m_pages->count(); ++i) {
        // The cap keeps a very long caption within one row, so the spare width cannot become
        // negative.
        const int w = std::min(width, metrics.horizontalAdvance(m_pages->tabText(i)) + CaptionPadding);
        widths << w;
        // The test for an empty row keeps the first tab from leaving a blank row above it.
        if (!rows.last().isEmpty() && used + w > width) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last() << i;
        used += w;
    }
    m_rects = QList<QRect>(m_pages->count());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        int natural = 0;
        for (const int i : rows[r])
            natural += widths[i];
        const int spare = width - natural;
        int x = 0;
        for (qsizetype k = 0; k < rows[r].size(); ++k) {
            const int i = rows[r][k];
            // Taking the difference of two rounded running totals hands out every pixel: a spare
            // of 10 over three tabs gives 3, 3 and 4.
            const int share = spare * int(k + 1) / int(rows[r].size()) - spare * int(k) / int(rows[r].size());
            m_rects[i] = QRect(x, int(r) * m_rowHeight, widths[i] + share, m_rowHeight);
            x += widths[i] + share;
        }
    }
    m_rows = int(rows.size());
    resize(width, m_rows * m_rowHeight);
    update();
}

QRect OptionsTabRows::tabRect(int index) const
{
    // An index out of range, or a call before the first relayout, gives an empty rectangle.
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

void OptionsTabRows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(m_pages->font());
    for (qsizetype i = 0; i < m_rects.size(); ++i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = m_rects[i];
        tab.text = m_pages->tabText(int(i));
        tab.shape = QTabBar::RoundedNorth;
        tab.fontMetrics = QFontMetrics(m_pages->font());
        // Each tab is drawn as a middle one, wherever it stands in its row.
        tab.position = QStyleOptionTab::Middle;
        if (i == m_pages->currentIndex())
            tab.state |= QStyle::State_Selected;
        else
            tab.state &= ~QStyle::State_Selected;
        style()->drawControl(QStyle::CE_TabBarTab, &tab, &p, this);
    }
}

void OptionsTabRows::mousePressEvent(QMouseEvent* event)
{
    for (qsizetype i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(event->position().toPoint())) {
            m_pages->setCurrentIndex(int(i));
            return;
        }
    // A press outside the tabs goes on to the base class.
    QWidget::mousePressEvent(event);
}
