// Wave files as the sound layer reads them from a pack: whatever is taken is plain PCM whose
// samples lie within the file.
#include "platform/wavefile.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<platform::WaveData> wave = platform::parseWave(fuzz::bytes(data, size));
    if (!wave) return 0;
    fuzz::require(wave->channels >= 1 && wave->channels <= 2, "one or two channels");
    fuzz::require(wave->bitsPerSample == 8 || wave->bitsPerSample == 16, "8 or 16 bits");
    fuzz::require(wave->samples.size() <= static_cast<qsizetype>(size), "samples within the file");
    fuzz::require(wave->durationMs() >= 0, "a playing time");
    return 0;
}
