#pragma once
// The game loop's timer. In the program it is a window timer; a test switches it to manual and
// ticks the loop itself, so a whole match runs without waiting. Its pauses go the same way.
#include <QObject>
#include <QTimer>
#include <functional>

class GameTimer : public QObject
{
    Q_OBJECT
  public:
    explicit GameTimer(QObject* parent, std::function<void()> onTick);

    void setInterval(int ms) { m_timer.setInterval(ms); }
    int interval() const { return m_timer.interval(); }
    void start();
    void stop();
    bool isActive() const { return m_active; }
    // Manual: start() only marks the timer active; ticks come from tick().
    void setManual(bool manual);
    // One tick now, as the timer would give it (nothing while stopped). In manual mode a pending
    // pause ends first.
    void tick();
    // Runs `action` once after `ms` without blocking the window; in manual mode at the next
    // tick(). A new pause replaces one still pending.
    void pause(int ms, std::function<void()> action);
    // The window timer itself, whose interval the table view sets back to the menu rate.
    QTimer* timer() { return &m_timer; }

  private:
    void endPause();

    QTimer m_timer;
    QTimer m_pause;
    std::function<void()> m_onTick;
    std::function<void()> m_afterPause;
    bool m_active = false;
    bool m_manual = false;
};
