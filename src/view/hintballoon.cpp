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
    Balloon(const QString& title, const QString& text, const QImage& picture, const BalloonStyle& style,
            QWidget* control, int arrowPosition)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_title(title), m_text(text),
          m_picture(picture), m_style(style)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        if (style.Kind >= 1 && style.Kind <= 3) {
            const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation,
                                                    QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_MessageBoxCritical};
            m_icon = QApplication::style()->standardIcon(icons[style.Kind - 1]).pixmap(16, 16).toImage();
        }
        const QSize content = contentSize();
        const QRect control_ = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        const bool above = arrowPosition == 2 || arrowPosition == 3;
        const QPoint anchor(control_.left() + std::min(10, control_.width() / 2),
                            above ? control_.top() : control_.bottom());
        const QScreen* screen = control->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 4000, 4000);
        m_place = PlaceBalloon(anchor, content, arrowPosition, available);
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
        const QRectF body = QRectF(m_place.body.translated(-m_origin)).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPointF tip = m_place.tip - m_origin;
        const bool top = m_place.arrow == 0 || m_place.arrow == 1;
        const qreal baseY = top ? body.top() : body.bottom();
        const qreal x = tip.x();
        const qreal dir = m_place.arrow == 0 || m_place.arrow == 2 ? 1 : -1;
        QPainterPath path;
        path.addRoundedRect(body, 8, 8);
        QPainterPath arrow;
        arrow.moveTo(x, tip.y());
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
        f.setPointSize(std::max(1, m_style.FontSize));
        f.setBold(bold);
        return f;
    }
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
    QTimer::singleShot(std::max(1, duration), b, &QWidget::close);
    return b;
}

} // namespace

BalloonPlace PlaceBalloon(QPoint anchor, QSize body, int arrowPosition, const QRect& screen)
{
    const auto placeFor = [&](int arrow) {
        const bool top = arrow == 0 || arrow == 1;
        const bool left = arrow == 0 || arrow == 2;
        const int x = left ? anchor.x() - ArrowInset + 16 : anchor.x() - body.width() + ArrowInset - 16;
        const int y = top ? anchor.y() + ArrowHeight : anchor.y() - ArrowHeight - body.height();
        return BalloonPlace{QRect(QPoint(x, y), body), anchor, arrow};
    };
    int arrow = arrowPosition >= 0 && arrowPosition <= 3 ? arrowPosition : 0;
    BalloonPlace place = placeFor(arrow);
    if (place.body.bottom() > screen.bottom() || place.body.top() < screen.top()) {
        const int turned = arrow ^ 2; // top <-> bottom
        const BalloonPlace other = placeFor(turned);
        if (other.body.top() >= screen.top() && other.body.bottom() <= screen.bottom()) place = other;
    }
    if (place.body.right() > screen.right() || place.body.left() < screen.left()) {
        const BalloonPlace other = placeFor(place.arrow ^ 1); // left <-> right
        if (other.body.left() >= screen.left() && other.body.right() <= screen.right()) place = other;
    }
    // Whatever is left over is held inside the screen; the tip stays at the anchor.
    QRect b = place.body;
    b.moveLeft(std::clamp(b.left(), screen.left(), std::max(screen.left(), screen.right() - b.width() + 1)));
    b.moveTop(std::clamp(b.top(), screen.top(), std::max(screen.top(), screen.bottom() - b.height() + 1)));
    place.body = b;
    return place;
}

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
    QObject::connect(b, &QObject::destroyed, control, [control, hint] {
        if (control->toolTip().isEmpty()) control->setToolTip(hint);
    });
    return openBalloon(b, style.Duration, true);
}

QWidget* ShowPictureBalloon(const QImage& picture, int arrowPosition, QWidget* control, int duration)
{
    if (!control || picture.isNull()) return nullptr;
    BalloonStyle style;
    style.Kind = 0;
    return openBalloon(new Balloon(QString(), QString(), picture, style, control, arrowPosition), duration,
                       false);
}

void CloseHintBalloons()
{
    for (const QPointer<QWidget>& b : openBalloons())
        if (b) b->close();
    openBalloons().clear();
}

int OpenHintBalloons()
{
    auto& list = openBalloons();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QPointer<QWidget>& b) { return b.isNull() || !b->isVisible(); }),
               list.end());
    return int(list.size());
}
