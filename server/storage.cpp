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
#include <sstream>
#include <thread>

Q_LOGGING_CATEGORY(lcStorage, "bridge.server.storage")

namespace server {
namespace {

std::atomic<int> nextStorageId{1};

// The connections this thread opened; closed and dropped when the thread ends, or before.
struct ThreadConnections
{
    QStringList names;
    ~ThreadConnections() { close(); }
    void close()
    {
        for (const QString& name : names) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        names.clear();
    }
};
thread_local ThreadConnections threadConnections;

QString threadTag()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return QString::fromStdString(out.str());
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

bool run(QSqlQuery& q, const char* sql, const QVariantList& values)
{
    if (!q.prepare(QString::fromUtf8(sql))) {
        qCWarning(lcStorage) << "prepare failed:" << q.lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCWarning(lcStorage) << "statement failed:" << q.lastError().text();
        return false;
    }
    return true;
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
    const QString name = storage->connectionName();
    if (!storage->openConnection(name, error) || !storage->migrate(error)) return nullptr;
    if (storage->m_sqlite)
        storage->m_writer = std::make_unique<GroupCommit>([s = storage.get()](const char* sql) {
            const QString name = s->connectionName();
            if (!s->openConnection(name, nullptr)) return false;
            QSqlQuery q(QSqlDatabase::database(name, false));
            return run(q, sql, {});
        });
    return storage;
}

QString Storage::connectionName() const
{
    return QStringLiteral("bridge-%1-%2").arg(m_id).arg(threadTag());
}

bool Storage::openConnection(const QString& name, QString* error) const
{
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name, false).isOpen();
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
        db.setPassword(url.password(QUrl::FullyDecoded));
    }
    threadConnections.names.append(name);
    if (!db.open()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    if (m_sqlite) {
        // WAL with full syncs: a write that was acknowledged survives a killed server.
        QSqlQuery q(db);
        run(q, "PRAGMA journal_mode=WAL", {});
        run(q, "PRAGMA synchronous=FULL", {});
    }
    return true;
}

bool Storage::migrate(QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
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
        if (!run(q, "SELECT number FROM schema_migrations WHERE number = ?", {number})) {
            *error = QStringLiteral("cannot read the migration table");
            return false;
        }
        if (q.next()) continue;
        QFile f(QStringLiteral(":/migrations/") + file);
        f.open(QIODevice::ReadOnly);
        const QStringList statements = statementsOf(QString::fromUtf8(f.readAll()));
        const bool done = transactionHere([&] {
            QSqlQuery step(db);
            for (const QString& s : statements)
                if (!step.exec(forDialect(s, m_sqlite))) {
                    qCWarning(lcStorage) << file << step.lastError().text();
                    return false;
                }
            return run(step, "INSERT INTO schema_migrations (number) VALUES (?)", {number});
        });
        if (!done) {
            *error = QStringLiteral("migration %1 failed").arg(file);
            return false;
        }
    }
    return true;
}

std::optional<QList<Row>> Storage::select(const char* sql, const QVariantList& values)
{
    const QString name = connectionName();
    if (!openConnection(name, nullptr)) return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(name, false));
    q.setForwardOnly(true);
    if (!run(q, sql, values)) return std::nullopt;
    QList<Row> rows;
    const int columns = q.record().count();
    while (q.next()) {
        Row row;
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c));
        rows.append(row);
    }
    return rows;
}

std::optional<int> Storage::change(const char* sql, const QVariantList& values)
{
    if (!m_writer) return changeHere(sql, values);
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
    QSqlQuery q(QSqlDatabase::database(name, false));
    if (!run(q, sql, values)) return std::nullopt;
    return q.numRowsAffected();
}

bool Storage::transaction(const std::function<bool()>& body)
{
    return m_writer ? m_writer->run(body) : transactionHere(body);
}

bool Storage::transactionHere(const std::function<bool()>& body)
{
    const QString name = connectionName();
    if (!openConnection(name, nullptr)) return false;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlQuery q(db);
    if (!(m_sqlite ? run(q, "BEGIN IMMEDIATE", {}) : db.transaction())) return false;
    if (body()) {
        if (m_sqlite ? run(q, "COMMIT", {}) : db.commit()) return true;
    }
    if (m_sqlite)
        run(q, "ROLLBACK", {});
    else
        db.rollback();
    return false;
}

} // namespace server
