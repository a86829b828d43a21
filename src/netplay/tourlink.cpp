/*
 * Runs one socket at a time and turns its bytes into frameReceived signals. open replaces the
 * earlier socket and reader, and close detaches the socket before ending it. Handlers compare
 * their own socket with m_socket, so one that has been replaced can no longer speak for the link.
 */
#include "netplay/tourlink.h"

#include <QTcpSocket>

namespace netplay {

TourLink::TourLink(QObject* parent) : QObject(parent) {}

TourLink::~TourLink() = default;

void TourLink::open(const QString& host, int port, int seat)
{
    close();
    m_seat = seat;
    // A fresh reader keeps half a frame from the old connection out of the new stream.
    m_reader = TourReader{};
    m_socket = new QTcpSocket(this);
    QTcpSocket* socket = m_socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        socket->write(buildTourFrame({TourConnect{m_seat}, m_seat}));
        emit connected();
    });
    connect(socket, &QTcpSocket::readyRead, this, &TourLink::readAvailable);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket == m_socket) emit disconnected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError e) {
        // The server's own close is a disconnection, not a failure.
        if (socket != m_socket || e == QAbstractSocket::RemoteHostClosedError) return;
        // Closing comes before the signal, so a receiver of failed finds the link closed and can
        // call open at once.
        close();
        emit failed();
    });
    socket->connectToHost(host, quint16(port));
}

void TourLink::send(const QByteArray& frame)
{
    if (isOpen()) m_socket->write(frame);
}

void TourLink::close()
{
    if (!m_socket) return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    // Cuts the link's handlers off, so a deliberate close emits neither disconnected nor failed.
    socket->disconnect(this);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        // Deletion is deferred because close can run inside one of this socket's own signals.
        socket->deleteLater();
        return;
    }
    // What was written still goes out ("TOut", "disA") before the connection ends.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

bool TourLink::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TourLink::readAvailable()
{
    // Frames handled may close the link; the socket is read once per signal.
    if (!m_socket) return;
    const TourRead read = m_reader.feed(m_socket->readAll());
    QTcpSocket* socket = m_socket;
    for (const TourFrame& frame : read.frames) {
        // A receiver may close or reopen the link; the remaining frames of the old socket are then
        // dropped.
        if (socket != m_socket) return;
        emit frameReceived(frame);
    }
}

} // namespace netplay
