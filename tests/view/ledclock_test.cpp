// The LED clock and the info counter: the figure of each minute, when the panels show, the
// figures' values and hints, the digits drawn, and the requests (one a figure a minute, never
// one inside another).
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "look/scrollpicture.h"
#include "state/state.h"
#include "view/ledclock.h"

namespace {

class LedClockTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        state.WindowScale = 2.0;
        under = QImage(400, 300, QImage::Format_RGB32);
        under.fill(QColor(0, 90, 40));
        panel.place(QRect(20, 30, 115, 64));
    }

    // Whether the panel shows something other than the empty face in a rectangle (outside the
    // counter's icon at (10, 10)).
    bool drawnIn(const QRect& r) const
    {
        PictureBox face(nullptr);
        face.place(panel.geometry());
        InfoCounter blank(state, CounterSources{});
        // An empty face: the counter with a value of seven characters draws no digits.
        CounterSources seven;
        seven.memberCount = [] { return std::optional<int>(1234567); };
        InfoCounter counter(state, seven);
        counter.ShowInfoCounter(face, 7, QDateTime(QDate(2026, 1, 1), QTime(1, 1)), under);
        return face.canvas().copy(r) != panel.canvas().copy(r);
    }

    SharedState state;
    QImage under;
    PictureBox panel{nullptr};
};

} // namespace

TEST(CounterFigure, TurnsWithTheMinute)
{
    EXPECT_EQ(CounterFigure(14), 1);
    EXPECT_EQ(CounterFigure(20), 7);
    EXPECT_EQ(CounterFigure(0), 1);
    EXPECT_EQ(CounterFigure(59), 4);
}

TEST(CounterFigure, PanelsShowAtTheLargeSizesOnly)
{
    EXPECT_FALSE(ClocksShown(1, {760, 500}));
    EXPECT_FALSE(ClocksShown(3, {990, 650}));
    EXPECT_TRUE(ClocksShown(4, {1290, 850}));
    EXPECT_TRUE(ClocksShown(5, {1520, 1000}));
    EXPECT_FALSE(ClocksShown(2, {1366, 768}));
    EXPECT_TRUE(ClocksShown(2, {1920, 1080}));
}

