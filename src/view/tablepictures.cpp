/*
 * Supplies the table's pictures: named PNGs, cards drawn by code, and suit symbols. Sized PNGs are
 * loaded through the plain loader and kept in a cache for the rest of the run. The small mark and
 * the suit pictures have drawn substitutes, so their callers get a usable image even when the
 * resource is absent.
 */
#include "view/tablepictures.h"

#include <QHash>
#include <QPainter>

#include "look/carddraw.h"
#include "look/piclib.h"
#include "look/pictures.h"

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

} // namespace

QImage LoadTablePng(const QString& name)
{
    QImage picture;
    LoadPngFromLib(name, QString(), picture);
    return picture;
}

QImage LoadTablePng(const QString& name, const QSize& size)
{
    // Resized once per name and size, not at every drawing.
    static QHash<QString, QImage> cache;
    // The key joins name and size, for example Hand_Right/24x16, so each size of a picture has its
    // own entry.
    const QString key = name + QLatin1Char('/') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QImage picture = LoadTablePng(name);
    // A failed load is not cached, so the next call tries again.
    if (picture.isNull()) return picture;
    // An empty size means no resizing; the picture keeps its own size.
    if (picture.size() != size && !size.isEmpty()) ResizePng(picture, size.width(), size.height());
    cache.insert(key, picture);
    return picture;
}

QColor SuitColour(engine::Suit suit)
{
    return suit == engine::Suit::Hearts || suit == engine::Suit::Diamonds ? QColor(200, 0, 0)
                                                                          : QColor(Qt::black);
}

void PaintTableCard(const SharedState& state, QPainter& p, const QRect& r, const QByteArray& code)
{
    if (code == "00")
        DrawBackOnCanvas(state, r.x(), r.y(), p);
    else
        DrawCardOnCanvas(state, r.x(), r.y(), TStr2::fromBytes(code), p);
}

const std::array<QImage, 1>& ImageList3()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<QImage, 1> list = [] {
        QImage hand = LoadTablePng(QStringLiteral("Hand_Right"), QSize(24, 16));
        // A transparent picture of the same size keeps the list's entry drawable when the PNG
        // cannot be loaded.
        if (hand.isNull()) {
            hand = QImage(24, 16, QImage::Format_ARGB32_Premultiplied);
            hand.fill(Qt::transparent);
        }
        return std::array<QImage, 1>{hand};
    }();
    return list;
}

QImage SuitPicture(engine::Suit suit, int size)
{
    // The icons are indexed from 0 and the suits from 1, so a suit of value 0 must not be passed.
    const QImage& icon = pictures().SuitIcons[static_cast<std::size_t>(suit) - 1];
    if (!icon.isNull())
        return icon.size() == QSize(size, size)
                   ? icon
                   : icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the deck's pictures the suit sign stands in.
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
