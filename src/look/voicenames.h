#pragma once
// Names in the voice pack "QorCVoice3.dll": card stem + "Voice" + the voice language code. The
// program and the assets generator both build the names here.
#include <QString>

namespace voices {

inline constexpr const char* VoiceLibrary = "QorCVoice3.dll";
inline constexpr int LanguageCount = 10;

// "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor" for languages 0..9; empty
// for any other.
QString VoiceLanguageCode(int language);
// Suit 1 hearts .. 4 spades, rank 1 (two) .. 13 (ace): the ace of spades in English is
// "Pi5AVoiceEng".
QString voiceName(int suit, int rank, int language);

} // namespace voices
