#pragma once
// The advert list: a UTF-8 text searched for keys. "SecAdv0000=" and three digits give the count
// N; advert k (001..N) has its picture address, name and link under "SecAdvkkkI=", "N=" and "L=",
// each value ending before the first "##" after its key. Nothing else of the text matters.
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace extras {

struct Advert
{
    QString picture, name, link;
};

// N, 0..999; nullopt when the key is missing or not followed by three decimal digits.
std::optional<int> AdvertCount(const QString& list);
// The value after the key's first occurrence, up to the next "##"; nullopt when the key is
// missing or no "##" follows it.
std::optional<QString> AdvertValue(const QString& list, const QString& key);
// Advert k's three values; nullopt when one of them is missing.
std::optional<Advert> ReadAdvert(const QString& list, int k);

// Gives a number in 0..bound-1.
using RandomBelow = std::function<int(int bound)>;
// Four adverts with distinct numbers drawn at random from 1..N; nullopt when the list has no
// count, a count of 3 or less, or a chosen advert is incomplete.
std::optional<std::array<Advert, 4>> ChooseAdverts(const QString& list, const RandomBelow& random);

} // namespace extras
