/*
 * Pictures the submission window in two languages and four looks, each with place -1 and with
 * place 3, which makes 16 files. The state is changed in place before each window is built and
 * restored once after the last, so a new field set here is covered by the same copy.
 */
#include "serverwriteshots.h"

#include <QDir>

#include "online/accountrecords.h"
#include "shotfile.h"
#include "state/state.h"
#include "windows/club/worldtopteninput.h"

namespace {

bool shoot(SharedState& s, const QString& folder, const QString& name, int place)
{
    // The shots' own account, signed out.
    const online::AccountData account;
    // Deleted below before the next look is set, so no window outlives the state it was built
    // with.
    auto* window = new TFormServerWrite(s, account, {2350, place}, nullptr);
    window->show();
    const bool ok = saveShot(*window, QDir(folder).filePath(name + QStringLiteral(".png")));
    delete window;
    return ok;
}

} // namespace

bool writeServerWriteShots(SharedState& s, const QString& folder)
{
    const SharedState saved = s;
    s.Nick = QString::fromUtf8("Ёжик_77");
    s.City = QStringLiteral("Sankt-Peterburg");
    s.Country = QStringLiteral("1-001");
    s.Sex = QStringLiteral("W");
    bool ok = true;
    const std::pair<const char*, std::uint8_t> languages[] = {{"en", 0}, {"ru", 1}};
    for (const auto& [code, language] : languages)
        for (int look = 0; look <= 3; ++look) {
            s.Language = language;
            s.SkinnedDialogs = look == 0;
            // Look 0 is the picture look and takes caption style 2; looks 1 to 3 are their own
            // style number.
            s.PlainCaptionStyle = static_cast<std::uint8_t>(look == 0 ? 2 : look);
            const QString tag =
                (look == 0 ? QStringLiteral("picture") : QStringLiteral("plain%1").arg(look)) +
                QLatin1Char('-') + QString::fromLatin1(code);
            ok = shoot(s, folder, QStringLiteral("serverwrite-") + tag, -1) && ok;
            ok = shoot(s, folder, QStringLiteral("serverwrite-placed-") + tag, 3) && ok;
        }
    s = saved;
    return ok;
}
