#pragma once
// Reading a complete RIFF wave file held in memory: its PCM format and samples.
#include <optional>

#include <QByteArray>

namespace platform {

struct WaveData
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 or 16
    QByteArray samples;    // interleaved PCM as stored

    // Playing time in milliseconds.
    qint64 durationMs() const;
};

// Uncompressed 8- or 16-bit PCM only; nullopt for anything else or a damaged file.
std::optional<WaveData> parseWave(const QByteArray& file);

} // namespace platform
