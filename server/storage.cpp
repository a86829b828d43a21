#include "storage.h"

#include "groupcommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>

Q_LOGGING_CATEGORY(lcStorage, "bridge.server.storage")

namespace server {
namespace {

std::atomic<int> nextStorageId{1};

// The PostgreSQL advisory lock that the migrations of every process take turns under.
constexpr qint64 MigrationLockKey = 0x6272696467650007;

// More distinct statements than the services have: past it, a connection's kept ones are let go.
constexpr std::size_t MaxKeptStatements = 256;

// The connections this thread opened, each with its statements prepared once and kept while it
// lives (a prepare costs PostgreSQL a round trip and SQLite a parse); closed and dropped when the
// thread ends, or before.
struct ThreadConnections
{
    using Statements = std::unordered_map<std::string, std::unique_ptr<QSqlQuery>>;
    QStringList names;
    std::unordered_map<std::string, Statements> statements; // by connection name
    ~ThreadConnections() { close(); }
    void drop(const QString& name)
    {
        statements.erase(name.toStdString());
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
        names.removeAll(name);
    }
    void close()
    {
        while (!names.isEmpty())
            drop(names.first());
    }
};
thread_local ThreadConnections threadConnections;

QString threadTag()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return QString::fromStdString(out.str());
}

// SQLite keeps statistics of its memory under one process-wide lock by default, taken on every
// allocation: with many reading threads they queued on it. Nothing here reads the statistics.
// The setting must come before SQLite's first use (Qt's driver shares the same library).
void configureSqlite()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// The numbered migration files in the order of their numbers; each runs once.
QStringList migrationFiles()
{
    QStringList files =
        QDir(QStringLiteral(":/migrations")).entryList({QStringLiteral("*.sql")}, QDir::Files);
    files.sort();
    return files;
}

// The statements of a migration file: split at ';', comment lines left out. The files hold no
// ';' inside a text.
QStringList statementsOf(const QString& script)
{
    QString kept;
    for (const QString& line : script.split(u'\n'))
        if (!line.trimmed().startsWith(QStringLiteral("--"))) kept += line + u'\n';
    QStringList out;
    for (const QString& s : kept.split(u';'))
        if (!s.trimmed().isEmpty()) out.append(s.trimmed());
    return out;
}

// The one difference of the two dialects the schema needs: an id that counts up by itself.
QString forDialect(QString statement, bool sqlite)
{
    return statement.replace(QStringLiteral("{{serial_id}}"),
                             sqlite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                    : QStringLiteral("BIGSERIAL PRIMARY KEY"));
}

// Set by run() when a statement failed because the connection itself is gone (the database
// restarted, the connection was cut, the file cannot be reached), not because of the statement.
thread_local bool connectionLost = false;
// Inside a transaction a lost connection fails the whole transaction, which is tried again
// whole; a statement is never retried on its own there.
thread_local int transactionDepth = 0;

bool lostConnection(const QSqlError& e, bool sqlite)
{
    const QString code = e.nativeErrorCode();
    if (sqlite) {
        // By the primary code of SQLite's extended ones (SQLITE_IOERR, SQLITE_CANTOPEN), not by
        // the error's type: Qt's driver calls every failed step a connection error, a broken
        // constraint too.
        const int primary = code.toInt() & 0xff;
        return primary == 10 || primary == 14;
    }
    if (e.type() == QSqlError::ConnectionError) return true;
    // No SQLSTATE: the server never answered. Class 08: connection faults; 57P: the server shut down.
    return code.isEmpty() || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"));
}

// Runs a statement without values as it stands: what PostgreSQL cannot prepare, such as BEGIN.
bool runPlain(const QString& name, const char* sql, bool sqlite)
{
    QSqlQuery q(QSqlDatabase::database(name, false));
    if (q.exec(QString::fromUtf8(sql))) return true;
    qCWarning(lcStorage) << "statement failed:" << q.lastError().text();
    connectionLost = connectionLost || lostConnection(q.lastError(), sqlite);
    return false;
}

// The connection's prepared statement of the text, run with the values; nothing when it failed.
// The caller reads it and then finishes it, which keeps it prepared for the next use.
QSqlQuery* runKept(const QString& name, const char* sql, const QVariantList& values, bool sqlite)
{
    auto& kept = threadConnections.statements[name.toStdString()];
    auto found = kept.find(sql);
    if (found == kept.end()) {
        if (kept.size() >= MaxKeptStatements) kept.clear();
        auto q = std::make_unique<QSqlQuery>(QSqlDatabase::database(name, false));
        q->setForwardOnly(true);
        if (!q->prepare(QString::fromUtf8(sql))) {
            qCWarning(lcStorage) << "prepare failed:" << q->lastError().text();
            connectionLost = connectionLost || lostConnection(q->lastError(), sqlite);
            return nullptr;
        }
        found = kept.emplace(sql, std::move(q)).first;
    }
    QSqlQuery& q = *found->second;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec()) {
        qCWarning(lcStorage) << "statement failed:" << q.lastError().text();
        connectionLost = connectionLost || lostConnection(q.lastError(), sqlite);
        // Prepared afresh next time: a failure may have left it unusable.
        kept.erase(found);
        return nullptr;
    }
    return &q;
}

