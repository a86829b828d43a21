#include "platform/resourcepack.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include "platform/packlayout.h"
#include "platform/packunpack.h"
#include "platform/paths.h"

// The program's own pack, embedded by the assets build (assets/ownpack.cpp): its bytes run from
// bridge_own_pack up to bridge_own_pack_end.
extern "C" const unsigned char bridge_own_pack[];
extern "C" const unsigned char bridge_own_pack_end[];

namespace platform {

using namespace pack;
static_assert(ResourcePack::MaxNameLength == pack::MaxNameLength);

namespace {

QString entryKey(ResourceKind kind, const QString& name)
{
    return (resourceKindFolder(kind) + QLatin1Char('/') + name).toLower();
}

// Where a node stands: the root, straight under it (where the kind folders are), in a kind
// folder (the files that are indexed), or anywhere else (checked all the same).
enum class Place { Root, TopLevel, InKindFolder, Elsewhere };

} // namespace

ResourcePack::ResourcePack(QString path, QByteArray bytes)
    : m_path(std::move(path)), m_bytes(std::move(bytes))
{
}

ResourcePack::~ResourcePack() = default;

QString ResourcePack::locate(const QString& fileName)
{
    // A bare file name only: a name with a folder in it never leaves the three folders.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String("..") ||
        fileName == QLatin1String("."))
        return {};
    for (const QString& dir : {programDataDir(), programDir(), parentDir()}) {
        const QString path = dir + fileName;
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

std::unique_ptr<ResourcePack> ResourcePack::open(const QString& fileName)
{
    const QString path = locate(fileName);
    return path.isEmpty() ? nullptr : openPath(path);
}

std::unique_ptr<ResourcePack> ResourcePack::openPath(const QString& path)
{
    // The whole file is read once, so that nothing done to it afterwards reaches the pack.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential()) return nullptr;
    const qint64 size = file.size();
    if (size < 20 || size > MaxPackBytes) return nullptr;
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n <= 0) return nullptr; // cut short while we read
        got += n;
    }
    std::unique_ptr<ResourcePack> pack = openData(std::move(bytes));
    if (pack) pack->m_path = path;
    return pack;
}

std::unique_ptr<ResourcePack> ResourcePack::openData(QByteArray bytes)
{
    if (bytes.size() > MaxPackBytes) return nullptr;
    std::unique_ptr<ResourcePack> pack(new ResourcePack(QString(), std::move(bytes)));
    if (!pack->indexEntries()) return nullptr;
    return pack;
}

const ResourcePack& ResourcePack::own()
{
    static const std::unique_ptr<ResourcePack> pack = [] {
        const auto size = qsizetype(reinterpret_cast<quintptr>(bridge_own_pack_end) -
                                    reinterpret_cast<quintptr>(bridge_own_pack));
        std::unique_ptr<ResourcePack> p(new ResourcePack(
            QString(), QByteArray::fromRawData(reinterpret_cast<const char*>(bridge_own_pack), size)));
        if (!p->indexEntries()) {
            qWarning("The program's own resource pack is damaged");
            p->m_entries.clear();
        }
        return p;
    }();
    return *pack;
}

