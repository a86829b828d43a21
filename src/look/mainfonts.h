#pragma once
// The fonts of the main window's buttons and panels and of the waiting window, from the font
// slots and the window size.
#include <QFont>
#include <QList>

class QWidget;
struct SharedState;

// A font of a kind's slot face with a pixel height.
QFont SlotFont(const SharedState& state, const QString& kind, int pixelHeight, bool bold);

// Button6, Button9..11, BMode, BHistory, Button7 and Button8: the decor face, bold.
QFont MainButtonFont(const SharedState& state);
// Button1..Button5 and Panel1..Panel4 of the main menu's records list, fixed pitch.
QFont MenuRecordsFont(const SharedState& state);
// The records font of the base size, in which the member rows are fitted to their buttons.
QFont MenuFittingFont(const SharedState& state);
// The waiting window's two buttons and its four labels.
QFont WaitButtonFont(const SharedState& state);
QFont WaitLabelFont(const SharedState& state);

// The main menu's share of ApplyMainFonts: the main window hands over its menu buttons and the
// records list (the table's own buttons are done by TableView::ApplyMainFonts).
void ApplyMenuFonts(const SharedState& state, const QList<QWidget*>& menuButtons,
                    const QList<QWidget*>& recordsList);
