/*
 * Keeps the account password either in the desktop keyring or encrypted with libsodium under a key
 * file, and returns the text to store in the account file. protectPassword tries the keyring first
 * unless told otherwise and falls back to sealing; revealPassword chooses the way back by the
 * marker at the start of the stored text. Both kinds are found again through the account file's
 * path, so the same path must be given when storing, reading and forgetting.
 */
#include "online/passwordvault.h"

// glib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/safefile.h"

namespace online {
namespace {

// The markers are part of the stored format: changing one makes stored forms that carry it
// unrecognisable to revealPassword and isProtectedForm.
const QString KeyringMarker = QStringLiteral("keyring:");
const QString SealedMarker = QStringLiteral("sealed:");

const SecretSchema* accountSchema()
{
    // Built once and kept for the life of the program, since the pointer is handed out. The zeroed
    // rest of the structure ends the attribute list, and the attribute name must match the "file"
    // passed in the calls below.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.qorcards.bridge.AccountFile";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"file", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// The keyring is asked only on a desktop session bus; without one, libsecret would try to start
// a bus of its own.
bool keyringReachable()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

QByteArray fileAttribute(const QString& accountFile)
{
    // The absolute path makes a relative and a full spelling of the same account file find the
    // same keyring entry.
    return QFileInfo(accountFile).absoluteFilePath().toUtf8();
}

bool storeInKeyring(const QString& accountFile, const QString& password)
{
    if (!keyringReachable()) return false;
    GError* error = nullptr;
    const QByteArray file = fileAttribute(accountFile);
    // The last nullptr ends the attribute list of this variadic call; the one before &error means
    // that the call cannot be cancelled.
    const gboolean stored = secret_password_store_sync(accountSchema(), SECRET_COLLECTION_DEFAULT,
                                                       "Bridge club account", password.toUtf8().constData(),
                                                       nullptr, &error, "file", file.constData(), nullptr);
    if (error) g_error_free(error);
    return stored;
}

std::optional<QString> lookUpKeyring(const QString& accountFile)
{
    if (!keyringReachable()) return std::nullopt;
    GError* error = nullptr;
    const QByteArray file = fileAttribute(accountFile);
    gchar* found =
        secret_password_lookup_sync(accountSchema(), nullptr, &error, "file", file.constData(), nullptr);
    if (error) g_error_free(error);
    // Null stands both for an error and for no matching entry; the caller gets nothing in either
    // case.
    if (!found) return std::nullopt;
    const QString password = QString::fromUtf8(found);
    // The text belongs to libsecret and must be released with its own function, after the copy
    // above is made.
    secret_password_free(found);
    return password;
}

void clearKeyring(const QString& accountFile)
{
    if (!keyringReachable()) return;
    GError* error = nullptr;
    const QByteArray file = fileAttribute(accountFile);
    secret_password_clear_sync(accountSchema(), nullptr, &error, "file", file.constData(), nullptr);
    if (error) g_error_free(error);
}

} // namespace

QString keyFilePath(const QString& accountFile)
{
    // Only the last suffix is replaced: "club.old.dat" gives "club.old.key" in the same directory.
    const QFileInfo info(accountFile);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".key");
}

namespace {

// The key when the file is ours, holds exactly one key and nobody else may read it.
std::optional<QByteArray> readKey(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // With O_NOFOLLOW the open fails when the last part of the path is a symbolic link.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st = {};
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    // The tests run on the open descriptor, so they concern the very file that is read, and the
    // read happens only after all of them hold. Mode 0600 passes; 0640 leaves 040 under the mask
    // and is refused.
    const bool sound = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
                       (st.st_mode & 077) == 0 && st.st_size == crypto_secretbox_KEYBYTES &&
                       ::read(fd, key.data(), std::size_t(key.size())) == key.size();
    ::close(fd);
    if (!sound) return std::nullopt;
    return key;
}

// A fresh key written owner-only from the first byte, then renamed into place.
std::optional<QByteArray> writeNewKey(const QString& path)
{
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), std::size_t(key.size()));
    if (!platform::replaceFile(path, key, 0600)) return std::nullopt;
    return key;
}

bool sodiumReady()
{
    // sodium_init gives 0 the first time, 1 when already initialised and a negative value on
    // failure. The outcome is kept, so a failure is not tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<QString> seal(const QString& accountFile, const QString& password)
{
    if (!sodiumReady()) return std::nullopt;
    const QString path = keyFilePath(accountFile);
    auto key = readKey(path);
    // An existing key is used again. One that readKey refuses is replaced, after which text sealed
    // under the old key no longer opens.
    if (!key) key = writeNewKey(path);
    if (!key) return std::nullopt;
    const QByteArray plain = password.toUtf8();
    // The layout is nonce, then authentication tag, then encrypted text: 24 + 16 + 8 = 48 bytes
    // for an eight-byte password. unseal relies on the same order.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // The key serves many sealings, so each one needs a new nonce; it is stored in front because
    // opening needs it too.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(
        out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
        std::size_t(plain.size()), out, reinterpret_cast<const unsigned char*>(key->constData()));
    sodium_memzero(key->data(), std::size_t(key->size()));
    return SealedMarker + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> unseal(const QString& accountFile, const QString& text)
{
    if (!sodiumReady()) return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!decoded) return std::nullopt;
    const QByteArray& bytes = *decoded;
    // Keeps the size of the plain text below from becoming negative. Exactly 40 bytes is accepted
    // and stands for an empty password.
    if (bytes.size() < overhead) return std::nullopt;
    auto key = readKey(keyFilePath(accountFile));
    if (!key) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    QByteArray plain(bytes.size() - overhead, '\0');
    // The tag is checked while opening, so a wrong key or altered bytes give nothing rather than a
    // garbled password.
    const bool opened = crypto_secretbox_open_easy(
                            reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                            std::size_t(bytes.size() - crypto_secretbox_NONCEBYTES), in,
                            reinterpret_cast<const unsigned char*>(key->constData())) == 0;
    sodium_memzero(key->data(), std::size_t(key->size()));
    if (!opened) return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace

std::optional<QString> protectPassword(const QString& accountFile, const QString& password,
                                       VaultKind preferred)
{
    // One protected copy only: the kind not used now is cleared.
    if (preferred == VaultKind::Keyring && storeInKeyring(accountFile, password)) {
        QFile::remove(keyFilePath(accountFile));
        return KeyringMarker;
    }
    // Reached when the key file is preferred and also when the keyring store failed; an entry from
    // an earlier call goes away in both cases.
    clearKeyring(accountFile);
    return seal(accountFile, password);
}

std::optional<QString> revealPassword(const QString& accountFile, const QString& stored)
{
    if (stored == KeyringMarker) return lookUpKeyring(accountFile);
    if (stored.startsWith(SealedMarker)) return unseal(accountFile, stored.mid(SealedMarker.size()));
    return std::nullopt;
}

void forgetPassword(const QString& accountFile)
{
    clearKeyring(accountFile);
    // Without the key file, a sealed text still standing in the account file can no longer be
    // opened.
    QFile::remove(keyFilePath(accountFile));
}

bool isProtectedForm(const QString& stored)
{
    // Looks at the marker only; a text that passes may still fail to open in revealPassword.
    return stored == KeyringMarker || stored.startsWith(SealedMarker);
}

} // namespace online
