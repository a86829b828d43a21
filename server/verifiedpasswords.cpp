/*
 * Reduces nick, digest and password to one keyed hash, computed before the mutex is taken because
 * the key stays fixed after construction; the set answers lookups while the deque holds the same
 * entries in order of arrival.
 */
#include "verifiedpasswords.h"

#include <sodium.h>

namespace server {

VerifiedPasswords::VerifiedPasswords() : m_key(crypto_generichash_KEYBYTES, '\0')
{
    // A repeated sodium_init returns 1, so only a negative result means failure.
    if (sodium_init() >= 0) crypto_generichash_keygen(reinterpret_cast<unsigned char*>(m_key.data()));
}

std::string VerifiedPasswords::entryOf(const QString& nick, const QByteArray& digest,
                                       const QByteArray& password) const
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, reinterpret_cast<const unsigned char*>(m_key.constData()),
                            size_t(m_key.size()), crypto_generichash_BYTES);
    // Each part with its length first, so that no two triples hash the same bytes.
    for (const QByteArray& part : {nick.toUtf8(), digest, password}) {
        // "ab" then "c" hashes differently from "a" then "bc": the lengths 2, 1 and 1, 2 stand
        // between the bytes.
        const quint64 length = quint64(part.size());
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&length), sizeof length);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.constData()),
                                  size_t(part.size()));
    }
    std::string out(crypto_generichash_BYTES, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(out.data()), out.size());
    return out;
}

bool VerifiedPasswords::contains(const QString& nick, const QByteArray& digest, const QByteArray& password)
{
    const std::string entry = entryOf(nick, digest, password);
    const std::lock_guard lock(m_mutex);
    return m_entries.count(entry) != 0;
}

void VerifiedPasswords::remember(const QString& nick, const QByteArray& digest, const QByteArray& password)
{
    std::string entry = entryOf(nick, digest, password);
    const std::lock_guard lock(m_mutex);
    // A repeat keeps its old place; queued twice, its first copy's eviction would drop it from the
    // set early.
    if (!m_entries.insert(entry).second) return;
    m_order.push_back(std::move(entry));
    // The 4097th distinct entry pushes out the first.
    if (m_order.size() > Capacity) {
        m_entries.erase(m_order.front());
        m_order.pop_front();
    }
}

} // namespace server
