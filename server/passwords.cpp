#include "passwords.h"

#include <sodium.h>

namespace server {
namespace {

// The OWASP minimum for Argon2id (t = 2, m = 19 MiB): each worker thread may hash at once, so
// the memory cost is kept at that floor rather than libsodium's 64 MiB interactive level.
constexpr unsigned long long OpsLimit = 2;
constexpr size_t MemLimit = 19u * 1024u * 1024u;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<QByteArray> passwordDigest(const QByteArray& password)
{
    if (!sodiumReady()) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), size_t(password.size()), OpsLimit, MemLimit) != 0)
        return std::nullopt;
    return QByteArray(out);
}

bool passwordMatches(const QByteArray& digest, const QByteArray& password)
{
    if (!sodiumReady() || digest.isEmpty()) return false;
    return crypto_pwhash_str_verify(digest.constData(), password.constData(), size_t(password.size())) == 0;
}

} // namespace server
