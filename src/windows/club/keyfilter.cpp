/*
 * Sits on a line edit as an event filter, so that key presses, context menu requests and
 * middle-button releases are looked at before the edit sees them. A paste made in any of these
 * three ways ends in one function, which strips the refused characters and inserts the rest
 * itself. The test for refusal comes from the caller.
 */
#include "windows/club/keyfilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

namespace online::ui {
namespace {

bool isEditingShortcut(const QKeyEvent& key)
{
    for (const QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                              QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(k)) return true;
    return false;
}

} // namespace

KeyFilter::KeyFilter(QLineEdit* edit, std::function<bool(QChar)> refuse)
    : QObject(edit), m_edit(edit), m_refuse(std::move(refuse))
{
    // The edit is also the QObject parent, so it deletes the filter and m_edit stays valid
    // meanwhile.
    edit->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the edit from doing its own, unfiltered paste.
        if (key->matches(QKeySequence::Paste)) {
            pasteFiltered(QClipboard::Clipboard);
            return true;
        }
        // Keys without text, such as the arrows, must leave here, since at(0) needs a character.
        if (isEditingShortcut(*key) || key->key() == Qt::Key_Backspace || key->text().isEmpty()) return false;
        return m_refuse(key->text().at(0));
    }
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) break;
        pasteFiltered(QClipboard::Selection);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyFilter::pasteFiltered(QClipboard::Mode mode)
{
    // QLineEdit::insert changes even a read-only edit, so the check has to be here.
    if (m_edit->isReadOnly()) return;
    QString text = QGuiApplication::clipboard()->text(mode);
    text.removeIf([this](QChar c) { return m_refuse(c); });
    m_edit->insert(text);
}

// The edit's own menu, whose paste goes through the filter.
void KeyFilter::showContextMenu(const QPoint& globalPos)
{
    const std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        // Cuts the menu's own paste connection; otherwise both pastes would run.
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { pasteFiltered(QClipboard::Clipboard); });
    }
    menu->exec(globalPos);
}

} // namespace online::ui
