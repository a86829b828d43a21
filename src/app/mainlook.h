#pragma once
// The look and the language of the main window's own controls, applied by the first paint.
class TForm1;

// NewStyle := NewButtons on every skinned button of the main window and of the wait window.
void ApplyButtonStyle(TForm1& form);
// The main window's half of the language change: the texts of the interface language on its
// caption, the menu's buttons, the members' header and the popup menu.
void ApplyLanguage(TForm1& form);
// The fonts of the main window's buttons and panels from the font slots and the window size:
// the menu's side buttons and "New Player", the members' rows and the table's two buttons.
void ApplyMainFonts(TForm1& form);
