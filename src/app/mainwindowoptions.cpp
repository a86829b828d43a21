// The main window's side of the options dialog: each change shown the moment it is made.
#include "app/applycursors.h"
#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "look/pictures.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/tableview.h"

void TForm1::applyCursors(bool withOptions)
{
    ApplyCursors(*this, withOptions);
}

void TForm1::applyLanguage()
{
    ApplyLanguage(*this);
}

void TForm1::applyButtonStyle()
{
    ApplyButtonStyle(*this);
}

void TForm1::applyWindowSize()
{
    ApplyWindowSize(*this);
}

void TForm1::applyMainFonts()
{
    ApplyMainFonts(*this);
}

void TForm1::applyTableColor()
{
    table->ApplyTableColor();
}

// At the table, the window's own scaled copy of the program-wide picture is made again at the
// current size and handed to the table. Elsewhere the main screen is shown again, except in title
// mode, where nothing is rebuilt and only the closing update() asks for a repaint.
void TForm1::redrawWithNewPictures()
{
    if (m_session.flow().screen == app::Screen::Table) {
        TableBackground = pictures().TableBackground.scaled(size()).convertToFormat(QImage::Format_RGB32);
        table->setTableBackground(TableBackground);
    } else if (!m_state.TitleMode) {
        ShowMainScreen(menu, 0);
    }
    update();
}
