/*
 * Reads a line-based text of notes and builds the bytes of a format 1 MIDI file. Lines are first
 * gathered into parts; then each part has its repeats expanded and its tokens turned into events
 * at absolute ticks. trackOf sorts the events and stores each with the time since the one before.
 * Reading goes on after a mistake, and the last problem noted is returned in place of a file.
 */
#include "audio/score.h"

#include <algorithm>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

namespace audio {

namespace {

// A whole note is 1920 ticks, which divides evenly by the powers of two up to 128 and by triplet
// lengths such as 12 (160 ticks).
constexpr int TicksPerQuarter = 480;

// The tick counts from the start of the track; bytes is a complete message without its delta time.
struct Event
{
    int tick;
    int order; // note-offs before note-ons at the same tick
    QByteArray bytes;
};

struct Part
{
    int channel = 0, program = 0, volume = 100;
    QStringList lines;
};

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte.
// The groups come out lowest first, hence the buffer: 480 becomes 83 60 in hex. Five bytes hold
// any 32-bit value.
void putVariable(QByteArray& out, quint32 value)
{
    char buffer[5];
    int n = 0;
    buffer[n++] = char(value & 0x7F);
    while (value >>= 7)
        buffer[n++] = char((value & 0x7F) | 0x80);
    while (n)
        out.append(buffer[--n]);
}

void putBig(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The stored length counts the body alone, not the id or the length field.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray out(id);
    putBig(out, quint32(body.size()), 4);
    return out + body;
}

QByteArray trackOf(std::vector<Event> events, int endTick)
{
    // Note-offs are added ahead of time, so the events arrive unsorted. Putting offs first lets a
    // repeated note sound again instead of being cut by its own earlier off. Stability keeps the
    // set-up messages and chord notes in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    QByteArray body;
    int now = 0;
    for (const Event& e : events) {
        putVariable(body, quint32(e.tick - now));
        body += e.bytes;
        now = e.tick;
    }
    // The end marker waits for endTick, so a track that stops early or closes with rests lasts as
    // long as the longest one.
    putVariable(body, quint32(std::max(0, endTick - now)));
    // The length is given because the bytes end in a zero, which would otherwise be taken as the
    // end of the string.
    body += QByteArray("\xFF\x2F\x00", 3);
    return chunk("MTrk", body);
}

// "C#5" -> 73; a bare number is the note itself; -1 when it is neither.
int noteNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber) return number >= 0 && number < 128 ? number : -1;
    static const QRegularExpression pattern(QStringLiteral("^([A-G])([#b]?)(-?\\d)$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return -1;
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // Octave -1 starts at note 0, so A4 is 9 + 12 * 5 = 69. A flat may cross the octave: Cb4 is
    // 59.
    int note = steps[m.captured(1).at(0).unicode() - 'A'] + 12 * (m.captured(3).toInt() + 1);
    if (m.captured(2) == u"#") ++note;
    if (m.captured(2) == u"b") --note;
    return note >= 0 && note < 128 ? note : -1;
}

// Turns a note value into ticks: "8" is 240 and "8." is 360. A value that does not divide the
// whole note evenly, such as 7, gives -1.
int lengthTicks(QString text)
{
    const bool dotted = text.endsWith(u'.');
    if (dotted) text.chop(1);
    bool ok = false;
    const int denominator = text.toInt(&ok);
    if (!ok || denominator <= 0 || 4 * TicksPerQuarter % denominator != 0) return -1;
    const int ticks = 4 * TicksPerQuarter / denominator;
    return dotted ? ticks * 3 / 2 : ticks;
}

// Expands "repeat n" ... "end" blocks (not nested).
QStringList expandRepeats(const QStringList& lines, QString* error)
{
    // A times above 0 also marks that lines belong to an open block. The error pointer is written
    // without a null check, so it must be valid.
    QStringList out, block;
    int times = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("repeat "))) {
            times = line.mid(7).toInt();
            if (times <= 0) *error = QStringLiteral("bad repeat: ") + line;
            block.clear();
        } else if (line == QLatin1String("end")) {
            for (int i = 0; i < times; ++i)
                out += block;
            times = 0;
        } else if (times > 0) {
            block += line;
        } else {
            out += line;
        }
    }
    return out;
}

} // namespace

