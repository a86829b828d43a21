/*
 * Moves card pictures over a clean copy of the table. Each step restores the clean pixels where
 * the cards were, draws them at their next FlightPath position in a back buffer, and passes the
 * changed strip to show, which copies it to the screen image and has the pacer present it. FlyCard
 * takes its clean copy from the screen, while FlyCards gets it from the caller. Both hold an
 * InFlight for as long as cards move and take their waits from pauseFor.
 */
#include "view/cardflight.h"

#include <QPainter>
#include <algorithm>
#include <climits>

#include "view/flightpacer.h"
#include "view/flightpath.h"

// z_ and t_ are the right and bottom edges, not a size: x_ = 100 and z_ = 169 make a width of 69.
// The picture is at least 1 x 1, so that the painter has a valid image even for an empty card
// size.
TSprite::TSprite(int x_, int y_, int z_, int t_, const QByteArray& CW, const CardPainter& paint)
    : FWidth(z_ - x_), FHeight(t_ - y_), FLeft(x_), FTop(y_),
      m_picture(std::max(FWidth, 1), std::max(FHeight, 1), QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage holds undefined pixels, so the parts that the painter leaves out must be
    // cleared first.
    m_picture.fill(Qt::transparent);
    QPainter p(&m_picture);
    paint(p, QRect(0, 0, FWidth, FHeight), CW);
}

void CardFlights::show(const QImage& from, const QRect& strip)
{
    // A strip may reach past the window's edge because of its margins; one wholly outside is
    // neither drawn nor presented.
    const QRect clipped = strip.intersected(m_screen.rect());
    if (clipped.isEmpty()) return;
    QPainter p(&m_screen);
    // Source mode replaces the pixels, alpha included, instead of blending them over the old ones.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(clipped.topLeft(), from, clipped);
    p.end();
    m_pacer.present(clipped);
}

namespace {

void restore(QImage& target, const QImage& clean, const QRect& r)
{
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), clean, r);
}

// Without a FlightState the count starts at 0 on each step, so speeds 3 and 4 give no pause; with
// one, it runs on from step to step.
int pauseFor(const FlightSettings& s)
{
    std::uint8_t unused = 0;
    return FlightPause(s.speed, s.state ? s.state->PauseCounter : unused);
}

// The card flights' running flag for the paint handler.
class InFlight
{
  public:
    explicit InFlight(FlightState* state) : m_state(state)
    {
        if (m_state) m_state->CardInFlight = true;
    }
    // Clearing the flag in the destructor covers each way out of a flight. Copying is forbidden
    // because the copy's end would clear the flag while the flight still runs.
    ~InFlight()
    {
        if (m_state) m_state->CardInFlight = false;
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

  private:
    FlightState* m_state;
};

} // namespace

void CardFlights::FlyCard(int x1, int y1, int x2, int y2, const QByteArray& card, bool eraseAtEnd,
                          const FlightSettings& s)
{
    const QImage background = m_screen.copy();
    QImage back = background.copy();
    TSprite sprite(x1, y1, x1 + s.cardSize.width(), y1 + s.cardSize.height(), card, m_paint);
    InFlight flying(s.state);

    // Erases, moves, draws, then shows the old rectangle widened by 2 pixels. That margin also
    // covers the new place, because the card moves at most 2 pixels on either axis between two
    // drawings.
    auto moveSprite = [&](QPoint to) {
        const QRect old = sprite.rect();
        sprite.moveTo(to.x(), to.y());
        restore(back, background, old);
        QPainter(&back).drawImage(sprite.rect().topLeft(), sprite.picture());
        show(back, old.adjusted(-2, -2, 2, 2));
    };

    // Draws the card at its start before the first step.
    moveSprite({x1, y1});
    FlightPath path({x1, y1}, {x2, y2});
    bool first = true;
    while (!path.arrived()) {
        const QPoint at = path.step();
        // At speed 6 the first position is passed over without drawing or pause, unless it is
        // already the end: the loop would then finish with the card never drawn there.
        const bool skip = first && s.speed == 6 && !path.arrived();
        first = false;
        if (skip) continue;
        moveSprite(at);
        m_pacer.pause(pauseFor(s));
    }
    // Without eraseAtEnd the card stays in the screen image and so becomes part of the next
    // flight's background.
    if (eraseAtEnd) {
        restore(back, background, sprite.rect());
        show(back, sprite.rect().adjusted(-2, -2, 0, 0));
    }
}

void CardFlights::FlyCards(const QImage& cleanTable, const Slots& startX, const Slots& startY,
                           const Slots& endX, const Slots& endY, const std::array<QByteArray, 12>& cards,
                           const FlightSettings& s)
{
    QImage canvas = cleanTable.copy();
    std::array<QByteArray, 12> flying = cards;
    std::array<FlightPath, 12> paths{};
    std::array<QImage, 12> pictures;
    int n = 0;
    // The first "##" ends the list, so used slots must stand at the front; n is their count.
    for (int i = 0; i < 12 && flying[i] != "##"; ++i, ++n) {
        paths[i] = FlightPath({startX[i], startY[i]}, {endX[i], endY[i]});
        TSprite sprite(0, 0, s.cardSize.width(), s.cardSize.height(), flying[i], m_paint);
        // Each face is painted once here and only copied at each step.
        pictures[i] = sprite.picture();
    }
    InFlight inFlight(s.state);

    // The box around every card of the flight, arrived or not, so that none leaves a ghost.
    auto box = [&] {
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (int i = 0; i < n; ++i) {
            const QPoint at = paths[i].position();
            minX = std::min(minX, at.x());
            minY = std::min(minY, at.y());
            maxX = std::max(maxX, at.x());
            maxY = std::max(maxY, at.y());
        }
        // A margin of 10 on each side: cards 69 wide at x = 100 and 200 give a left edge of 90 and
        // a width of 200 + 69 - 100 + 20 = 189.
        return QRect(minX - 10, minY - 10, maxX + s.cardSize.width() - minX + 20,
                     maxY + s.cardSize.height() - minY + 20);
    };

    bool first = true;
    auto anyFlying = [&] {
        return std::any_of(flying.begin(), flying.begin() + n, [](const QByteArray& c) { return c != "##"; });
    };
    // Without cards, box() would compute with its INT_MAX and INT_MIN start values, hence the
    // check of n.
    while (n > 0 && anyFlying()) {
        const QRect before = box();
        // All cards are wiped before any is drawn again, since they may overlap and wiping one by
        // one would cut into its neighbours.
        restore(canvas, cleanTable, before);
        QPainter p(&canvas);
        for (int i = 0; i < n; ++i) {
            if (flying[i] == "##") continue;
            paths[i].step();
            // At speed 6 the first round takes two steps, but never one past the end.
            if (first && s.speed == 6 && !paths[i].arrived()) paths[i].step();
            if (paths[i].arrived()) {
                flying[i] = "##"; // vanishes on arrival
                continue;
            }
            p.drawImage(paths[i].position(), pictures[i]);
        }
        p.end();
        first = false;
        // The strip joins the places before and after the step, so it shows both the wiped and the
        // new pixels.
        show(canvas, box().united(before));
        m_pacer.pause(pauseFor(s));
    }
}
