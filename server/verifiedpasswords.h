#pragma once
// A per-process memory of recent successful sign-ins, so that a member's every signed request
// does not pay for a fresh Argon2id verification. An entry is a keyed hash (BLAKE2b under a
// random key made at start) of the nick, the stored digest and the password: never the password
// itself, useless outside this process, and no longer found once the stored digest changes.
#include <QByteArray>
#include <QString>
#include <deque>
#include <mutex>
#include <unordered_set>

namespace server {

class VerifiedPasswords
{
  public:
    static constexpr std::size_t Capacity = 4096;

    VerifiedPasswords();
    // True when this password was verified against this stored digest of the nick recently.
    bool contains(const QString& nick, const QByteArray& digest, const QByteArray& password);
    // Remembers a verification that succeeded; the oldest entry goes when the memory is full.
    void remember(const QString& nick, const QByteArray& digest, const QByteArray& password);

  private:
    std::string entryOf(const QString& nick, const QByteArray& digest, const QByteArray& password) const;

    std::mutex m_mutex;
    std::unordered_set<std::string> m_entries;
    std::deque<std::string> m_order; // oldest first
    QByteArray m_key;
};

} // namespace server
