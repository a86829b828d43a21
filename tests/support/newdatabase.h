#pragma once
// One new, empty database for one test: a data folder for SQLite, or, when
// $BRIDGE_TEST_DATABASE_URL names a PostgreSQL, a database of its own made beside that one and
// dropped at the end. For tests that start servers on it or open its storage themselves.
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace servertest {

class NewDatabase
{
  public:
    NewDatabase();
    ~NewDatabase();
    NewDatabase(const NewDatabase&) = delete;
    NewDatabase& operator=(const NewDatabase&) = delete;

    bool sqlite() const { return m_url.isEmpty(); }
    QString dataDir() const { return m_data.path(); }
    // The file the server keeps in its data folder.
    QString sqliteFile() const { return m_data.filePath(QStringLiteral("bridge.sqlite")); }
    // The PostgreSQL address; empty for SQLite.
    QString url() const { return m_url; }
    // A connection of the test's own to it, opened, under that connection name.
    QSqlDatabase connect(const QString& name) const;

  private:
    QTemporaryDir m_data;
    QString m_adminName;
    QString m_url;
};

} // namespace servertest
