#pragma once
// The one storage interface of every service: prepared statements over Qt Sql, SQLite or
// PostgreSQL by the same code. QSqlDatabase connections belong to the thread that opened them,
// so each worker thread opens its own on first use and names it after itself.
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace server {

struct StorageTarget
{
    // A PostgreSQL URL (postgresql://user:password@host:port/database) or empty for SQLite.
    QString databaseUrl;
    QString sqliteFile; // used when databaseUrl is empty
};

using Row = QVariantList;

class Storage
{
  public:
    // Opens a first connection and brings the schema to the newest migration. Nothing, with the
    // reason in error, when the database cannot be reached or a migration fails.
    static std::unique_ptr<Storage> open(const StorageTarget& target, QString* error);
    ~Storage();

    // The rows of a query; nothing when it failed (the failure is logged without its values).
    std::optional<QList<Row>> select(const char* sql, const QVariantList& values = {});
    // The number of rows a statement changed; nothing when it failed.
    std::optional<int> change(const char* sql, const QVariantList& values = {});
    // Runs body inside one transaction and commits when it returns true, else rolls back.
    // On SQLite the transaction takes the write lock at once, so that two writers never
    // deadlock on upgrading their locks.
    bool transaction(const std::function<bool()>& body);

  private:
    explicit Storage(const StorageTarget& target);
    QString connectionName() const;
    bool openConnection(const QString& name, QString* error) const;
    bool migrate(QString* error);
    // On SQLite the writers of this process wait for each other here, woken as soon as the one
    // before is done; SQLite's own busy wait sleeps in steps of up to 100 ms, which gave the
    // unlucky writer of a busy moment a wait many times longer than the writes before it.
    std::unique_lock<std::recursive_mutex> writerTurn();

    std::recursive_mutex m_writers;

    StorageTarget m_target;
    bool m_sqlite;
    int m_id;
};

} // namespace server
