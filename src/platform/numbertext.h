#pragma once
// Numbers typed or stored with either decimal separator ("12.5" and "12,5" both read as 12.5).
#include <QString>
#include <optional>

// The number in the text, or the default when the text is empty or still no number.
double TextToFloat(const QString& text, double defaultValue);
// The number in the text; an empty text gives 0, a text that is no number gives nothing.
std::optional<double> StrToFloatSafe(const QString& text);
