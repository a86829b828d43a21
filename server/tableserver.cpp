#include "tableserver.h"

#include "tableinbox.h"
#include "tablematch.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

Q_LOGGING_CATEGORY(lcTables, "bridge.server.tables")

namespace server {
namespace {

// Ten free ports in a row are looked for below the system's range of outgoing ports, whose
// connections would hold some of the ten often; another program may still hold one of them, so
// a number of bases are tried.
constexpr int BaseAttempts = 100;
constexpr int LowestBase = 10000;
constexpr int HighestBase = 32000;
// A new connection sends its "connect" frame at once; a seated one finishes a frame it began
// within the time a player has for a move, with a margin for a slow line.
constexpr std::chrono::seconds ConnectTime{5};
constexpr std::chrono::seconds FrameTime{30};
// A listener that ran out of descriptors stops accepting; it tries again after this pause.
constexpr std::chrono::milliseconds AcceptPause{100};

} // namespace

struct TableServer::Connection
{
    QTcpSocket* socket = nullptr;
    std::unique_ptr<ConnectionGate::Ticket> ticket;
    QTimer idle; // closes a connection that is too slow with its frame
    bool seatedOnce = false;
    int num = 0; // the table of the port it came to
    TableInbox inbox;
    std::optional<LobbySeat> seat; // while it sits at a table
    bool closing = false;
};

struct TableServer::Table
{
    explicit Table(std::uint64_t seed) : match(seed) { clock.setSingleShot(true); }
    TableMatch match;
    std::array<Connection*, TableSeats> seats{};
    std::array<LobbySeat, TableSeats> lobby;
    // The server's own move clock: a client that never says its time ran out holds no table.
    QTimer clock;
    int clockProgress = -1;
};

TableServer::TableServer(TableServerConfig config, Storage& storage)
    : m_config(std::move(config)), m_storage(storage),
      m_seeds(std::make_unique<engine::Random>(m_config.seed ? *m_config.seed
                                                             : QRandomGenerator::system()->generate64())),
      m_gate(m_config.connectionsPerAddress, m_config.connections)
{
}

// The sockets die with their listeners after this; none of them reports back any more.
TableServer::~TableServer()
{
    for (const auto& [socket, c] : m_connections)
        socket->disconnect(this);
    // Its matches end with it: their seats are free at once, not only when the leases run out.
    if (m_renewal.isActive() && !releaseProcess(m_storage, m_host.process))
        qCWarning(lcTables) << "could not free the seats of this process's tables";
}

int TableServer::listen()
{
    int base = -1;
    if (m_config.basePort != 0) {
        if (listenAt(m_config.basePort)) base = m_config.basePort;
    } else {
        for (int attempt = 0; attempt < BaseAttempts && base < 0; ++attempt) {
            const int tried = QRandomGenerator::global()->bounded(LowestBase, HighestBase);
            if (listenAt(tried)) base = tried;
        }
    }
    if (base < 0) return -1;
    m_host = {QString::number(QRandomGenerator::system()->generate64(), 36), m_config.publicHost, base};
    connect(&m_renewal, &QTimer::timeout, this, &TableServer::renewLeases);
    m_renewal.start(std::max(1, m_config.leaseMs / 3));
    return base;
}

void TableServer::renewLeases()
{
    if (!renewTables(m_storage, m_host.process, leaseClock() + m_config.leaseMs))
        qCWarning(lcTables) << "could not renew the leases of this process's tables";
}

bool TableServer::listenAt(int basePort)
{
    for (int n = 1; n <= LobbyTables; ++n) {
        auto* listener = new QTcpServer(this);
        m_listeners[std::size_t(n - 1)] = listener;
        if (!listener->listen(m_config.address, quint16(basePort + n))) {
            for (QTcpServer*& l : m_listeners) {
                delete l;
                l = nullptr;
            }
            return false;
        }
        connect(listener, &QTcpServer::newConnection, this, [this, n] { accept(n); });
        connect(listener, &QTcpServer::acceptError, this, [listener] {
            QTimer::singleShot(AcceptPause, listener, [listener] { listener->resumeAccepting(); });
        });
    }
    return true;
}

void TableServer::accept(int num)
{
    QTcpServer* listener = m_listeners[std::size_t(num - 1)];
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        auto ticket = m_gate.admit(socket->peerAddress().toString().toStdString());
        if (!ticket) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Frames are small and each waits for an answer: no coalescing delay.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto c = std::make_unique<Connection>();
        c->socket = socket;
        c->ticket = std::move(ticket);
        c->num = num;
        Connection& ref = *c;
        m_connections.emplace(socket, std::move(c));
        ref.idle.setSingleShot(true);
        connect(&ref.idle, &QTimer::timeout, this, [this, &ref] {
            qCInfo(lcTables) << "table" << ref.num << "closes a connection that was too slow with its frame";
            close(ref);
        });
        ref.idle.start(ConnectTime);
        connect(socket, &QTcpSocket::readyRead, this, [this, &ref] { read(ref); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
    }
}

// Until its first seat a connection has the connect time; then only a frame begun and not
// finished is timed.
void TableServer::watchIdle(Connection& c)
{
    if (c.closing) return;
    if (c.seat) c.seatedOnce = true;
    if (!c.seatedOnce) return;
    if (!c.inbox.partial())
        c.idle.stop();
    else if (!c.idle.isActive())
        c.idle.start(FrameTime);
}

void TableServer::read(Connection& c)
{
    if (c.closing) return;
    const InboxRead in = c.inbox.feed(c.socket->readAll());
    for (const netplay::TourFrame& frame : in.frames) {
        if (c.closing) return;
        handle(c, frame);
    }
    if (in.malformed && !c.closing) {
        qCInfo(lcTables) << "table" << c.num << "closes a connection that sent a malformed frame";
        close(c);
    }
    watchIdle(c);
}

void TableServer::handle(Connection& c, const netplay::TourFrame& frame)
{
    const netplay::TourMessage& m = frame.message;
    if (!c.seat) {
        if (const auto* connect = std::get_if<netplay::TourConnect>(&m)) {
            seat(c, connect->seat);
        } else if (std::holds_alternative<netplay::TourResults>(m)) {
            // Seat 1 leaving a finished match: the server recorded its own count already.
            close(c);
        }
        return;
    }
    if (std::holds_alternative<netplay::TourConnect>(m)) return;
    if (std::holds_alternative<netplay::TourLeaveSeat>(m)) {
        leaveTable(c);
        return;
    }
    const TableKey key{c.seat->gid, c.num};
    Table& table = *m_tables.at(key);
    deliver(key, table.match.receive(c.seat->seat, m));
}

void TableServer::seat(Connection& c, int seatNumber)
{
    // Seats of a table whose process died are no one's any more, not even its old players'.
    sweepExpiredTables(m_storage, leaseClock());
    std::optional<LobbySeat> given = lobbySeatFor(m_storage, c.num, seatNumber, c.socket->peerAddress());
    // A table whose lease another live process holds is played there, not here.
    if (given && !claimTable(m_storage, m_host, given->gid, c.num, leaseClock() + m_config.leaseMs)) {
        qCInfo(lcTables) << "table" << c.num << "is hosted by another table process";
        given.reset();
    }
    const TableKey key{given ? given->gid : 0, c.num};
    auto it = m_tables.find(key);
    if (given && it == m_tables.end()) {
        it = m_tables.emplace(key, std::make_unique<Table>(nextSeed())).first;
        // Queued, so that the table (and its clock) may go while no signal of the clock runs; a
        // move that came meanwhile has wound the clock again.
        connect(
            &it->second->clock, &QTimer::timeout, this,
            [this, key] {
                const auto found = m_tables.find(key);
                if (found != m_tables.end() && !found->second->clock.isActive())
                    deliver(key, found->second->match.timeUp());
            },
            Qt::QueuedConnection);
    }
    if (!given || it->second->seats[std::size_t(seatNumber - 1)]) {
        qCInfo(lcTables) << "table" << c.num << "refuses a connect for seat" << seatNumber;
        close(c);
        return;
    }
    Table& table = *it->second;
    table.seats[std::size_t(seatNumber - 1)] = &c;
    table.lobby[std::size_t(seatNumber - 1)] = *given;
    c.seat = given;
    deliver(key, table.match.sit(seatNumber));
}

void TableServer::leaveTable(Connection& c)
{
    if (!c.seat) return;
    const LobbySeat own = *c.seat;
    const TableKey key{own.gid, own.num};
    Table& table = *m_tables.at(key);
    const bool gathering = table.match.stage() == MatchStage::Gathering;
    const std::vector<Outgoing> out = table.match.leave(own.seat);
    table.seats[std::size_t(own.seat - 1)] = nullptr;
    c.seat.reset();
    if (gathering) freeLobbySeat(m_storage, own);
    deliver(key, out);
}

void TableServer::deliver(TableKey key, const std::vector<Outgoing>& out)
{
    const auto it = m_tables.find(key);
    if (it == m_tables.end()) return;
    Table& table = *it->second;
    const MatchStage stage = table.match.stage();
    const bool over = stage == MatchStage::Finished || stage == MatchStage::Broken;
    if (over) {
        // The standings come from the server's own count of the match, for the accounts that sat.
        if (!recordMatch(m_storage, key.first,
                         {table.lobby[0].nick, table.lobby[1].nick, table.lobby[2].nick, table.lobby[3].nick},
                         table.match.standings()))
            qCWarning(lcTables) << "table" << key.second << "could not record a match";
        for (const LobbySeat& s : table.lobby)
            freeLobbySeat(m_storage, s);
    }
    for (const Outgoing& o : out)
        if (Connection* c = table.seats[std::size_t(o.seat - 1)]; c && !c->closing) c->socket->write(o.bytes);
    if (!over) {
        if (std::all_of(table.seats.begin(), table.seats.end(), [](Connection* c) { return !c; }))
            dropTable(it);
        else
            windClock(table);
        return;
    }
    table.clock.stop();
    for (Connection* c : table.seats) {
        if (!c) continue;
        c->seat.reset();
        // A broken match has nothing more to say to anyone.
        if (stage == MatchStage::Broken) close(*c);
    }
    dropTable(it);
}

void TableServer::dropTable(std::map<TableKey, std::unique_ptr<Table>>::iterator it)
{
    const TableKey key = it->first;
    m_tables.erase(it);
    if (!releaseTable(m_storage, m_host.process, key.first, key.second))
        qCWarning(lcTables) << "table" << key.second << "could not give up its lease";
}

void TableServer::windClock(Table& table)
{
    if (table.match.stage() != MatchStage::Playing || table.match.progress() == table.clockProgress) return;
    table.clockProgress = table.match.progress();
    table.clock.start(m_config.moveClockMs);
}

// The close waits for the event loop, so that no handler above loses its connection midway;
// the frames already written still go out first.
void TableServer::close(Connection& c)
{
    if (c.closing) return;
    leaveTable(c);
    c.closing = true;
    c.idle.stop();
    QMetaObject::invokeMethod(
        c.socket, [socket = c.socket] { socket->disconnectFromHost(); }, Qt::QueuedConnection);
}

void TableServer::forget(QTcpSocket* socket)
{
    const auto it = m_connections.find(socket);
    if (it == m_connections.end()) return;
    leaveTable(*it->second);
    socket->disconnect(this);
    m_connections.erase(it);
    socket->deleteLater();
}

std::uint64_t TableServer::nextSeed()
{
    return std::uint64_t(m_seeds->next()) << 32 | m_seeds->next();
}

} // namespace server
