/*
 * Runs the guest's side of a game: connectTo opens the socket, the hello follows once it is
 * connected, and the host's messages come out as signals. m_playerNumber is 0 until the welcome;
 * it decides which messages handle accepts and which signal lose emits. Both close and lose give
 * up the connection, but only lose tells the owner.
 */
#include "netplay/lanconnection.h"
#include "netplay/lanlink.h"

#include <QTcpSocket>

namespace netplay {

LanGuest::LanGuest(QObject* parent) : QObject(parent) {}

LanGuest::~LanGuest() = default;

void LanGuest::connectTo(const QString& address, quint16 port, const QString& name, int gameId)
{
    // Drops any earlier connection and resets the player number, so there is one connection at a
    // time.
    close();
    m_name = name;
    m_gameId = gameId;
    auto* socket = new QTcpSocket;
    m_connection = new LanConnection(socket, this);
    connect(socket, &QTcpSocket::connected, this, [this] { send(buildLan(LanHello{m_gameId, m_name})); });
    connect(m_connection, &LanConnection::received, this, &LanGuest::handle);
    connect(m_connection, &LanConnection::lost, this, &LanGuest::lose);
    // Comes after the signals are wired, so even an immediate failure reaches lose.
    socket->connectToHost(address, port);
}

void LanGuest::close()
{
    if (!m_connection) return;
    // A deliberate close is no broken connection.
    disconnect(m_connection, nullptr, this, nullptr);
    m_connection->close();
    // Deleted later because close() may be called from a handler of received, while the connection
    // is still reading.
    m_connection->deleteLater();
    m_connection = nullptr;
    m_playerNumber = 0;
}

bool LanGuest::isConnected() const
{
    return m_connection && m_connection->isOpen();
}

void LanGuest::send(const QByteArray& text)
{
    if (m_connection) m_connection->write(text);
}

void LanGuest::handle(const LanMessage& message)
{
    if (m_playerNumber == 0) {
        const auto* welcome = std::get_if<LanWelcome>(&message);
        // Before the welcome any other message is ignored; after it, a second welcome matches no
        // branch below.
        if (!welcome) return;
        m_playerNumber = welcome->playerNumber;
        emit welcomed(m_playerNumber, welcome->names);
    } else if (const auto* roster = std::get_if<LanRoster>(&message)) {
        // Only a player who joined later is news.
        if (roster->playerCount > m_playerNumber) emit rosterChanged(roster->playerCount, roster->names);
    } else if (const auto* deal = std::get_if<Deal>(&message)) {
        emit dealReceived(*deal);
    } else if (const auto* move = std::get_if<Move>(&message)) {
        emit moveReceived(*move);
    } else if (const auto* chat = std::get_if<LanChat>(&message)) {
        emit chatReceived(chat->sender, chat->text);
    } else if (std::holds_alternative<LanAbort>(message)) {
        emit aborted();
    }
}

void LanGuest::lose()
{
    LanConnection* lost = m_connection;
    const bool welcomed = m_playerNumber != 0;
    const QString reason = lost->socket()->errorString();
    // The state is reset before the signal goes out, so a handler can call connectTo at once
    // without its new connection being cleared here.
    m_connection = nullptr;
    m_playerNumber = 0;
    lost->deleteLater();
    if (welcomed)
        emit disconnected();
    else
        emit connectionFailed(reason);
}

} // namespace netplay
