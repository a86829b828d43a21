/*
 * Owns the table's controls and draws hands, tricks and card flights on them. LayoutTable has to
 * run first: it sets the card size, the places of the boxes and the window-sized background that
 * the drawing methods cut pieces from. DrawHand then sorts a hand and stores its card offsets,
 * which CardAt and cardRect read for clicks and flights. Flights run on a picture of the window in
 * an overlay and block the caller until they end.
 */
#include "app/stub/tableview.h"

#include <QPaintEvent>
#include <QPainter>

#include "view/cardflight.h"
#include "view/flightpacer.h"
#include "view/viewstate.h"

#include "engine/dealstate.h"
#include "engine/sorthand.h"
#include "platform/cp1251.h"
#include "platform/resourcepack.h"
#include "shared/carddraw.h"
#include "shared/cardnames.h"
#include "shared/pictures.h"
#include "shared/picturebox.h"
#include "shared/state.h"
#include "shared/stub/qorcardsbutton.h"

using engine::Position;

// The window as the flight draws it, shown over every control while a card flies.
class TableView::FlightScreen : public QWidget
{
public:
    explicit FlightScreen(QWidget* parent) : QWidget(parent)
    {
        // The overlay covers the window, so mouse events are let through to the controls below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    // CardFlights works directly on this image during a flight, and paintEvent shows whatever it
    // holds.
    QImage screen;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Only the damaged part is copied. The same rectangle serves for widget and image, because
        // the overlay is set to the window's rectangle and the image is a grab of that window.
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), screen, event->rect());
    }
};

namespace {

QImage ownPicture(platform::ResourceKind kind, const QString& name)
{
    return platform::ResourcePack::own().readImage(kind, name);
}

} // namespace

// The parent must be the window widget: other methods cast parent() back to QWidget. The controls
// are made children of that window, not of this object.
TableView::TableView(QWidget* parent) : QObject(parent)
{
    const auto makeBox = [parent](const char* name) {
        auto* box = new PictureBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
        return box;
    };
    const char* cards[] = {"", "ImageCards1", "ImageCards2", "ImageCards3", "ImageCards4"};
    const char* tabs[] = {"", "ImageTab1", "ImageTab2", "ImageTab3", "ImageTab4"};
    const char* says[] = {"", "ImageSay1", "ImageSay2", "ImageSay3", "ImageSay4"};
    // Arrays are indexed by screen position from 1, so slot 0 stays null and must not be
    // dereferenced.
    for (int i = 1; i <= 4; ++i) {
        ImageCards[i] = makeBox(cards[i]);
        ImageTab[i] = makeBox(tabs[i]);
        ImageSay[i] = makeBox(says[i]);
    }
    ImageStol = makeBox("ImageStol");
    ImageKon = makeBox("ImageKon");
    Button7 = new TQorCardsButton(parent);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button8 = new TQorCardsButton(parent);
    Button8->setObjectName(QStringLiteral("Button8"));
    m_flightScreen = new FlightScreen(parent);
    for (auto* b : {Button7, Button8}) {
        b->setColours(QColor(0x80, 0, 0), Qt::white);
        b->hide();
    }
}

void TableView::LayoutTable()
{
    const SharedState& s = shared();
    // The card size is copied before the layout is computed from it, and drawing uses these
    // copies. After a change of card or window size this method must run again.
    m_cardWidth = s.CardWidth;
    m_cardHeight = s.CardHeight;
    m_layout = computeTableLayout(currentScales(), m_cardHeight);
    QImage back = pictures().TableBackground;
    // The loaded background is preferred, then the program's own picture, then a plain green fill,
    // so the scaling below never gets a null image.
    if (back.isNull()) back = ownPicture(platform::ResourceKind::Jpeg, cards::backgroundName(2, 0, true));
    QWidget* window = static_cast<QWidget*>(parent());
    if (back.isNull()) {
        back = QImage(window->size(), QImage::Format_RGB32);
        back.fill(QColor(0, 100, 40));
    }
    // Stretched to the exact window size, so a window coordinate is also a pixel position in this
    // picture; DrawBackgroundInto relies on that.
    TableBackground = back.scaled(window->size()).convertToFormat(QImage::Format_RGB32);
    for (int p = 1; p <= 4; ++p) {
        ImageCards[p]->place(m_layout.HandArea[p].rect());
        ImageSay[p]->place(m_layout.SayArea[p].rect());
    }
    // Boards 3 and 4 get no place.
    for (int t = 1; t <= 2; ++t)
        ImageTab[t]->place(m_layout.TabArea[t].rect());
    ImageStol->place(m_layout.StolArea.rect());
    ImageKon->place(m_layout.KonArea.rect());
}

void TableView::HideTable()
{
    for (int i = 1; i <= 4; ++i) {
        ImageCards[i]->hide();
        ImageTab[i]->hide();
        ImageSay[i]->hide();
    }
    ImageStol->hide();
    ImageKon->hide();
    Button7->hide();
    Button8->hide();
}

