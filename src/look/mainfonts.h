#pragma once
// The fonts of the main window's buttons and panels and of the waiting window, from the font
// slots and the window size.
#include <QFont>
#include <QList>

class QWidget;

// A font of a kind's slot face with a pixel height.
QFont SlotFont(const QString& kind, int pixelHeight, bool bold);

// Button6, Button9..11, BMode, BHistory, Button7 and Button8: the decor face, bold.
QFont MainButtonFont();
// Button1..Button5 and Panel1..Panel4 of the main menu's records list, fixed pitch.
QFont MenuRecordsFont();
// The records font of the base size, in which the member rows are fitted to their buttons.
QFont MenuFittingFont();
// The waiting window's two buttons and its four labels.
QFont WaitButtonFont();
QFont WaitLabelFont();

// The main menu's share of ApplyMainFonts: the main window hands over its menu buttons and the
// records list (the table's own buttons are done by TableView::ApplyMainFonts).
void ApplyMenuFonts(const QList<QWidget*>& menuButtons, const QList<QWidget*>& recordsList);
