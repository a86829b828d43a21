/*
 * Fills a temporary folder with made-up club and history files, points the shared state at it, and
 * pictures the Top Ten and history windows over them. clubFile and historyFile only build bytes;
 * writeFile puts them on disk before the first window is made. Look, language and play mode travel
 * in the one SharedState, so they are set ahead of each window's constructor, and the caller's
 * values return at the end. A failed shot does not stop the run, it only turns the result false.
 */
#include "recordsshots.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "platform/cp1251.h"
#include "records/history.h"
#include "records/recordsstate.h"
#include "shotfile.h"
#include "state/state.h"
#include "windows/records/historywindow.h"
#include "windows/records/toptenwindow.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile does not create folders, so the parent is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Five filler lines, then ten rows of 28 bytes: the name in 20, the score in 6, the line end in 2.
// Scores fall by 730 a row, from 9800 to 3230.
QByteArray clubFile(bool network)
{
    const char* const names[] = {"Анна",  "Boris", "Clara Oswald", "Dmitri", "Eve",
                                 "Фёдор", "Gwen",  "Hiroshi",      "Ida",    "Jan"};
    QByteArray out;
    for (int i = 1; i <= 5; ++i)
        out += "member line " + QByteArray::number(i) + "\r\n";
    for (int p = 0; p < 10; ++p) {
        // Converted before padding, so that the 20 columns count one byte per letter; in UTF-8 a
        // Cyrillic name would come out short.
        QByteArray name = platform::toCp1251(QString::fromUtf8(names[p]));
        if (network) name += " (net)";
        out += name.leftJustified(20, ' ', true) + QByteArray::number(9800 - 730 * p).rightJustified(6, ' ') +
               "\r\n";
    }
    return out;
}

// Row i is dated i days after 20 December, 7 * i minutes later in the hour: with minutes 2 the
// fifth row gets 24 December, 18:30. The sum must stay below 60 or the QTime is invalid.
QByteArray historyFile(const QList<HisStr>& rows, int minutes)
{
    QList<QByteArray> lines;
    for (int i = 0; i < rows.size(); ++i)
        lines << historyRow(rows[i], QDateTime(QDate(2026, 12, 20 + i), QTime(18, minutes + 7 * i)));
    lines << historyTerminator(43);
    // The totals are worked out from the rows and the terminator, so this line comes last.
    lines << historyTotals(lines);
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace

bool writeRecordsShots(SharedState& s, const QString& folder)
{
    QTemporaryDir home;
    const SharedState kept = s;
    RecordsState records;
    s.ProgramDir = home.path() + QStringLiteral("/");
    bool ok = writeFile(s.ProgramDir + s.ClubFileName, clubFile(false)) &&
              writeFile(s.ProgramDir + s.NetClubFileName, clubFile(true));
    // Needs ProgramDir set above; historyFilePath then works from records alone.
    SetHistoryPaths(records, s, 0);
    ok = writeFile(
             historyFilePath(records, 1),
             historyFile({{platform::toCp1251(QStringLiteral("Анна")), 16, 1340, 1.68, 0},
                          {platform::toCp1251(QStringLiteral("Анна/Boris/Clara/Dmitri")), 16, -420, 1.2, 3},
                          {"Anna", 16, 2210, 12.5, 1},
                          {"Anna/Tom/Ivy/Max", 16, 90, 0.06, 2},
                          {platform::toCp1251(QStringLiteral("Анна")), 8, -60, -0.15, 0}},
                         2)) &&
         ok;
    // The name is swapped after the totals were made from "Eve", so the row no longer matches
    // them: this is the damaged match.
    ok = writeFile(historyFilePath(records, 2),
                   QByteArray(historyFile({{"Eve", 16, 1, 1, 0}}, 5)).replace("Eve", "Evil")) &&
         ok;
    ok = writeFile(historyFilePath(records, 3), historyFile({{"Boris", 16, 700, 3.5, 0}}, 30)) && ok;
    for (const int language : {0, 1, 5}) {
        s.Language = static_cast<std::uint8_t>(language);
        const QString tag = QLatin1String(LanguageTags[language]);
        struct Look
        {
            bool pictures;
            int style;
            const char* name;
        };
        for (const Look look : {Look{true, 2, "picture"}, Look{false, 1, "plain1"}, Look{false, 2, "plain2"},
                                Look{false, 3, "plain3"}}) {
            s.SkinnedDialogs = look.pictures;
            s.PlainCaptionStyle = static_cast<std::uint8_t>(look.style);
            for (const bool network : {false, true}) {
                // The Top Ten is pictured only as "picture" and "plain2", the history in all four
                // looks: 4 + 8 files per language.
                if (!look.pictures && look.style != 2) break;
                s.NetworkMode = network;
                TFormTopTen topTen(s);
                // The window lives on the stack, so Qt must not delete it on close.
                topTen.setAttribute(Qt::WA_DeleteOnClose, false);
                topTen.show();
                ok = saveShot(topTen, QDir(folder).filePath(QStringLiteral("topten-%1-%2-%3.png")
                                                                .arg(QLatin1String(look.name), tag,
                                                                     network ? QStringLiteral("net")
                                                                             : QStringLiteral("single")))) &&
                     ok;
            }
            // Hides the outer kept within this pass; the saved SharedState is the one restored
            // after the loops.
            HistoryWindowState kept;
            kept.FirstShow = true;
            TFHistory history(s, records, kept);
            history.setAttribute(Qt::WA_DeleteOnClose, false);
            history.show();
            history.ListBox1->setCurrentRow(0);
            ok = saveShot(history,
                          QDir(folder).filePath(
                              QStringLiteral("history-%1-%2.png").arg(QLatin1String(look.name), tag))) &&
                 ok;
            history.ListBox1->setCurrentRow(1);
            ok = saveShot(
                     history,
                     QDir(folder).filePath(
                         QStringLiteral("history-%1-%2-damaged.png").arg(QLatin1String(look.name), tag))) &&
                 ok;
        }
    }
    s = kept;
    return ok;
}
