// bridge-screenshot: pictures of the windows, for looking at them; each group of windows is
// written by its own *shots.cpp.
//   bridge-screenshot [output folder] [seed]
// Run under the offscreen platform: QT_QPA_PLATFORM=offscreen bridge-screenshot shots
#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "accountshots.h"
#include "clubtableshots.h"
#include "extrasshots.h"
#include "gamedialogshots.h"
#include "look/graphics.h"
#include "menushots.h"
#include "optionsshots.h"
#include "recordsshots.h"
#include "serverwriteshots.h"
#include "sideiconshots.h"
#include "state/state.h"
#include "statshots.h"
#include "tableshots.h"
#include "tourshots.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
    QDir().mkpath(folder);
    // One state for every group, as the program has one for all its windows.
    SharedState state;
    SetDefaultFonts(state);
    // "tour" as the third argument: the tournament windows only.
    if (argc > 3 && QByteArray(argv[3]) == "tour") return writeTourShots(state, folder) ? 0 : 1;
    // "account": the account windows only.
    if (argc > 3 && QByteArray(argv[3]) == "account")
        return writeAccountShots(state, folder, QStringLiteral("760")) &&
                       writeAccountShots(state, folder, QStringLiteral("1520"))
                   ? 0
                   : 1;
    bool ok = writeTableShots(state, folder, seed);
    ok = writeExtrasShots(state, folder) && ok;
    ok = writeAccountShots(state, folder, QStringLiteral("760")) && ok;
    ok = writeAccountShots(state, folder, QStringLiteral("1520")) && ok;
    ok = writeOptionsShots(state, folder) && ok;
    ok = writeSideIconShots(state, folder) && ok;
    ok = writeStatShots(state, folder) && ok;
    ok = writeMenuShots(state, folder) && ok;
    ok = writeClubTableShots(state, folder) && ok;
    ok = writeServerWriteShots(state, folder) && ok;
    ok = writeGameDialogShots(state, folder) && ok;
    ok = writeTourShots(state, folder) && ok;
    ok = writeRecordsShots(state, folder) && ok;
    return ok ? 0 : 1;
}
