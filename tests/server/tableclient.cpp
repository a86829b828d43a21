#include "tableclient.h"

#include "support/serverprocess.h"
#include "support/wire_print.h"

#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace servertest {
namespace {

constexpr int WaitMs = 10000;

} // namespace

void stopTest(const std::string& what)
{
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
    while (m_socket.bytesToWrite() > 0 && m_socket.waitForBytesWritten(WaitMs)) {
    }
}

void TableClient::send(const netplay::TourMessage& message, int seatDigit)
{
    write(netplay::buildTourFrame({message, seatDigit}));
}

netplay::TourFrame TableClient::next()
{
    const QDeadlineTimer deadline(WaitMs);
    while (m_frames.empty()) {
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
        m_socket.readAll();
        m_socket.waitForDisconnected(int(deadline.remainingTime()));
    }
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

QByteArray takeLobbySeat(ServerProcess& server, int gid, int table, int seat, const QString& nick)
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
                         {"ip" + s, "10.9.9.9"}})
        .body;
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
