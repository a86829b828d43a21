/*
 * Paints one frame of the title screen into the box's canvas, back to front: background, title,
 * gleam, version text. It keeps no state between calls, so the animation depends only on the frame
 * number the caller passes.
 */
#include "app/stub/splash.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "platform/resourcepack.h"
#include "shared/picturebox.h"

void DrawSplash(PictureBox& box, const QString& name, int frame)
{
    QImage& canvas = box.canvas();
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage back = platform::ResourcePack::own().readImage(platform::ResourceKind::Jpeg, QStringLiteral("FONG"));
    // Each picture has a fallback, so a missing resource still gives a complete screen: plain
    // green here, drawn text for the title.
    if (back.isNull()) p.fillRect(canvas.rect(), QColor(0, 90, 40));
    else p.drawImage(canvas.rect(), back);
    const QImage title = platform::ResourcePack::own().readImage(platform::ResourceKind::Png, QStringLiteral("GTitle"));
    const QRect titleRect(130, 120, 500, 150);
    if (!title.isNull()) {
        p.drawImage(titleRect, title);
    } else {
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setPixelSize(96);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(250, 210, 60));
        p.drawText(titleRect, Qt::AlignCenter, name);
    }
    // A gleam that sweeps across the title.
    const int x = titleRect.left() + (frame * 12) % (titleRect.width() + 200) - 100;
    QLinearGradient gleam(x - 40, 0, x + 40, 0);
    gleam.setColorAt(0, QColor(255, 255, 255, 0));
    gleam.setColorAt(0.5, QColor(255, 255, 255, 70));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(x - 40, titleRect.top(), 80, titleRect.height()), gleam);
    QFont small(QStringLiteral("Comic Sans MS"));
    small.setPixelSize(16);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 300, canvas.width(), 30), Qt::AlignCenter, QStringLiteral("V 5.7f"));
    // Painting on the canvas has to be finished before the box shows it.
    p.end();
    box.show();
    box.refresh();
}
