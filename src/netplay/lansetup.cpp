/*
 * Checks typed text for a dotted address or a port, characters first and numbers after.
 */
#include "netplay/lansetup.h"

#include <QStringList>

namespace {

// Empty text passes, so the validators test for emptiness themselves.
bool onlyOf(const QString& text, bool dots)
{
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(dots && c == QLatin1Char('.')))
            return false;
    return true;
}

} // namespace

bool lanAddressCharacters(const QString& text)
{
    return onlyOf(text, true);
}

bool lanPortCharacters(const QString& text)
{
    return onlyOf(text, false);
}

bool lanAddressValid(const QString& text)
{
    if (!lanAddressCharacters(text)) return false;
    const QStringList groups = text.split(QLatin1Char('.'));
    if (groups.size() != 4) return false;
    // "10..0.1" splits into an empty group and is refused here; the size limit comes before toInt.
    for (const QString& g : groups)
        if (g.isEmpty() || g.size() > 3 || g.toInt() > 255) return false;
    return true;
}

std::optional<quint16> lanPort(const QString& text)
{
    if (text.isEmpty() || text.size() > 5 || !lanPortCharacters(text)) return std::nullopt;
    const int port = text.toInt();
    // Five digits can still be too large: "70000" gets this far and is refused.
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<quint16>(port);
}
