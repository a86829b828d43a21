/*
 * Joins a card's picture stem, the word "Voice" and a three-letter language code into one name;
 * for a language outside 0..9 the name simply ends in "Voice".
 */
#include "look/voicenames.h"

#include <array>

#include "look/cardnames.h"

namespace voices {

QString VoiceLanguageCode(int language)
{
    static constexpr std::array<const char*, LanguageCount> Codes{"Eng", "Rus", "Deu", "Fra", "Spa",
                                                                  "Chi", "Ita", "Cze", "Jap", "Kor"};
    return language >= 0 && language < LanguageCount ? QLatin1String(Codes[language]) : QString();
}

QString voiceName(int suit, int rank, int language)
{
    return cards::pictureStem(suit, rank) + QLatin1String("Voice") + VoiceLanguageCode(language);
}

} // namespace voices
