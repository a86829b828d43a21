/*
 * Finds the help page for the interface language and opens it in the browser, with a notice for
 * each step that fails.
 */
#include "app/helppage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/mainwindow.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "state/appservices.h"
#include "state/services.h"
#include "state/state.h"
#include "words/words.h"

namespace app {
namespace {

// The languages with a page of their own, by language index.
QString pageCode(int language)
{
    switch (language) {
    case 0:
        return QStringLiteral("en");
    case 1:
        return QStringLiteral("ru");
    default:
        return {};
    }
}

} // namespace

QString HelpPagePath(int language, bool* translated)
{
    QString code = pageCode(language);
    // Set before the fallback below, while an empty code still means that the language has no
    // page. Language 1 gives bridge-ru.html and true; language 2 gives bridge-en.html and false.
    if (translated) *translated = !code.isEmpty();
    if (code.isEmpty()) code = pageCode(0);
    // The folder name is appended directly, so programDataDir() has to end with a separator.
    return platform::programDataDir() + QStringLiteral("help/bridge-") + code + QStringLiteral(".html");
}

void HelpClick(TForm1& form)
{
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    const int lang = form.state().Language;
    bool translated = false;
    const QString page = HelpPagePath(lang, &translated);
    // This notice does not end the function: the English page is still opened after it.
    if (!translated)
        sharedServices().ShowNotice(UWords::Excuse[lang], UWords::HelpNotTranslated[lang], QString());
    // The program's own page only, never a path from outside.
    if (!QFileInfo(page).isFile())
        return sharedServices().ShowNotice(UWords::CantFindTheFile[lang], QFileInfo(page).fileName(),
                                           QString());
    if (!platform::services().OpenLink(QUrl::fromLocalFile(page)))
        sharedServices().ShowNotice(UWords::NoBrowser[lang], QDir::toNativeSeparators(page), QString());
}

} // namespace app
