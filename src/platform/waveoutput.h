#pragma once
// Playing wave sounds from memory. One sound plays at a time: a new one replaces the one still
// playing. The sink is a seam: the program plays on the default sound device, tests install a
// recorder. With no sound device the device sink stays silent and every call returns at once.
#include <QByteArray>

namespace platform {

class WaveSink
{
  public:
    virtual ~WaveSink() = default;
    // Plays a complete wave file. With wait, returns once the sound has ended.
    virtual void play(const QByteArray& wave, bool wait) = 0;
    // Ends the sound still playing, if any.
    virtual void stop() = 0;
};

// The installed sink: the device sink unless a test installed another.
WaveSink& waveSink();
// Installs a sink (not owned); nullptr puts the device sink back.
void setWaveSink(WaveSink* sink);

// True when the system offers an audio output device.
bool audioDeviceAvailable();

} // namespace platform
