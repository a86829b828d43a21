/*
 * Shows hint balloons as frameless tool-tip windows and works out where they stand. The two Show
 * functions build a Balloon, whose constructor measures the content, lets PlaceBalloon choose body
 * and arrow tip and sizes the window around both; openBalloon then lists, shows and times it. A
 * balloon deletes itself when closed, so the shared list holds guarded pointers that turn null,
 * and counting or closing the balloons tidies it.
 */
#include "view/hintballoon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <vector>

namespace {

constexpr int ArrowHeight = 14;
constexpr int ArrowInset = 18; // from the body's near corner to the arrow's tip
constexpr int BestWidth = 300;
constexpr int Padding = 8;

std::vector<QPointer<QWidget>>& openBalloons()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}

class Balloon : public QWidget
{
  public:
    // Place and size are settled here once; a balloon does not follow a control that moves
    // afterwards. The control is used during construction and not kept.
    Balloon(const QString& title, const QString& text, const QImage& picture, const BalloonStyle& style,
            QWidget* control, int arrowPosition)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_title(title), m_text(BalloonLines(text)),
          m_picture(picture), m_style(style)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // The window is a rectangle around body and arrow; without this the area beside the arrow
        // and outside the round corners would be filled.
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Kind picks from a table of three, so other values must be kept out; they leave m_icon
        // null, and measuring and painting then reserve no room for it.
        if (style.Kind >= 1 && style.Kind <= 3) {
            const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation,
                                                    QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_MessageBoxCritical};
            m_icon = QApplication::style()->standardIcon(icons[style.Kind - 1]).pixmap(16, 16).toImage();
        }
        const QSize content = contentSize();
        const QRect at = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QScreen* screen = control->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 4000, 4000);
        // Inside the control's window where it fits there, else anywhere on the screen.
        const QRect window = control->window()->frameGeometry().intersected(available);
        m_place = PlaceBalloon(at, content, arrowPosition, window);
        // A body too large for the window's part still comes back sticking out of it, which this
        // test catches.
        if (!window.contains(m_place.body)) m_place = PlaceBalloon(at, content, arrowPosition, available);
        // The tip lies outside the body, so the window has to cover both. Below a control whose
        // bottom is 49 the tip is at 50 and the body starts at 64: the window begins at 50 and the
        // body is painted 14 pixels down, by way of m_origin.
        const QRect whole = m_place.body.united(QRect(m_place.tip, QSize(1, 1)));
        m_origin = whole.topLeft();
        setGeometry(whole);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_opacity);
        // Half a pixel inwards, so that the border one pixel wide falls on whole pixels and is not
        // blurred or cut at the window's edge.
        const QRectF body = QRectF(m_place.body.translated(-m_origin)).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPointF tip = m_place.tip - m_origin;
        const bool top = m_place.arrow == 0 || m_place.arrow == 1;
        const qreal baseY = top ? body.top() : body.bottom();
        const qreal x = tip.x();
        // The arrow leans from its tip towards the body: to the right for positions 0 and 2, to
        // the left for 1 and 3.
        const qreal dir = m_place.arrow == 0 || m_place.arrow == 2 ? 1 : -1;
        QPainterPath path;
        path.addRoundedRect(body, 8, 8);
        QPainterPath arrow;
        arrow.moveTo(x, tip.y());
        // The base reaches one pixel into the body, so that the union below melts both into one
        // outline with no border across the arrow's mouth.
        arrow.lineTo(x + dir * 2, baseY + (top ? 1 : -1));
        arrow.lineTo(x + dir * 16, baseY + (top ? 1 : -1));
        arrow.closeSubpath();
        path = path.united(arrow);
        p.setBrush(m_style.BackColor);
        p.setPen(QPen(m_style.BorderColor, 1));
        p.drawPath(path);
        const QRect inner = m_place.body.translated(-m_origin).adjusted(Padding, Padding, -Padding, -Padding);
        if (!m_picture.isNull()) {
            p.drawImage(inner.topLeft(), m_picture);
            return;
        }
        int x0 = inner.left();
        if (!m_icon.isNull()) {
            p.drawImage(inner.topLeft(), m_icon);
            x0 += 20;
        }
        QFont titleFont = font(true);
        p.setFont(titleFont);
        p.setPen(m_style.FontColor1);
        const int titleHeight = m_title.isEmpty() ? 0 : QFontMetrics(titleFont).height() + 2;
        p.drawText(QRect(x0, inner.top(), inner.right() - x0, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   m_title);
        p.setFont(font(false));
        p.setPen(m_style.FontColor2);
        // The text starts at the left edge, under the icon and not beside it. Its offset uses the
        // same 18 pixels for the icon as contentSize(); change both together.
        p.drawText(QRect(inner.left(), inner.top() + std::max(titleHeight, m_icon.isNull() ? 0 : 18),
                         inner.width(), inner.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

  public:
    void setOpacity(qreal o)
    {
        m_opacity = o;
        update();
    }

  private:
    QFont font(bool bold) const
    {
        QFont f(m_style.FontName);
        // Qt accepts point sizes above 0 only.
        f.setPointSize(std::max(1, m_style.FontSize));
        f.setBold(bold);
        return f;
    }
    // The body's size without the arrow; paintEvent lays out by the same figures. A title of 90
    // with an icon (20 more), 17 high, over a text of 180 x 30 gives 180 + 16 by 18 + 30 + 16,
    // that is 196 x 64.
    QSize contentSize() const
    {
        if (!m_picture.isNull()) return m_picture.size() + QSize(2 * Padding, 2 * Padding);
        const QFontMetrics title(font(true)), text(font(false));
        const int titleWidth = title.horizontalAdvance(m_title) + (m_icon.isNull() ? 0 : 20);
        const QRect textRect = text.boundingRect(QRect(0, 0, BestWidth, 2000), Qt::TextWordWrap, m_text);
        const int width = std::clamp(std::max(titleWidth, textRect.width()), 60, BestWidth);
        const int titleHeight =
            std::max(m_title.isEmpty() ? 0 : title.height() + 2, m_icon.isNull() ? 0 : 18);
        return QSize(width + 2 * Padding, titleHeight + textRect.height() + 2 * Padding);
    }

    QString m_title, m_text;
    QImage m_picture, m_icon;
    BalloonStyle m_style;
    BalloonPlace m_place;
    QPoint m_origin;
    qreal m_opacity = 1;
};

// The returned window deletes itself after closing, so a caller that keeps it needs a guarded
// pointer.
QWidget* openBalloon(Balloon* b, int duration, bool animate)
{
    openBalloons().emplace_back(b);
    if (animate) {
        // Opened from its centre: a quick fade in place of the grow animation.
        auto* a = new QVariantAnimation(b);
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        a->setDuration(200);
        QObject::connect(a, &QVariantAnimation::valueChanged, b,
                         [b](const QVariant& v) { b->setOpacity(v.toReal()); });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    b->show();
    // Bound to b, so the timer does nothing when the balloon was closed and deleted earlier. A
    // duration of 0 or less closes it almost at once.
    QTimer::singleShot(std::max(1, duration), b, &QWidget::close);
    return b;
}

} // namespace

BalloonPlace PlaceBalloon(const QRect& control, QSize body, int arrowPosition, const QRect& bounds)
{
    // The position is two choices in one number: 2 and 3 put the body above the control, 1 and 3
    // put it left of the tip. They are decided separately below and joined again in the result.
    const int arrow = arrowPosition >= 0 && arrowPosition <= 3 ? arrowPosition : 0;
    // Above or below: the arrow's side when the body fits there, else the other side when it
    // fits there or has more room.
    const int roomBelow = bounds.bottom() - control.bottom() - ArrowHeight;
    const int roomAbove = control.top() - ArrowHeight - bounds.top();
    bool below = arrow == 0 || arrow == 1;
    const int ownRoom = below ? roomBelow : roomAbove, otherRoom = below ? roomAbove : roomBelow;
    // With a body 100 high, 40 free below and 60 above, neither side fits and the body goes above,
    // where more of it does.
    if (ownRoom < body.height() && (otherRoom >= body.height() || otherRoom > ownRoom)) below = !below;
    // Left or right of the tip, the same way.
    const int inset = std::min(10, control.width() / 2);
    // The body's near edge lies 2 pixels beyond the tip. For a control from x 100 with inset 10
    // the tip is at 110 and a body to its right starts at 108.
    const auto leftFor = [&](bool bodyRight) {
        return bodyRight ? control.left() + inset - 2 : control.right() - inset + 2 - body.width() + 1;
    };
    bool bodyRight = arrow == 0 || arrow == 2;
    const auto fits = [&](int left) {
        return left >= bounds.left() && left + body.width() - 1 <= bounds.right();
    };
    // Turned only when the other hand fits completely; otherwise the wish stands and the body is
    // shifted below.
    if (!fits(leftFor(bodyRight)) && fits(leftFor(!bodyRight))) bodyRight = !bodyRight;
    QRect b(QPoint(leftFor(bodyRight),
                   below ? control.bottom() + 1 + ArrowHeight : control.top() - ArrowHeight - body.height()),
            body);
    // What still leaves the bounds is held inside them; only a body too tall for either side may
    // then lie over the control.
    b.moveLeft(std::clamp(b.left(), bounds.left(), std::max(bounds.left(), bounds.right() - b.width() + 1)));
    // The inner max() keeps the upper limit from falling under the lower one, which std::clamp
    // does not allow; a body higher than the bounds then stands at their top.
    if (b.top() < bounds.top() || b.bottom() > bounds.bottom())
        b.moveTop(
            std::clamp(b.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - b.height() + 1)));
    // The tip at the control's edge, with the arrow's base on the body.
    const int wantedX = bodyRight ? control.left() + inset : control.right() - inset;
    // The body may have been shifted, so the tip follows it and keeps 18 pixels to the far edge
    // for the arrow's base, which ends 16 from the tip. A body from 50 to 149 holds a wanted 160
    // at 131.
    const int tipX = bodyRight ? std::clamp(wantedX, b.left() + 2, std::max(b.left() + 2, b.right() - 18))
                               : std::clamp(wantedX, std::min(b.left() + 18, b.right() - 2), b.right() - 2);
    const QPoint tip(tipX, below ? control.bottom() + 1 : control.top() - 1);
    return BalloonPlace{b, tip, (below ? 0 : 2) + (bodyRight ? 0 : 1)};
}

QString BalloonLines(QString text)
{
    // A break written as a line feed and a carriage return (or the other way round) is one.
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    // Pairs go before single carriage returns, or one break would become two. Two breaks written
    // as \r\n\r\n stay two: the step above leaves \r\n\n, this one \n\n.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor colorFromBgr(unsigned value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QWidget* ShowBalloon(const QString& title, const QString& text, const BalloonStyle& style, int arrowPosition,
                     QWidget* control)
{
    if (!control) return nullptr;
    // The control's own hint stays quiet while the balloon shows.
    const QString hint = control->toolTip();
    control->setToolTip(QString());
    auto* b = new Balloon(title, text, QImage(), style, control, arrowPosition);
    // With control as the context, nothing runs once the control is gone. A hint set in the
    // meantime is kept. A second balloon at the same control has noted an empty hint, so its end
    // does not overwrite the first one's.
    QObject::connect(b, &QObject::destroyed, control, [control, hint] {
        if (control->toolTip().isEmpty()) control->setToolTip(hint);
    });
    return openBalloon(b, style.Duration, true);
}

QWidget* ShowPictureBalloon(const QImage& picture, int arrowPosition, QWidget* control, int duration)
{
    if (!control || picture.isNull()) return nullptr;
    BalloonStyle style;
    // A style starts with the information icon; 0 turns it off.
    style.Kind = 0;
    return openBalloon(new Balloon(QString(), QString(), picture, style, control, arrowPosition), duration,
                       false);
}

void CloseHintBalloons()
{
    // Closing does not change the list itself, so the loop may run over it.
    for (const QPointer<QWidget>& b : openBalloons())
        if (b) b->close();
    openBalloons().clear();
}

int OpenHintBalloons()
{
    auto& list = openBalloons();
    // A closed balloon may still await its deletion, so hidden ones are dropped along with the
    // null ones.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QPointer<QWidget>& b) { return b.isNull() || !b->isVisible(); }),
               list.end());
    return int(list.size());
}
