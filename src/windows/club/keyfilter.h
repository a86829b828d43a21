#pragma once
// Drops the typed characters that an edit may not take; Backspace and the standard editing
// shortcuts (select all, copy, cut, undo, redo) always pass. Pasted text, by key, by the context
// menu or by the middle button, goes in without the characters the filter drops.
#include <QClipboard>
#include <QObject>
#include <functional>

class QLineEdit;

namespace online::ui {

class KeyFilter : public QObject
{
  public:
    // refuse(c) is true for a character the edit must drop.
    KeyFilter(QLineEdit* edit, std::function<bool(QChar)> refuse);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pasteFiltered(QClipboard::Mode mode);
    void showContextMenu(const QPoint& globalPos);

    QLineEdit* m_edit;
    std::function<bool(QChar)> m_refuse;
};

} // namespace online::ui
