#pragma once
// The tune's score, a small text of notes, turned into a standard MIDI file.
#include <optional>

#include <QByteArray>
#include <QString>

namespace audio {

// A format 1 MIDI file with a tempo track and one track per part; nullopt and the reason when the
// score cannot be read.
std::optional<QByteArray> scoreToMidi(const QString& score, QString* error);

} // namespace audio
