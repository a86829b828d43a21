/*
 * Drives the game loop from one repeating timer and holds back a single delayed action with a
 * second, single-shot one. Both stay silent in manual mode, where tick() does their work.
 */
#include "app/gametimer.h"

#include <utility>

GameTimer::GameTimer(QObject* parent, std::function<void()> onTick)
    : QObject(parent), m_onTick(std::move(onTick))
{
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &GameTimer::endPause);
}

void GameTimer::pause(int ms, std::function<void()> action)
{
    m_afterPause = std::move(action);
    if (!m_manual) m_pause.start(ms);
}

void GameTimer::endPause()
{
    m_pause.stop();
    // The action is taken out before it runs, so it runs once and may itself start a new pause.
    if (auto action = std::exchange(m_afterPause, nullptr)) action();
}

void GameTimer::start()
{
    m_active = true;
    if (!m_manual) m_timer.start();
}

void GameTimer::stop()
{
    m_active = false;
    m_timer.stop();
}

void GameTimer::setManual(bool manual)
{
    m_manual = manual;
    if (manual)
        m_timer.stop();
    else if (m_active)
        m_timer.start();
}

void GameTimer::tick()
{
    if (m_manual) endPause();
    if (m_active && m_onTick) m_onTick();
}
