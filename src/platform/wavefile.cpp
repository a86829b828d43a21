/*
 * Walks the chunks behind the 12-byte RIFF header, takes the format and samples, and checks the
 * format's ranges at the end. The walk stops at the first data chunk, so the format has to come
 * before it.
 */
#include "platform/wavefile.h"

#include <QtEndian>

namespace platform {

namespace {

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

qint64 WaveData::durationMs() const
{
    // A frame is one sample for every channel: 16-bit stereo has 4 bytes, so 176400 bytes at 44100
    // Hz are 44100 frames or 1000 ms.
    const qint64 frameBytes = qint64(channels) * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0;
    return samples.size() / frameBytes * 1000 / sampleRate;
}

std::optional<WaveData> parseWave(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
    WaveData wave;
    bool haveFormat = false, haveData = false;
    // Chunks follow one another, each padded to an even length.
    qsizetype pos = 12;
    while (pos + 8 <= file.size() && !haveData) {
        const char* head = file.constData() + pos;
        const qint64 size = le32(head + 4);
        const qsizetype body = pos + 8;
        // Compared with the bytes left, so a huge declared size cannot overflow a sum.
        if (size > file.size() - body) return std::nullopt;
        if (qstrncmp(head, "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            const char* f = file.constData() + body;
            if (le16(f) != 1) return std::nullopt; // PCM only
            wave.channels = le16(f + 2);
            // A rate too large for int turns negative here and is refused by the range check
            // below.
            wave.sampleRate = int(le32(f + 4));
            wave.bitsPerSample = le16(f + 14);
            haveFormat = true;
        } else if (qstrncmp(head, "data", 4) == 0) {
            wave.samples = file.mid(body, size);
            haveData = true;
        }
        // Unknown chunks are skipped as well; a size of 5 moves on by 6.
        pos = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    if (wave.channels < 1 || wave.channels > 2 || wave.sampleRate < 1000 || wave.sampleRate > 192000 ||
        (wave.bitsPerSample != 8 && wave.bitsPerSample != 16))
        return std::nullopt;
    return wave;
}

} // namespace platform
