#include "netplay/lanconnection.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcLan, "bridge.lan")

namespace netplay {

LanConnection::LanConnection(QTcpSocket* socket, QObject* parent) : QObject(parent), m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &LanConnection::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &LanConnection::reportLost);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) reportLost();
    });
}

void LanConnection::write(QByteArrayView text)
{
    if (isOpen()) m_socket->write(lanLine(text));
}

void LanConnection::close()
{
    m_socket->abort();
    reportLost();
}

bool LanConnection::isOpen() const
{
    return !m_lost && m_socket->state() == QAbstractSocket::ConnectedState;
}

void LanConnection::readAvailable()
{
    // A handler may close this connection or have it deleted later; stop reading then.
    const QPointer<LanConnection> alive(this);
    const LanRead read = m_reader.feed(m_socket->readAll());
    for (const LanMessage& message : read.messages) {
        if (!alive || m_lost) return;
        emit received(message);
    }
    if (alive && read.broken) {
        qCWarning(lcLan) << "closing a connection:" << refusalText(*read.broken);
        close();
    }
}

void LanConnection::reportLost()
{
    if (m_lost) return;
    m_lost = true;
    emit lost();
}

} // namespace netplay
