// "MidiSong": the title tune, composed as a score in assets/music and written as a MIDI file.
#include <cstdio>

#include <QFile>

#include "audio/score.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/soundnames.h"

namespace {

void writeTune(PackBuilder& pack)
{
    QFile file(QStringLiteral(BRIDGE_TUNE_SCORE));
    QString error;
    std::optional<QByteArray> midi;
    if (file.open(QIODevice::ReadOnly))
        midi = audio::scoreToMidi(QString::fromUtf8(file.readAll()), &error);
    else
        error = QStringLiteral("cannot read ") + file.fileName();
    if (!midi) {
        std::fprintf(stderr, "assetgen: the tune: %s\n", qPrintable(error));
        return;
    }
    // The tune is raw data (RCDATA), like the PNG pictures.
    pack.add(platform::ResourceKind::Png, QLatin1String(sounds::TuneResourceName), *midi);
}

} // namespace

BRIDGE_ASSET_GROUP("own", writeTune)
