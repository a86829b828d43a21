/*
 * Picks four different adverts out of the list text by searching it for keys; no parsed form is
 * kept, so each lookup scans from the start. The choice reads the count, draws the numbers, then
 * reads three values for each number. A missing piece at any stage gives nullopt for the whole
 * choice.
 */
#include "extras/advertlist.h"

#include <algorithm>

namespace extras {
namespace {

const QString CountKey = QStringLiteral("SecAdv0000=");
const QString ValueEnd = QStringLiteral("##");

QString advertKey(int k, QChar field)
{
    return QStringLiteral("SecAdv%1%2=").arg(k, 3, 10, QLatin1Char('0')).arg(field);
}

} // namespace

std::optional<int> AdvertCount(const QString& list)
{
    const qsizetype at = list.indexOf(CountKey);
    if (at < 0) return std::nullopt;
    // mid returns fewer characters at the end of the text, which the size test catches.
    const QString digits = list.mid(at + CountKey.size(), 3);
    if (digits.size() != 3) return std::nullopt;
    int count = 0;
    for (const QChar c : digits) {
        // Compared with '0' and '9' because QChar::isDigit also accepts digits of other scripts;
        // "012" gives 12.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        count = count * 10 + (c.unicode() - '0');
    }
    return count;
}

std::optional<QString> AdvertValue(const QString& list, const QString& key)
{
    const qsizetype at = list.indexOf(key);
    if (at < 0) return std::nullopt;
    const qsizetype from = at + key.size();
    const qsizetype end = list.indexOf(ValueEnd, from);
    if (end < 0) return std::nullopt;
    // When "##" follows the key directly, the value is empty but still present.
    return list.mid(from, end - from);
}

std::optional<Advert> ReadAdvert(const QString& list, int k)
{
    const auto picture = AdvertValue(list, advertKey(k, QLatin1Char('I')));
    const auto name = AdvertValue(list, advertKey(k, QLatin1Char('N')));
    const auto link = AdvertValue(list, advertKey(k, QLatin1Char('L')));
    if (!picture || !name || !link) return std::nullopt;
    return Advert{*picture, *name, *link};
}

std::optional<std::array<Advert, 4>> ChooseAdverts(const QString& list, const RandomBelow& random)
{
    const std::optional<int> count = AdvertCount(list);
    // With fewer than four numbers to draw from, the redraw loop below could never finish.
    if (!count || *count <= 3) return std::nullopt;
    // Each number is drawn again until it differs from the ones before it.
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Searches just the first i entries, those already drawn.
        const auto taken = [&](int k) {
            return std::find(numbers.begin(), numbers.begin() + i, k) != numbers.begin() + i;
        };
        int k = 0;
        do {
            k = random(*count) + 1;
        } while (taken(k));
        numbers[i] = k;
    }
    std::array<Advert, 4> adverts;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::optional<Advert> advert = ReadAdvert(list, numbers[i]);
        // One incomplete advert rejects all four; no replacement is drawn.
        if (!advert) return std::nullopt;
        adverts[i] = std::move(*advert);
    }
    return adverts;
}

} // namespace extras
