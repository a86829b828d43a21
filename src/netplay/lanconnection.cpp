/*
 * Wraps a socket: outgoing texts become lines written in one of three modes, and incoming bytes
 * pass through the reader and leave as received signals. The write mode and the set of living
 * connections are shared by the whole process and carry no lock. Disconnects, errors and close()
 * all meet in reportLost, where m_lost lets only the first one emit.
 */
#include "netplay/lanconnection.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <set>
#include <utility>

Q_LOGGING_CATEGORY(lcLan, "bridge.lan")

namespace netplay {

namespace {

// Read at every write, but the constructor alone sets the low-delay option, so ByteByByte must be
// chosen before a connection is made to get it.
LanWriteMode writeMode = LanWriteMode::Whole;
std::set<LanConnection*>& liveConnections()
{
    static std::set<LanConnection*> connections;
    return connections;
}

} // namespace

void setLanWriteMode(LanWriteMode mode)
{
    writeMode = mode;
}

void flushHeldLanWrites()
{
    for (LanConnection* connection : liveConnections())
        connection->flushHeld();
}

LanConnection::LanConnection(QTcpSocket* socket, QObject* parent) : QObject(parent), m_socket(socket)
{
    liveConnections().insert(this);
    // Single bytes leave one by one instead of waiting to be merged.
    if (writeMode == LanWriteMode::ByteByByte) m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &LanConnection::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &LanConnection::reportLost);
    // A failed connection attempt raises an error without a disconnected signal, so it is reported
    // here. Errors on a socket that is still connected are left alone.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) reportLost();
    });
}

LanConnection::~LanConnection()
{
    liveConnections().erase(this);
}

void LanConnection::write(QByteArrayView text)
{
    if (!isOpen()) return;
    const QByteArray line = lanLine(text);
    switch (writeMode) {
    case LanWriteMode::Whole:
        m_socket->write(line);
        break;
    case LanWriteMode::ByteByByte:
        for (const char byte : line) {
            m_socket->write(&byte, 1);
            m_socket->flush();
        }
        break;
    case LanWriteMode::Held:
        m_held += line;
        break;
    }
}

void LanConnection::flushHeld()
{
    if (!m_held.isEmpty() && isOpen()) m_socket->write(std::exchange(m_held, {}));
}

void LanConnection::close()
{
    // abort() discards unsent data. It may already report the loss through disconnected; the call
    // after it covers a socket that never connected.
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
    for (const Refusal refusal : read.dropped)
        qCInfo(lcLan) << "dropping a message:" << refusalText(refusal);
    for (const LanMessage& message : read.messages) {
        if (!alive || m_lost) return;
        emit received(message);
    }
    // Messages from the same read have been emitted by now, so they still count before the
    // connection closes.
    if (alive && read.broken) {
        qCWarning(lcLan) << "closing a connection:" << refusalText(*read.broken);
        close();
    }
}

void LanConnection::reportLost()
{
    if (m_lost) return;
    // Set before the signal, so a handler that calls close() causes no second one.
    m_lost = true;
    emit lost();
}

} // namespace netplay
