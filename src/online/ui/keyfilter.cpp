/*
 * Installs itself on an edit, which is also its parent, and swallows key presses whose first
 * character is refused.
 */
#include "online/ui/keyfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace online::ui {

KeyFilter::KeyFilter(QLineEdit* edit, std::function<bool(QChar)> refuse)
    : QObject(edit), m_refuse(std::move(refuse))
{
    edit->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys without text, such as the arrows, must leave here, since at(0) needs a character.
    if (key->key() == Qt::Key_Backspace || key->text().isEmpty()) return false;
    return m_refuse(key->text().at(0));
}

} // namespace online::ui
