/*
 * Talks to the server in two ways: frames over a blocking socket to a table port, and form posts
 * to the lobby. Received bytes pass through m_splitter into m_frames, from which next() takes and
 * parses one frame; expectNext() adds the comparison. A missing connection or frame ends the test
 * through stopTest(), whereas write(), closedByServer() and postFrom() return normally after a
 * failed wait and leave the verdict to the caller.
 */
#include "tableclient.h"

#include "platform/cp1251.h"
#include "platform/http.h"
#include "support/serverprocess.h"
#include "support/wire_print.h"

#include <QUrl>

#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace servertest {
namespace {

constexpr int WaitMs = 10000;

} // namespace

void stopTest(const std::string& what)
{
    // Recorded before the throw, while the SCOPED_TRACE entries of the callers still exist;
    // unwinding removes them.
    ADD_FAILURE() << what;
    throw FrameMissing(what);
}

TableClient::TableClient(int port, const QString& localAddress)
{
    m_socket.bind(QHostAddress(localAddress));
    m_socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!m_socket.waitForConnected(WaitMs)) stopTest("no connection to table port " + std::to_string(port));
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void TableClient::write(const QByteArray& bytes)
{
    m_socket.write(bytes);
    // write() on the socket only buffers, and no event loop runs here to flush it. The loop also
    // ends when a wait fails, so a connection already closed by the server does not fail the test
    // at this point.
    while (m_socket.bytesToWrite() > 0 && m_socket.waitForBytesWritten(WaitMs)) {
    }
}

void TableClient::send(const netplay::TourMessage& message, int seatDigit)
{
    write(netplay::buildTourFrame({message, seatDigit}));
}

netplay::TourFrame TableClient::next()
{
    // One deadline for the whole call: if a partial frame arrives after 4000 ms, 6000 ms remain
    // for the rest.
    const QDeadlineTimer deadline(WaitMs);
    while (m_frames.empty()) {
        // Bytes may already be buffered, for instance during the wait in write().
        // waitForReadyRead() reports only new data, so they are checked for first.
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(int(deadline.remainingTime())))
            stopTest("no frame from the table server");
        for (QByteArray& f : m_splitter.feed(m_socket.readAll()))
            m_frames.push_back(std::move(f));
    }
    const QByteArray bytes = m_frames.front();
    m_frames.pop_front();
    const netplay::Parsed<netplay::TourFrame> frame = netplay::parseTourFrame(bytes);
    if (!frame) stopTest("a frame that does not parse: " + bytes.toStdString());
    return *frame;
}

void TableClient::expectNext(const netplay::TourFrame& expected)
{
    const netplay::TourFrame frame = next();
    if (frame == expected) return;
    stopTest("the frame " + ::testing::PrintToString(frame) + " where " + ::testing::PrintToString(expected) +
             " was due");
}

bool TableClient::closedByServer()
{
    const QDeadlineTimer deadline(WaitMs);
    while (m_socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired()) {
        // Discards frames still arriving, so call this only after taking the ones that matter.
        m_socket.readAll();
        m_socket.waitForDisconnected(int(deadline.remainingTime()));
    }
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

QByteArray takeLobbySeat(ServerProcess& server, int gid, int table, int seat, const QString& nick,
                         const QString& password)
{
    const QByteArray s = QByteArray::number(seat);
    return server
        .post("/lobby", {{"client4on" + s, "0"},
                         {"gid", QString::number(gid)},
                         {"num", QString::number(table)},
                         {"can", "1"},
                         {"nick" + s, nick},
                         {"score" + s, "0"},
                         {"kon" + s, "0"},
                         {"rating" + s, "0"},
                         {"country" + s, "1-016"},
                         {"city" + s, "Bonn"},
                         {"sex" + s, "W"},
                         {"ip" + s, "10.9.9.9"},
                         {"ownpw", password}})
        .body;
}

QByteArray postFrom(ServerProcess& server, const QString& localAddress, const QString& path,
                    const QList<QPair<QByteArray, QString>>& fields)
{
    platform::FormFields encoded;
    // Converted before formEncode(), because percent-encoding works on bytes and so depends on the
    // charset.
    for (const auto& [name, value] : fields)
        encoded.append({name, platform::toCp1251(value)});
    const QByteArray body = platform::formEncode(encoded);
    const QUrl url(server.url(path));
    QTcpSocket socket;
    socket.bind(QHostAddress(localAddress));
    socket.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
    if (!socket.waitForConnected(WaitMs)) return {};
    // "Connection: close" lets the end of the connection mark the end of the reply, so the loop
    // below needs no length.
    socket.write("POST " + url.path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                 "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n" +
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    const QDeadlineTimer deadline(WaitMs);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(deadline.remainingTime()));
        reply += socket.readAll();
    }
    reply += socket.readAll();
    // In "HTTP/1.1 200 OK\r\n\r\nok" the blank line is found at 15 and the body starts at 19. The
    // status is not looked at, so an error page's body is returned too.
    const qsizetype end = reply.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : reply.mid(end + 4);
}

QByteArray lobbySeat(ServerProcess& server, int gid, int table, int seat)
{
    return server
        .post("/lobby", {{"readclient" + QByteArray::number(seat), "0"},
                         {"gid", QString::number(gid)},
                         {"num", QString::number(table)}})
        .body;
}

} // namespace servertest
