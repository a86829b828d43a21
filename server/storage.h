#pragma once
// The one storage interface of every service: prepared statements over Qt Sql, SQLite or
// PostgreSQL by the same code. QSqlDatabase connections belong to the thread that opened them,
// so each worker thread opens its own on first use and names it after itself.
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;

namespace server {

class GroupCommit;

struct StorageTarget
{
    // A PostgreSQL URL (postgresql://user:password@host:port/database) or empty for SQLite.
    QString databaseUrl;
    QString sqliteFile; // used when databaseUrl is empty
    // Given apart from the address (a password file); else the address's own, else PGPASSWORD.
    QString password = {};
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
    // On SQLite the body runs on the one writer thread, in a savepoint of a batch of writes that
    // commits at once (groupcommit.h); a write that changes one row is such a body too.
    bool transaction(const std::function<bool()>& body);
    // The same, in the writer thread's batch on PostgreSQL too: for writes that all take one row
    // (a table's counts), which would otherwise wait in line for each other's commits.
    bool groupedTransaction(const std::function<bool()>& body);
    // Closes and drops the connections the calling thread opened. A QThread calls it last in
    // run(): waiting for a QThread returns before the thread's thread_local clean-up, which
    // could otherwise still use Qt Sql while the program's exit tears it down.
    static void closeThreadConnections();

  private:
    explicit Storage(const StorageTarget& target);
    QString connectionName() const;
    bool openConnection(const QString& name, QString* error) const;
    bool migrate(QString* error);
    bool migrateLocked(QSqlDatabase& db, QString* error);
    std::optional<int> changeHere(const char* sql, const QVariantList& values);
    bool transactionHere(const std::function<bool()>& body);
    template <class Attempt> auto healing(Attempt attempt);

    StorageTarget m_target;
    bool m_sqlite;
    int m_id;
    // On SQLite every write goes through it, after the migrations; on PostgreSQL the grouped ones.
    std::unique_ptr<GroupCommit> m_writer;
};

} // namespace server
