#include "platform/parse.h"

#include <charconv>
#include <limits>
#include <string>

namespace platform {
namespace {

template <typename Text>
Text copyRange(const Text& text, qsizetype index, qsizetype count)
{
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > text.size())
        return {};
    return text.mid(index - 1, std::min(count, text.size() - index + 1));
}

} // namespace

std::optional<int> StrToInt(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty() || trimmed.size() > 16)
        return std::nullopt;
    const std::string s = trimmed.toStdString();
    const char* first = s.data();
    if (*first == '+')
        ++first;
    long long value = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int StrToIntDef(QStringView text, int defaultValue)
{
    return StrToInt(text).value_or(defaultValue);
}

std::optional<double> StrToFloat(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty() || trimmed.size() > 64)
        return std::nullopt;
    const std::string s = trimmed.toStdString();
    const char* first = s.data();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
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
