#pragma once
// SQLite's files in this process, breakable at once: after breakOpenFiles() every read, write,
// sync and lock of a file opened before fails with a disk I/O error, as on a storage that went
// away and came back, while a file opened afresh works. Registered as the default while it lives.
struct sqlite3_vfs;

namespace servertest {

class BrokenFiles
{
  public:
    BrokenFiles();
    ~BrokenFiles();
    BrokenFiles(const BrokenFiles&) = delete;
    BrokenFiles& operator=(const BrokenFiles&) = delete;

    void breakOpenFiles();

  private:
    sqlite3_vfs* m_vfs;
};

} // namespace servertest
