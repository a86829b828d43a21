// The program's wave sounds, synthesised: chimes for windows and messages, arpeggios for good
// results, falling figures for bad ones, wood and card sounds for the play, ticks for the clock.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "audio/synth.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/soundnames.h"

namespace {

using audio::Mix;
using audio::noteHz;
using audio::Timbre;

// Notes of a figure played one after another.
void figure(Mix& m, double start, double step, std::initializer_list<int> notes, double level, Timbre timbre,
            double length, double decay)
{
    double t = start;
    for (int note : notes) {
        m.tone(t, length, noteHz(note), level, timbre, decay);
        t += step;
    }
}

void chord(Mix& m, double start, std::initializer_list<int> notes, double level, Timbre timbre, double length,
           double decay)
{
    for (int note : notes)
        m.tone(start, length, noteHz(note), level, timbre, decay);
}

const std::map<std::string, std::function<QByteArray()>>& recipes()
{
    static const std::map<std::string, std::function<QByteArray()>> table{
        {"WOpenFo",
         [] { // a window opens: a light rising pair
             Mix m(0.32);
             figure(m, 0, 0.07, {76, 81}, 0.5, Timbre::Bell, 0.25, 0.09);
             return m.wave(0.55);
         }},
        {"WToMenK",
         [] { // a chat line: two quick drops
             Mix m(0.28);
             figure(m, 0, 0.08, {91, 96}, 0.4, Timbre::Sine, 0.18, 0.05);
             return m.wave(0.5);
         }},
        {"WWrongs",
         [] { // a wrong card: a short low falling buzz
             Mix m(0.4);
             m.tone(0, 0.17, noteHz(57), 0.5, Timbre::Reed, 0.2);
             m.tone(0.18, 0.22, noteHz(53), 0.5, Timbre::Reed, 0.2);
             return m.wave(0.5);
         }},
        {"WKoGutX",
         [] { // a deal won: a bright arpeggio
             Mix m(0.75);
             figure(m, 0, 0.08, {72, 76, 79, 84}, 0.45, Timbre::Bell, 0.45, 0.18);
             return m.wave(0.6);
         }},
        {"WKoBadX",
         [] { // a deal lost: a soft falling minor figure
             Mix m(0.8);
             figure(m, 0, 0.14, {67, 63, 60}, 0.45, Timbre::Soft, 0.4, 0.2);
             return m.wave(0.55);
         }},
        {"WKoGood",
         [] { // a match won: arpeggio into a held major chord
             Mix m(1.4);
             figure(m, 0, 0.1, {60, 64, 67}, 0.4, Timbre::Bell, 0.4, 0.2);
             chord(m, 0.32, {72, 76, 79, 84}, 0.3, Timbre::Bell, 1.05, 0.45);
             return m.wave(0.65);
         }},
        {"WKoBads",
         [] { // a match lost: a slow fall onto a low minor chord
             Mix m(1.5);
             figure(m, 0, 0.22, {69, 65, 62}, 0.4, Timbre::Soft, 0.5, 0.3);
             chord(m, 0.66, {50, 57, 62, 65}, 0.25, Timbre::Soft, 0.84, 0.4);
             return m.wave(0.55);
         }},
        {"WFiBest",
         [] { // first place: a fanfare with a sparkle on top
             Mix m(2.0);
             figure(m, 0, 0.11, {67, 72, 76, 79}, 0.4, Timbre::Reed, 0.3, 0.15);
             chord(m, 0.45, {60, 67, 72, 76, 79, 84}, 0.22, Timbre::Bell, 1.5, 0.6);
             figure(m, 0.5, 0.06, {96, 100, 103, 108}, 0.12, Timbre::Sine, 0.3, 0.1);
             return m.wave(0.7);
         }},
        {"WFiGood",
         [] { // a place in the ten: a pleasant major arpeggio
             Mix m(1.2);
             figure(m, 0, 0.1, {67, 71, 74, 79}, 0.4, Timbre::Bell, 0.6, 0.25);
             chord(m, 0.42, {67, 71, 74}, 0.2, Timbre::Soft, 0.75, 0.35);
             return m.wave(0.6);
         }},
        {"WFiBads",
         [] { // no place: a gentle minor cadence
             Mix m(1.3);
             chord(m, 0, {57, 60, 64}, 0.3, Timbre::Soft, 0.55, 0.35);
             chord(m, 0.5, {52, 57, 60}, 0.3, Timbre::Soft, 0.8, 0.4);
             return m.wave(0.5);
         }},
        {"WDiPass",
         [] { // a pass: a soft wood knock
             Mix m(0.18);
             m.tone(0, 0.18, 520, 0.6, Timbre::Wood, 0.04);
             return m.wave(0.45);
         }},
        {"WDiPlay",
         [] { // a bid: a small bell
             Mix m(0.3);
             m.tone(0, 0.3, noteHz(81), 0.5, Timbre::Bell, 0.1);
             return m.wave(0.5);
         }},
        {"WPlMore",
         [] { // a double, redouble or a high bid: two bells, a fifth apart
             Mix m(0.42);
             m.tone(0, 0.3, noteHz(81), 0.5, Timbre::Bell, 0.1);
             m.tone(0.1, 0.32, noteHz(88), 0.45, Timbre::Bell, 0.12);
             return m.wave(0.55);
         }},
        {"WHodsDo",
         [] { // a trick gathered: cards swept together
             Mix m(0.34);
             m.noise(0, 0.16, 1.0, 0.5, 11);
             m.noise(0.12, 0.2, 0.8, 0.35, 12);
             return m.wave(0.45);
         }},
        {"WTasoKo",
         [] { // the deal: a run of card flicks
             Mix m(0.9);
             for (int i = 0; i < 10; ++i)
                 m.noise(0.08 * i, 0.05, 1.0, 0.7, 100 + std::uint32_t(i));
             return m.wave(0.45);
         }},
        {"STimerA",
         [] { // countdown tick
             Mix m(0.06);
             m.tone(0, 0.06, 1500, 0.6, Timbre::Wood, 0.012);
             return m.wave(0.4);
         }},
        {"STimerB",
         [] { // the last seconds: a higher, sharper tick
             Mix m(0.1);
             m.tone(0, 0.1, 2100, 0.6, Timbre::Bell, 0.03);
             return m.wave(0.5);
         }},
    };
    return table;
}

void synthesiseSounds(PackBuilder& pack)
{
    std::vector<std::pair<QString, std::function<QByteArray()>>> work;
    for (const char* name : sounds::WaveSoundNames) {
        const auto it = recipes().find(name);
        if (it == recipes().end()) {
            std::fprintf(stderr, "assetgen: no recipe for the sound %s\n", name);
            continue;
        }
        work.emplace_back(QLatin1String(name), it->second);
    }
    parallelFor(int(work.size()), [&](int i) { pack.addWave(work[i].first, work[i].second()); });
}

} // namespace

BRIDGE_ASSET_GROUP("own", synthesiseSounds)
