#pragma once
// The tournament table server: table n of the lobby listens on the base port + n, every table on
// the one thread that owns this object. A connection is seated by its "connect" frame only
// where the lobby gave that seat to a player at the connection's address; its frames then go to
// the table's match, and what the match answers goes out to the seats.
#include "connectiongate.h"
#include "engine/random.h"
#include "tableleases.h"
#include "tablelobby.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace netplay {
struct TourFrame;
}

namespace server {

class Storage;
struct Outgoing;

constexpr int LobbyTables = 10;

struct TableServerConfig
{
    QHostAddress address;
    int basePort = 0;                  // 0: any ten free ports in a row
    std::optional<std::uint64_t> seed; // the deals of every match follow from it
    int connectionsPerAddress = 64;
    int connections = 1024;  // the table ports' own share of the descriptors
    int moveClockMs = 31000; // the seat whose move is due loses when it runs out
    QString publicHost;      // the host the lobby names for these tables; empty: the request's
    int leaseMs = 45000;     // a table's lease, renewed a third of it before it runs out
};

class TableServer : public QObject
{
  public:
    TableServer(TableServerConfig config, Storage& storage);
    ~TableServer() override;

    // The base port taken, or -1 when the ten ports cannot be bound.
    int listen();
    // This process as the lobby names it once a table is its own.
    const TableHost& host() const { return m_host; }

  private:
    struct Connection;
    struct Table;
    using TableKey = std::pair<qint64, int>; // game id, table number

    bool listenAt(int basePort);
    void accept(int num);
    void read(Connection& c);
    void watchIdle(Connection& c);
    void handle(Connection& c, const netplay::TourFrame& frame);
    void seat(Connection& c, int seat);
    void leaveTable(Connection& c);
    // Sends what the match answered. A finished or broken match then frees the lobby's seats
    // (before its last frames leave) and the table.
    void deliver(TableKey key, const std::vector<Outgoing>& out);
    // Starts the move clock anew when the match moved on since it last started.
    void windClock(Table& table);
    void close(Connection& c);
    void forget(QTcpSocket* socket);
    void dropTable(std::map<TableKey, std::unique_ptr<Table>>::iterator it);
    void renewLeases();
    std::uint64_t nextSeed();

    TableServerConfig m_config;
    Storage& m_storage;
    std::array<QTcpServer*, LobbyTables> m_listeners{};
    std::map<QTcpSocket*, std::unique_ptr<Connection>> m_connections;
    std::map<TableKey, std::unique_ptr<Table>> m_tables;
    std::unique_ptr<engine::Random> m_seeds;
    ConnectionGate m_gate;
    TableHost m_host;
    QTimer m_renewal;
};

} // namespace server
