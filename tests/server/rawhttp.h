#pragma once
// A client that speaks HTTP by hand over a plain socket, for what no well-behaved client sends:
// bodies that never end, headers that trickle, requests cut off. Every wait has a bound.
#include <QByteArray>
#include <QTcpSocket>

namespace servertest {

class RawHttp
{
  public:
    // Connects to the port on 127.0.0.1 from the local address (any 127.x.y.z).
    explicit RawHttp(int port, const QString& localAddress = QStringLiteral("127.0.0.1"));

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // False once the server has closed or reset the connection.
    bool write(const QByteArray& bytes);
    // What came back until the server closed the connection or the bound passed.
    QByteArray readUntilClosed(int waitMs = 30000);
    // One whole reply (status line to the end of its body) on a kept connection; empty when none
    // came in time.
    QByteArray readReply(int waitMs = 30000);
    // True once the server has closed the connection, waited for with a bound.
    bool closedByServer(int waitMs = 30000);

  private:
    QTcpSocket m_socket;
    QByteArray m_pending;
};

// The status of a reply's first line; 0 when there is none.
int statusOf(const QByteArray& reply);

} // namespace servertest
