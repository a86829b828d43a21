#pragma once
// One word or phrase of the interface in the ten languages, in the order English, Russian,
// German, French, Spanish, Chinese, Italian, Czech, Japanese, Korean. A cell may be empty, and
// an empty cell shows as empty: there is no fallback to another language.
#include <QString>
#include <array>

struct WordRow
{
    static constexpr int Languages = 10;
    std::array<const char16_t*, Languages> cells;

    QString operator[](int language) const
    {
        if (language < 0 || language >= Languages) return {};
        return QString::fromUtf16(cells[static_cast<std::size_t>(language)]);
    }
};

// The suffix of pictures that exist per language; Japanese and Korean use the English ones.
extern const WordRow PictureLanguageCode;
