#include "records/clubpassword.h"

#include <algorithm>
#include <sodium.h>

namespace {

constexpr int PaddedLength = 5;
constexpr int SaltDigits = 4;
constexpr int DigestBytes = 5; // ten hex digits
// The salt the hash sees: a fixed prefix, then the field's four hex digits.
constexpr char SaltPrefix[] = "bridge-club-";
static_assert(sizeof(SaltPrefix) - 1 + SaltDigits == crypto_pwhash_SALTBYTES);

QByteArray padded(const QByteArray& password)
{
    return password.left(PaddedLength).leftJustified(PaddedLength, ' ');
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Ten lower-case hex digits of the digest, or empty on failure.
QByteArray digest(const QByteArray& saltDigits, const QByteArray& password)
{
    if (!sodiumReady()) return {};
    const QByteArray salt = QByteArray(SaltPrefix) + saltDigits;
    const QByteArray input = padded(password);
    // The library's shortest digest; the field keeps its first bytes.
    unsigned char out[crypto_pwhash_BYTES_MIN];
    static_assert(DigestBytes <= crypto_pwhash_BYTES_MIN);
    if (crypto_pwhash(out, sizeof out, input.constData(), static_cast<unsigned long long>(input.size()),
                      reinterpret_cast<const unsigned char*>(salt.constData()),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QByteArray(reinterpret_cast<const char*>(out), DigestBytes).toHex();
}

bool isHex(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The older form: each padded character as three digits of (code + 996), the last three kept.
QByteArray coded(const QByteArray& password)
{
    QByteArray out;
    for (const char c : padded(password))
        out += QByteArray::number((static_cast<unsigned char>(c) + 996) % 1000).rightJustified(3, '0');
    return out;
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() &&
           sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

} // namespace

QByteArray EncodeClubPassword(const QByteArray& password)
{
    if (!sodiumReady()) return {};
    const QByteArray salt =
        QByteArray::number(randombytes_uniform(0x10000), 16).rightJustified(SaltDigits, '0');
    const QByteArray hash = digest(salt, password);
    if (hash.isEmpty()) return {};
    return '*' + salt + hash;
}

bool clubPasswordMatches(const QByteArray& typed, const QByteArray& field)
{
    if (field.size() != ClubPasswordFieldLength) return false;
    if (field[0] == '*') {
        const QByteArray salt = field.mid(1, SaltDigits);
        if (!isHex(salt) || !isHex(field.mid(1 + SaltDigits))) return false;
        const QByteArray hash = digest(salt, typed);
        return !hash.isEmpty() && sameBytes(hash, field.mid(1 + SaltDigits));
    }
    return sameBytes(coded(typed), field);
}
