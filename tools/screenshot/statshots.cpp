/*
 * Pictures the statistics windows over a made-up local file in a temporary home. Each scale and
 * language gives eight files, two views in each of looks 0 and 1 and the world window in all four,
 * so 32 in all. Besides SharedState the run changes the global StatGlobalView and the BRIDGE_HOME
 * variable, and each is reset separately at the end.
 */
#include "statshots.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "online/accountrecords.h"
#include "records/statfile.h"
#include "shotfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/statistics/statwindow.h"
#include "windows/statistics/worldstatwindow.h"

namespace {

bool save(QWidget& form, const QString& file)
{
    form.show();
    return saveShot(form, file);
}

// A statistics file of a player who has played for a while.
void writeLocalFile()
{
    records::StatCounters c{};
    const int lines[9] = {48210, 31770, 212, 26930, 19880, 143, 35120, 12460, 201};
    // The counters are used from 1 to 9, the array from 0, hence the shift; the braces above zero
    // the rest.
    for (int k = 1; k <= 9; ++k)
        c[k] = lines[k - 1];
    records::writeStatFile(records::statFilePath(), c);
}

} // namespace

bool writeStatShots(SharedState& s, const QString& folder)
{
    const SharedState saved = s;
    QTemporaryDir home;
    // Set before writeLocalFile, which asks for the file's path without naming a folder.
    qputenv("BRIDGE_HOME", home.path().toUtf8());
    writeLocalFile();
    const ServiceSettings services;
    // Swaps the last word of the address: one ending in /dealstat becomes /stat. The ending is cut
    // by length, not checked.
    s.StatisticsUrl =
        services.DealStatisticsUrl.chopped(QStringLiteral("dealstat").size()) + QStringLiteral("stat");
    s.GameLiked = false;
    // The shots' own account, signed out.
    const online::AccountData account;
    bool ok = true;
    for (const double scale : {1.0, 2.0})
        for (const int language : {0, 1})
            for (const int look : {0, 1, 2, 3}) {
                s.WindowScaleX = s.WindowScaleY = s.WindowScale = scale;
                s.Language = static_cast<std::uint8_t>(language);
                s.SkinnedDialogs = look == 0;
                s.PlainCaptionStyle = static_cast<std::uint8_t>(look == 0 ? 2 : look);
                const QString tag =
                    QStringLiteral("%1-%2-%3")
                        .arg(look == 0 ? QStringLiteral("picture") : QStringLiteral("plain%1").arg(look))
                        .arg(language == 0 ? QStringLiteral("en") : QStringLiteral("ru"))
                        .arg(scale == 1.0 ? 760 : 1520);
                const QDir out(folder);
                for (const int view : {0, 1}) {
                    // The window has one plain look; its caption styles are the world window's.
                    if (look > 1) break;
                    // The view is a global, not a constructor argument, so it is chosen before the
                    // window is built.
                    StatGlobalView = static_cast<std::uint8_t>(view);
                    TFormStat local(s, services);
                    const QString name =
                        view == 0 ? QStringLiteral("statlocal-") : QStringLiteral("statglobal-");
                    ok = save(local, out.filePath(name + tag + QStringLiteral(".png"))) && ok;
                }
                TFStat world(s, account);
                ok = save(world, out.filePath(QStringLiteral("statworld-") + tag + QStringLiteral(".png"))) &&
                     ok;
            }
    StatGlobalView = 0;
    s = saved;
    // The temporary home is removed on return, so the variable must not go on naming it.
    qunsetenv("BRIDGE_HOME");
    return ok;
}
