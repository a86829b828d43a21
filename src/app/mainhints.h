#pragma once
// The hint balloons of the main window's pictures: each shows its balloon while the mouse is over
// it, and every open balloon closes when the mouse leaves. The name plates show their player's
// avatar balloon; the score boards show no hint.
#include <QObject>
#include <optional>

#include "app/appcalls.h"

class TForm1;
class QWidget;

namespace app {

// The balloon of a main-screen control at this moment (the account's follows its state), or
// nothing for a control without one.
std::optional<HintBalloon> MainScreenHint(const TForm1& form, const QWidget* control);

// Watches the controls' mouse enter and leave; a child of the window.
class MainHints : public QObject
{
    Q_OBJECT
  public:
    explicit MainHints(TForm1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void enter(QWidget* control);
    void leave(QWidget* control);
    TForm1& m_form;
};

} // namespace app
