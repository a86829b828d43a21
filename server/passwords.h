#pragma once
// Passwords are kept only as Argon2id digests in libsodium's self-describing text form.
#include <QByteArray>
#include <optional>

namespace server {

// Nothing when libsodium could not make the digest (out of memory).
std::optional<QByteArray> passwordDigest(const QByteArray& password);
bool passwordMatches(const QByteArray& digest, const QByteArray& password);

} // namespace server
