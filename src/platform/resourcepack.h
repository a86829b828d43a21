#pragma once
// Resource packs: data-only files of named pictures and sounds (Qt binary resources made with
// `rcc --binary`), standing in for resource-only libraries. The program's own resources are a pack
// compiled into the program. Names match without regard to case; nothing in a pack is ever run.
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
    // Opens a pack file at a full path; null when it is missing or not a pack.
    static std::unique_ptr<ResourcePack> openPath(const QString& path);
    // The program's own resources, compiled into the program (assets/ownpack.cpp).
    static const ResourcePack& own();

    bool contains(ResourceKind kind, const QString& name) const;
    // The bytes of a resource; nullopt when the pack has none of that kind and name.
    std::optional<QByteArray> read(ResourceKind kind, const QString& name) const;
    // A picture resource decoded (PNG, JPEG, GIF's first frame, bitmap); null when missing or damaged.
    QImage readImage(ResourceKind kind, const QString& name) const;
    // Every resource name of one kind, as stored.
    QStringList names(ResourceKind kind) const;
    // Where the pack was opened from ("" for the program's own).
    QString path() const { return m_path; }

  private:
    ResourcePack(QString path, QString root, const uchar* data);
    void indexEntries();

    QString m_path;
    QString m_root;                    // where the pack is registered in Qt's resource tree
    const uchar* m_data;               // the embedded data, or null for a pack file
    QHash<QString, QString> m_entries; // "kind/name" in lower case -> resource path
};

} // namespace platform
