/*
 * Converts text to numbers and cuts substrings by 1-based index, reporting bad input through empty
 * optionals or results. The number functions share parseWhole, which demands that the whole
 * trimmed text be consumed; both Copy overloads share copyRange.
 */
#include "platform/parse.h"

#include <charconv>
#include <limits>
#include <string>

namespace platform {
namespace {

template <typename Text> Text copyRange(const Text& text, qsizetype index, qsizetype count)
{
    // Positions before the first use up part of the count: index 0, count 2 on "abc" becomes index
    // 1, count 1 and gives "a".
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > text.size()) return {};
    // Index 3, count 10 on "abcd" is cut to min(10, 2) and gives "cd".
    return text.mid(index - 1, std::min(count, text.size() - index + 1));
}

// The whole trimmed text as a number of type T, an optional leading '+' allowed; texts longer
// than maxLength are refused before they are read.
template <typename T> std::optional<T> parseWhole(QStringView text, qsizetype maxLength)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty() || trimmed.size() > maxLength) return std::nullopt;
    const std::string s = trimmed.toStdString();
    const char* first = s.data();
    // std::from_chars takes a leading minus but no plus.
    if (*first == '+') ++first;
    T value{};
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> StrToInt(QStringView text)
{
    // Read in a wider type, so that a value outside int is seen and refused instead of wrapping.
    const auto value = parseWhole<long long>(text, 16);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

int StrToIntDef(QStringView text, int defaultValue)
{
    return StrToInt(text).value_or(defaultValue);
}

std::optional<double> StrToFloat(QStringView text)
{
    return parseWhole<double>(text, 64);
}

QString Copy(const QString& text, qsizetype index, qsizetype count)
{
    return copyRange(text, index, count);
}

QByteArray Copy(const QByteArray& bytes, qsizetype index, qsizetype count)
{
    return copyRange(bytes, index, count);
}

} // namespace platform
