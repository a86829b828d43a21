// bridge-gifbench: what one frame of a recorded game costs. A window of the table's size with a
// table picture, a hand of cards and a moving card is recorded the way a deal is (the recorder of
// the game, frames written as they come); each run moves the card, so every frame is new. Prints
// the milliseconds a frame at 760 x 500 and at 1520 x 1000, and for a frame where everything
// changed (the worst case).
//   bridge-gifbench [frames]
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "look/picturebox.h"
#include "state/state.h"
#include "view/gifcapture.h"

namespace {

void drawTable(PictureBox& table, int moving, bool shade)
{
    QImage& c = table.canvas();
    QPainter p(&c);
    QRadialGradient g(QPointF(c.width() / 2.0, c.height() / 2.0), c.width() * 0.6);
    g.setColorAt(0, shade ? QColor(0, 128, 64 + moving % 60) : QColor(0, 128, 64));
    g.setColorAt(1, QColor(0, 77, 38));
    p.fillRect(c.rect(), g);
    const int cw = c.width() / 11, ch = cw * 4 / 3;
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 13; ++k) {
        const QRect card(c.width() / 5 + k * cw / 2, c.height() - ch - 10, cw, ch);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        p.drawRoundedRect(card, 5, 5);
        p.setPen(k % 2 ? Qt::red : Qt::black);
        p.drawText(card.adjusted(4, 2, 0, 0), QString::number(k + 2));
    }
    const QRect flying(20 + moving * 7 % (c.width() - cw - 40), c.height() / 3, cw, ch);
    p.setBrush(QColor(30, 60, 160));
    p.drawRoundedRect(flying, 5, 5);
    p.end();
    table.refresh();
}

double msPerFrame(const SharedState& state, QSize size, int frames, bool everything)
{
    QTemporaryDir dir;
    QWidget window;
    window.resize(size);
    PictureBox table(&window);
    table.place(QRect(QPoint(0, 0), size));
    window.show();
    GifCapture gif(state, &window);
    gif.folder = [&] { return dir.path(); };
    gif.StartGifRecording();
    QElapsedTimer clock;
    qint64 spent = 0;
    for (int i = 1; i <= frames; ++i) {
        drawTable(table, i, everything);
        QCoreApplication::processEvents();
        clock.start();
        gif.CaptureGifFrame();
        spent += clock.nsecsElapsed();
    }
    clock.start();
    gif.SaveGif();
    spent += clock.nsecsElapsed();
    return spent / 1e6 / frames;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    SharedState state;
    state.SaveGamesAsGif = true;
    state.GifFrameDelay = 100;
    for (const QSize size : {QSize(760, 500), QSize(1520, 1000)})
        for (const bool everything : {false, true})
            std::printf("%4d x %-4d %-18s %6.2f ms a frame (%d frames)\n", size.width(), size.height(),
                        everything ? "whole picture new" : "one card moved",
                        msPerFrame(state, size, frames, everything), frames);
    return 0;
}
