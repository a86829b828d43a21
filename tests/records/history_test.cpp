/*
 * Checks history files byte for byte against copies built here by a separate route. sumsByHand
 * gives a line its checksum, row lays out a data row and appends that checksum, and handMadeFile
 * joins the rows, Terminator and the line from totals into a whole file. Most tests put such a
 * file in place or start from none, call AppendHistory and compare what is on disk with the
 * expected bytes. SetUp calls SetHistoryPaths on the shared recordState before a test body runs.
 * Some expected rows come from historyRow itself, which RowLayout checks against row.
 */
#include "records/history.h"
#include "records/recordsstate.h"

#include <QFileInfo>
#include <QLocale>

#include "records_fixture.h"

namespace {

// L1, L2, L3 of characters 1-99 computed here, apart from the code under test.
QByteArray sumsByHand(const QByteArray& line)
{
    int l1 = 0, l2 = 0, l3 = 0;
    // p counts from 1, so position 6 goes into all three sums and position 5 into l1 alone.
    for (int p = 1; p <= 99 && p <= line.size(); ++p) {
        // Plain char can be signed, and the terminator's byte 143 would then count as -113. The
        // largest possible sum, 99 x 255 = 25245, still fits five digits.
        const int v = static_cast<unsigned char>(line[p - 1]);
        l1 += v;
        l2 += p % 2 == 0 ? v : 0;
        l3 += p % 3 == 0 ? v : 0;
    }
    return QByteArray::number(l1).rightJustified(5, '0') + QByteArray::number(l2).rightJustified(5, '0') +
           QByteArray::number(l3).rightJustified(5, '0');
}

// A data row from the layout, with its checksum.
QByteArray row(const char* time, const char* date, const char* name, const char* deals, const char* result,
               const char* rating, char kind)
{
    // The widths 5 + 10 + 51 + 3 + 10 + 10 + 1 + 9 make 99 characters, and the checksum brings the
    // row to 114. Padding does not cut: a value wider than its field would lengthen the row and
    // shift what follows, so callers pass values that fit.
    const QByteArray line =
        QByteArray(time).rightJustified(5, ' ') + QByteArray(date).rightJustified(10, ' ') +
        QByteArray(name).leftJustified(51, ' ') + QByteArray(deals).rightJustified(3, ' ') +
        QByteArray(result).rightJustified(10, ' ') + QByteArray(rating).rightJustified(10, ' ') + kind +
        QByteArray(9, '#');
    return line + sumsByHand(line);
}

// The sums 03664, 01823 and 01245 are written out, so that a mistake shared by sumsByHand and
// LineChecksum would still show against them.
const QByteArray Terminator = QByteArray("$\x8f}") + QByteArray(96, '#') + "036640182301245";

QByteArray totals(const QList<QByteArray>& lines)
{
    qint64 t[3] = {0, 0, 0};
    // The columns start at 99, 104 and 109. One that is not a number adds 0, as toInt returns 0 on
    // failure.
    for (const QByteArray& l : lines)
        for (int k = 0; k < 3; ++k)
            t[k] += l.mid(99 + 5 * k, 5).toInt();
    QByteArray out;
    for (qint64 v : t)
        out += QByteArray::number(v).rightJustified(10, '0');
    return out;
}

// A history file from the layout: the rows, the terminator and the totals.
QByteArray handMadeFile(const QList<QByteArray>& rows)
{
    QList<QByteArray> lines = rows;
    // The terminator has to join the lines before totals runs, because its own checksum is part of
    // the sums.
    lines << Terminator;
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out + totals(lines) + "\r\n";
}

const QList<QByteArray> TwoRows{
    row("18:30", "01.02.2025", "Anna", "16", "1230", "1,50", 'L'),
    row("21:05", "02.02.2025", "Anna/Boris/Vera/Gleb", "16", "-400", "-0,25", 'N'),
};

class History : public RecordsTest
{
  protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        SetHistoryPaths(recordState, state, 0);
    }
    QString file(int n) const
    {
        return QStringLiteral("History/Bridge_I%1.hst").arg(n, 4, 10, QLatin1Char('0'));
    }
    // Day 31 cannot pass for a month, and 9:05 needs a zero in front of both hour and minute, so
    // swapped or unpadded fields show up.
    const QDateTime when{QDate(2026, 12, 31), QTime(9, 5)};
    std::array<HisStr, 4> one{HisStr{"Anna", 16, 1230, 1.5, 0}};
};

