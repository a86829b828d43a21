#pragma once
// The one way the program replaces a file: the new bytes go to a temporary beside the target,
// every write, the sync and the close are checked, and only then is the temporary renamed over
// the target and the folder synced. Any failure removes the temporary and leaves the old file.
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace platform {

// What a temporary's name adds to its target's name; the start-up clean-up looks for it.
inline constexpr char SafeFileTemporarySuffix[] = "\\.[A-Za-z]{6}";

// Empty when the file was replaced, else why not (for the log and the caller).
struct WriteResult
{
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// A file written in steps (a recording, a download that is checked before it is put in place).
// Until commit() the target is untouched; a SafeFile dropped without commit() removes its
// temporary.
class SafeFile
{
  public:
    // `permissions` set the new file's mode from its first byte; without them the file keeps
    // the mode of the one it replaces, or gets the usual mode of a new file.
    explicit SafeFile(QString target, std::optional<mode_t> permissions = std::nullopt);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Creates the temporary. False (with error()) when it cannot be made.
    bool open();
    // Writes all of the bytes; false (and the file given up) when any of them could not be.
    bool write(QByteArrayView bytes);
    // Syncs and closes the temporary, renames it over `target` (the constructor's when empty;
    // another name must lie in the same folder) and syncs the folder.
    bool commit(const QString& target = {});
    // Gives the file up and removes the temporary.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    // Where the bytes are while the file is open, so that a caller can check them on disk.
    QString temporaryPath() const { return m_temporary; }
    QString error() const { return m_error; }

  private:
    bool fail(const QString& what);

    QString m_target;
    std::optional<mode_t> m_permissions;
    QString m_temporary;
    int m_fd = -1;
    QString m_error;
};

// The whole file in one call.
[[nodiscard]] WriteResult replaceFile(const QString& path, QByteArrayView data,
                                      std::optional<mode_t> permissions = std::nullopt);

// Whether a file reaches the disk before it takes the old one's place (on unless turned off).
// Only the fuzz targets and benchmarks, which save thousands of throw-away files a second, turn
// it off: the temporary, every check and the rename stay; only the two syncs go.
void setDurableWrites(bool durable);

} // namespace platform
