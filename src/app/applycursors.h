#pragma once
// The cursors of the current set on the main window's controls: the form plain, the buttons
// clickable, the chat line a text cursor.
class TForm1;

// withOptions: also the options dialog's controls (its own half, through the dialog services).
void ApplyCursors(TForm1& form, bool withOptions);
// The cursors after a gathered trick or the human's card: the screen's as the window saved it
// (SavedCursor), the form's the plain one of the set.
void RestoreFormCursor(TForm1& form);
