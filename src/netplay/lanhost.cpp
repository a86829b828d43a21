#include "netplay/lanconnection.h"
#include "netplay/lanlink.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace netplay {
namespace {

Move fromSender(Move move, int sender)
{
    std::visit([sender](auto& m) { m.sender = sender; }, move);
    return move;
}

// Guests send only their own calls and cards; opening and closing the auction and gathering a
// trick are the host's.
bool guestMayMake(const Move& move)
{
    return std::holds_alternative<CallMove>(move) || std::holds_alternative<CardMove>(move);
}

} // namespace

LanHost::LanHost(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LanHost::acceptConnections);
}

LanHost::~LanHost() = default;

ListenResult LanHost::listen(quint16 port, const QString& ownName, int gameId)
{
    close();
    m_names = {ownName, ComputerSeatName, ComputerSeatName, ComputerSeatName};
    m_gameId = gameId;
    m_joined = 0;
    m_dealt = false;
    if (m_server->listen(QHostAddress::AnyIPv4, port)) return ListenResult::Listening;
    switch (m_server->serverError()) {
    case QAbstractSocket::AddressInUseError:
        return ListenResult::PortInUse;
    case QAbstractSocket::SocketAccessError:
        return ListenResult::NoPermission;
    default:
        return ListenResult::OtherError;
    }
}

void LanHost::close()
{
    m_server->close();
    // A deliberate close is no guest leaving.
    for (LanConnection* c : m_connections) {
        disconnect(c, nullptr, this, nullptr);
        c->close();
        c->deleteLater();
    }
    m_connections.clear();
}

bool LanHost::isListening() const
{
    return m_server->isListening();
}

quint16 LanHost::port() const
{
    return m_server->serverPort();
}

void LanHost::relay(int from, const QByteArray& text)
{
    for (LanConnection* c : m_connections)
        if (c->playerNumber != 0 && c->playerNumber != from) c->write(text);
}

void LanHost::acceptConnections()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        auto* connection = new LanConnection(socket, this);
        m_connections.push_back(connection);
        connect(connection, &LanConnection::received, this,
                [this, connection](const LanMessage& m) { handle(connection, m); });
        connect(connection, &LanConnection::lost, this, [this, connection] { drop(connection); });
    }
}

void LanHost::handle(LanConnection* connection, const LanMessage& message)
{
    const int player = connection->playerNumber;
    if (player == 0) {
        // A connection that is no guest yet may only ask to join; anything else, a wrong game, a
        // full table or a running match closes it unanswered.
        const auto* hello = std::get_if<LanHello>(&message);
        if (hello && admits(*hello))
            admit(connection, *hello);
        else
            connection->close();
        return;
    }
    // The sender is the connection's player, whatever digit the message carries.
    if (const auto* move = std::get_if<Move>(&message)) {
        if (guestMayMake(*move) && m_gate && m_gate(player, *move))
            takeMove(player, fromSender(*move, player));
    } else if (const auto* chat = std::get_if<LanChat>(&message)) {
        relay(player, buildLan(LanChat{player, chat->text}));
        emit chatReceived(player, chat->text);
    }
    // A second hello, and the messages only the host sends, are dropped.
}

bool LanHost::admits(const LanHello& hello) const
{
    return hello.gameId == m_gameId && !m_dealt && m_joined < MaxGuests;
}

void LanHost::admit(LanConnection* connection, const LanHello& hello)
{
    const int player = ++m_joined + 1;
    connection->playerNumber = player;
    m_names[static_cast<std::size_t>(player - 1)] = hello.name;
    connection->write(buildLan(LanWelcome{player, m_names}));
    for (LanConnection* c : m_connections)
        if (c->playerNumber != 0 && c->playerNumber < player) c->write(buildLan(LanRoster{player, m_names}));
    emit guestJoined(player, m_names);
}

void LanHost::takeMove(int player, Move move)
{
    relay(player, buildMove(move));
    emit moveReceived(player, move);
}

void LanHost::drop(LanConnection* connection)
{
    std::erase(m_connections, connection);
    connection->deleteLater();
    if (connection->playerNumber != 0) emit guestLeft(connection->playerNumber);
}

} // namespace netplay
