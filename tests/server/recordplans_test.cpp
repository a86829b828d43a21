// How the database runs the records service's statements: every read walks an index in its own
// order, and none scans or sorts a records table, whatever its size. On SQLite always; on
// PostgreSQL too when BRIDGE_TEST_DATABASE_URL names one.
#include "recordsqueries.h"
#include "storage.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct Statement
{
    const char* name;
    const char* sql;
    QStringList values; // literals in place of the '?' in turn
};

const QList<Statement> Statements{
    {"ReadTable", server::recordsql::ReadTable, {"43"}},
    {"ReadOwn", server::recordsql::ReadOwn, {"43", "'ann'", "'Oslo'"}},
    {"RowCount", server::recordsql::RowCount, {"43"}},
    {"PlaceOf", server::recordsql::PlaceOf, {"43", "700", "700"}},
};

QString withValues(const Statement& s)
{
    QString sql = QString::fromUtf8(s.sql);
    for (const QString& v : s.values)
        sql.replace(sql.indexOf(u'?'), 1, v);
    return sql;
}

class RecordPlans : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QString error;
        storage = server::Storage::open({databaseUrl, dir.filePath("bridge.sqlite")}, &error);
        ASSERT_TRUE(storage) << error.toStdString();
        db = QSqlDatabase::addDatabase(sqlite() ? "QSQLITE" : "QPSQL", "plans");
        if (sqlite()) {
            db.setDatabaseName(dir.filePath("bridge.sqlite"));
        } else {
            const QUrl url(databaseUrl);
            db.setHostName(url.host());
            db.setPort(url.port(5432));
            db.setDatabaseName(url.path().mid(1));
            db.setUserName(url.userName());
            db.setPassword(url.password());
        }
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        // Where no index can serve, the planner still scans or sorts: that is what is looked for.
        if (sqlite()) return;
        for (const char* off : {"SET enable_seqscan = off", "SET enable_sort = off"})
            ASSERT_TRUE(QSqlQuery(db).exec(off));
    }

    void TearDown() override
    {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("plans");
    }

    bool sqlite() const { return databaseUrl.isEmpty(); }

    // The plan's lines as the database words them.
    QStringList plan(const Statement& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec((sqlite() ? "EXPLAIN QUERY PLAN " : "EXPLAIN ") + withValues(s)))
            << s.name << ": " << q.lastError().text().toStdString();
        QStringList lines;
        while (q.next())
            lines.append(q.value(sqlite() ? 3 : 0).toString());
        return lines;
    }

    QString databaseUrl = qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL");
    QTemporaryDir dir;
    std::unique_ptr<server::Storage> storage;
    QSqlDatabase db;
};

TEST_F(RecordPlans, NoStatementScansOrSortsARecordsTable)
{
    const QRegularExpression bad(sqlite() ? QStringLiteral("TEMP B-TREE|\\bSCAN (records|record_counts|c)\\b")
                                          : QStringLiteral("Sort|Seq Scan on (records|record_counts)"));
    for (const Statement& s : Statements) {
        const QStringList lines = plan(s);
        ASSERT_FALSE(lines.isEmpty()) << s.name;
        const QString text = lines.join(u'\n');
        EXPECT_FALSE(text.contains(bad)) << s.name << ":\n" << text.toStdString();
        // Each reads the table it names through an index or its key.
        EXPECT_TRUE(text.contains(QRegularExpression(sqlite() ? "SEARCH \\w+ USING" : "Index")))
            << s.name << ":\n"
            << text.toStdString();
    }
}

} // namespace
