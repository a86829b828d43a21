#pragma once
// The program's own reversible scrambler for stored server addresses, transfer settings and the
// older stored password: a key-driven keystream, then base64-alphabet packing without fill.
#include <QByteArray>

QByteArray EncodeText(const QByteArray& plain, quint16 key);
QByteArray DecodeText(const QByteArray& scrambled, quint16 key);
