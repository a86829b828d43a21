#pragma once
// The sockets of the local-network game: the host's server socket with its guest connections
// (LanHost) and a guest's connection to the host (LanGuest). Both are non-blocking and run on the
// window thread; every message is built and parsed by the wire unit (lanmessage.h) and ends with
// one line feed on the wire. The main window owns one of each: the login dialog starts one of
// them, the main window plays its match over it.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "netplay/lanmessage.h"

class QTcpServer;
class QTcpSocket;

namespace netplay {

class LanConnection;

// The name shown for a seat the computer plays.
inline const QString ComputerSeatName = QStringLiteral("PC  ");
// The host takes at most three guests.
constexpr int MaxGuests = 3;

// Why listening failed; the dialog chooses the words.
enum class ListenResult : std::uint8_t { Listening, PortInUse, NoPermission, OtherError };

class LanHost : public QObject
{
    Q_OBJECT
  public:
    explicit LanHost(QObject* parent = nullptr);
    ~LanHost() override;

    // Starts accepting guests on every local address. ownName is the host's 4-character name,
    // gameId the game's id that each hello must carry.
    ListenResult listen(quint16 port, const QString& ownName, int gameId);
    // Closes the server socket and every guest connection.
    void close();
    bool isListening() const;
    quint16 port() const;

    // Guests admitted since listening began, 0..3.
    int guestCount() const { return m_joined; }
    // The names of PlayerNumber 1..4, ComputerSeatName where nobody sits yet.
    LanNames names() const { return m_names; }

    // The first deal is out: from now on a hello is refused.
    void markDealt() { m_dealt = true; }
    // Sends a message text (without its line feed) to every guest but PlayerNumber `from`
    // (1 or 100: to every guest).
    void relay(int from, const QByteArray& text);

    // Whether a call or card from PlayerNumber `player` is due now; set by the table. Moves that
    // fail it are dropped, never relayed. Without a gate no move of a guest is taken.
    void setMoveGate(std::function<bool(int player, const Move& move)> gate) { m_gate = std::move(gate); }

  signals:
    // A hello was accepted and answered with the welcome and the rosters.
    void guestJoined(int playerNumber, const netplay::LanNames& names);
    // A guest's connection closed, or was closed for a message it must not send.
    void guestLeft(int playerNumber);
    // A call or card that passed the gate; already relayed to the other guests. The sender is
    // the connection's PlayerNumber, whatever digit the record carried.
    void moveReceived(int playerNumber, const netplay::Move& move);
    // A chat line, its control characters removed; already relayed.
    void chatReceived(int playerNumber, const QString& text);

  private:
    void acceptConnections();
    void handle(LanConnection* connection, const LanMessage& message);
    bool admits(const LanHello& hello) const;
    void admit(LanConnection* connection, const LanHello& hello);
    void takeMove(int player, Move move);
    void drop(LanConnection* connection);

    QTcpServer* m_server = nullptr;
    // Connections in order of arrival; a joined one knows its PlayerNumber.
    std::vector<LanConnection*> m_connections;
    LanNames m_names;
    int m_gameId = 0;
    int m_joined = 0;
    bool m_dealt = false;
    std::function<bool(int, const Move&)> m_gate;
};

class LanGuest : public QObject
{
    Q_OBJECT
  public:
    explicit LanGuest(QObject* parent = nullptr);
    ~LanGuest() override;

    // Connects to the host; the hello goes out when the connection opens. name is the guest's
    // 4-character name.
    void connectTo(const QString& address, quint16 port, const QString& name, int gameId);
    void close();
    bool isConnected() const;
    // 2..4 once welcomed, else 0.
    int playerNumber() const { return m_playerNumber; }
    // Sends a message text (without its line feed) to the host.
    void send(const QByteArray& text);

  signals:
    // The host admitted this guest: its PlayerNumber and the names of PlayerNumber 1..4.
    void welcomed(int playerNumber, const netplay::LanNames& names);
    // A third or fourth player joined.
    void rosterChanged(int playerCount, const netplay::LanNames& names);
    // The connection could not be made or broke before the welcome.
    void connectionFailed(const QString& reason);
    void dealReceived(const netplay::Deal& deal);
    void moveReceived(const netplay::Move& move);
    void chatReceived(int playerNumber, const QString& text);
    // The host said a player left the running match.
    void aborted();
    // The connection to the host closed after the welcome (or was closed for a bad message).
    void disconnected();

  private:
    void handle(const LanMessage& message);
    void lose();

    LanConnection* m_connection = nullptr;
    QString m_name;
    int m_gameId = 0;
    int m_playerNumber = 0;
};

} // namespace netplay
