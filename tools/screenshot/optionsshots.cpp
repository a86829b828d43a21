/*
 * Pictures each tab of the options dialog in three languages and four looks, then the main window
 * at each of its sizes. One main window serves both parts; writeDialog puts look and language into
 * its state before building a dialog from it.
 */
#include "optionsshots.h"

#include <QDir>
#include <QTabWidget>

#include "app/mainwindow.h"
#include "app/menustart.h"
#include "app/windowsize.h"
#include "look/cardload.h"
#include "look/graphics.h"
#include "shotfile.h"
#include "state/state.h"
#include "windows/options/optionsdialog.h"

namespace {

// Every tab of the dialog in one look and language.
bool writeDialog(TForm1& main, const QString& folder, int language, bool pictureLook, int style)
{
    SharedState& s = main.state();
    s.Language = static_cast<std::uint8_t>(language);
    s.SkinnedDialogs = pictureLook;
    s.PlainCaptionStyle = static_cast<std::uint8_t>(style);
    // The first paint turns to the tab last used: the shots start from the first.
    main.optionsPageIndex() = 0;
    TFormOptions dialog(main);
    // The dialog lives on the stack, so Qt must not delete it on close.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    const QString look = pictureLook ? QStringLiteral("picture") : QStringLiteral("plain%1").arg(style);
    bool ok = true;
    // The count comes from the dialog, so an added tab is pictured too; page 0 becomes tab1 in the
    // file name.
    for (int page = 0; page < dialog.PageControl1->count(); ++page) {
        dialog.PageControl1->setCurrentIndex(page);
        ok = saveShot(dialog, QDir(folder).filePath(QStringLiteral("options-%1-%2-tab%3.png")
                                                        .arg(look, QLatin1String(LanguageTags[language]))
                                                        .arg(page + 1))) &&
             ok;
    }
    dialog.hide();
    return ok;
}

} // namespace

bool writeOptionsShots(SharedState& s, const QString& folder)
{
    const ShotMainWindow main(s);
    main->show();
    EnterMainMenu(*main);
    bool ok = true;
    for (const int language : {0, 1, 5}) {
        ok = writeDialog(*main, folder, language, true, 2) && ok;
        for (const int style : {1, 2, 3})
            ok = writeDialog(*main, folder, language, false, style) && ok;
    }
    // This comes after the dialogs, so they are pictured before any size change here; the state
    // keeps the last size mode when the function returns.
    for (int size = 1; size <= WindowSizeCount; ++size) {
        s.Language = 0;
        s.WindowSizeMode = static_cast<std::uint8_t>(size);
        ApplyWindowSize(*main);
        ok = saveShot(*main, QDir(folder).filePath(QStringLiteral("mainwindow-size%1.png").arg(size))) && ok;
    }
    return ok;
}
