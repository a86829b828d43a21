#include "view/tablepictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <string_view>

#include "platform/resourcepack.h"

namespace {

QString suitSign(engine::Suit s)
{
    switch (s) {
    case engine::Suit::Hearts:
        return QStringLiteral("\u2665");
    case engine::Suit::Diamonds:
        return QStringLiteral("\u2666");
    case engine::Suit::Clubs:
        return QStringLiteral("\u2663");
    case engine::Suit::Spades:
        return QStringLiteral("\u2660");
    default:
        return {};
    }
}

QString rankText(engine::Rank r)
{
    static const char* texts[] = {"", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(texts[static_cast<int>(r)]);
}

void paintBack(QPainter& p, const QRectF& card)
{
    QPainterPath outline;
    outline.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillPath(outline, QColor(30, 50, 140));
    p.setClipPath(outline);
    p.setPen(QPen(QColor(90, 120, 210), 1));
    for (int d = -int(card.height()); d < card.width(); d += 6) {
        p.drawLine(QPointF(card.left() + d, card.top()),
                   QPointF(card.left() + d + card.height(), card.bottom()));
        p.drawLine(QPointF(card.left() + d + card.height(), card.top()),
                   QPointF(card.left() + d, card.bottom()));
    }
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(outline);
}

void paintFace(QPainter& p, const QRectF& card, engine::Card c)
{
    QPainterPath outline;
    outline.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillPath(outline, Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawPath(outline);

    p.setPen(SuitColour(c.suit()));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(6, int(card.height() * 0.2)));
    p.setFont(f);
    const QRectF corner(card.left() + 2, card.top() + 1, card.width() * 0.35, card.height() * 0.45);
    p.drawText(corner, Qt::AlignHCenter | Qt::AlignTop,
               rankText(c.rank()) + QLatin1Char('\n') + suitSign(c.suit()));
    f.setPixelSize(std::max(8, int(card.height() * 0.42)));
    p.setFont(f);
    p.drawText(card.adjusted(card.width() * 0.2, card.height() * 0.25, 0, 0), Qt::AlignCenter,
               suitSign(c.suit()));
}

} // namespace

QImage LoadTablePng(const QString& name)
{
    return platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name);
}

QImage LoadTablePng(const QString& name, const QSize& size)
{
    const QImage picture = LoadTablePng(name);
    if (picture.isNull() || picture.size() == size || size.isEmpty()) return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor SuitColour(engine::Suit suit)
{
    return suit == engine::Suit::Hearts || suit == engine::Suit::Diamonds ? QColor(200, 0, 0)
                                                                          : QColor(Qt::black);
}

void PaintTableCard(QPainter& p, const QRect& r, const QByteArray& code)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(r);
    if (code == "00") {
        paintBack(p, card);
    } else if (code == "No") {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DashLine));
        p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    } else if (const auto c = engine::cardFromCode(std::string_view(code.constData(), size_t(code.size())));
               c && c->isCard()) {
        paintFace(p, card, *c);
    }
    p.restore();
}

QImage SuitPicture(engine::Suit suit, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(SuitColour(suit));
    p.drawText(picture.rect(), Qt::AlignCenter, suitSign(suit));
    return picture;
}
