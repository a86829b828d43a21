#pragma once
// Resource packs: data-only files of named pictures and sounds (Qt binary resources made with
// `rcc --binary`), standing in for resource-only libraries. The program's own resources are a pack
// compiled into the program. Names match without regard to case; nothing in a pack is ever run.
//
// A pack file is untrusted data (add-on packs are downloaded): it is read into memory and its
// whole tree is walked and checked here, every offset, length and name of it, before anything is
// indexed; a pack that fails any check counts as missing. Entries are then read straight from the
// checked index; Qt's own resource system never sees a pack.
#include <memory>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include "platform/resourcekind.h"

namespace platform {

class ResourcePack
{
  public:
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;
    ~ResourcePack();

    // The pack file of that name in programDataDir(), then programDir(), then parentDir();
    // empty when it is in none of them.
    static QString locate(const QString& fileName);
    // Opens the pack found by locate(); null when it is missing or not a pack.
    static std::unique_ptr<ResourcePack> open(const QString& fileName);
    // Opens a pack file at a full path; null when it is missing, not a pack or damaged.
    static std::unique_ptr<ResourcePack> openPath(const QString& path);
    // Opens a pack from the bytes of a pack file, as openPath() does once it has read the file
    // (the bytes are kept, not copied); null when they are not a pack or a damaged one.
    static std::unique_ptr<ResourcePack> openData(QByteArray bytes);
    // The limits past which a pack counts as damaged: the size of a pack file, the number of nodes
    // (files and folders) in its tree, the stored or unpacked size of one entry, a name's length.
    static constexpr qint64 MaxPackBytes = qint64(256) << 20;
    static constexpr int MaxNodes = 65536;
    static constexpr qint64 MaxEntryBytes = qint64(64) << 20;
    static constexpr int MaxNameLength = 255;
    // The program's own resources, compiled into the program (assets/ownpack.cpp).
    static const ResourcePack& own();

    bool contains(ResourceKind kind, const QString& name) const;
    // The bytes of a resource; nullopt when the pack has none of that kind and name, or when its
    // compressed data turns out damaged.
    std::optional<QByteArray> read(ResourceKind kind, const QString& name) const;
    // A picture resource decoded (PNG, JPEG, GIF's first frame, bitmap); null when missing or damaged.
    QImage readImage(ResourceKind kind, const QString& name) const;
    // Every resource name of one kind, as stored.
    QStringList names(ResourceKind kind) const;
    // Where the pack was opened from ("" for the program's own).
    QString path() const { return m_path; }

  private:
    enum class Compression : quint8 { None, Zlib, Zstd };
    struct Entry
    {
        QString name;            // as stored
        qint64 offset = 0;       // of the stored bytes in m_bytes, after their length
        qint64 size = 0;         // of the stored bytes
        qint64 unpackedSize = 0; // as the compressed data declares it; size when not compressed
        Compression compression = Compression::None;
        bool anyLocale = true; // stored for no particular language and country
    };

    ResourcePack(QString path, QByteArray bytes);
    // Walks and checks the whole tree and indexes the files of the kind folders; false when the
    // pack is damaged.
    bool indexEntries();

    QString m_path;
    QByteArray m_bytes;              // the whole pack file, or the embedded data of the own pack
    QHash<QString, Entry> m_entries; // "kind/name" in lower case -> entry
};

} // namespace platform
