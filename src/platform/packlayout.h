#pragma once
// The file layout of a resource pack (a Qt binary resource, `rcc --binary`) and checked reads of
// its bytes: every offset is tested against the pack's size before it is read.
#include <optional>

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace platform::pack {

// The layout of a Qt binary resource (`rcc --binary`), all numbers big-endian:
//   header: "qres", version (1 to 3), tree offset, data offset, names offset, and from version 3
//     the pack's compression flags; the three offsets count from the start of the file.
//   tree: nodes of 14 bytes (version 1) or 22 (version 2 and 3, with an 8-byte modification time
//     at the end), node 0 being the root folder. Every node: name offset (4 bytes, into the names
//     table), flags (2). A folder then: child count (4), index of its first child node (4); its
//     children are consecutive nodes. A file: territory (2), language (2), data offset (4, into
//     the data table).
//   names: length in UTF-16 units (2 bytes), qt_hash of the name (4), the UTF-16 units.
//   data: length (4 bytes), the stored bytes. Compressed with zlib they are qCompress()'s format,
//     the unpacked length (4 bytes) and a zlib stream; compressed with zstd one zstd frame.
inline constexpr quint16 CompressedZlib = 0x01;
inline constexpr quint16 Folder = 0x02;
inline constexpr quint16 CompressedZstd = 0x04;
inline constexpr quint16 KnownFlags = CompressedZlib | Folder | CompressedZstd;
inline constexpr quint16 LanguageC = 1;    // QLocale::C
inline constexpr quint16 AnyTerritory = 0; // QLocale::AnyTerritory

// The longest name a pack may hold.
inline constexpr int MaxNameLength = 255;

// rcc's hash of a name (Qt's qt_hash), which it stores beside the name.
quint32 nameHash(QStringView name);
// A name a file or folder of a pack may have: no path in it, no control characters, whole UTF-16.
bool saneName(const QString& name);

// A pack's bytes for the walk: every offset is checked with fits() before it is read.
class PackBytes
{
  public:
    explicit PackBytes(const QByteArray& bytes)
        : m_data(reinterpret_cast<const uchar*>(bytes.constData())), m_size(quint64(bytes.size()))
    {
    }

    quint64 size() const { return m_size; }
    // Whether `length` bytes from `at` lie inside the pack.
    bool fits(quint64 at, quint64 length) const { return at <= m_size && length <= m_size - at; }
    const uchar* at(quint64 offset) const { return m_data + offset; }
    quint16 u16(quint64 offset) const { return qFromBigEndian<quint16>(m_data + offset); }
    quint32 u32(quint64 offset) const { return qFromBigEndian<quint32>(m_data + offset); }

    // The name at `offset` of the names table starting at `table`; nullopt when it does not fit,
    // its hash is wrong, or it is no sane name.
    std::optional<QString> name(quint64 table, quint64 offset) const;

  private:
    const uchar* m_data;
    quint64 m_size;
};

} // namespace platform::pack
