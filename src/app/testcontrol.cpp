#include "app/testcontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "app/mainwindow.h"
#include "app/windowgrab.h"
#include "engine/dealstate.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/safefile.h"
#include "state/gameflow.h"
#include "view/tableview.h"

namespace app {
namespace {

// The open modal window is searched first: the main window's controls share names with it.
QWidget* visibleWidget(const QString& name)
{
    QWidgetList tops = QApplication::topLevelWidgets();
    if (QWidget* modal = QApplication::activeModalWidget()) tops.prepend(modal);
    for (QWidget* top : tops) {
        if (!top->isVisible()) continue;
        if (top->objectName() == name) return top;
        for (QWidget* w : top->findChildren<QWidget*>(name))
            if (w->isVisible()) return w;
    }
    return nullptr;
}

// In the format its name ends in, through the program's one file writer.
bool savePicture(const QImage& picture, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, QFileInfo(path).suffix().toLatin1().constData()) &&
           platform::replaceFile(path, bytes).ok();
}

QStringList modalLabels()
{
    QStringList texts;
    if (QWidget* modal = QApplication::activeModalWidget())
        for (const QLabel* label : modal->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
    return texts;
}

// A press and a release of that button at a point of the widget, as the window system sends
// them; a right click also asks for the context menu there, which goes up to the parents that
// take it.
void clickAt(QWidget* target, QPoint at, Qt::MouseButton button)
{
    const QPointF local(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    if (button != Qt::RightButton) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global.toPoint());
    QApplication::sendEvent(target, &menu);
}

// What a test follows the game by: the screen, the phase, the deals of the match, whether the
// table's button is there to click, the hand the player plays now (4 bottom, 2 the dummy on
// top, 0 none) with the points where its cards can be clicked, and whether the auction is over.
QString gameState(TForm1& form)
{
    static const char* screens[] = {"title", "menu", "table"};
    const engine::DealState& d = form.session().deal();
    const QWidget* button7 = form.table->Button7;
    int plays = 0;
    for (const engine::Position p : {engine::Position::Bottom, engine::Position::Top})
        if (d.GameRunning && form.session().localPlaysNow(p)) plays = engine::toInt(p);
    // Where each card of that hand can be clicked: the middle of its visible part.
    QStringList cards;
    if (plays) {
        const auto p = static_cast<engine::Position>(plays);
        const int width = form.table->ImageCards[static_cast<std::size_t>(plays)]->width();
        for (int x = 0, start = 0, slot = 0; x <= width; ++x) {
            const int at = x < width ? form.table->CardAtX(p, x) : 0;
            if (at == slot) continue;
            if (slot > 0) cards << QString::number((start + x - 1) / 2);
            slot = at;
            start = x;
        }
    }
    return QStringLiteral("state %1 phase %2 deals %3 button7 %4 plays %5 auction %6 cards %7")
        .arg(QLatin1String(screens[static_cast<int>(form.session().flow().screen)]))
        .arg(engine::toInt(d.GamePhase))
        .arg(d.MatchDeals)
        .arg(QLatin1String(button7->isVisible() && button7->isEnabled() ? "on" : "off"))
        .arg(plays)
        .arg(QLatin1String(d.AuctionOver ? "over" : "on"))
        .arg(cards.join(QLatin1Char(',')));
}

void answer(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class TestControl : public QObject
{
  public:
    explicit TestControl(TForm1& form)
        : QObject(&form), m_form(form), m_input(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        connect(&m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
        m_turn.setInterval(20);
        connect(&m_turn, &QTimer::timeout, this, [this] { runNext(); });
        m_turn.start();
    }

  private:
    void readInput()
    {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_pending.append(buffer, n);
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_commands << QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
        }
        // A command that can run now runs at once; one that waits is tried on every turn.
        QTimer::singleShot(0, this, [this] { runNext(); });
    }

    // The first command, when its moment has come; a click runs after its answer, since it may
    // open a modal window.
    void runNext()
    {
        if (m_commands.isEmpty() || !(m_form.startupDone() || QApplication::activeModalWidget())) return;
        const QStringList words = m_commands.first().split(QLatin1Char(' '));
        const QString verb = words.value(0), name = words.value(1);
        QWidget* target = visibleWidget(name);
        if (verb == QLatin1String("wait")) {
            if (!target) return;
            answer(QStringLiteral("shown ") + name);
        } else if (QAction* item = m_form.findChild<QAction*>(name);
                   verb == QLatin1String("click") && !target && item && item->isEnabled()) {
            answer(QStringLiteral("clicked ") + name);
            QTimer::singleShot(0, item, &QAction::trigger);
        } else if ((verb == QLatin1String("click") || verb == QLatin1String("rightclick")) && target &&
                   words.size() == 4) {
            // At a point of the widget: "click NAME X Y", "rightclick NAME X Y".
            const QPoint at(words[2].toInt(), words[3].toInt());
            const Qt::MouseButton button = verb == QLatin1String("click") ? Qt::LeftButton : Qt::RightButton;
            answer(verb + QStringLiteral("ed ") + name);
            QTimer::singleShot(0, target, [target, at, button] { clickAt(target, at, button); });
        } else if (verb == QLatin1String("click") && target) {
            answer(QStringLiteral("clicked ") + name);
            QTimer::singleShot(0, target, [target] {
                if (auto* button = qobject_cast<QAbstractButton*>(target)) button->click();
                if (auto* picture = qobject_cast<PictureBox*>(target)) emit picture->clicked();
            });
        } else if (verb == QLatin1String("type") && qobject_cast<QLineEdit*>(target)) {
            qobject_cast<QLineEdit*>(target)->setText(words.mid(2).join(QLatin1Char(' ')));
            answer(QStringLiteral("typed ") + name);
        } else if (verb == QLatin1String("accept") &&
                   qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(QStringLiteral("accepted"));
            qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
        } else if (verb == QLatin1String("take")) {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer(QStringLiteral("took ") + modalLabels().join(QStringLiteral(" / ")));
            dialog->accept();
        } else if (verb == QLatin1String("text")) {
            // Notices of the background start-up come when their answers do: wait for one.
            if (!QApplication::activeModalWidget()) return;
            answer(QStringLiteral("text ") + modalLabels().join(QStringLiteral(" / ")));
        } else if (verb == QLatin1String("grab")) {
            const bool ok = savePicture(GrabScreen(m_form), words.mid(1).join(QLatin1Char(' ')));
            answer(ok ? QStringLiteral("grabbed") : QStringLiteral("not grabbed"));
        } else if (verb == QLatin1String("state")) {
            answer(gameState(m_form));
        } else if (verb == QLatin1String("menu")) {
            answer(QStringLiteral("menu"));
            QTimer::singleShot(0, &m_form, [this] {
                const QPoint middle = m_form.rect().center();
                QContextMenuEvent event(QContextMenuEvent::Mouse, middle, m_form.mapToGlobal(middle));
                QApplication::sendEvent(&m_form, &event);
            });
        } else if (verb == QLatin1String("close")) {
            answer(QStringLiteral("closing"));
            QTimer::singleShot(0, &m_form, &QWidget::close);
        } else {
            answer(QStringLiteral("unknown ") + m_commands.first());
        }
        m_commands.removeFirst();
        // The next one after what this one set going (a click runs as a posted call).
        if (!m_commands.isEmpty()) QTimer::singleShot(0, this, [this] { runNext(); });
    }

    TForm1& m_form;
    QSocketNotifier m_input;
    QTimer m_turn;
    QByteArray m_pending;
    QStringList m_commands;
};

} // namespace

void InstallTestControl(TForm1& form)
{
    if (qEnvironmentVariableIsSet("BRIDGE_TEST_CONTROL")) new TestControl(form);
}

} // namespace app