void TableView::DrawBackgroundInto(PictureBox* box) const
{
    QPainter painter(&box->canvas());
    // Shifting the picture by the box's position lines it up with the window. For a box at (200,
    // 500) the picture starts at (-200, -500), so the box's corner shows background pixel (200,
    // 500).
    painter.drawImage(-box->x(), -box->y(), TableBackground);
}

// Tries the deck picture for a face-up card and the back picture for a face-down one, then draws a
// plain card. A face-up card without a picture goes straight to the plain one and never shows a
// back; an empty card drawn face up gives a blank white one.
void TableView::PaintCard(QPainter& painter, const QRect& rect, engine::Card card, bool faceUp) const
{
    // The loaded deck and backs of the picture caches.
    const TStr2 code(engine::cardCode(card));
    const bool bitmaps = shared().CardPictureMode == 1;
    if (faceUp && card.isCard() && !(bitmaps ? GetCardBitmap(code) : GetCardPng(code)).isNull()) {
        DrawCardOnCanvas(rect.x(), rect.y(), code, painter);
        return;
    }
    const auto& backs = bitmaps ? pictures().BackBitmaps : pictures().BackPictures;
    // The stored number is forced into 1 to 10 before it is used as an index: 0 becomes 1, 14
    // becomes 10.
    const int back = std::clamp<int>(shared().BackOfDay, 1, 10);
    if (!faceUp && !backs[static_cast<std::size_t>(back)].isNull()) {
        DrawBackOnCanvas(rect.x(), rect.y(), painter);
        return;
    }
    // Without the pictures: a plain card with its code.
    painter.setBrush(faceUp ? Qt::white : QColor(40, 60, 160));
    painter.setPen(Qt::black);
    painter.drawRoundedRect(rect.adjusted(0, 0, -1, -1), 4, 4);
    if (faceUp && card.isCard()) {
        const engine::CardCode code = engine::cardCode(card);
        painter.drawText(rect.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         platform::fromCp1251(QByteArrayView(code.data(), 2)));
    }
}

void TableView::DrawHand(Position p, bool faceUp)
{
    engine::DealState& d = engine::deal();
    // This reorders the hand and its marks in the deal itself, not a copy, so slot numbers taken
    // before the call may name other cards afterwards.
    const int count = engine::SortHand(d.Hands[p], &d.HandMarks[p], d.TrumpLetter);
    PictureBox* box = ImageCards[engine::toInt(p)];
    DrawBackgroundInto(box);
    SpreadRow& row = m_cardX[engine::toInt(p)];
    // Cleared so that slots beyond the new count do not keep offsets from a longer hand.
    row.fill(0);
    m_count[engine::toInt(p)] = count;
    if (count > 0) SpreadCards(0, box->width(), count, m_cardWidth, row);
    // Opened only after DrawBackgroundInto has returned, since an image can have one active
    // painter at a time.
    QPainter painter(&box->canvas());
    for (int slot = 1; slot <= count; ++slot)
        PaintCard(painter, cardRect(p, slot), d.Hands[p][slot], faceUp);
    painter.end();
    box->refresh();
}

// Mixes two sources: offsets and count from the last DrawHand, and the empty slots from the deal
// as it is now. Until a hand has been drawn its count is 0.
int TableView::CardAt(Position p, int x) const
{
    const engine::DealState& d = engine::deal();
    const int i = engine::toInt(p);
    return ::CardAtX(m_cardX[i], m_count[i], x, m_cardWidth, [&](int slot) { return d.Hands[p][slot].isEmpty(); });
}

QRect TableView::cardRect(Position p, int slot) const
{
    // Coordinates are relative to the hand's box; add the box's position to get window
    // coordinates.
    return QRect(m_cardX[engine::toInt(p)][slot], 0, m_cardWidth, m_cardHeight);
}

QRect TableView::trickPlace(Position p) const
{
    const int w = ImageStol->width(), h = ImageStol->height();
    const int cx = (w - m_cardWidth) / 2, cy = (h - m_cardHeight) / 2;
    // The side cards move out to 10 pixels from the edge and the top and bottom ones to 2, but by
    // no less than three quarters of a card's width or half its height, which keeps the cards
    // apart in a small area. With 69 by 94 cards in 300 by 280, cx is 115, cy is 93, dx is 105 and
    // dy is 91: the left card starts at x = 10, the top one at y = 2.
    const int dx = std::max(m_cardWidth * 3 / 4, cx - 10), dy = std::max(m_cardHeight / 2, cy - 2);
    switch (p) {
    case Position::Left:
        return {cx - dx, cy, m_cardWidth, m_cardHeight};
    case Position::Top:
        return {cx, cy - dy, m_cardWidth, m_cardHeight};
    case Position::Right:
        return {cx + dx, cy, m_cardWidth, m_cardHeight};
    default:
        return {cx, cy + dy, m_cardWidth, m_cardHeight};
    }
}