bool run(QSqlQuery& q, const char* sql, const QVariantList& values, bool sqlite)
{
    if (!q.prepare(QString::fromUtf8(sql))) {
        qCWarning(lcStorage) << "prepare failed:" << q.lastError().text();
        connectionLost = connectionLost || lostConnection(q.lastError(), sqlite);
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCWarning(lcStorage) << "statement failed:" << q.lastError().text();
        connectionLost = connectionLost || lostConnection(q.lastError(), sqlite);
        return false;
    }
    return true;
}

// Closes and forgets this thread's connection, so that the next use opens a fresh one.
void dropConnection(const QString& name)
{
    threadConnections.drop(name);
}

} // namespace

Storage::Storage(const StorageTarget& target)
    : m_target(target), m_sqlite(target.databaseUrl.isEmpty()), m_id(nextStorageId++)
{
}

Storage::~Storage() = default;

void Storage::closeThreadConnections()
{
    threadConnections.close();
}

std::unique_ptr<Storage> Storage::open(const StorageTarget& target, QString* error)
{
    std::unique_ptr<Storage> storage(new Storage(target));
    if (storage->m_sqlite) configureSqlite();
    const QString name = storage->connectionName();
    if (!storage->openConnection(name, error) || !storage->migrate(error)) return nullptr;
    Storage* s = storage.get();
    storage->m_writer = std::make_unique<GroupCommit>(
        WriterConnection{s->m_sqlite ? "BEGIN IMMEDIATE" : "BEGIN",
                         [s](const char* sql) {
                             const QString name = s->connectionName();
                             return s->openConnection(name, nullptr) && runPlain(name, sql, s->m_sqlite);
                         },
                         [s] {
                             if (!connectionLost) return false;
                             connectionLost = false;
                             dropConnection(s->connectionName());
                             return true;
                         }});
    return storage;
}

QString Storage::connectionName() const
{
    return QStringLiteral("bridge-%1-%2").arg(m_id).arg(threadTag());
}

bool Storage::openConnection(const QString& name, QString* error) const
{
    if (QSqlDatabase::contains(name)) return true;
    QSqlDatabase db;
    if (m_sqlite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_target.sqliteFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        const QUrl url(m_target.databaseUrl);
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QUrlQuery(url).hasQueryItem(QStringLiteral("host"))
                           ? QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                           : url.host());
        db.setPort(url.port(5432));
        db.setDatabaseName(url.path().mid(1));
        db.setUserName(url.userName(QUrl::FullyDecoded));
        // None set here: the driver's libpq reads PGPASSWORD itself.
        db.setPassword(m_target.password.isEmpty() ? url.password(QUrl::FullyDecoded) : m_target.password);
    }
    threadConnections.names.append(name);
    if (!db.open()) {
        const QString reason = db.lastError().text();
        if (error) *error = reason;
        qCWarning(lcStorage) << "cannot open a database connection; the next request tries again:" << reason;
        db = QSqlDatabase();
        dropConnection(name);
        return false;
    }
    if (m_sqlite) {
        // WAL with full syncs: a write that was acknowledged survives a killed server.
        QSqlQuery q(db);
        run(q, "PRAGMA journal_mode=WAL", {}, true);
        run(q, "PRAGMA synchronous=FULL", {}, true);
    }
    return true;
}

// Any number of processes may start at once on one database: on PostgreSQL they take turns
// under an advisory lock held for the whole run, on SQLite each migration is looked up and run
// in one write transaction, which SQLite's own lock gives to one process at a time.
bool Storage::migrate(QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    QSqlQuery q(db);
    if (!m_sqlite && !q.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(MigrationLockKey))) {
        *error = QStringLiteral("cannot take the migration lock: ") + q.lastError().text();
        return false;
    }
    const bool done = migrateLocked(db, error);
    if (!m_sqlite) q.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(MigrationLockKey));
    return done;
}

