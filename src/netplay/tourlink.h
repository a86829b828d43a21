#pragma once
// The main window's connection to its table server: one non-blocking socket on the window
// thread, its bytes cut into whole frames. Opening a new connection closes the one before, so
// that a stale connection never holds a seat or delivers frames of an old match.
#include <QObject>
#include <QString>

#include "netplay/tourframe.h"
#include "netplay/tourreader.h"

class QTcpSocket;

namespace netplay {

class TourLink : public QObject
{
    Q_OBJECT
  public:
    explicit TourLink(QObject* parent = nullptr);
    ~TourLink() override;

    // Connects to the table server; "connect" + seat goes out once the connection is open.
    void open(const QString& host, int port, int seat);
    // The frame as built; nothing while no connection is open.
    void send(const QByteArray& frame);
    void close();
    bool isOpen() const;

  signals:
    // "connect" went out.
    void connected();
    void frameReceived(const netplay::TourFrame& frame);
    // The server closed the connection.
    void disconnected();
    // The connection failed or broke with an error.
    void failed();

  private:
    void readAvailable();

    QTcpSocket* m_socket = nullptr;
    TourReader m_reader;
    int m_seat = 0;
};

} // namespace netplay