TEST_F(History, LineChecksumAndTerminatorAgainstWorkedExamples)
{
    // 99 '#' (35): L1 = 99 x 35, L2 = 49 x 35, L3 = 33 x 35.
    QByteArray line(114, '#');
    EXPECT_EQ(LineChecksum(line), QByteArray("034650171501155"));
    line[5] = 'A'; // 65 at position 6: 30 more in all three
    EXPECT_EQ(LineChecksum(line), QByteArray("034950174501185"));
    line[99] = 'Z'; // past character 99: not counted
    EXPECT_EQ(LineChecksum(line), QByteArray("034950174501185"));
    // "$", 143, "}" and 96 '#': 36 + 143 + 125 + 3360, 143 + 48 x 35, 125 + 32 x 35.
    EXPECT_EQ(historyTerminator(43), Terminator);
    // The line "x" has no checksum columns and adds nothing; the other two give 1 + 12345, 2 +
    // 12345 and 3 + 12345.
    EXPECT_EQ(historyTotals(
                  {"x", QByteArray(99, ' ') + "000010000200003", QByteArray(99, ' ') + "123451234512345"}),
              QByteArray("0000012346"
                         "0000012347"
                         "0000012348"));
}

TEST_F(History, RowLayout)
{
    EXPECT_EQ(historyRow(one[0], when), row("09:05", "31.12.2026", "Anna", "16", "1230", "1,50", 'L'));
    // The kind letter sits at offset 89, after 5 + 10 + 51 + 3 + 10 + 10 characters.
    const HisStr kinds[] = {{"a", 1, 0, 0, 1}, {"a", 1, 0, 0, 2}, {"a", 1, 0, 0, 3}};
    EXPECT_EQ(historyRow(kinds[0], when).at(89), 'A');
    EXPECT_EQ(historyRow(kinds[1], when).at(89), 'T');
    EXPECT_EQ(historyRow(kinds[2], when).at(89), 'N');
    // The date is dd.mm.yyyy whatever the locale says.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(historyRow(one[0], when).mid(5, 10), QByteArray("31.12.2026"));
    // The default locale holds for the whole process, so it must not stay American for the tests
    // that follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(History, FieldsNeverOutgrowTheRow)
{
    // Numbers too wide for their field are held at the widest value that fits, so 123456 becomes
    // 999 in three characters, while the name is cut to 51. The unknown kind 9 is written as L.
    const HisStr wide{QByteArray(80, 'n'), 123456, std::numeric_limits<int>::min(), 1e12, 9};
    const QByteArray r = historyRow(wide, when);
    ASSERT_EQ(r.size(), HistoryRowLength);
    EXPECT_EQ(r.mid(15, 51), QByteArray(51, 'n'));
    EXPECT_EQ(r.mid(66, 3), QByteArray("999"));
    EXPECT_EQ(r.mid(69, 10), QByteArray("-999999999"));
    EXPECT_EQ(r.mid(79, 10), QByteArray("9999999,99"));
    EXPECT_EQ(r.mid(89, 10), QByteArray("L#########"));
}

TEST_F(History, FirstMatchEverCreatesTheFolderAndFileOne)
{
    ASSERT_TRUE(AppendHistory(recordState, state, 1, one, 0, when));
    const QByteArray first = row("09:05", "31.12.2026", "Anna", "16", "1230", "1,50", 'L');
    EXPECT_EQ(readFile(file(1)), handMadeFile({first}));
    int rows = 0;
    QString date;
    EXPECT_TRUE(CheckHistoryFile(recordState, 1, rows, date));
    EXPECT_EQ(rows, 1);
    // The date reported is today's although the row carries 31.12.2026, so it does not come from
    // the rows.
    EXPECT_EQ(date, QDate::currentDate().toString("dd.MM.yyyy"));
    // The next match adds its row to the same file.
    ASSERT_TRUE(AppendHistory(recordState, state, 1, one, 0, when));
    EXPECT_EQ(readFile(file(1)), handMadeFile({first, first}));
}

TEST_F(History, AHandMadeFileIsAcceptedAndKept)
{
    writeFile(file(1), handMadeFile(TwoRows));
    int rows = 0;
    QString date;
    ASSERT_TRUE(CheckHistoryFile(recordState, 1, rows, date));
    EXPECT_EQ(rows, 2);
    // Two of the four entries are filled and the count passed is 2, so the empty ones must leave
    // no rows.
    std::array<HisStr, 4> two{HisStr{"Boris", 8, 10, 0.0, 2}, HisStr{"Vera", 8, -10, -99.99, 3}};
    ASSERT_TRUE(AppendHistory(recordState, state, 2, two, 0, when));
    EXPECT_EQ(
        readFile(file(1)),
        handMadeFile({TwoRows[0], TwoRows[1], row("09:05", "31.12.2026", "Boris", "8", "10", "0,00", 'T'),
                      row("09:05", "31.12.2026", "Vera", "8", "-10", "-99,99", 'N')}));
}

TEST_F(History, AKeptRowWithEditedChecksumColumnsIsWrittenBackWithItsOwn)
{
    // The check sums characters 1-99 only, so the file passes; the totals of the file written
    // are taken from the columns.
    const QByteArray edited = TwoRows[0].left(99) + "99999x999999999";
    // The totals line still holds the sums of the unedited rows, and the check accepts it.
    writeFile(file(1), handMadeFile(TwoRows).replace(TwoRows[0], edited));
    int rows = 0;
    QString date;
    ASSERT_TRUE(CheckHistoryFile(recordState, 1, rows, date));
    ASSERT_TRUE(AppendHistory(recordState, state, 1, one, 0, when));
    const QByteArray added = row("09:05", "31.12.2026", "Anna", "16", "1230", "1,50", 'L');
    // Carried over as edited, the middle column x9999 would be no number and the totals would
    // differ, so the append has to work out the kept row's columns again from its first 99
    // characters.
    EXPECT_EQ(readFile(file(1)), handMadeFile({TwoRows[0], TwoRows[1], added}));
    EXPECT_TRUE(CheckHistoryFile(recordState, 1, rows, date));
    EXPECT_EQ(rows, 3);
}

TEST_F(History, AFullFileGetsNoMoreRows)
{
    QList<QByteArray> rows;
    for (int i = 0; i < HistoryRowLimit; ++i)
        rows << TwoRows[i % 2];
    const QByteArray full = handMadeFile(rows);
    writeFile(file(1), full);
    ASSERT_TRUE(AppendHistory(recordState, state, 1, one, 0, when));
    EXPECT_EQ(readFile(file(1)), full);
    EXPECT_EQ(readFile(file(2)), handMadeFile({historyRow(one[0], when)}));
}

TEST_F(History, DamagedFilesAreSetAsideAndKept)
{
    const QByteArray good = handMadeFile(TwoRows);
    // The first replacement changes one row, since the other has a slash after Anna, and keeps the
    // length, so the checksum alone gives it away. For the missing totals, searching back from
    // size - 3 skips the final line break, and + 2 keeps the one after the terminator.
    const QByteArray damaged[] = {
        QByteArray(good).replace("Anna ", "Anne "),               // a row edited
        QByteArray(good).replace("$\x8f}", "$\x90}"),             // the terminator edited
        good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2), // no totals line
        QByteArray(good).replace("00000", "0000x"),               // totals that are no numbers
        good.left(good.indexOf("$")),                             // no terminator
        QByteArray(good).replace("1,50L", "1,5L"),                // a row short of 114
        QByteArray(3000, '\xff'),
        QByteArray("\r\n\r\n"),
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        // The .bad file of the previous round has to go, or this round's file would be set aside
        // under the next name, as at the end of the test.
        QDir(path("History")).removeRecursively();
        writeFile(file(1), bytes);
        int rows = -1;
        QString date;
        EXPECT_FALSE(CheckHistoryFile(recordState, 1, rows, date));
        ASSERT_TRUE(AppendHistory(recordState, state, 1, one, 0, when));
        EXPECT_EQ(readFile(file(1) + ".bad"), bytes);
        EXPECT_EQ(readFile(file(1)), handMadeFile({historyRow(one[0], when)}));
    }
    // A second damaged file under the same number does not replace the first one set aside.
    writeFile(file(1), "garbage");
    ASSERT_TRUE(AppendHistory(recordState, state, 1, one, 0, when));
    EXPECT_EQ(readFile(file(1) + ".bad2"), QByteArray("garbage"));
}