bool Storage::migrateLocked(QSqlDatabase& db, QString* error)
{
    QSqlQuery q(db);
    // Schema statements carry no values and PostgreSQL cannot prepare them: they run as they stand.
    if (!q.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (number INTEGER PRIMARY KEY)"))) {
        *error = QStringLiteral("cannot create the migration table");
        return false;
    }
    // Migrations run by number, so two files of one number would leave one of them never run.
    QSet<int> numbers;
    for (const QString& file : migrationFiles()) {
        const int number = file.left(3).toInt();
        if (numbers.contains(number)) {
            *error = QStringLiteral("two migrations are numbered %1").arg(number);
            return false;
        }
        numbers.insert(number);
        QFile f(QStringLiteral(":/migrations/") + file);
        f.open(QIODevice::ReadOnly);
        const QStringList statements = statementsOf(QString::fromUtf8(f.readAll()));
        const bool done = transactionHere([&] {
            QSqlQuery step(db);
            if (!run(step, "SELECT number FROM schema_migrations WHERE number = ?", {number}, m_sqlite))
                return false;
            if (step.next()) return true;
            for (const QString& s : statements)
                if (!step.exec(forDialect(s, m_sqlite))) {
                    qCWarning(lcStorage) << file << step.lastError().text();
                    return false;
                }
            return run(step, "INSERT INTO schema_migrations (number) VALUES (?)", {number}, m_sqlite);
        });
        if (!done) {
            *error = QStringLiteral("migration %1 failed").arg(file);
            return false;
        }
    }
    return true;
}

// One attempt, and when it failed for a lost connection outside any transaction, a fresh
// connection and one more attempt.
template <class Attempt> auto Storage::healing(Attempt attempt)
{
    connectionLost = false;
    auto result = attempt();
    if (result || !connectionLost || transactionDepth > 0 || GroupCommit::onWriterThread()) return result;
    qCWarning(lcStorage) << "the database connection was lost; reopening it and trying once more";
    dropConnection(connectionName());
    connectionLost = false;
    result = attempt();
    if (result) qCInfo(lcStorage) << "the database connection is back";
    return result;
}

std::optional<QList<Row>> Storage::select(const char* sql, const QVariantList& values)
{
    return healing([&]() -> std::optional<QList<Row>> {
        const QString name = connectionName();
        if (!openConnection(name, nullptr)) return std::nullopt;
        QSqlQuery* q = runKept(name, sql, values, m_sqlite);
        if (!q) return std::nullopt;
        QList<Row> rows;
        const int columns = q->record().count();
        while (q->next()) {
            Row row;
            for (int c = 0; c < columns; ++c)
                row.append(q->value(c));
            rows.append(row);
        }
        q->finish();
        return rows;
    });
}

std::optional<int> Storage::change(const char* sql, const QVariantList& values)
{
    if (!m_sqlite) return healing([&] { return changeHere(sql, values); });
    std::optional<int> changed;
    const bool committed = m_writer->run([&] {
        changed = changeHere(sql, values);
        return changed.has_value();
    });
    return committed ? changed : std::nullopt;
}

std::optional<int> Storage::changeHere(const char* sql, const QVariantList& values)
{
    const QString name = connectionName();
    if (!openConnection(name, nullptr)) return std::nullopt;
    QSqlQuery* q = runKept(name, sql, values, m_sqlite);
    if (!q) return std::nullopt;
    const int changed = q->numRowsAffected();
    q->finish();
    return changed;
}

bool Storage::transaction(const std::function<bool()>& body)
{
    if (m_sqlite) return m_writer->run(body);
    return healing([&] { return transactionHere(body); });
}

bool Storage::groupedTransaction(const std::function<bool()>& body)
{
    return m_writer->run(body);
}

// A commit that fails leaves the outcome unknown: it is never tried again, only reported.
bool Storage::transactionHere(const std::function<bool()>& body)
{
    const QString name = connectionName();
    if (!openConnection(name, nullptr)) return false;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlQuery q(db);
    const auto lost = [&](const QSqlError& e) {
        connectionLost = connectionLost || lostConnection(e, m_sqlite);
    };
    const bool begun = m_sqlite ? run(q, "BEGIN IMMEDIATE", {}, true) : db.transaction();
    if (!begun) {
        if (!m_sqlite) lost(db.lastError());
        return false;
    }
    ++transactionDepth;
    const bool done = body();
    --transactionDepth;
    if (done) {
        if (m_sqlite ? run(q, "COMMIT", {}, true) : db.commit()) return true;
        if (connectionLost || (!m_sqlite && lostConnection(db.lastError(), false))) {
            qCWarning(lcStorage) << "the database connection was lost at a commit; it is reopened next time";
            q = QSqlQuery();
            db = QSqlDatabase();
            dropConnection(name);
            connectionLost = false;
            return false;
        }
    }
    if (m_sqlite)
        run(q, "ROLLBACK", {}, true);
    else
        db.rollback();
    return false;
}

} // namespace server