// The card is painted over what the canvas already holds, so the cards of a trick overlap in the
// order they are drawn. It is face up whatever the hand was.
void TableView::DrawTrickCard(Position p, engine::Card card)
{
    QPainter painter(&ImageStol->canvas());
    PaintCard(painter, trickPlace(p), card, true);
    painter.end();
    ImageStol->refresh();
}

namespace {

FlightSettings flightSettings(QSize cardSize)
{
    FlightSettings s;
    s.speed = std::clamp<int>(shared().FlightSpeed, 1, 6);
    s.cardSize = cardSize;
    // A pointer to the shared counter, not its value, so changes made during a flight can be seen.
    s.pauseCounter = &view().PauseCounter;
    return s;
}

} // namespace

void TableView::FlyToTrick(Position p, const QRect& from, engine::Card card, bool faceUp)
{
    if (!shared().FlyCardsOn) return;
    QWidget* window = static_cast<QWidget*>(parent());
    const PictureBox* hand = ImageCards[engine::toInt(p)];
    // A face-up hand starts at the card's own place, a face-down one at the middle of the hand.
    const int startX = faceUp ? hand->x() + from.x() : hand->x() + (hand->width() - m_cardWidth) / 2;
    // Flights use window coordinates, so the box's position is added to the place inside it.
    const QPoint end = ImageStol->pos() + trickPlace(p).topLeft();
    m_flightScreen->setGeometry(window->rect());
    // The grab must come before show(), or the overlay itself would be in the picture.
    m_flightScreen->screen = window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_flightScreen->show();
    m_flightScreen->raise();
    SleepingPacer pacer(m_flightScreen);
    // Codes are turned back into cards here, and one that names no card draws nothing. The card
    // flies face up even from a face-down hand; faceUp only chooses the starting point.
    CardFlights flights(m_flightScreen->screen, pacer, [this](QPainter& painter, const QRect& r, const QByteArray& code) {
        const std::optional<engine::Card> c = engine::cardFromCode(std::string_view(code.constData(), code.size()));
        if (c && c->isCard()) PaintCard(painter, r, *c, true);
    });
    const engine::CardCode code = engine::cardCode(card);
    flights.FlyCard(startX, hand->y(), end.x(), end.y(), QByteArray(code.data(), 2), false, flightSettings(cardSize()));
    // Uncovers the real controls again. The flown card is not on ImageStol yet; the caller draws
    // it.
    m_flightScreen->hide();
}

void TableView::FlyTrickToWinner(Position winner, const QImage& cleanTable)
{
    if (!shared().FlyCardsOn) return;
    QWidget* window = static_cast<QWidget*>(parent());
    const engine::DealState& d = engine::deal();
    CardFlights::Slots sx{}, sy{}, ex{}, ey{};
    std::array<QByteArray, 12> cards;
    // Every slot starts with the "##" filler; the loop sets the first four, and a missing trick
    // card gets the filler again.
    cards.fill(QByteArrayLiteral("##"));
    const PictureBox* hand = ImageCards[engine::toInt(winner)];
    // All four cards head for one point, centred at the top of the winner's hand.
    const QPoint target(hand->x() + (hand->width() - m_cardWidth) / 2, hand->y());
    // With no opener recorded, the winner's position serves as the start of the count.
    const Position opener = d.TrickOpener == Position::None ? winner : d.TrickOpener;
    for (int k = 1; k <= 4; ++k) {
        // TrickCards is in order of play from 1, while places go by screen position: card 3 lies
        // two positions on from the opener. A wrong opener would lift cards from the wrong places.
        const Position p = engine::nextPosition(opener, k - 1);
        const engine::CardCode code = engine::cardCode(d.TrickCards[k]);
        const QPoint from = ImageStol->pos() + trickPlace(p).topLeft();
        sx[k - 1] = from.x();
        sy[k - 1] = from.y();
        ex[k - 1] = target.x();
        ey[k - 1] = target.y();
        cards[k - 1] = d.TrickCards[k].isCard() ? QByteArray(code.data(), 2) : QByteArrayLiteral("##");
    }
    m_flightScreen->setGeometry(window->rect());
    m_flightScreen->screen = window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_flightScreen->show();
    m_flightScreen->raise();
    SleepingPacer pacer(m_flightScreen);
    CardFlights flights(m_flightScreen->screen, pacer, [this](QPainter& painter, const QRect& r, const QByteArray& code) {
        const std::optional<engine::Card> c = engine::cardFromCode(std::string_view(code.constData(), code.size()));
        if (c && c->isCard()) PaintCard(painter, r, *c, true);
    });
    // Brought to the same pixel format as the grabbed screen.
    const QImage clean = cleanTable.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    flights.FlyCards(clean, sx, sy, ex, ey, cards, flightSettings(cardSize()));
    m_flightScreen->hide();
}
