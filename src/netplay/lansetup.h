#pragma once
// What the login dialog accepts as the host's address and port of network play.
#include <QString>
#include <optional>

// Four groups of one to three digits joined by three dots, each 0..255.
bool lanAddressValid(const QString& text);

// A decimal port 1..65535; nothing for any other text.
std::optional<quint16> lanPort(const QString& text);

// What the address and port boxes let in while typing: digits and dots, digits.
bool lanAddressCharacters(const QString& text);
bool lanPortCharacters(const QString& text);
