/*
 * Composes each picture from two grabs, since a popup menu and a dialog are top-level widgets that
 * a grab of the main window leaves out. For each size, language and look the one main window is
 * brought up to date first, then writeLook opens the menu and the question in turn, 16 pictures in
 * all. Both are opened without waiting for an answer, so the run goes on by itself.
 */
#include "menushots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>

#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "app/menustart.h"
#include "app/windowsize.h"
#include "look/graphics.h"
#include "shotfile.h"
#include "state/state.h"
#include "windows/match/leavequestion.h"
#include "words/words.h"

namespace {

// The window with a top-level picture (menu or dialog) drawn over it where it shows.
QImage over(TForm1& main, QWidget& top, QPoint at)
{
    QImage picture = main.grab().toImage();
    QPainter p(&picture);
    p.drawPixmap(at, top.grab());
    return picture;
}

bool writeLook(TForm1& main, const QString& folder, const QString& tag)
{
    bool ok = true;
    // The popup menu where the player right-clicks, the match's items on.
    main.setMatchMenuItems(true);
    main.MRadio->setEnabled(true);
    main.MChat->setEnabled(true);
    // The same point serves twice, in screen coordinates to open the menu and in window
    // coordinates to draw it; at 760 by 500 it is (253, 125).
    const QPoint click(main.width() / 3, main.height() / 4);
    main.PopupMenu1->popup(main.mapToGlobal(click));
    QApplication::processEvents();
    ok = saveShot(over(main, *main.PopupMenu1, click),
                  QDir(folder).filePath(QStringLiteral("popup-%1.png").arg(tag))) &&
         ok;
    main.PopupMenu1->hide();
    // The match items are switched off again, as the same window is used for the next round.
    main.setMatchMenuItems(false);

    const int lang = main.state().Language;
    TFormLeave question(&main, main.state(),
                        UWords::LeaveGame[lang] + QLatin1Char(' ') + UWords::DataWillBeLost[lang]);
    question.show();
    QApplication::processEvents();
    const QPoint centre((main.width() - question.width()) / 2, (main.height() - question.height()) / 2);
    ok = saveShot(over(main, question, centre),
                  QDir(folder).filePath(QStringLiteral("leave-%1.png").arg(tag))) &&
         ok;
    question.hide();
    return ok;
}

} // namespace

bool writeMenuShots(SharedState& s, const QString& folder)
{
    const ShotMainWindow main(s);
    main->show();
    bool ok = true;
    for (const int size : {1, 5}) {
        for (const int language : {0, 1}) {
            for (const bool pictures : {false, true}) {
                s.Language = static_cast<std::uint8_t>(language);
                s.SkinnedDialogs = pictures;
                s.InterfaceLook = pictures ? 1 : 0;
                s.WindowSizeMode = static_cast<std::uint8_t>(size);
                // The state is filled before these calls apply it, and the tag below takes the
                // window's width only after the resize.
                ApplyWindowSize(*main);
                ApplyLanguage(*main);
                EnterMainMenu(*main);
                const QString tag = QStringLiteral("%1-%2-%3")
                                        .arg(main->width())
                                        .arg(PictureLanguageCode[language])
                                        .arg(pictures ? QStringLiteral("picture") : QStringLiteral("plain"));
                ok = writeLook(*main, folder, tag) && ok;
            }
        }
    }
    return ok;
}
