/*
 * XORs each byte with the high byte of a 16-bit running key and packs the result as text; decoding
 * unpacks first and then runs the same key steps. The two directions stay in step because the key
 * advances on the scrambled byte, which both of them have.
 */
#include "platform/scrambler.h"

namespace {

// The keystream's multiplier and addend, shared by both directions.
constexpr quint32 kMultiplier = 40503;
constexpr quint32 kAddend = 11213;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabetValue(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 0; // outside the alphabet counts as 0
}

// With k = 0 and a scrambled byte of 1 the next key is 40503 + 11213 = 51716, so the following
// byte is XORed with 51716 >> 8 = 202.
quint16 nextKey(quint16 k, unsigned char scrambled)
{
    return static_cast<quint16>(((scrambled + k) * kMultiplier + kAddend) & 0xFFFF);
}

// Little-endian groups of three bytes become four characters; a short last group gives one
// character more than it has bytes.
QByteArray pack(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, bytes.size() - i);
        quint32 v = 0;
        for (qsizetype j = 0; j < n; ++j)
            v |= quint32(static_cast<unsigned char>(bytes[i + j])) << (8 * j);
        // The lowest six bits go first, unlike in standard base64: bytes 1 and 2 make v = 513 and
        // come out as "BIA".
        for (qsizetype j = 0; j <= n; ++j)
            out += kAlphabet[(v >> (6 * j)) & 63];
    }
    return out;
}

QByteArray unpack(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const qsizetype n = std::min<qsizetype>(4, text.size() - i);
        quint32 v = 0;
        for (qsizetype j = 0; j < n; ++j)
            v |= quint32(alphabetValue(text[i + j])) << (6 * j);
        // Two characters give one byte, three give two, and a single leftover character gives
        // none.
        for (qsizetype j = 0; j < n - 1; ++j)
            out += static_cast<char>((v >> (8 * j)) & 0xFF);
    }
    return out;
}

} // namespace

QByteArray EncodeText(const QByteArray& plain, quint16 key)
{
    QByteArray scrambled(plain.size(), Qt::Uninitialized);
    quint16 k = key;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ (k >> 8));
        scrambled[i] = static_cast<char>(c);
        k = nextKey(k, c);
    }
    return pack(scrambled);
}

QByteArray DecodeText(const QByteArray& scrambled, quint16 key)
{
    QByteArray bytes = unpack(scrambled);
    quint16 k = key;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Kept before the byte is overwritten, since nextKey() needs the scrambled value.
        const auto c = static_cast<unsigned char>(bytes[i]);
        bytes[i] = static_cast<char>(c ^ (k >> 8));
        k = nextKey(k, c);
    }
    return bytes;
}
