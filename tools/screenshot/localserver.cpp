/*
 * Starts a server process on loopback, learns its HTTP port from its output, and stops it in the
 * destructor before the data folder goes.
 */
#include "localserver.h"

#include <QRegularExpression>

LocalServer::LocalServer()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(BRIDGE_SERVER_BINARY), {"--data", m_data.path(), "--http-port", "0",
                                                           "--table-port", "0", "--listen", "127.0.0.1"});
    static const QRegularExpression listening(QStringLiteral("listening http=(\\d+)"));
    QByteArray out;
    // A wait that times out after 60 seconds, or a process that ends, leaves the port at 0, so
    // running() returns false.
    while (m_port == 0 && m_process.waitForReadyRead(60000)) {
        out += m_process.readAllStandardOutput();
        const auto m = listening.match(QString::fromLatin1(out));
        if (m.hasMatch()) m_port = m.captured(1).toInt();
    }
}

LocalServer::~LocalServer()
{
    m_process.terminate();
    m_process.waitForFinished(10000);
}

QString LocalServer::url(const char* path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QString::fromLatin1(path));
}
