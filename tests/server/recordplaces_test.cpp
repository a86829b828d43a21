// The place the server gives a new row, and the places a member's own rows read with, against a
// count of the better rows: scores at the edges of the score range, on either side of the
// boundaries of the kept counts, equal scores, and a seeded spread.
#include "credentials.h"
#include "recordsservice.h"
#include "storage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

QByteArray ask(server::RecordsService& service, const QByteArray& body)
{
    return server::dispatch(service.routes(), {server::parseForm(body), QStringLiteral("127.0.0.1"), {}})
        .reply.body;
}

TEST(RecordPlaces, EveryPlaceIsOneMoreThanTheBetterRows)
{
    QTemporaryDir dir;
    QString error;
    auto storage = server::Storage::open({{}, dir.filePath("bridge.sqlite")}, &error);
    ASSERT_TRUE(storage) << error.toStdString();
    server::Credentials credentials(*storage);
    server::RecordsService service(*storage, credentials);

    constexpr qint64 Min = std::numeric_limits<qint32>::min(), Max = std::numeric_limits<qint32>::max();
    // Around 0 and the edges, where the score plus 2^31 turns over its hexadecimal digits.
    std::vector<qint64> scores{Min, Min + 1, Max, Max - 1, -1,   0,     1,     15, 16, 17,  255,
                               256, -16,     -17, 4095,    4096, 65535, 65536, 0,  16, Max, Min};
    std::mt19937 random(43);
    for (int i = 0; i < 150; ++i)
        scores.push_back(qint64(random() % 20001) - 10000);
    for (int i = 0; i < 30; ++i)
        scores.push_back(qint64(std::int32_t(random())));

    std::vector<qint64> stored;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const qint64 score = scores[i];
        const auto better = std::count_if(stored.begin(), stored.end(), [&](qint64 s) { return s > score; });
        const QByteArray nick = i % 2 ? "ann" : "bob";
        EXPECT_EQ(ask(service, "gid=43&city=Oslo&nick=" + nick + "&score=" + QByteArray::number(score)),
                  "$" + QByteArray::number(better + 1))
            << "score " << score;
        stored.push_back(score);
    }

    // Ann's ten best rows, each with one more than the better rows of the whole table.
    const QByteArray own = ask(service, "gid=43&nick=ann&city=Oslo");
    const QList<QByteArray> rows = own.split('*');
    ASSERT_EQ(rows.size(), 11) << own.constData();
    for (qsizetype r = 0; r < 10; ++r) {
        const QList<QByteArray> tokens = rows[r].mid(1).split(' ');
        const qint64 score = tokens[2].toLongLong();
        const auto better = std::count_if(stored.begin(), stored.end(), [&](qint64 s) { return s > score; });
        EXPECT_EQ(tokens[0].toLongLong(), better + 1) << rows[r].constData();
    }
}

} // namespace
