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
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "app/form1.h"
#include "app/windowgrab.h"
#include "platform/safefile.h"
#include "shared/picturebox.h"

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
        } else if (verb == QLatin1String("text")) {
            answer(QStringLiteral("text ") + modalLabels().join(QStringLiteral(" / ")));
        } else if (verb == QLatin1String("grab")) {
            const bool ok = savePicture(GrabScreen(m_form), words.mid(1).join(QLatin1Char(' ')));
            answer(ok ? QStringLiteral("grabbed") : QStringLiteral("not grabbed"));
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
