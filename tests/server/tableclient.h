#pragma once
// One scripted player at a tournament table: a plain socket to the table server, frames sent as
// the game sends them, and each frame received waited for with a bound. A frame that does not
// come, or is not the one expected, fails the test and ends it at once (FrameMissing, which
// GoogleTest reports), so that no later wait adds to the run and nothing goes on after it.
#include "netplay/messagesplitter.h"
#include "netplay/tourframe.h"

#include <QTcpSocket>
#include <deque>
#include <stdexcept>
#include <string>

namespace servertest {

class ServerProcess;

struct FrameMissing : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
// Fails the test with the message, within its traces, and ends it (throws FrameMissing).
[[noreturn]] void stopTest(const std::string& what);

class TableClient
{
  public:
    // Connects to the port from the local address (any 127.x.y.z reaches the loopback server).
    explicit TableClient(int port, const QString& localAddress = QStringLiteral("127.0.0.1"));

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void write(const QByteArray& bytes);
    // The frame with this seat digit in byte 50.
    void send(const netplay::TourMessage& message, int seatDigit);
    // The next frame from the server.
    netplay::TourFrame next();
    // The next frame from the server is this one.
    void expectNext(const netplay::TourFrame& expected);
    // True once the server has closed the connection (waited for with a bound).
    bool closedByServer();

  private:
    QTcpSocket m_socket;
    netplay::TourSplitter m_splitter;
    std::deque<QByteArray> m_frames;
};

// Takes the seat of a table in the lobby for the member with the password; the lobby's answer
// ("ok" when taken).
QByteArray takeLobbySeat(ServerProcess& server, int gid, int table, int seat, const QString& nick,
                         const QString& password = QStringLiteral("secret"));
// Posts a form to a path of the server from another loopback address (127.x.y.z), as a
// second machine would; the reply's body, empty when none came.
QByteArray postFrom(ServerProcess& server, const QString& localAddress, const QString& path,
                    const QList<QPair<QByteArray, QString>>& fields);

// The lobby's record of that seat, "$X 0 0 0 X X M X$" when it is free.
QByteArray lobbySeat(ServerProcess& server, int gid, int table, int seat);

} // namespace servertest
