// "QorCVoice3.dll": every card's name spoken by espeak-ng in the ten languages, as a player says
// it. Each spoken wave is kept in a cache under the build tree, keyed by the voice, the text and
// the espeak-ng version, so that a rebuild only speaks what changed.
#include <array>
#include <atomic>
#include <cstdio>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include "audio/synth.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/voicenames.h"
#include "platform/wavefile.h"

namespace {

using Ranks = std::array<const char*, 13>; // two .. ace
using Suits = std::array<const char*, 4>;  // hearts, diamonds, clubs, spades

// How one language names a card: "%r" the rank, "%s" the suit.
struct Speech
{
    // The name given to espeak-ng with -v. It is also part of the cache key, so another voice
    // leads to newly spoken waves.
    const char* voice;
    const char* pattern;
    // Indexed by rank - 1: rank 1 is the two, 10 the jack and 13 the ace.
    Ranks ranks;
    // Indexed by suit - 1, so suit 1 is hearts and suit 4 spades.
    Suits suits;
};

// The row number is the language number, used both for the words and for the wave's resource name,
// so rows must not be reordered on their own. A missing row would still compile and leave null
// pointers at the end. The table is built once, on the first call, which the language guarantees
// even when several threads ask at the same time.
const std::array<Speech, voices::LanguageCount>& speeches()
{
    static const std::array<Speech, voices::LanguageCount> table{{
        {"en",
         "%r of %s",
         {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king",
          "ace"},
         {"hearts", "diamonds", "clubs", "spades"}},
        {"ru",
         "%r %s",
         {"двойка", "тройка", "четвёрка", "пятёрка", "шестёрка", "семёрка", "восьмёрка", "девятка", "десятка",
          "валет", "дама", "король", "туз"},
         {"червей", "бубен", "треф", "пик"}},
        {"de",
         "%s %r",
         {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König",
          "Ass"},
         {"Herz", "Karo", "Kreuz", "Pik"}},
        {"fr-fr",
         "%r de %s",
         {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "valet", "dame", "roi",
          "as"},
         {"cœur", "carreau", "trèfle", "pique"}},
        {"es",
         "%r de %s",
         {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "jota", "reina", "rey",
          "as"},
         {"corazones", "diamantes", "tréboles", "picas"}},
        // The Mandarin voice of espeak-ng reads pinyin with tone numbers reliably.
        {"cmn-latn-pinyin",
         "%s %r",
         {"er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2", "J", "Q", "K", "A"},
         {"hong2 xin1", "fang1 kuai4", "mei2 hua1", "hei1 tao2"}},
        {"it",
         "%r di %s",
         {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci", "fante", "donna", "re",
          "asso"},
         {"cuori", "quadri", "fiori", "picche"}},
        // Czech suit adjectives agree with the rank: feminine spot cards and queen, masculine jack
        // and king, neuter ace; the pattern is filled per card below.
        {"cs",
         "%s %r",
         {"dvojka", "trojka", "čtyřka", "pětka", "šestka", "sedmička", "osmička", "devítka", "desítka",
          "kluk", "dáma", "král", "eso"},
         {"srdcov", "károv", "křížov", "pikov"}},
        {"ja",
         "%sの%r",
         {"に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう", "じゅう", "ジャック", "クイーン",
          "キング", "エース"},
         {"ハート", "ダイヤ", "クラブ", "スペード"}},
        {"ko",
         "%s %r",
         {"이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "잭", "퀸", "킹", "에이스"},
         {"하트", "다이아몬드", "클로버", "스페이드"}},
    }};
    return table;
}

// Puts the two words into the language's pattern: language 0, suit 1, rank 13 gives "ace of
// hearts". Language, suit and rank are used as indexes unchecked, the last two counted from 1.
QString cardText(int language, int suit, int rank)
{
    const Speech& s = speeches()[language];
    QString suitWord = QString::fromUtf8(s.suits[suit - 1]);
    // Row 7 is Czech, whose suit words are stems without an ending. Rank 10 (jack) and 12 (king)
    // take the masculine ending, 13 the neuter, the rest the feminine one: suit 4 with rank 10
    // becomes "pikový kluk". Moving that row means changing this number.
    if (language == 7) {
        const bool masculine = rank == 10 || rank == 12;
        const bool neuter = rank == 13;
        suitWord += neuter ? u"é" : masculine ? u"ý" : u"á";
    }
    return QString::fromUtf8(s.pattern)
        .replace(QLatin1String("%s"), suitWord)
        .replace(QLatin1String("%r"), QString::fromUtf8(s.ranks[rank - 1]));
}

// Returns an empty string when the program cannot be started, which speakCards takes as espeak-ng
// being absent. The text also goes into each cache key.
QString espeakVersion()
{
    QProcess p;
    p.start(QStringLiteral("espeak-ng"), {QStringLiteral("--version")});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The spoken wave without the silence around it (a few milliseconds kept).
QByteArray trimmed(const QByteArray& file)
{
    std::optional<platform::WaveData> wave = platform::parseWave(file);
    // The scan below reads single 16-bit samples, so a wave of another layout, or one that cannot
    // be parsed, is returned untrimmed.
    if (!wave || wave->bitsPerSample != 16 || wave->channels != 1) return file;
    const auto* s = reinterpret_cast<const qint16*>(wave->samples.constData());
    const int n = int(wave->samples.size() / 2);
    int first = 0, last = n - 1;
    // Samples below 300, about one percent of full scale, count as silence. In a wave that is
    // quiet throughout, first runs to n and the second loop does not move, so only the last
    // margin's worth of samples is kept.
    while (first < n && std::abs(s[first]) < 300)
        ++first;
    while (last > first && std::abs(s[last]) < 300)
        --last;
    // A fiftieth of a second, 20 ms, stays on both sides so that soft starts and ends are not cut:
    // 441 samples at a rate of 22050. The clamps keep the range within the wave.
    const int margin = wave->sampleRate / 50;
    first = std::max(0, first - margin);
    last = std::min(n - 1, last + margin);
    return audio::waveFile(std::vector<std::int16_t>(s + first, s + last + 1), wave->sampleRate);
}

std::optional<QByteArray> speak(const QString& voice, const QString& text, const QString& cacheFile)
{
    QFile cached(cacheFile);
    // Cached waves are already trimmed and are returned as they are. The key does not cover the
    // trimming, so a change to it shows only after the cache is emptied.
    if (cached.open(QIODevice::ReadOnly)) return cached.readAll();
    const QString raw = cacheFile + QStringLiteral(".raw");
    QProcess p;
    p.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-w"), raw, text});
    // A program that fails to start, runs longer than a minute or returns an error code gives no
    // wave, and nothing enters the cache.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    QFile spoken(raw);
    if (!spoken.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray wave = trimmed(spoken.readAll());
    spoken.remove();
    // QSaveFile puts the file in place only on commit, so an interrupted build leaves no
    // half-written wave for the next one to pick up. If the cache cannot be written, the wave is
    // still returned and is spoken again next time.
    QSaveFile out(cacheFile);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(wave);
        out.commit();
    }
    return wave;
}

void speakCards(PackBuilder& pack)
{
    const QString version = espeakVersion();
    if (version.isEmpty()) {
        std::fprintf(stderr, "assetgen: espeak-ng is missing: the voice pack stays empty\n");
        return;
    }
    const QString cacheDir = QStringLiteral(BRIDGE_VOICE_CACHE);
    QDir().mkpath(cacheDir);
    constexpr int PerLanguage = 52;
    // Atomic because the tasks below count their failures from parallel work.
    std::atomic<int> failures{0};
    parallelFor(voices::LanguageCount * PerLanguage, [&](int i) {
        // Splits the task number into a card: i = 100 gives language 1, then 100 % 52 = 48 and 48
        // / 13 + 1 = suit 4, and 100 % 13 + 1 = rank 10, the Russian jack of spades. Taking i % 13
        // directly works because 52 is a multiple of 13.
        const int language = i / PerLanguage, suit = i % PerLanguage / 13 + 1, rank = i % 13 + 1;
        const QString voice = QLatin1String(speeches()[language].voice);
        const QString text = cardText(language, suit, rank);
        // The line breaks keep the three parts apart, and the hash in hex makes a valid file name
        // out of text in any script.
        const QByteArray key = QCryptographicHash::hash((version + u'\n' + voice + u'\n' + text).toUtf8(),
                                                        QCryptographicHash::Sha1)
                                   .toHex();
        const std::optional<QByteArray> wave =
            speak(voice, text, cacheDir + u'/' + QLatin1String(key) + ".wav");
        // A failed card is left out of the pack and counted, while the others carry on.
        if (wave)
            pack.addWave(voices::voiceName(suit, rank, language), *wave);
        else
            ++failures;
    });
    if (failures) std::fprintf(stderr, "assetgen: espeak-ng failed on %d card names\n", failures.load());
}

} // namespace

BRIDGE_ASSET_GROUP("QorCVoice3.dll", speakCards)
