#pragma once
// The two compressions a resource pack's entries may use, unpacked to exactly the size they
// declare and no further, so that a damaged entry can neither run long nor balloon.
#include <optional>

#include <QByteArray>

namespace platform::pack {

// The zlib stream of qCompress()'s format unpacked into exactly `expected` bytes; nullopt when the
// stream is damaged or unpacks to any other length. The buffer grows only as output comes.
std::optional<QByteArray> inflateExactly(const uchar* in, qint64 inSize, qint64 expected);
// The unpacked size a zstd frame declares; nullopt when it declares none or is no frame.
std::optional<qint64> zstdDeclaredSize(const uchar* in, qint64 inSize);
// One zstd frame unpacked into exactly `expected` bytes (its declared content size, checked
// against the entry cap when the pack was opened); nullopt when damaged.
std::optional<QByteArray> unzstdExactly(const uchar* in, qint64 inSize, qint64 expected);

} // namespace platform::pack
