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

QString picturePath(const QString& folder, const QString& stem, const ShotSize& size)
{
    const QString lang = shared().Language == 1 ? QStringLiteral("-ru") : QString();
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

ShotMainWindow::ShotMainWindow()
{
    qputenv("BRIDGE_HOME", (m_home.path() + QStringLiteral("/bridge")).toUtf8());
    SharedState& s = shared();
    m_kept = s;
    screenSize() = [] { return QSize(1920, 1200); };
    m_main = std::make_unique<TForm1>();
    QDir().mkpath(s.ProgramDir);
    s.MusicWasOn = false;
    s.TitleMode = false;
}

ShotMainWindow::~ShotMainWindow()
{
    m_main.reset();
    shared() = m_kept;
}
