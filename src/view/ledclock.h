#pragma once
// The two LED panels of the main menu at large window sizes: the clock with hours and minutes,
// and the info counter that shows one of seven figures read from the club's servers, with a hint
// that names it. The counter asks each figure's server at most once a minute (a re-layout of the
// menu within the minute shows the answer it already has), every request is bounded by a
// time-out, and a request never starts while another is running; a reader may make it wait off
// the window thread.
#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PictureBox;
class QPainter;
struct SharedState;

inline constexpr int CounterFigures = 7;

// Whether the menu shows the panels: window size 4 or 5, or full screen larger than 1290 x 850.
bool ClocksShown(int windowSizeMode, QSize baseSize);
// The figure of a minute: (minute mod 7) + 1.
int CounterFigure(int minute);
// The digits' x places for a value text of that length (1..6); empty for 7 and more.
std::vector<int> CounterDigitPlaces(int length);
// Figure 1: the percent of the wins among the games, "0" when there are none.
QString IqPercentText(int losses, int wins);
// Figure 2: the number in thousands (K), millions (M) or milliards (G) above 999.
struct ScaledCount
{
    QString digits;
    QChar unit; // null for none
};
ScaledCount ScaleGameCount(qint64 games);
// The digit pictures' prefix of a figure (0 the clock).
QString CounterPrefix(int figure);

// The clock: hours (the first digit left out when it is '0') and minutes, the point in the
// second half of each second. Hidden below a window scale of 1.6.
void ShowClock(const SharedState& state, PictureBox& panel, const QTime& now, const QImage& under);

// What the counter reads; each answer is empty when the server did not answer.
struct CounterSources
{
    struct Best
    {
        QString nick;
        int score = 0;
        QString country;
    };
    // The statistics server's counters (StatX 1..4 at [1]..[4]).
    std::function<std::optional<std::array<qint64, 5>>()> statCounters = [] {
        return std::optional<std::array<qint64, 5>>{};
    };
    // The first row of a records table (table id 43, 143 or 343).
    std::function<std::optional<Best>(int table)> bestOf = [](int) { return std::optional<Best>{}; };
    std::function<std::optional<int>()> balance = [] { return std::optional<int>{}; };
    std::function<std::optional<int>()> memberCount = [] { return std::optional<int>{}; };
    std::function<int()> accountState = [] { return 1; };
    // Figure 3's country flag at x, y.
    std::function<void(const QString& country, int x, int y, QPainter& canvas)> drawFlag;
};

// What a figure shows: the value text, the unit letter, the hint, and the flag's country.
struct CounterReading
{
    QString value = QStringLiteral("00");
    QChar unit;
    QString hint;
    QString flagCountry;
    int digitsOf = 0; // the figure whose digit pictures are used
};
// One figure's request and its reading (figure 6 while signed out reads as figure 7).
CounterReading ReadCounterFigure(int figure, const CounterSources& sources, int language);

class InfoCounter
{
  public:
    // How a figure's reading is made: `done` gets it at once, or later on the window thread when
    // the reader hands the request to a worker (the answer is then drawn when it comes).
    using Done = std::function<void(const CounterReading&)>;
    using Reader = std::function<void(int figure, int language, Done done)>;
    // Without a reader the figures are read from `sources` at once.
    explicit InfoCounter(const SharedState& state, CounterSources sources, Reader reader = {})
        : m_state(state), m_sources(std::move(sources)), m_reader(std::move(reader))
    {
    }
    // Draws the figure; the figure's server is asked unless it answered within this minute.
    void ShowInfoCounter(PictureBox& panel, int figure, const QDateTime& now, const QImage& under);
    int requestsSent() const { return m_requests; }
    CounterSources& sources() { return m_sources; }

  private:
    void request(PictureBox& panel, int figure, const QDateTime& minute, const QImage& piece);
    // piece: the background under the panel.
    void draw(PictureBox& panel, int figure, const CounterReading& reading, const QImage& piece);

    const SharedState& m_state;
    CounterSources m_sources;
    Reader m_reader;
    std::array<std::optional<std::pair<QDateTime, CounterReading>>, CounterFigures + 1> m_last;
    bool m_busy = false;
    bool m_inReader = false;
    int m_requests = 0;
    int m_shown = 0;
    // Where a later answer is drawn, and a token its call checks that the counter still lives.
    QPointer<PictureBox> m_target;
    QImage m_targetPiece;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
