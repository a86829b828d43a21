/*
 * Gives the main window's controls their cursor kinds from the current set, and puts the form's
 * own cursor back after a card has been played.
 */
#include "app/applycursors.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/mainwindow.h"
#include "look/cursors.h"
#include "look/qorcardsbutton.h"
#include "state/appservices.h"
#include "view/tableview.h"

void ApplyCursors(TForm1& form, bool withOptions)
{
    SetCursorKind(form.state(), &form, CursorKind::Plain);
    const MainScreenControls& m = form.menu;
    // Counts from 1: the loop covers Button[1] to Button[6] and leaves index 0 alone.
    for (int k = 1; k <= 6; ++k)
        SetCursorKind(form.state(), m.Button[static_cast<std::size_t>(k)], CursorKind::Clickable);
    const std::initializer_list<QWidget*> clickable{
        form.table->Button7, form.table->Button8, m.Button9, m.Button10,
        m.Button11,          m.BHistory,          m.BMode,   form.table->BitBtn1};
    for (QWidget* button : clickable)
        SetCursorKind(form.state(), button, CursorKind::Clickable);
    SetCursorKind(form.state(), form.table->Edit1, CursorKind::Text);
    if (withOptions) app::services().dialogs.ApplyOptionsCursors();
}

void RestoreFormCursor(TForm1& form)
{
    // The saved cursor comes back first, then the form takes the set's plain one.
    form.SavedCursor.restore();
    SetCursorKind(form.state(), &form, CursorKind::Plain);
}
