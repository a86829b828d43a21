#pragma once
// Drops the typed characters that an edit may not take; Backspace always passes. A control
// character counts as typed, so the copy and paste shortcuts do nothing where a filter refuses
// control characters.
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
    std::function<bool(QChar)> m_refuse;
};

} // namespace online::ui
