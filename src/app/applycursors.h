#pragma once
// The cursors of the current set on the main window's controls: the form plain, the buttons
// clickable, the chat line a text cursor.
class TForm1;

// withOptions: also the options dialog's controls (its own half, through the dialog services).
void ApplyCursors(TForm1& form, bool withOptions);
// The form's cursor after the computer's move or the human's card: the plain one of the set.
void RestoreFormCursor(TForm1& form);
