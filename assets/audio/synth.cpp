/*
 * Adds tones and noise into one buffer of doubles, then turns the sum into a 16-bit wave file.
 * Each call adds to what is already there, so sounds may overlap, and their levels matter only
 * relative to each other because wave scales the loudest sample to the peak. Sound running past
 * the end of the buffer is cut off.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QtEndian>

namespace audio {

namespace {

// A multiple need not be whole: the fractional ones of Bell and Wood give the uneven ring of
// struck things.
struct Partial
{
    double multiple, level;
};

std::vector<Partial> partials(Timbre timbre)
{
    switch (timbre) {
    case Timbre::Sine:
        return {{1, 1}};
    case Timbre::Bell:
        return {{1, 1}, {2.01, 0.45}, {3.02, 0.2}, {4.17, 0.12}, {5.43, 0.06}};
    case Timbre::Soft:
        return {{1, 1}, {2, 0.25}, {3, 0.08}};
    case Timbre::Reed:
        return {{1, 1}, {2, 0.5}, {3, 0.35}, {4, 0.2}, {5, 0.12}};
    case Timbre::Wood:
        return {{1, 1}, {2.76, 0.4}, {5.4, 0.15}};
    }
    return {{1, 1}};
}

// RIFF numbers are little-endian, so the bytes are ordered explicitly rather than copied from
// memory.
void put32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put16(QByteArray& out, std::uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

// The length is fixed here, starting as silence; half a second is 11025 samples.
Mix::Mix(double seconds) : m_samples(std::size_t(seconds * SampleRate), 0.0) {}

void Mix::tone(double start, double length, double frequency, double level, Timbre timbre, double decay,
               double glideTo)
{
    const auto first = std::size_t(start * SampleRate);
    const auto count = std::size_t(length * SampleRate);
    const double attack = 0.006;
    const std::vector<Partial> parts = partials(timbre);
    std::vector<double> phase(parts.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = double(i) / SampleRate;
        // The glide is exponential, covering equal musical intervals in equal times: from 400 to
        // 800 Hz it passes 566 at the middle.
        const double f = glideTo > 0 ? frequency * std::pow(glideTo / frequency, t / length) : frequency;
        // The attack rises over 6 ms, about 132 samples, to avoid a click. The decay must be above
        // 0, or the first sample divides zero by zero.
        double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
        // Every tone ends softly, whatever its decay.
        const double tail = length - t;
        if (tail < 0.02) envelope *= tail / 0.02;
        double v = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // The phase is summed step by step because f changes during a glide; working it out
            // from t alone would give the wrong pitch.
            phase[k] += 2 * std::numbers::pi * f * parts[k].multiple / SampleRate;
            // Higher partials fade sooner, as in struck and plucked things.
            v += parts[k].level * std::sin(phase[k]) * std::exp(-t * (k * 3.0));
        }
        m_samples[first + i] += level * envelope * v;
    }
}

void Mix::noise(double start, double length, double level, double brightness, std::uint32_t seed)
{
    const auto first = std::size_t(start * SampleRate);
    const auto count = std::size_t(length * SampleRate);
    std::uint32_t state = seed * 2654435761u + 1;
    double low = 0, band = 0;
    const double cut = 0.05 + 0.6 * brightness;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // Takes the upper 24 bits, since the low bits of such a generator repeat quickly, and maps
        // them to -1 up to just below 1.
        const double white = double(state >> 8) / double(1u << 24) * 2 - 1;
        // A state-variable filter gives the band of a card brushing the cloth.
        low += cut * band;
        // The order matters: low has just used the band of the previous sample, and band is then
        // updated from this high.
        const double high = white - low - 0.5 * band;
        band += cut * high;
        const double t = double(i) / SampleRate;
        const double envelope = std::sin(std::numbers::pi * t / length);
        m_samples[first + i] += level * envelope * envelope * band;
    }
}

QByteArray Mix::wave(double peak) const
{
    // The tiny floor keeps a silent buffer from dividing by zero.
    double top = 1e-9;
    for (double v : m_samples)
        top = std::max(top, std::abs(v));
    std::vector<std::int16_t> pcm(m_samples.size());
    // 110 samples, about 5 ms.
    const std::size_t fade = SampleRate / 200;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        double v = m_samples[i] / top * peak;
        if (i < fade) v *= double(i) / fade;
        if (m_samples.size() - i < fade) v *= double(m_samples.size() - i) / fade;
        // The clamp matters when peak is above 1; beyond it the 16-bit value would overflow.
        pcm[i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return waveFile(pcm, SampleRate);
}

double noteHz(int note)
{
    // Twelve steps double the frequency: note 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

QByteArray waveFile(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header, then
    // the samples.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(sampleRate));
    // Bytes per second, at two bytes a sample.
    put32(out, std::uint32_t(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (std::int16_t s : samples)
        put16(out, std::uint16_t(s));
    return out;
}

} // namespace audio
