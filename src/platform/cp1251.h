#pragma once
// Code page 1251: the byte form of every text file and wire message the game exchanges.
#include <QByteArray>
#include <QString>

namespace platform {

// The character of one byte; byte 0x98, which the code page leaves unmapped, stays U+0098.
char16_t cp1251ToUnicode(unsigned char byte);
QString fromCp1251(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray toCp1251(QStringView text);
// True when every character of the text has a byte in the code page.
bool fitsCp1251(QStringView text);

} // namespace platform
