/*
 * Runs Xvfb as a child process, makes this process one of its X clients and reads the root window
 * back as an image. The constructor learns the display number, connect() needs that number to
 * create the application, and grab() gives a null image until the application exists. The lit
 * share is worked out from an image alone.
 */
#include "xscreen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

XScreen::XScreen(QSize size)
{
    // -displayfd 1: Xvfb takes the first free display and says its number on its output.
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    if (!m_server.waitForStarted(10000)) return;
    QByteArray out;
    // The number may come in pieces, so reading goes on to the newline; it also ends when 30
    // seconds bring no output.
    while (!out.contains('\n') && m_server.waitForReadyRead(30000))
        out += m_server.readAllStandardOutput();
    const QByteArray number = out.trimmed();
    if (!number.isEmpty()) m_display = QStringLiteral(":") + QString::fromLatin1(number);
}

XScreen::~XScreen()
{
    // The application is a client of the server, so it has to go first.
    m_app.reset();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) m_server.kill();
        m_server.waitForFinished();
    }
}

void XScreen::connect(int& argc, char** argv)
{
    // Both variables must be set before the application is constructed, because Qt reads them
    // there.
    qputenv("DISPLAY", m_display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    m_app = std::make_unique<QGuiApplication>(argc, argv);
}

QImage XScreen::grab() const
{
    QScreen* screen = m_app ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

double LitShare(const QImage& picture, const QRect& part)
{
    // Clipping keeps pixel() inside the picture and makes a null picture count as dark.
    const QRect area = part.intersected(picture.rect());
    if (area.isEmpty()) return 0;
    qint64 lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) ++lit;
    return double(lit) / double(area.width() * area.height());
}
