/*
 * Collects the text of keys pressed on the watched button and flips ShowHiddenHands when the
 * collected text reads as the configured number.
 */
#include "app/hiddenhandskey.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/parse.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/tableview.h"

namespace {

// Longer than any code: what is typed beyond it can no longer match, so it is let go.
constexpr int MaxTyped = 16;

} // namespace

HiddenHandsKey::HiddenHandsKey(SharedState& state, const ServiceSettings& services, TableView& table)
    : QObject(table.BitBtn1), m_state(state), m_services(services), m_table(table)
{
    table.BitBtn1->installEventFilter(this);
}

bool HiddenHandsKey::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A code has to be typed within one stay of the focus; half a code is not kept.
        m_typed.clear();
        break;
    case QEvent::KeyPress:
        type(static_cast<QKeyEvent*>(event)->text());
        break;
    default:
        break;
    }
    // The event is passed on, so the button still reacts to its keys as usual.
    return QObject::eventFilter(watched, event);
}

void HiddenHandsKey::type(const QString& text)
{
    m_typed += text;
    // The 17th character empties the whole buffer, itself included.
    if (m_typed.size() > MaxTyped) m_typed.clear();
    // The whole buffer must read as the number, so a wrong key typed before the code spoils it
    // until the buffer is emptied.
    if (platform::StrToIntDef(m_typed, -1) != m_services.HiddenHandsCode) return;
    m_typed.clear();
    m_state.ShowHiddenHands = !m_state.ShowHiddenHands;
    for (const auto p : {engine::Position::Left, engine::Position::Top, engine::Position::Right})
        m_table.DrawHand(p, false);
}
