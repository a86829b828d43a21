// bridge-records-bench: the records service's statements on a large database, timed inside the
// server's own code (no HTTP): the chat read at N messages, a score table read at N rows of one
// score, a member's own rows, and new rows and chat posts. SQLite in a temporary folder, or the
// PostgreSQL that --database names (its records tables are filled, so give it a database of its
// own).
#include "credentials.h"
#include "form.h"
#include "recordsservice.h"
#include "storage.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int ChatGid = 100;
constexpr int TiedGid = 43;
constexpr int TiedScore = 500;

struct Options
{
    QString databaseUrl;
    int rows = 1000000;
    int runs = 2000;
};

std::optional<Options> parse(const QStringList& args)
{
    Options o;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        bool ok = true;
        if (args[i] == u"--database")
            o.databaseUrl = args[i + 1];
        else if (args[i] == u"--rows")
            o.rows = args[i + 1].toInt(&ok);
        else if (args[i] == u"--runs")
            o.runs = args[i + 1].toInt(&ok);
        else
            return std::nullopt;
        if (!ok || o.rows < 1 || o.runs < 1) return std::nullopt;
    }
    if (args.size() % 2 == 0) return std::nullopt;
    return o;
}

// N rows of a table made by the database itself: the chat numbered 1..N, the other table all of
// one score, and their counts to match.
bool prefill(server::Storage& storage, int rows)
{
    const QByteArray n = QByteArray::number(rows);
    const QByteArray fill =
        "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n +
        ") INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10) "
        "SELECT GID, SCORE, 'pre' || (i % 1000), '1-035', 'Oslo', 'M', '5.7f', '#', 'x' FROM n";
    const QByteArray chat = QByteArray(fill).replace("GID", "100").replace("SCORE", "i");
    const QByteArray tied = QByteArray(fill)
                                .replace("GID", QByteArray::number(TiedGid))
                                .replace("SCORE", QByteArray::number(TiedScore));
    const QByteArray counts = "WITH levels (l) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8)) "
                              "INSERT INTO record_counts (gid, level, prefix, n) SELECT " +
                              QByteArray::number(TiedGid) + ", l, (CAST(" + QByteArray::number(TiedScore) +
                              " AS BIGINT) + 2147483648) >> (32 - 4 * l), " + n + " FROM levels";
    const QByteArray chatCount =
        "INSERT INTO record_counts (gid, level, prefix, n) VALUES (100, 0, 0, " + n + ")";
    return storage.change(chat.constData()) && storage.change(tied.constData()) &&
           storage.change(counts.constData()) && storage.change(chatCount.constData());
}

struct Timing
{
    std::vector<double> ms;
    int failures = 0;

    double quantile(double q)
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[std::size_t(q * double(ms.size() - 1))];
    }
};

// Each form answered by the service, timed one by one.
Timing timeEach(const QList<server::FormRoute>& routes, int runs, const std::function<QByteArray(int)>& body)
{
    Timing t;
    for (int i = 0; i < runs; ++i) {
        const server::Request request{server::parseForm(body(i)), QStringLiteral("127.0.0.1"), {}};
        const auto start = std::chrono::steady_clock::now();
        const auto answered = server::dispatch(routes, request);
        t.ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (answered.reply.status != 200 || !answered.reply.body.startsWith('$')) ++t.failures;
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto options = parse(app.arguments());
    if (!options) {
        std::fprintf(stderr,
                     "Usage: bridge-records-bench [--database postgresql://...] [--rows N] [--runs K]\n");
        return 2;
    }
    QTemporaryDir dir;
    QString error;
    auto storage = server::Storage::open({options->databaseUrl, dir.filePath("bridge.sqlite")}, &error);
    if (!storage) {
        std::fprintf(stderr, "cannot open the database: %s\n", qPrintable(error));
        return 1;
    }
    const auto filling = std::chrono::steady_clock::now();
    if (!prefill(*storage, options->rows)) {
        std::fprintf(stderr, "cannot fill the tables\n");
        return 1;
    }
    std::printf("%s, %d rows in the chat and %d rows of one score, filled in %.1f s\n",
                options->databaseUrl.isEmpty() ? "SQLite" : "PostgreSQL", options->rows, options->rows,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - filling).count());

    // The bench posts as guests: none of its nicks is an account.
    server::Credentials credentials(*storage);
    server::RecordsService service(*storage, credentials);
    const auto routes = service.routes();
    std::mt19937 random(7);
    const QByteArray tied = QByteArray::number(TiedGid);
    const std::pair<const char*, std::function<QByteArray(int)>> cases[] = {
        {"chat read", [](int) { return QByteArray("gid=100"); }},
        {"tied table read", [&](int) { return "gid=" + tied; }},
        {"own rows read",
         [&](int i) { return "gid=" + tied + "&nick=pre" + QByteArray::number(i % 1000) + "&city=Oslo"; }},
        {"SubmitRecord",
         [&](int i) {
             return "gid=" + tied + "&nick=new" + QByteArray::number(i) +
                    "&city=Oslo&country=1-035&score=" + QByteArray::number(int(random() % 1000)) +
                    "&R7=M&R8=5.7f&R9=%23&R10=x*";
         }},
        {"chat post",
         [](int i) {
             return "gid=100&nick=new" + QByteArray::number(i) +
                    "&city=Oslo&country=1-035&score=1&R7=M&R8=5.7f&R9=%23&R10=hello*";
         }},
    };
    for (const auto& [name, body] : cases) {
        Timing t = timeEach(routes, options->runs, body);
        std::printf("%-16s p50 ms: %.3f p99 ms: %.3f failures: %d\n", name, t.quantile(0.5), t.quantile(0.99),
                    t.failures);
    }
    return 0;
}
