#include "app/gametimer.h"

GameTimer::GameTimer(QObject* parent, std::function<void()> onTick)
    : QObject(parent), m_onTick(std::move(onTick))
{
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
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
    if (m_active && m_onTick) m_onTick();
}
