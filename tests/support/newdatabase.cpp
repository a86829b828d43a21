/*
 * Creates and drops a PostgreSQL database through a connection kept for that purpose, and opens
 * further connections for the test. One unique name serves both that connection and the database,
 * and two members record how far the set-up came, so that the destructor undoes just that much.
 */
#include "support/newdatabase.h"

#include "support/serverprocess.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <gtest/gtest.h>

namespace servertest {
namespace {

QSqlDatabase openPostgres(const QString& name, const QUrl& url)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setDatabaseName(url.path().mid(1));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    if (!db.open()) ADD_FAILURE() << "cannot reach the database: " << db.lastError().text().toStdString();
    return db;
}

} // namespace

NewDatabase::NewDatabase()
{
    const QString shared = qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL");
    if (shared.isEmpty()) return;
    const QString name = QStringLiteral("fresh_") + uniqueKey();
    // Set before connecting, so that the destructor removes the connection even when the CREATE
    // fails; m_url follows only on success and decides whether there is a database to drop.
    m_adminName = name;
    QSqlDatabase admin = openPostgres(name, QUrl(shared));
    if (!QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE ") + name)) {
        ADD_FAILURE() << "cannot make a database: " << admin.lastError().text().toStdString();
        return;
    }
    QUrl url(shared);
    url.setPath(u'/' + name);
    m_url = url.toString();
}

NewDatabase::~NewDatabase()
{
    if (m_adminName.isEmpty()) return;
    {
        // This handle must be gone before removeDatabase, hence the inner block; false finds the
        // connection without opening it again.
        QSqlDatabase admin = QSqlDatabase::database(m_adminName, false);
        if (!m_url.isEmpty()) {
            // FORCE ends sessions still open on the database, which would otherwise make
            // PostgreSQL refuse the drop.
            EXPECT_TRUE(
                QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_adminName)))
                << admin.lastError().text().toStdString();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(m_adminName);
}

QSqlDatabase NewDatabase::connect(const QString& name) const
{
    if (!sqlite()) return openPostgres(name, QUrl(m_url));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(sqliteFile());
    if (!db.open()) ADD_FAILURE() << "cannot open " << sqliteFile().toStdString();
    return db;
}

} // namespace servertest
