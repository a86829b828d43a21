#pragma once
// Paces card flights: after each drawn step the flight asks the pacer to show the changed strip
// and to wait. The game uses the sleeping pacer; tests put in one that only records.
#include <QRect>

class FlightPacer
{
  public:
    virtual ~FlightPacer() = default;
    // The strip of the window that the step changed is ready to be shown.
    virtual void present(const QRect& strip) = 0;
    virtual void pause(int milliseconds) = 0;
};

// Repaints the strip at once on the given widget and sleeps for the pause. A test driver that
// plays whole matches turns the sleeping off.
class QWidget;
class SleepingPacer : public FlightPacer
{
  public:
    explicit SleepingPacer(QWidget* window) : m_window(window) {}
    void present(const QRect& strip) override;
    void pause(int milliseconds) override;
    void setSleeping(bool sleeping) { m_sleeping = sleeping; }

  private:
    QWidget* m_window;
    bool m_sleeping = true;
};