TEST(CounterFigure, ValuesDigitsAndUnits)
{
    EXPECT_EQ(IqPercentText(0, 0), QStringLiteral("0"));
    EXPECT_EQ(IqPercentText(1, 3), QStringLiteral("75"));
    struct Case
    {
        qint64 games;
        const char* digits;
        char unit;
    };
    const Case cases[] = {{999, "999", 0},       {1000, "1", 'K'},          {999'999, "999", 'K'},
                          {1'234'567, "1", 'M'}, {999'999'999, "999", 'M'}, {2'500'000'000, "2", 'G'}};
    for (const Case& c : cases) {
        const ScaledCount s = ScaleGameCount(c.games);
        EXPECT_EQ(s.digits, QLatin1String(c.digits)) << c.games;
        EXPECT_EQ(s.unit, c.unit ? QChar(QLatin1Char(c.unit)) : QChar()) << c.games;
    }
    EXPECT_EQ(CounterDigitPlaces(1), (std::vector<int>{50}));
    EXPECT_EQ(CounterDigitPlaces(4), (std::vector<int>{27, 42, 57, 72}));
    EXPECT_EQ(CounterDigitPlaces(6), (std::vector<int>{15, 24, 33, 42, 51, 60}));
    EXPECT_TRUE(CounterDigitPlaces(7).empty());
}

TEST(CounterFigure, ReadingsAndTheirFailureTexts)
{
    CounterSources none;
    struct Case
    {
        int figure;
        const char* hintEnd;
    };
    for (const Case& c : {Case{1, ": NO CONNECT"}, Case{2, ": NO CONNECT"}, Case{3, "NO CONNECT"},
                          Case{7, " NO CONNECT"}, Case{6, " NO CONNECT"}}) {
        const CounterReading r = ReadCounterFigure(c.figure, none, 0);
        EXPECT_EQ(r.value, QStringLiteral("00")) << c.figure;
        EXPECT_TRUE(r.hint.endsWith(QLatin1String(c.hintEnd))) << c.figure << " " << r.hint.toStdString();
    }
    CounterSources s;
    s.statCounters = [] { return std::optional<std::array<qint64, 5>>({0, 1'234'567, 0, 10, 30}); };
    s.bestOf = [](int table) {
        if (table == 143) return std::optional<CounterSources::Best>({QStringLiteral("#"), 0, QString()});
        return std::optional<CounterSources::Best>({QStringLiteral("Ace"), table, QStringLiteral("RUS")});
    };
    s.memberCount = [] { return std::optional<int>(321); };
    s.balance = [] { return std::optional<int>(8000); };
    EXPECT_EQ(ReadCounterFigure(1, s, 0).value, QStringLiteral("75"));
    const CounterReading games = ReadCounterFigure(2, s, 0);
    EXPECT_EQ(games.value, QStringLiteral("1"));
    EXPECT_EQ(games.unit, QLatin1Char('M'));
    const CounterReading windows = ReadCounterFigure(3, s, 0);
    EXPECT_EQ(windows.hint, QStringLiteral("Best Windows Player: Ace"));
    EXPECT_EQ(windows.value, QStringLiteral("43"));
    EXPECT_EQ(windows.flagCountry, QStringLiteral("RUS"));
    const CounterReading android = ReadCounterFigure(4, s, 1);
    EXPECT_EQ(android.hint, QStringLiteral("Лучший игрок Android: Нет"));
    EXPECT_EQ(android.value, QStringLiteral("00"));
    EXPECT_EQ(ReadCounterFigure(5, s, 0).value, QStringLiteral("343"));
    // Figure 6 signed out counts the club's members in figure 6's colour; signed in the Qors.
    const CounterReading signedOut = ReadCounterFigure(6, s, 0);
    EXPECT_EQ(signedOut.value, QStringLiteral("321"));
    EXPECT_EQ(signedOut.digitsOf, 6);
    EXPECT_EQ(signedOut.hint, QStringLiteral("Club members: "));
    s.accountState = [] { return 2; };
    const CounterReading qors = ReadCounterFigure(6, s, 0);
    EXPECT_EQ(qors.value, QStringLiteral("8000"));
    EXPECT_EQ(qors.hint, QStringLiteral("Qors"));
}

TEST_F(LedClockTest, OneRequestAFigureAMinuteAndNoneInsideAnother)
{
    int asked = 0;
    CounterSources s;
    InfoCounter* self = nullptr;
    int inner = 0;
    s.memberCount = [&]() -> std::optional<int> {
        ++asked;
        // A repaint that comes back into the counter while the request runs asks nothing.
        if (inner++ == 0)
            self->ShowInfoCounter(panel, 6, QDateTime(QDate(2026, 1, 1), QTime(9, 0, 30)), under);
        return 5;
    };
    InfoCounter counter(state, s);
    self = &counter;
    const QDateTime at(QDate(2026, 1, 1), QTime(9, 6, 1));
    counter.ShowInfoCounter(panel, 7, at, under);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(counter.requestsSent(), 1);
    EXPECT_EQ(panel.toolTip(), QStringLiteral("Club members: "));
    // A re-layout of the menu in the same minute shows the answer it has.
    counter.ShowInfoCounter(panel, 7, at.addSecs(40), under);
    EXPECT_EQ(counter.requestsSent(), 1);
    // The next minute asks again.
    counter.ShowInfoCounter(panel, 7, at.addSecs(60), under);
    EXPECT_EQ(counter.requestsSent(), 2);
    EXPECT_EQ(asked, 2);
    // Below a window scale of 1.6 nothing is asked and the panel hides.
    state.WindowScale = 1.3;
    panel.show();
    counter.ShowInfoCounter(panel, 7, at.addSecs(180), under);
    EXPECT_EQ(counter.requestsSent(), 2);
    EXPECT_FALSE(panel.isVisible());
}

// With a reader that answers later, the panel is drawn at once without the figure, the answer is
// drawn when it comes while its figure is still shown, and no second request starts meanwhile.
TEST_F(LedClockTest, AnAnswerThatComesLaterIsDrawnWhenItsFigureIsStillShown)
{
    std::vector<std::pair<int, InfoCounter::Done>> asked;
    auto counter =
        std::make_unique<InfoCounter>(state, CounterSources{}, [&](int figure, int, InfoCounter::Done done) {
            asked.emplace_back(figure, std::move(done));
        });
    CounterReading members;
    members.value = QStringLiteral("42");
    members.hint = QStringLiteral("Club members: ");
    members.digitsOf = 7;
    const QDateTime at(QDate(2026, 1, 1), QTime(9, 6, 1));
    counter->ShowInfoCounter(panel, 7, at, under);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 7);
    EXPECT_TRUE(panel.toolTip().isEmpty());
    const QImage waiting = panel.canvas().copy();
    counter->ShowInfoCounter(panel, 1, at.addSecs(20), under);
    EXPECT_EQ(asked.size(), 1u) << "a request inside another";
    counter->ShowInfoCounter(panel, 7, at.addSecs(30), under);
    asked[0].second(members);
    EXPECT_EQ(panel.toolTip(), members.hint);
    EXPECT_NE(panel.canvas().copy(), waiting) << "the digits of the answer";
    // The answer stays for the minute.
    counter->ShowInfoCounter(panel, 7, at.addSecs(40), under);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(panel.toolTip(), members.hint);

    // An answer for a figure no longer shown is kept, not drawn.
    counter->ShowInfoCounter(panel, 1, at.addSecs(60), under);
    ASSERT_EQ(asked.size(), 2u);
    counter->ShowInfoCounter(panel, 2, at.addSecs(61), under);
    CounterReading iq;
    iq.hint = QStringLiteral("IQ");
    asked[1].second(iq);
    EXPECT_TRUE(panel.toolTip().isEmpty());
    // An answer that comes after the counter is gone reaches nothing.
    counter->ShowInfoCounter(panel, 2, at.addSecs(62), under);
    ASSERT_EQ(asked.size(), 3u);
    counter.reset();
    asked[2].second(iq);
    EXPECT_TRUE(panel.toolTip().isEmpty());
}

TEST_F(LedClockTest, ClockDigitsAndTheCounterDigitArea)
{
    ShowClock(state, panel, QTime(12, 5, 0, 100), under);
    EXPECT_TRUE(drawnIn(QRect(14, 27, 18, 22))) << "first hour digit";
    EXPECT_TRUE(drawnIn(QRect(81, 15, 18, 34)));
    EXPECT_FALSE(drawnIn(QRect(55, 24, 6, 16))) << "the point shows in the second half only";
    ShowClock(state, panel, QTime(9, 5, 0, 700), under);
    EXPECT_FALSE(drawnIn(QRect(14, 27, 18, 22))) << "09:05 leaves the first place empty";
    EXPECT_TRUE(drawnIn(QRect(34, 15, 18, 34)));
    EXPECT_TRUE(drawnIn(QRect(55, 24, 6, 16)));

    CounterSources s;
    s.memberCount = [] { return std::optional<int>(42); };
    InfoCounter counter(state, s);
    counter.ShowInfoCounter(panel, 7, QDateTime(QDate(2026, 1, 1), QTime(1, 1)), under);
    EXPECT_TRUE(drawnIn(QRect(38, 15, 18, 34)));
    EXPECT_TRUE(drawnIn(QRect(58, 15, 18, 34)));
    EXPECT_FALSE(drawnIn(QRect(76, 15, 30, 34)));
    state.WindowScale = 1.0;
    panel.show();
    ShowClock(state, panel, QTime(12, 5), under);
    EXPECT_FALSE(panel.isVisible());
}

TEST(ScrollPicture, TheScrollStandsOnTheButtonFace)
{
    // Larger than the scroll picture, which is drawn at its own size.
    QImage image(700, 800, QImage::Format_RGB32);
    image.fill(Qt::black);
    DrawScrollPicture(image);
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(QColor(image.pixel(690, 790)), face) << "beyond the scroll";
    EXPECT_NE(QColor(image.pixel(150, 130)), face) << "the parchment";
}
