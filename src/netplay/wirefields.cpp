/*
 * Converts numbers and text to and from the byte fields of messages; a reader reports a bad field
 * in its result, while the digit builders assert their range.
 */
#include "netplay/wirefields.h"

#include <cassert>

#include "platform/cp1251.h"

namespace netplay::wire {

QByteArray twoDigits(int n)
{
    // Callers must keep n in range: 100 would give three bytes, since rightJustified pads but does
    // not cut.
    assert(n >= 0 && n <= 99);
    return QByteArray::number(n).rightJustified(2, '0');
}

char digitChar(int n)
{
    assert(n >= 0 && n <= 9);
    return static_cast<char>('0' + n);
}

std::optional<int> readDigits(QByteArrayView field)
{
    // Wire number fields are at most a few digits wide; nine keep any value inside an int.
    if (field.isEmpty() || field.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

NumberField readNumber(QByteArrayView field, int low, int high)
{
    const std::optional<int> value = readDigits(field);
    // Digits are tested before the range: "1a" gives BadDigits with value 0, while "14" against
    // 0..13 gives OutOfRange and keeps the 14.
    if (!value) return {0, FieldError::BadDigits};
    if (*value < low || *value > high) return {*value, FieldError::OutOfRange};
    return {*value, FieldError::None};
}

QByteArray fixedText(const QString& text, int width)
{
    // Cutting and padding follow the conversion, so width counts code page bytes and not UTF-16
    // units.
    return platform::toCp1251(text).left(width).leftJustified(width, ' ');
}

QByteArray cutText(const QString& text, qsizetype maxBytes)
{
    return platform::toCp1251(text).left(maxBytes);
}

QString textOf(QByteArrayView bytes)
{
    return platform::fromCp1251(bytes);
}

} // namespace netplay::wire
