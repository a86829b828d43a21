/*
 * Paints two small LED panels from pictures of the program's own pack: a clock, and a counter
 * showing one figure at a time. ShowInfoCounter draws the reading kept for the current minute, and
 * when there is none asks for it through request(), which uses the installed reader or else
 * ReadCounterFigure directly. Readings are kept per figure with the minute they were asked for.
 * The background piece is kept too, so that an answer arriving later can be drawn without a new
 * call from outside.
 */
#include "view/ledclock.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include "look/piclib.h"
#include "look/picturebox.h"
#include "platform/numeric.h"
#include "platform/resourcepack.h"
#include "state/state.h"
#include "words/words.h"

namespace {

// The program's own pack never changes: each picture is read once, not at every half second.
QImage ownPng(const QString& name)
{
    static QHash<QString, QImage> read;
    const auto found = read.constFind(name);
    if (found != read.constEnd()) return *found;
    // A name without a picture is kept as well, as whatever readImage returned, and is not looked
    // up again.
    return *read.insert(name, platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name));
}

// The background under the panel, kept for an answer drawn later.
QImage pieceUnder(const PictureBox& panel, const QImage& under)
{
    return under.copy(QRect(panel.pos(), panel.size()));
}

// The panel's face over the background piece under it.
void drawFace(const QImage& piece, QPainter& p)
{
    p.drawImage(0, 0, piece);
    p.drawImage(0, 0, ownPng(QStringLiteral("GClockBG")));
}

// Characters other than digits and the minus draw nothing, but their place stays empty rather than
// closing up.
void drawCharacter(QPainter& p, const QString& prefix, QChar c, int x, int y)
{
    if (c == QLatin1Char('-'))
        p.drawImage(x, y, ownPng(prefix + QLatin1Char('M')));
    else if (c.isDigit())
        p.drawImage(x, y, ownPng(prefix + c));
}

QFont sansSerif(int points)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

} // namespace

bool ClocksShown(int windowSizeMode, QSize baseSize)
{
    // Mode 2 needs more than both limits: 1291 x 851 is the smallest size that shows the clocks.
    return windowSizeMode == 4 || windowSizeMode == 5 ||
           (windowSizeMode == 2 && baseSize.width() > 1290 && baseSize.height() > 850);
}

int CounterFigure(int minute)
{
    // Minutes 0 to 6 give figures 1 to 7 and minute 7 starts again at 1; minute 59 gives 4.
    return platform::mod(minute, 7) + 1;
}

// The left edge of each character by the length of the value. The step shrinks from 20 pixels to
// 15, 12 and 9 as the value grows; an empty value or one beyond six characters gets no places and
// so draws nothing.
std::vector<int> CounterDigitPlaces(int length)
{
    switch (length) {
    case 1:
        return {50};
    case 2:
        return {38, 58};
    case 3:
        return {29, 49, 69};
    case 4:
        return {27, 42, 57, 72};
    case 5:
        return {28, 40, 52, 64, 76};
    case 6:
        return {15, 24, 33, 42, 51, 60};
    default:
        return {};
    }
}

QString IqPercentText(int losses, int wins)
{
    // Without games there is nothing to divide by. One loss and two wins give 66.7, shown as 67.
    if (losses + wins == 0) return QStringLiteral("0");
    return QString::number(platform::Round(100.0 * wins / (losses + wins)));
}

