#include "shotfile.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "shared/state.h"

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
