// The word tables walked: every row the program's code looks up stands in a table with its ten
// cells filled.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "words/words.h"

namespace {

const QStringList Tables{"UWords", "Qor_1_WordsAll", "UnCalendar", "Qor_1_Options", "AccountWords"};

QString rowName(const WordTableRow& r)
{
    return QStringLiteral("%1::%2").arg(QLatin1String(r.table), QLatin1String(r.key));
}

// Every "Table::Key" the program's sources name.
QSet<QString> rowsLookedUp()
{
    const QRegularExpression use(QStringLiteral("\\b(%1)::([A-Za-z_][A-Za-z0-9_]*)").arg(Tables.join(u'|')));
    QSet<QString> names;
    QDirIterator files(QStringLiteral(BRIDGE_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : use.globalMatch(text))
            names << m.captured(1) + QStringLiteral("::") + m.captured(2);
    }
    return names;
}

} // namespace

TEST(WordTables, EveryRowTheCodeLooksUpExists)
{
    QSet<QString> rows;
    for (int i = 0; i < AllWordRowCount; ++i)
        rows << rowName(AllWordRows[i]);
    const QSet<QString> used = rowsLookedUp();
    ASSERT_GT(used.size(), 100); // the scan found the sources
    for (const QString& name : used)
        EXPECT_TRUE(rows.contains(name)) << qPrintable(name);
}

TEST(WordTables, EveryRowHasItsTenCells)
{
    const QSet<QString> used = rowsLookedUp();
    int walked = 0;
    for (int i = 0; i < AllWordRowCount; ++i) {
        const WordTableRow& r = AllWordRows[i];
        const QString name = rowName(r);
        if (!used.contains(name)) continue;
        ++walked;
        // No row the code looks up has a cell meant to be empty yet.
        for (int language = 0; language < 10; ++language) {
            EXPECT_FALSE((*r.row)[language].trimmed().isEmpty())
                << qPrintable(name) << (r.index >= 0 ? QStringLiteral("[%1]").arg(r.index).toStdString() : "")
                << " language " << language;
        }
    }
    EXPECT_GT(walked, 100);
}
