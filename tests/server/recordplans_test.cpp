// How the database runs the records service's statements: every read walks an index in its own
// order, and none scans or sorts a records table, whatever its size. On SQLite, or on a new
// PostgreSQL database when BRIDGE_TEST_DATABASE_URL names a server.
#include "recordsqueries.h"
#include "storage.h"
#include "support/newdatabase.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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
    {"ReadOwnChat", server::recordsql::ReadOwnChat, {"100", "'ann'", "'Oslo'"}},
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
        storage = server::Storage::open({database.url(), database.sqliteFile()}, &error);
        ASSERT_TRUE(storage) << error.toStdString();
        db = database.connect("plans");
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

    bool sqlite() const { return database.sqlite(); }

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

    servertest::NewDatabase database;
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
