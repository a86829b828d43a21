#pragma once
// A wave sink that records what would have been played, installed for the life of a test.
#include <vector>

#include <gtest/gtest.h>

#include "platform/waveoutput.h"

class SoundRecorder : public platform::WaveSink
{
  public:
    struct Played
    {
        QByteArray wave;
        bool wait;
    };

    SoundRecorder() { platform::setWaveSink(this); }
    ~SoundRecorder() override { platform::setWaveSink(nullptr); }

    void play(const QByteArray& wave, bool wait) override { played.push_back({wave, wait}); }
    void stop() override { ++stops; }

    std::vector<Played> played;
    int stops = 0;
};
