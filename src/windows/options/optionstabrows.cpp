/*
 * Draws the captions of a tab widget in several rows and switches its pages on a mouse press. The
 * tab widget remains the owner of the texts, the font and the current page; this widget holds just
 * the rectangles. They are worked out by relayout, and painting and hit testing both read them, so
 * nothing is drawn or hit before its first call, and it must run again when the captions or the
 * font change.
 */
#include "windows/options/optionstabrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Added once to each caption's width, so half of it falls on either side of the centred text.
constexpr int CaptionPadding = 16;

} // namespace

OptionsTabRows::OptionsTabRows(QTabWidget* pages, QWidget* parent) : QWidget(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("PageControl1Tabs"));
    pages->tabBar()->hide();
    // A page can also be changed from elsewhere, so the repaint hangs on the tab widget's signal
    // rather than on the mouse press.
    connect(pages, &QTabWidget::currentChanged, this, qOverload<>(&QWidget::update));
}

void OptionsTabRows::relayout(int width)
{
    const QFontMetrics metrics(m_pages->font());
    m_rowHeight = metrics.height() + 10;
    // Greedy rows in order, each row then stretched over the whole width.
    QList<QList<int>> rows{{}};
    int used = 0;
    QList<int> widths;
    for (int i = 0; i < m_pages->count(); ++i) {
        // A caption wider than the whole widget is held to its width and gets a row of its own.
        const int w = std::min(width, metrics.horizontalAdvance(m_pages->tabText(i)) + CaptionPadding);
        widths << w;
        // The test for an empty row keeps the first caption from opening a second row above which
        // nothing stands.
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
            // Taking differences of rounded totals spreads the spare pixels without losing one: 10
            // over three captions gives 3, 3 and 4, so each row ends exactly at the right edge.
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
    // An index without a rectangle, as before the first layout, gives a null rectangle.
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

// Drawn here rather than by the style, so that the captions read the same on the dark dialog of
// the picture look as on the plain one: the chosen tab in the colour of its page.
void OptionsTabRows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(m_pages->font());
    const QWidget* page = m_pages->currentWidget();
    // A page that fills its own background is taken as the sign of the picture look.
    const bool pictures = page && page->autoFillBackground();
    const QColor chosen = pictures ? QColor(200, 180, 255) : palette().color(QPalette::Base);
    const QColor other = pictures ? QColor(150, 120, 210) : palette().color(QPalette::Button).darker(108);
    for (qsizetype i = 0; i < m_rects.size(); ++i) {
        const bool current = i == m_pages->currentIndex();
        // The chosen tab starts 2 pixels higher than the others and runs 2 pixels past its
        // rectangle, towards its page.
        const QRectF box = QRectF(m_rects[i]).adjusted(0.5, current ? 0.5 : 2.5, -0.5, current ? 2 : 0);
        p.setPen(pictures ? QColor(90, 40, 140) : palette().color(QPalette::Mid));
        p.setBrush(current ? chosen : other);
        p.drawRoundedRect(box, 4, 4);
        p.setPen(pictures ? QColor(40, 0, 70) : palette().color(QPalette::ButtonText));
        // The text is centred in the full rectangle, not in the box, so it does not shift when its
        // tab is chosen.
        p.drawText(m_rects[i], Qt::AlignCenter, m_pages->tabText(int(i)));
    }
}

void OptionsTabRows::mousePressEvent(QMouseEvent* event)
{
    for (qsizetype i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(event->position().toPoint())) {
            m_pages->setCurrentIndex(int(i));
            return;
        }
    QWidget::mousePressEvent(event);
}
