#pragma once
// Names of every card picture resource: picture stems, the 48 decks and their codes, the 13 back
// families, the suit pictures and the table backgrounds. The loaders and the assets generator
// both build their names here, so a pack always holds what the program asks for.
// Suits are numbered 1 hearts, 2 diamonds, 3 clubs, 4 spades; ranks 1 (two) .. 13 (ace).
#include <QString>

namespace cards {

inline constexpr int DeckCount = 48;
inline constexpr int BackFamilyCount = 13;
inline constexpr int BackgroundStyleCount = 10;
inline constexpr int BackgroundColourCount = 7;

// Picture mode values of CardPictureMode.
inline constexpr int BitmapMode = 1;

// Sizes of the pictures.
inline constexpr int SmallWidth = 69, SmallHeight = 94;  // bitmap-mode faces and backs
inline constexpr int WideWidth = 146, NarrowWidth = 126; // PNG faces and backs
inline constexpr int LargeHeight = 198;
inline constexpr int SuitIconSize = 20, SuitSymbolSize = 40;

// "Ch", "Bu", "Kr", "Pi".
QString suitStem(int suit);
// "02" .. "10", "2J", "3Q", "4K", "5A".
QString rankPart(int rank);
// Suit stem then rank part: the ten of hearts is "Ch10", the queen of spades "Pi3Q".
QString pictureStem(int suit, int rank);

QString DeckCode(int deck);
// The code of the two to ten of a deck (and of its suit pictures, except for deck 11).
QString PipCode(int deck);
QString AceCode(int deck);
// The code of a deck's suit pictures: PipCode, except that deck 11 takes "Mod"'s.
QString SuitCode(int deck);
// The code of the pictures of one card of a deck: PipCode, DeckCode or AceCode by rank.
QString faceCode(int deck, int rank);
// Decks 0 to 27, 40 and 45 have wide faces.
bool isWideDeck(int deck);
// The pack holding a deck's faces: "" for deck 0 (the program's own), else "QorCards06A.dll" ...
QString deckLibrary(int deck);
int faceWidth(int deck);

// Face resource name: stem + code + ("" in bitmap mode, "B" in the PNG modes); deck 0's names are
// the program's own (CH02, CH02B).
QString faceName(int deck, int suit, int rank, bool pngMode);
// Small suit picture ("Cher", "Bubi", "Kres", "Piki" + SuitCode) and the large one (+ "B").
QString suitIconName(int deck, int suit);
QString suitSymbolName(int deck, int suit);

// Back families.
QString BackFamilyCode(int family);
// Ten backs for families 8 to 11, seven for the others.
int backCount(int family);
// "Ob01Mo" .. "Ob07Su", "Ob08XX" .. "Ob10XX".
QString backStem(int back);
// stem + family code + ("" in bitmap mode, else "B" for a wide deck, "U" for a narrow one).
QString backName(int family, int back, bool pngMode, bool wide);
// The program's own resources hold family 0's backs in bitmap form and in the wide PNG form.
bool backIsOwn(int family, bool pngMode, bool wide);
inline const char* BackLibrary = "QorCards06B.dll";

// Table backgrounds: "FonG" for style 2 colour 0, else "Fon" + two-digit style + colour code;
// then "" in the base window size, "B" otherwise.
QString BackgroundColourCode(int colour);
QString backgroundName(int style, int colour, bool baseSize);
inline const char* BackgroundLibrary = "QorBackG03.dll";
inline const char* GraphicsLibrary = "QorCGraph1.dll";

} // namespace cards