std::optional<QByteArray> scoreToMidi(const QString& score, QString* error)
{
    // Problems are gathered locally because the caller's error pointer may be null.
    QString problem;
    int tempo = 120;
    std::vector<Part> parts;
    for (QString line : score.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        // A tempo line counts wherever it stands, and the last one wins, since a single tempo is
        // written at tick 0.
        if (words[0] == u"tempo" && words.size() == 2) {
            tempo = words[1].toInt();
        } else if (words[0] == u"track" && words.size() == 4) {
            parts.push_back({words[1].toInt(), words[2].toInt(), words[3].toInt(), {}});
        } else if (!parts.empty()) {
            parts.back().lines += line;
        } else {
            problem = QStringLiteral("notes before any track: ") + line;
        }
    }
    // A tempo that is not a number reads as 0 and is caught here, which also protects the division
    // below.
    if (tempo <= 0 || parts.empty()) problem = QStringLiteral("no tempo or no track");

    std::vector<std::vector<Event>> tracks;
    int endTick = 0;
    for (const Part& part : parts) {
        std::vector<Event> events;
        const char ch = char(part.channel & 0x0F);
        // The empty QByteArray makes each + append a byte rather than add numbers. The masks keep
        // data bytes below 0x80, where status bytes begin.
        events.push_back({0, 0, QByteArray() + char(0xC0 | ch) + char(part.program & 0x7F)});
        events.push_back({0, 0, QByteArray() + char(0xB0 | ch) + char(7) + char(part.volume & 0x7F)});
        // Time and velocity carry over from line to line within a part and start afresh in the
        // next.
        int tick = 0, velocity = 90;
        for (const QString& line : expandRepeats(part.lines, &problem)) {
            for (const QString& token : line.split(u' ', Qt::SkipEmptyParts)) {
                if (token == u"|") continue;
                if (token.startsWith(u'v')) {
                    velocity = std::clamp(token.mid(1).toInt(), 1, 127);
                    continue;
                }
                const int colon = token.indexOf(u':');
                const int ticks = colon > 0 ? lengthTicks(token.mid(colon + 1)) : -1;
                if (ticks <= 0) {
                    problem = QStringLiteral("bad length: ") + token;
                    continue;
                }
                const QString notes = token.left(colon);
                if (notes != u"r") {
                    for (const QString& name : notes.split(u'+')) {
                        const int note = noteNumber(name);
                        if (note < 0) {
                            problem = QStringLiteral("bad note: ") + token;
                            continue;
                        }
                        events.push_back(
                            {tick, 1, QByteArray() + char(0x90 | ch) + char(note) + char(velocity)});
                        events.push_back(
                            {tick + ticks, 0, QByteArray() + char(0x80 | ch) + char(note) + char(0)});
                    }
                }
                // Moves once per token, so notes joined by + sound together and a rest just passes
                // time: C4+E4:8 at tick 480 starts both notes there and the next token at 720.
                tick += ticks;
            }
        }
        endTick = std::max(endTick, tick);
        tracks.push_back(std::move(events));
    }
    if (!problem.isEmpty()) {
        if (error) *error = problem;
        return std::nullopt;
    }

    QByteArray header;
    putBig(header, 1, 2);
    // The extra one is the tempo track, written first.
    putBig(header, quint32(tracks.size() + 1), 2);
    putBig(header, TicksPerQuarter, 2);
    QByteArray tempoBytes("\xFF\x51\x03", 3);
    // MIDI stores microseconds per quarter note: tempo 120 gives 500000.
    putBig(tempoBytes, quint32(60000000 / tempo), 3);
    QByteArray file = chunk("MThd", header) + trackOf({{0, 0, tempoBytes}}, endTick);
    for (std::vector<Event>& events : tracks)
        file += trackOf(std::move(events), endTick);
    return file;
}

} // namespace audio
