/*
 * Drives a blocking socket without an event loop, so bytes move only inside the waitFor calls. The
 * readers share m_pending, which holds bytes taken from the socket but not yet returned, so one
 * connection can mix the calls without losing data between them.
 */
#include "rawhttp.h"

#include <QElapsedTimer>
#include <QHostAddress>

namespace servertest {

RawHttp::RawHttp(int port, const QString& localAddress)
{
    // Binding before connecting fixes the source address the server sees. A failed bind or connect
    // is not reported here; connected() tells.
    m_socket.bind(QHostAddress(localAddress));
    m_socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    m_socket.waitForConnected(30000);
}

bool RawHttp::write(const QByteArray& bytes)
{
    if (!connected()) return false;
    m_socket.write(bytes);
    while (m_socket.bytesToWrite() > 0)
        if (!m_socket.waitForBytesWritten(30000)) return false;
    return connected();
}

QByteArray RawHttp::readUntilClosed(int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < waitMs)
        m_socket.waitForReadyRead(int(waitMs - clock.elapsed()));
    // Bytes an earlier readReply or closedByServer left over come first, and the exchange empties
    // the store.
    m_pending += m_socket.readAll();
    return std::exchange(m_pending, {});
}

QByteArray RawHttp::readReply(int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        m_pending += m_socket.readAll();
        const qsizetype end = m_pending.indexOf("\r\n\r\n");
        if (end >= 0) {
            // Lowercased so that the header name matches in any case; without that header the
            // reply is taken to end at the blank line.
            const QByteArray head = m_pending.first(end).toLower();
            const qsizetype at = head.indexOf("content-length:");
            const qsizetype length =
                at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
            // With the blank line at 40 and a length of 5, the reply is 40 + 4 + 5 = 49 bytes;
            // anything beyond stays for the next call.
            if (m_pending.size() >= end + 4 + length) {
                const QByteArray reply = m_pending.first(end + 4 + length);
                m_pending.remove(0, reply.size());
                return reply;
            }
        }
        if (clock.elapsed() >= waitMs || !m_socket.waitForReadyRead(int(waitMs - clock.elapsed()))) {
            m_pending += m_socket.readAll();
            if (clock.elapsed() >= waitMs || m_socket.state() != QAbstractSocket::ConnectedState) return {};
        }
    }
}

bool RawHttp::closedByServer(int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < waitMs) {
        m_socket.waitForReadyRead(int(waitMs - clock.elapsed()));
        // Kept rather than dropped, so a reply sent before the close can still be read afterwards.
        m_pending += m_socket.readAll();
    }
    return m_socket.state() != QAbstractSocket::ConnectedState;
}

int statusOf(const QByteArray& reply)
{
    if (!reply.startsWith("HTTP/1.")) return 0;
    // In "HTTP/1.1 200 OK" the code starts at index 9; toInt gives 0 if those three characters are
    // no number.
    return reply.mid(9, 3).toInt();
}

} // namespace servertest
