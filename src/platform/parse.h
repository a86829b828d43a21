#pragma once
// Text helpers that never throw: bad input gives the caller's default or an empty optional.
#include <QString>
#include <optional>

namespace platform {

// A decimal integer with optional blanks around it and an optional sign; anything else,
// or a value outside 32 bits, gives the default.
int StrToIntDef(QStringView text, int defaultValue);
std::optional<int> StrToInt(QStringView text);

// A number with '.' as the decimal separator (the C locale, whatever the system's is).
std::optional<double> StrToFloat(QStringView text);

// Delphi's Copy: count characters from the 1-based index; an index or count past the end
// is cut to what the text has, a start before 1 counts from 1.
QString Copy(const QString& text, qsizetype index, qsizetype count);
QByteArray Copy(const QByteArray& bytes, qsizetype index, qsizetype count);

} // namespace platform
