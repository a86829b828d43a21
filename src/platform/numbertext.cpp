#include "platform/numbertext.h"

#include "platform/parse.h"

namespace {

// The first character that is not a digit, a blank or a minus sign becomes the decimal point.
QString withDecimalPoint(QString text)
{
    for (QChar& c : text) {
        if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) {
            c = QLatin1Char('.');
            break;
        }
    }
    return text;
}

} // namespace

double TextToFloat(const QString& text, double defaultValue)
{
    if (text.isEmpty()) return defaultValue;
    return platform::StrToFloat(withDecimalPoint(text)).value_or(defaultValue);
}

std::optional<double> StrToFloatSafe(const QString& text)
{
    if (text.isEmpty()) return 0.0;
    return platform::StrToFloat(withDecimalPoint(text));
}