bool ResourcePack::indexEntries()
{
    m_entries.clear();
    const PackBytes pack(m_bytes);
    if (!pack.fits(0, 20) || std::memcmp(pack.at(0), "qres", 4) != 0) return false;
    const quint32 version = pack.u32(4);
    if (version < 1 || version > 3) return false;
    const quint64 headerSize = version >= 3 ? 24 : 20;
    if (!pack.fits(0, headerSize)) return false;
    const quint64 treeAt = pack.u32(8);
    const quint64 dataAt = pack.u32(12);
    const quint64 namesAt = pack.u32(16);
    if (version >= 3 && (pack.u32(20) & ~quint32(CompressedZlib | CompressedZstd))) return false;
    for (quint64 table : {treeAt, dataAt, namesAt})
        if (table < headerSize || table > pack.size()) return false;

    // Every node lies inside the file and is reached at most once, through the child range of the
    // one folder holding it, which comes before it: so the walk ends, after MaxNodes at most.
    const quint64 nodeSize = version >= 2 ? 22 : 14;
    const quint64 nodeCount = std::min<quint64>((pack.size() - treeAt) / nodeSize, MaxNodes);
    if (nodeCount == 0) return false;
    struct Pending
    {
        quint64 node;
        Place place;
        ResourceKind kind; // of the kind folder, for a node in one
    };
    std::vector<Pending> queue{{0, Place::Root, ResourceKind::Png}};
    std::vector<bool> reached(nodeCount, false);
    reached[0] = true;
    QHash<QString, Entry> entries;
    for (size_t next = 0; next < queue.size(); ++next) {
        const Pending pending = queue[next];
        const quint64 at = treeAt + pending.node * nodeSize;
        const quint16 flags = pack.u16(at + 4);
        if (flags & ~KnownFlags) return false;
        QString name; // the root has none
        if (pending.place != Place::Root) {
            std::optional<QString> stored = pack.name(namesAt, pack.u32(at));
            if (!stored) return false;
            name = std::move(*stored);
        }

        if (flags & Folder) {
            if (flags != Folder) return false; // a compressed folder
            const quint64 count = pack.u32(at + 6);
            const quint64 first = pack.u32(at + 10);
            if (count == 0) continue;
            if (first <= pending.node || first >= nodeCount || count > nodeCount - first) return false;
            Pending child{0, Place::Elsewhere, ResourceKind::Png};
            if (pending.place == Place::Root) child.place = Place::TopLevel;
            if (pending.place == Place::TopLevel) {
                for (ResourceKind kind : AllResourceKinds)
                    if (name == resourceKindFolder(kind)) child = {0, Place::InKindFolder, kind};
            }
            for (child.node = first; child.node < first + count; ++child.node) {
                if (reached[child.node]) return false;
                reached[child.node] = true;
                queue.push_back(child);
            }
            continue;
        }

        if (pending.place == Place::Root) return false; // the root is a folder
        if ((flags & CompressedZlib) && (flags & CompressedZstd)) return false;
        if ((flags & CompressedZstd) && version < 3) return false; // rcc writes zstd in format 3 only
        const quint64 lengthAt = dataAt + pack.u32(at + 10);
        if (!pack.fits(lengthAt, 4)) return false;
        Entry entry;
        entry.name = name;
        entry.offset = qint64(lengthAt + 4);
        entry.size = qint64(pack.u32(lengthAt));
        if (entry.size > MaxEntryBytes || !pack.fits(quint64(entry.offset), quint64(entry.size)))
            return false;
        entry.unpackedSize = entry.size;
        entry.anyLocale = pack.u16(at + 6) == AnyTerritory && pack.u16(at + 8) == LanguageC;
        const uchar* stored = pack.at(quint64(entry.offset));
        if (flags & CompressedZlib) {
            // qCompress()'s format: the unpacked length, then a zlib stream (2 bytes at least).
            entry.compression = Compression::Zlib;
            if (entry.size < 4 + 2) return false;
            entry.unpackedSize = qint64(qFromBigEndian<quint32>(stored));
        } else if (flags & CompressedZstd) {
            entry.compression = Compression::Zstd;
            const std::optional<qint64> declared = zstdDeclaredSize(stored, entry.size);
            if (!declared) return false;
            entry.unpackedSize = *declared;
        }
        if (entry.unpackedSize > MaxEntryBytes) return false;

        if (pending.place != Place::InKindFolder) continue;
        // Of two files whose names differ only in case (or in their language), the one for no
        // particular language wins, else the first.
        const QString key = entryKey(pending.kind, name);
        const auto found = entries.find(key);
        if (found == entries.end())
            entries.insert(key, std::move(entry));
        else if (!found->anyLocale && entry.anyLocale)
            *found = std::move(entry);
    }
    m_entries = std::move(entries);
    return true;
}

bool ResourcePack::contains(ResourceKind kind, const QString& name) const
{
    return m_entries.contains(entryKey(kind, name));
}

std::optional<QByteArray> ResourcePack::read(ResourceKind kind, const QString& name) const
{
    const auto it = m_entries.constFind(entryKey(kind, name));
    if (it == m_entries.constEnd()) return std::nullopt;
    // Offsets and lengths were checked against the pack when it was opened.
    const Entry& entry = *it;
    const auto* stored = reinterpret_cast<const uchar*>(m_bytes.constData()) + entry.offset;
    switch (entry.compression) {
    case Compression::None:
        return QByteArray(reinterpret_cast<const char*>(stored), entry.size);
    case Compression::Zlib:
        return inflateExactly(stored + 4, entry.size - 4, entry.unpackedSize);
    case Compression::Zstd:
        return unzstdExactly(stored, entry.size, entry.unpackedSize);
    }
    return std::nullopt;
}

QImage ResourcePack::readImage(ResourceKind kind, const QString& name) const
{
    const std::optional<QByteArray> bytes = read(kind, name);
    if (!bytes) return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QStringList ResourcePack::names(ResourceKind kind) const
{
    QStringList result;
    const QString prefix = resourceKindFolder(kind).toLower() + QLatin1Char('/');
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
        if (it.key().startsWith(prefix)) result << it->name;
    result.sort(Qt::CaseInsensitive);
    return result;
}

} // namespace platform
