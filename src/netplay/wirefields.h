#pragma once
// Field helpers shared by the message builders and parsers: fixed-width decimal fields, single
// digits, and code page 1251 text fields.
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace netplay::wire {

// n in 0..99 as two digits, "05" below 10.
QByteArray twoDigits(int n);
// A single decimal digit character for 0..9.
char digitChar(int n);

// The value of a field made of decimal digits only (no sign, no blanks); nothing otherwise.
std::optional<int> readDigits(QByteArrayView field);
// The value of a field of decimal digits within [low, high]; the refusal tells which test failed.
enum class FieldError { None, BadDigits, OutOfRange };
struct NumberField
{
    int value = 0;
    FieldError error = FieldError::None;
};
NumberField readNumber(QByteArrayView field, int low, int high);

// The text as code page 1251 bytes, cut or padded with blanks to exactly width bytes.
QByteArray fixedText(const QString& text, int width);
// The text as code page 1251 bytes, cut to at most maxBytes.
QByteArray cutText(const QString& text, qsizetype maxBytes);
QString textOf(QByteArrayView bytes);

} // namespace netplay::wire