// Cuts down and does not round, so that a count below a million million takes three digits at
// most: 1999 becomes 1 K, 999'999 becomes 999 K.
ScaledCount ScaleGameCount(qint64 n)
{
    if (n <= 999) return {QString::number(n), QChar()};
    if (n <= 999'999) return {QString::number(n / 1000), QLatin1Char('K')};
    if (n <= 999'999'999) return {QString::number(n / 1'000'000), QLatin1Char('M')};
    return {QString::number(n / 1'000'000'000), QLatin1Char('G')};
}

QString CounterPrefix(int figure)
{
    static const char* prefixes[] = {"GBClock", "GRClock", "GAClock", "GGClock",
                                     "GYClock", "GVClock", "GLClock", "GNClock"};
    // Entry 0 is the clock's own set; the counter's figures start at 1.
    return QString::fromLatin1(prefixes[std::clamp(figure, 0, CounterFigures)]);
}

void ShowClock(const SharedState& state, PictureBox& panel, const QTime& now, const QImage& under)
{
    if (state.WindowScale < 1.6) {
        panel.hide();
        return;
    }
    panel.setPictureSize(QSize(115, 64));
    QPainter p(&panel.canvas());
    drawFace(pieceUnder(panel, under), p);
    const QString hhmm = now.toString(QStringLiteral("hhmm"));
    const QString prefix = CounterPrefix(0);
    // The hour's leading zero is left out while its place stays free: 09:05 shows 9 05.
    if (hhmm[0] != QLatin1Char('0')) drawCharacter(p, prefix, hhmm[0], 14, 15);
    drawCharacter(p, prefix, hhmm[1], 34, 15);
    drawCharacter(p, prefix, hhmm[2], 61, 15);
    drawCharacter(p, prefix, hhmm[3], 81, 15);
    // The separator shows in the later half of a second, so it blinks if the panel is drawn every
    // half second.
    if (now.msec() > 500) p.drawImage(55, 24, ownPng(QStringLiteral("GBClockP")));
    // The painter has to let go of the canvas before the panel shows it.
    p.end();
    panel.refresh();
}

// Builds a reading from the sources alone, without touching a panel. A source that gives no answer
// leaves the value empty and says so in the hint, so the panel keeps its face and icon but has no
// digits.
CounterReading ReadCounterFigure(int figure, const CounterSources& sources, int language)
{
    CounterReading r;
    r.digitsOf = figure;
    const auto best = [&](int table, const QString& hint, bool flag) {
        r.hint = hint;
        const std::optional<CounterSources::Best> row = sources.bestOf(table);
        if (!row) {
            r.hint += QStringLiteral("NO CONNECT");
            return;
        }
        // A row with this nick counts as no player: the hint gets the word for no, and score and
        // flag stay empty.
        if (row->nick == QLatin1String("#")) {
            r.hint += AccountWords::No[language];
            return;
        }
        r.hint += row->nick;
        r.value = QString::number(row->score);
        if (flag) r.flagCountry = row->country;
    };
    const auto members = [&] {
        r.hint = AccountWords::ClubMembers[language];
        const std::optional<int> count = sources.memberCount();
        if (count)
            r.value = QString::number(*count);
        else
            r.hint += QStringLiteral(" NO CONNECT");
    };
    switch (figure) {
    case 1:
    case 2: {
        r.hint = figure == 1 ? ScreenWords::DynamicIQ[language] : ScreenWords::GamesWithPC[language];
        const std::optional<std::array<qint64, 5>> x = sources.statCounters();
        if (!x) {
            r.hint += QStringLiteral(": NO CONNECT");
            break;
        }
        if (figure == 1) {
            // Elements 3 and 4 are losses and wins, in that order; 30 and 70 give 70. Figure 2
            // takes its count of games from element 1.
            r.value = IqPercentText(int((*x)[3]), int((*x)[4]));
        } else {
            const ScaledCount c = ScaleGameCount((*x)[1]);
            r.value = c.digits;
            r.unit = c.unit;
        }
        break;
    }
    case 3:
        best(43, ScreenWords::BestWindowsPlayer[language], true);
        break;
    case 4:
        best(143, ScreenWords::BestAndroidPlayer[language], false);
        break;
    case 5:
        best(343, ScreenWords::BestAccountPlayer[language], false);
        break;
    case 6:
        if (sources.accountState() > 1) {
            r.hint = QStringLiteral("Qors");
            const std::optional<int> b = sources.balance();
            if (b)
                r.value = QString::number(*b);
            else
                r.hint += QStringLiteral(": NO CONNECT");
        } else {
            members(); // with figure 6's digits
        }
        break;
    default:
        members();
        break;
    }
    return r;
}

void InfoCounter::ShowInfoCounter(PictureBox& panel, int figure, const QDateTime& now, const QImage& under)
{
    if (m_state.WindowScale < 1.6) {
        panel.hide();
        return;
    }
    figure = std::clamp(figure, 1, CounterFigures);
    // Noted before the request, since an answer checks it to see whether its figure is still on
    // the panel.
    m_shown = figure;
    const QImage piece = pieceUnder(panel, under);
    // 3. The figure's request: once a minute, never two at a time.
    const auto& last = m_last[std::size_t(figure)];
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    // While another figure's answer is outstanding this one is not asked for; a later call within
    // the minute tries again.
    if (!(last && last->first == minute) && !m_busy) request(panel, figure, minute, piece);
    CounterReading waiting;
    waiting.digitsOf = figure;
    // last refers to the stored entry itself, so an answer given during request() is drawn here
    // already. A reading from an earlier minute is not shown; the empty one stands in for it.
    draw(panel, figure, last && last->first == minute ? last->second : waiting, piece);
}

void InfoCounter::request(PictureBox& panel, int figure, const QDateTime& minute, const QImage& piece)
{
    m_busy = true;
    ++m_requests;
    m_target = &panel;
    m_targetPiece = piece;
    // The answer is filed under the minute of the question: asked at 12:05 and answered at 12:06,
    // it counts for 12:05. The weak pointer is tested first, because the counter may be gone by
    // then and this would point nowhere. A reader must call done even when it fails, as m_busy
    // holds back further requests until then, and on the thread of the widgets, as it may draw.
    const Done done = [this, alive = std::weak_ptr<bool>(m_alive), figure,
                       minute](const CounterReading& reading) {
        if (alive.expired()) return;
        m_busy = false;
        m_last[std::size_t(figure)] = std::make_pair(minute, reading);
        // An answer that comes later shows when its figure is still the one on the panel.
        if (!m_inReader && m_target && m_shown == figure) draw(*m_target, figure, reading, m_targetPiece);
    };
    // Marks an answer given inside the call. It is stored but not drawn by done, as
    // ShowInfoCounter draws it right afterwards.
    m_inReader = true;
    if (m_reader)
        m_reader(figure, m_state.Language, done);
    else
        done(ReadCounterFigure(figure, m_sources, m_state.Language));
    m_inReader = false;
}

void InfoCounter::draw(PictureBox& panel, int figure, const CounterReading& reading, const QImage& piece)
{
    panel.setPictureSize(QSize(115, 64));
    QPainter p(&panel.canvas());
    drawFace(piece, p);
    // 4. The icon.
    static const char* icons[] = {"",        "Windows",   "Windows",  "Windows",
                                  "Android", "Account48", "GQors128", "Account48"};
    // figure indexes the table directly and relies on the clamping in ShowInfoCounter.
    QImage icon = ownPng(QString::fromLatin1(icons[figure]));
    if (!icon.isNull()) {
        ResizePng(icon, 16, 16);
        p.drawImage(10, 10, icon);
    }
    if (!reading.flagCountry.isEmpty() && m_sources.drawFlag)
        m_sources.drawFlag(reading.flagCountry, 90, 10, p);
    // 5. The digits.
    const QString prefix = CounterPrefix(reading.digitsOf);
    const std::vector<int> places = CounterDigitPlaces(int(reading.value.size()));
    // For one to six characters there are as many places as characters, so the index stays inside
    // the value: 1234 goes to 27, 42, 57 and 72.
    for (std::size_t i = 0; i < places.size(); ++i)
        drawCharacter(p, prefix, reading.value[qsizetype(i)], places[i], 15);
    // 6. The unit letter and the labels.
    if (!reading.unit.isNull()) {
        p.setFont(sansSerif(12));
        p.setPen(Qt::cyan);
        // drawText wants the baseline, so the ascent is added to make 25 the top of the letter.
        p.drawText(90, 25 + p.fontMetrics().ascent(), reading.unit);
    }
    if (figure == 1 || figure == 2) {
        p.setFont(sansSerif(8));
        p.setPen(figure == 1 ? Qt::red : Qt::cyan);
        p.drawText(90, 10 + p.fontMetrics().ascent(),
                   figure == 1 ? QStringLiteral("IQ") : QStringLiteral("D"));
    }
    p.end();
    // 7. The hint.
    panel.setToolTip(reading.hint);
    panel.refresh();
}
