/*
 * Unpacks zlib and zstd data and accepts a result only if its length is exactly the expected one.
 * The zlib side grows its buffer as output arrives, while the zstd side allocates the full size at
 * once, so its caller must have bounded that size beforehand.
 */
#include "platform/packunpack.h"

#include <algorithm>
#include <limits>

#include <zlib.h>
#include <zstd.h>

namespace platform::pack {

std::optional<QByteArray> inflateExactly(const uchar* in, qint64 inSize, qint64 expected)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = uInt(inSize);
    // One byte more than expected, so that a stream longer than it says shows.
    const qint64 limit = expected + 1;
    // Starts at 64 KiB at most and doubles up to the limit: for 100000 expected bytes the buffer
    // is 65536, then 100001.
    QByteArray out(std::min<qint64>(limit, qint64(64) << 10), Qt::Uninitialized);
    bool ended = false;
    for (;;) {
        // Set afresh on each pass, since resize() may have moved the buffer.
        zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
        zs.avail_out = uInt(out.size() - qint64(zs.total_out));
        const int result = inflate(&zs, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            ended = true;
            break;
        }
        // Z_BUF_ERROR only means no progress was possible; the next two tests tell missing input
        // from a full buffer.
        if (result != Z_OK && result != Z_BUF_ERROR) break;
        if (zs.avail_out != 0) break;   // no room wanted, so the input ran out: cut short
        if (out.size() >= limit) break; // longer than it says
        out.resize(std::min<qint64>(limit, out.size() * 2));
    }
    const qint64 produced = qint64(zs.total_out);
    inflateEnd(&zs);
    if (!ended || produced != expected) return std::nullopt;
    out.truncate(expected);
    return out;
}

std::optional<QByteArray> unzstdExactly(const uchar* in, qint64 inSize, qint64 expected)
{
    // The frame must fill the input exactly, so trailing bytes are refused. An error code turns
    // negative in qint64 and never matches.
    if (qint64(ZSTD_findFrameCompressedSize(in, size_t(inSize))) != inSize) return std::nullopt;
    QByteArray out(expected, Qt::Uninitialized);
    const size_t produced = ZSTD_decompress(out.data(), size_t(out.size()), in, size_t(inSize));
    if (ZSTD_isError(produced) || qint64(produced) != expected) return std::nullopt;
    return out;
}

std::optional<qint64> zstdDeclaredSize(const uchar* in, qint64 inSize)
{
    const unsigned long long declared = ZSTD_getFrameContentSize(in, size_t(inSize));
    if (declared == ZSTD_CONTENTSIZE_ERROR || declared == ZSTD_CONTENTSIZE_UNKNOWN ||
        declared > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(declared);
}

} // namespace platform::pack
