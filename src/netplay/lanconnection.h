#pragma once
// One TCP connection of the local-network game: it writes message texts with their line feed and
// reports each whole message it reads. A message that does not parse closes the connection, which
// the owner then handles as a broken one.
#include <QObject>

#include "netplay/lanreader.h"

class QTcpSocket;

namespace netplay {

class LanConnection : public QObject
{
    Q_OBJECT
  public:
    // Takes the socket over (it becomes a child).
    explicit LanConnection(QTcpSocket* socket, QObject* parent = nullptr);

    void write(QByteArrayView text);
    void close();
    bool isOpen() const;
    QTcpSocket* socket() const { return m_socket; }

    // On the host: the guest's PlayerNumber once its hello was accepted, else 0.
    int playerNumber = 0;

  signals:
    void received(const netplay::LanMessage& message);
    // The peer closed, the network failed, or this side closed it for a bad message; once.
    void lost();

  private:
    void readAvailable();
    void reportLost();

    QTcpSocket* m_socket;
    LanReader m_reader;
    bool m_lost = false;
};

} // namespace netplay
