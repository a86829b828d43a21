#include "platform/resourcepack.h"

#include <atomic>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include "platform/paths.h"

// The program's own pack, embedded by the assets build (assets/ownpack.cpp).
extern "C" const unsigned char bridge_own_pack[];

namespace platform {

namespace {

QString uniqueRoot()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("/qorpack%1").arg(++counter);
}

QString entryKey(ResourceKind kind, const QString& name)
{
    return (resourceKindFolder(kind) + QLatin1Char('/') + name).toLower();
}

// Qt trusts the offsets in a binary resource's header; a truncated or foreign file is turned
// away here before it is mapped, so that a damaged pack counts as a missing one.
bool looksLikePack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const QByteArray head = file.read(20);
    if (head.size() < 20 || !head.startsWith("qres")) return false;
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    const quint32 version = qFromBigEndian<quint32>(p + 4);
    for (int at : {8, 12, 16})
        if (qFromBigEndian<quint32>(p + at) >= quint64(size)) return false;
    return version >= 1 && version <= 3;
}

} // namespace

ResourcePack::ResourcePack(QString path, QString root, const uchar* data)
    : m_path(std::move(path)), m_root(std::move(root)), m_data(data)
{
}

ResourcePack::~ResourcePack()
{
    if (m_data)
        QResource::unregisterResource(m_data, m_root);
    else
        QResource::unregisterResource(m_path, m_root);
}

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
    if (!looksLikePack(path)) return nullptr;
    const QString root = uniqueRoot();
    if (!QResource::registerResource(path, root)) return nullptr;
    std::unique_ptr<ResourcePack> pack(new ResourcePack(path, root, nullptr));
    pack->indexEntries();
    return pack;
}

const ResourcePack& ResourcePack::own()
{
    static const std::unique_ptr<ResourcePack> pack = [] {
        const QString root = QStringLiteral("/qorown");
        std::unique_ptr<ResourcePack> p(new ResourcePack(QString(), root, bridge_own_pack));
        QResource::registerResource(bridge_own_pack, root);
        p->indexEntries();
        return p;
    }();
    return *pack;
}

void ResourcePack::indexEntries()
{
    for (ResourceKind kind : AllResourceKinds) {
        const QString folder = QLatin1Char(':') + m_root + QLatin1Char('/') + resourceKindFolder(kind);
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            m_entries.insert(entryKey(kind, QFileInfo(path).fileName()), path);
        }
    }
}

bool ResourcePack::contains(ResourceKind kind, const QString& name) const
{
    return m_entries.contains(entryKey(kind, name));
}

std::optional<QByteArray> ResourcePack::read(ResourceKind kind, const QString& name) const
{
    const auto it = m_entries.constFind(entryKey(kind, name));
    if (it == m_entries.constEnd()) return std::nullopt;
    QFile file(*it);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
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
        if (it.key().startsWith(prefix)) result << QFileInfo(it.value()).fileName();
    result.sort(Qt::CaseInsensitive);
    return result;
}

} // namespace platform
