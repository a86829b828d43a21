#pragma once
// The table background and the interface fonts.

struct SharedState;

// Fills TableBackground from the cards look's backdrop (cardsLook, when "QorCGraph1.dll" is there)
// or from BackgroundStyle and BackgroundColour. False when a pack was missing; the affected
// choices then fall back (look flags to 0, style 2 colour 0) and the program's own FonG is used.
bool LoadGraphics(SharedState& state, bool cardsLook);

// The four font kinds get their default faces: decor and serif "Comic Sans MS", fixed "Fixedsys",
// conew "Courier New" (the size percents stay). Also installs the font substitutions.
void SetDefaultFonts(SharedState& state);

// Maps the Windows face names the game uses ("Comic Sans MS", "Fixedsys", "Courier New", "Arial",
// "MS Sans Serif", "Tahoma") to installed faces. Safe to call more than once.
void InstallFontSubstitutions();
