#pragma once
// A small deterministic synthesiser for the program's wave sounds: tones with an envelope and a
// few harmonics, noise bursts, all mixed into one mono buffer and written as a 16-bit wave file.
#include <cstdint>
#include <vector>

#include <QByteArray>

namespace audio {

inline constexpr int SampleRate = 22050;

// The timbres of a tone: partials as (multiple of the frequency, level).
enum class Timbre { Sine, Bell, Soft, Reed, Wood };

class Mix
{
  public:
    explicit Mix(double seconds);

    // A tone at start seconds, lasting length seconds, with a quick attack and an exponential
    // decay (decay is the time to fall to a third); glide moves the pitch to glideTo Hz.
    void tone(double start, double length, double frequency, double level, Timbre timbre, double decay,
              double glideTo = 0);
    // Filtered noise, for card sounds: brightness 0..1 sets the filter.
    void noise(double start, double length, double level, double brightness, std::uint32_t seed);

    // Normalised to the peak, with short fades at both ends, as a 16-bit mono RIFF wave.
    QByteArray wave(double peak = 0.7) const;

  private:
    std::vector<double> m_samples;
};

// A note number to Hz (69 is A 440).
double noteHz(int note);

// A 16-bit mono RIFF wave of the samples.
QByteArray waveFile(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace audio