TEST_F(History, ListingMarksDamagedFilesAndPassesOverGaps)
{
    const QByteArray damaged = QByteArray(handMadeFile(TwoRows)).replace("Anna ", "Anne ");
    writeFile(file(1), handMadeFile(TwoRows));
    writeFile(file(2), damaged);
    writeFile(file(4), handMadeFile({TwoRows[0]}));
    // A file set aside is left out of the list by its ending, and the N file turns up when the
    // last argument is 1, not 0.
    writeFile("History/Bridge_I0005.hst.bad", handMadeFile(TwoRows));
    writeFile("History/Bridge_N0006.hst", handMadeFile(TwoRows));
    state.Language = 1;
    const QList<HistoryFileEntry> list = ListHistoryFiles(recordState, state, 0);
    state.Language = 0;
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].number, 1);
    EXPECT_EQ(list[0].rows, 2);
    EXPECT_FALSE(list[0].damaged);
    EXPECT_EQ(list[1].number, 2);
    EXPECT_TRUE(list[1].damaged);
    EXPECT_EQ(list[1].rows, 0);
    EXPECT_EQ(list[1].label, QStringLiteral("File I0002 повреждён"));
    EXPECT_EQ(list[2].number, 4);
    EXPECT_EQ(list[2].rows, 1);
    EXPECT_EQ(list[2].label, "File I0004 " + QDate::currentDate().toString("dd.MM.yyyy"));
    // ReadHistoryRows has no argument for the kind of file, so the paths are set for 0 again after
    // this listing with 1.
    EXPECT_TRUE(ListHistoryFiles(recordState, state, 1).size() == 1);
    // The damaged file is never read into rows, and listing it leaves it as it was.
    SetHistoryPaths(recordState, state, 0);
    EXPECT_FALSE(ReadHistoryRows(recordState, 2).has_value());
    EXPECT_EQ(readFile(file(2)), damaged);
    ASSERT_TRUE(ReadHistoryRows(recordState, 1).has_value());
    EXPECT_EQ(ReadHistoryRows(recordState, 1)->size(), 2);
    EXPECT_FALSE(ReadHistoryRows(recordState, 3).has_value());
}

TEST_F(History, RoundTripIsByteExact)
{
    std::array<HisStr, 4> four{HisStr{"Anna", 16, 1, 0.1, 0}, HisStr{"B", 1, 2, 2.0, 1},
                               HisStr{"C", 3, 4, 5.0, 2}, HisStr{"D", 7, 8, 9.0, 3}};
    ASSERT_TRUE(AppendHistory(recordState, state, 4, four, 0, when));
    const QByteArray written = readFile(file(1));
    // Read: the rows; written again from them: the same bytes.
    QList<QByteArray> lines = written.split('\n');
    // Splitting at the line feed leaves an empty piece at the end, dropped here; the loop then
    // takes the carriage return off the other lines.
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    QList<QByteArray> again = lines.mid(0, 4);
    again << historyTerminator(43);
    again << historyTotals(again);
    EXPECT_EQ(joinLines(again), written);
}

TEST_F(History, AFailedWriteSaysSo)
{
    // A plain file with the folder's name keeps the folder from being made, so the append cannot
    // succeed.
    writeFile("History", "a file where the folder should be");
    EXPECT_FALSE(AppendHistory(recordState, state, 1, one, 0, when));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QString("Cann`t save history!"));
}

} // namespace
