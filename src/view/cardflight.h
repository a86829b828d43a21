#pragma once
// Card flights: a played card flies from its hand to the table, a finished trick to its winner.
// A flight blocks until the cards arrive. It draws into a back buffer over a clean copy of the
// window and hands only the changed strip to the screen at each step, through the pacer.
#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

class FlightPacer;

// Draws the picture of a card code into a rectangle: a face, the back of the day for "00",
// nothing for the empty codes "No", "##" and "--".
using CardPainter = std::function<void(QPainter&, const QRect&, const QByteArray& code)>;

// One moving card picture.
class TSprite
{
  public:
    TSprite(int x_, int y_, int z_, int t_, const QByteArray& CW, const CardPainter& paint);
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    QRect rect() const { return QRect(FLeft, FTop, FWidth, FHeight); }
    void moveTo(int left, int top)
    {
        FLeft = left;
        FTop = top;
    }
    const QImage& picture() const { return m_picture; }

  private:
    int FWidth, FHeight, FLeft, FTop;
    QImage m_picture; // the card with transparent corners
};

// What a table's flights carry from one to the next, kept by the table's observer: whether one
// runs now (the window's paint handler waits for it) and the count that spaces the pauses of
// speeds 3 and 4.
struct FlightState
{
    bool CardInFlight = false;
    std::uint8_t PauseCounter = 0;
};

struct FlightSettings
{
    int speed = 4; // 1..6
    QSize cardSize{69, 94};
    FlightState* state = nullptr;
};

class CardFlights
{
  public:
    CardFlights(QImage& screen, FlightPacer& pacer, CardPainter paint)
        : m_screen(screen), m_pacer(pacer), m_paint(std::move(paint))
    {
    }

    // One card from (x1, y1) to (x2, y2), top left corners in window pixels. The clean copy is
    // taken from the screen as it is at the start.
    void FlyCard(int x1, int y1, int x2, int y2, const QByteArray& card, bool eraseAtEnd,
                 const FlightSettings& s);

    // Up to twelve cards at once over the clean table that the caller saved; "##" marks an
    // unused slot. Every card vanishes on arrival, and the table is clean when it returns.
    using Slots = std::array<int, 12>;
    void FlyCards(const QImage& cleanTable, const Slots& startX, const Slots& startY, const Slots& endX,
                  const Slots& endY, const std::array<QByteArray, 12>& cards, const FlightSettings& s);

  private:
    void show(const QImage& from, const QRect& strip);

    QImage& m_screen;
    FlightPacer& m_pacer;
    CardPainter m_paint;
};
