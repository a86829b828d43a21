/*
 * Names and writes the tool's pictures, and sets up a main window in a temporary home that hands
 * the state back afterwards.
 */
#include "shotfile.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "state/state.h"

// Stem "table" at the smallest size in Russian gives table-760x500-ru.png. Other languages add no
// tag, so they would share one name.
QString picturePath(const QString& folder, const QString& stem, const ShotSize& size, int language)
{
    const QString lang = language == 1 ? QStringLiteral("-ru") : QString();
    return QDir(folder).filePath(
        QStringLiteral("%1-%2x%3%4.png").arg(stem).arg(size.width).arg(size.height).arg(lang));
}

bool saveShot(const QImage& image, const QString& file)
{
    const bool ok = image.save(file);
    std::printf("%s %s\n", qPrintable(file), ok ? "written" : "FAILED");
    return ok;
}

bool saveShot(QWidget& widget, const QString& file)
{
    return saveShot(widget.grab().toImage(), file);
}

// The state is copied before the body changes it, and home and screen size are set before TForm1
// is built.
ShotMainWindow::ShotMainWindow(SharedState& state) : m_state(state), m_kept(state)
{
    qputenv("BRIDGE_HOME", (m_home.path() + QStringLiteral("/bridge")).toUtf8());
    screenSize() = [] { return QSize(1920, 1200); };
    m_main = std::make_unique<TForm1>(m_state);
    QDir().mkpath(m_state.ProgramDir);
    m_state.MusicWasOn = false;
    m_state.TitleMode = false;
}

ShotMainWindow::~ShotMainWindow()
{
    // The window refers to m_state, so it goes before the old values return.
    m_main.reset();
    m_state = m_kept;
}
