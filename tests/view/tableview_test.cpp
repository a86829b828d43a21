/*
 * Checks TableView, the set of controls that shows a deal in the window. The tests change settings
 * in SharedState or cards in DealState directly, call the method that applies them, and read back
 * geometry, fonts, palette and canvas pixels. The view does not follow the state by itself: a
 * changed scale needs LayoutTable, a changed font setting needs ApplyMainFonts, and a changed hand
 * needs DrawHand before CardAtX can answer for it. Each test builds its own fixture, and
 * table-driven ones build a new one for each row, so no setting leaks from one case to the next.
 */
#include "view/tableview.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "look/mainfonts.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "table_fixture.h"
#include "view/tablepictures.h"

using engine::Position;

namespace {

// Right and Bottom lie one past the last pixel, so plain differences give the size: {215, 395,
// 545, 489} becomes 330 x 94 at (215, 395).
QRect rectOf(const TableArea& a)
{
    return QRect(a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top);
}

// Every card of a hand from rank values and a suit.
void giveHand(engine::DealState& d, Position p, int count)
{
    // All slots are emptied and marked as played first, so nothing of an earlier hand remains past
    // count.
    d.Hands[p].fill(engine::NoCard);
    d.HandMarks[p].fill(engine::PlayedMark);
    for (int k = 1; k <= count; ++k) {
        // The first card has index 52 and the fifth 48. The cards come in falling order, which
        // leaves DrawHand something to sort.
        d.Hands[p][k] = engine::Card::fromIndex(53 - k); // aces down
        d.HandMarks[p][k] = 0;
    }
    // Kept in step with the filled slots, as a dealt hand would have it.
    d.CardsLeft[p] = static_cast<std::uint8_t>(count);
}

} // namespace

TEST(TableView, LayoutPlacesEveryControlOnItsScaledRectangle)
{
    // Hand-computed places: equal scales round each term alone, halves to even; the full-screen
    // row has a wider x scale, so x centres follow 2.0 while sizes follow 1.5.
    const struct
    {
        double sx, sy, sg;
        int cardHeight;
        // These are x, y, width and height. In the last row the plate's centre, 45 + 80 = 125,
        // goes to 250 and its width to 160 x 1.5 = 240, so it starts at 250 - 120 = 130. Halves go
        // to the even number: 155 x 1.5 = 232.5 gives 232, while 155 x 1.3 = 201.5 gives 202.
        QRect say1, tab1, kon, memo;
    } cases[] = {
        {1.0, 1.0, 1.0, 94, {45, 278, 160, 20}, {48, 80, 155, 95}, {570, 10, 120, 150}, {570, 373, 130, 90}},
        {1.3,
         1.3,
         1.3,
         122,
         {58, 361, 208, 26},
         {62, 104, 202, 124},
         {741, 13, 156, 195},
         {741, 485, 169, 117}},
        {2.0,
         2.0,
         2.0,
         188,
         {90, 556, 320, 40},
         {96, 160, 310, 190},
         {1140, 20, 240, 300},
         {1140, 746, 260, 180}},
        {2.0,
         1.5,
         1.5,
         141,
         {130, 417, 240, 30},
         {135, 120, 232, 142},
         {1170, 15, 180, 225},
         {1172, 560, 195, 135}},
    };
    for (const auto& c : cases) {
        TableFixture f;
        SharedState& s = f.state;
        s.WindowScaleX = c.sx;
        s.WindowScaleY = c.sy;
        s.WindowScale = c.sg;
        s.CardHeight = c.cardHeight;
        // The fixture was laid out at the base size, and the new scales take effect only with this
        // call.
        f.table->LayoutTable();
        TableView& t = *f.table;
        const std::string where = "scales " + std::to_string(c.sx) + " " + std::to_string(c.sy);
        EXPECT_EQ(t.ImageSay[1]->geometry(), c.say1) << where;
        EXPECT_EQ(t.ImageTab[1]->geometry(), c.tab1) << where;
        EXPECT_EQ(t.ImageKon->geometry(), c.kon) << where;
        EXPECT_EQ(t.ImageMemo->geometry(), c.memo) << where;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(t.ImageCards[p]->geometry(), rectOf(t.layout().HandArea[p])) << where << " hand " << p;
            EXPECT_EQ(t.ImageCards[p]->height(), c.cardHeight) << where;
            // The canvas has to follow the control's size, or hands would be drawn on a picture of
            // the old size.
            EXPECT_EQ(t.ImageCards[p]->canvas().size(), t.ImageCards[p]->size()) << where;
        }
        EXPECT_EQ(t.ImageStol->geometry(), rectOf(t.layout().StolArea)) << where;
        // The third and fourth of these pictures have no place on the table and stay empty at all
        // the tested scales.
        EXPECT_EQ(t.ImageTab[3]->geometry(), QRect(0, 0, 0, 0)) << where;
        EXPECT_EQ(t.ImageTab[4]->geometry(), QRect(0, 0, 0, 0)) << where;
        EXPECT_EQ(t.Edit1->geometry(), t.layout().ChatEdit) << where;
        EXPECT_EQ(t.BitBtn1->geometry(), t.layout().ChatButton) << where;
        EXPECT_EQ(t.Edit1->font().pixelSize(), t.layout().ChatFontHeight) << where;
    }
}

TEST(TableView, HideTableHidesEveryControlAndSlowsTheGameLoop)
{
    TableFixture f;
    QTimer timer;
    // Any start value other than 20 would do, so that the new interval can be seen.
    timer.setInterval(300);
    f.table->setGameTimer(&timer);
    // Shown first, so that finding it hidden afterwards is the work of HideTable.
    f.table->Button7->show();
    f.table->HideTable();
    EXPECT_EQ(timer.interval(), 20);
    TableView& t = *f.table;
    for (int p = 1; p <= 4; ++p)
        for (QWidget* w : {static_cast<QWidget*>(t.ImageCards[p]), static_cast<QWidget*>(t.ImageSay[p]),
                           static_cast<QWidget*>(t.ImageTab[p]), static_cast<QWidget*>(t.ImTimer[p])})
            EXPECT_FALSE(w->isVisible());
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.ImageStol, t.ImageKon, t.ImageMemo, t.Edit1, t.BitBtn1, t.Button7})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(t.Edit1->maxLength(), 15);
}

TEST(TableView, DrawHandSpreadsAndHitTestsAtSeveralWidths)
{
    // Side hands are 230 wide, the bottom one 330; twice that at scale 2 with cards twice as wide.
    const struct
    {
        double scale;
        Position p;
        int count;
        // Left edges of the cards within the hand's picture. On the left hand thirteen cards are
        // 13 apart and end at 156, four spread over the same 156 in steps of 52, and a single card
        // sits at its middle, 78.
        std::vector<int> x;
    } cases[] = {
        {1.0, Position::Left, 13, {0, 13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 143, 156}},
        {1.0, Position::Left, 4, {0, 52, 104, 156}},
        {1.0, Position::Left, 1, {78}},
        {1.0, Position::Bottom, 4, {17, 91, 165, 239}},
        {2.0, Position::Bottom, 13, {0, 42, 84, 126, 168, 210, 252, 294, 336, 378, 420, 462, 504}},
        {2.0, Position::Bottom, 4, {32, 181, 330, 479}},
    };
    for (const auto& c : cases) {
        TableFixture f(c.scale, int(760 * c.scale), int(500 * c.scale));
        giveHand(f.deal, c.p, c.count);
        // Drawing fills the row of positions that CardAtX searches, so it comes before any hit
        // test.
        f.table->DrawHand(c.p, true);
        const SpreadRow& row = f.table->handCardX(c.p);
        const int cw = f.state.CardWidth;
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(row[i], c.x[i - 1]) << c.count << " cards, card " << i;
            EXPECT_EQ(f.table->CardAtX(c.p, row[i]), i);
            // A card answers up to the pixel before the next one starts, and the last over its
            // full width. Thirteen cards on the left give 0 to 12 for the first. The four at the
            // bottom are 74 apart but only 71 wide, so the gap of 3 belongs to the card on its
            // left.
            const int right = i < c.count ? row[i + 1] - 1 : row[i] + cw - 1;
            EXPECT_EQ(f.table->CardAtX(c.p, right), i);
        }
        // One pixel past the last card, and below one pixel before the first, no card is hit and
        // the answer is 0.
        EXPECT_EQ(f.table->CardAtX(c.p, row[c.count] + cw), 0);
        EXPECT_EQ(f.table->CardAtX(c.p, row[1] - 1), 0);
    }
}

TEST(TableView, DrawHandSortsTheDealsHandAndAnEmptyHandShowsOnlyTheTable)
{
    TableFixture f;
    engine::DealState& d = f.deal;
    giveHand(f.deal, Position::Bottom, 5);
    d.TrumpLetter = engine::Strain::Hearts;
    // Sorting happens in the deal itself, not in a copy, so slot numbers noted before a DrawHand
    // may name other cards after it.
    f.table->DrawHand(Position::Bottom, true);
    for (int k = 1; k < 5; ++k) // hearts last, ranks rising within the suit
        EXPECT_TRUE(d.Hands[Position::Bottom][k].suit() != d.Hands[Position::Bottom][k + 1].suit() ||
                    d.Hands[Position::Bottom][k].rank() < d.Hands[Position::Bottom][k + 1].rank());
    // Trumps are placed at the right end, so the last of the five slots holds a heart.
    EXPECT_EQ(d.Hands[Position::Bottom][5].suit(), engine::Suit::Hearts);

    // With a count of 0 every slot is empty, and the picture must be left with the table colour
    // alone.
    giveHand(f.deal, Position::Top, 0);
    f.table->DrawHand(Position::Top, false);
    PictureBox* top = f.table->ImageCards[2];
    QImage table(top->canvas().size(), top->canvas().format());
    table.fill(f.table->tableColour());
    EXPECT_EQ(top->canvas(), table);
    EXPECT_EQ(f.table->CardAtX(Position::Top, 10), 0);
}

TEST(TableView, HiddenHandsShowBacksUnlessTheCardsAreOpen)
{
    TableFixture f;
    giveHand(f.deal, Position::Right, 3);
    // Redraws the hand on each call, so the same lambda shows the effect of a setting changed in
    // between. The hand is asked for face down both times.
    auto firstCard = [&] {
        f.table->DrawHand(Position::Right, false);
        const SpreadRow& row = f.table->handCardX(Position::Right);
        return f.table->ImageCards[3]->canvas().copy(row[1], 0, f.state.CardWidth, f.state.CardHeight);
    };
    QImage back(f.state.CardWidth, f.state.CardHeight, QImage::Format_ARGB32_Premultiplied);
    back.fill(f.table->tableColour());
    QPainter p(&back);
    // The code "00" paints the back of a card.
    PaintTableCard(f.state, p, back.rect(), "00");
    // The painter has to let go of the image before it is compared.
    p.end();
    EXPECT_EQ(firstCard(), back);
    // This setting overrides the face-down argument of DrawHand.
    f.state.OpenCards = true;
    EXPECT_NE(firstCard(), back);
}

TEST(TableView, MessagePanelScrollsKeepsColoursAndTrims)
{
    TableFixture f;
    TableView& t = *f.table;
    t.AddMemoLine(1, QString()); // an empty message is an empty line, not a crash
    t.AddMemoLine(2, QStringLiteral("mone"));
    t.AddMemoLine(3, QStringLiteral("mtwo"));
    t.AddMemoLine(4, QStringLiteral("mthree"));
    t.AddMemoLine(1, QStringLiteral("mfour"));
    // The panel keeps four lines, so the fifth message pushed out the empty first one. The
    // reference stays on the live list, where index 0 is the oldest line and 3 the newest.
    const auto& lines = t.memoLines().lines();
    // The first character of a message is dropped: "mone" is stored as "one".
    EXPECT_EQ(lines[0].text, QStringLiteral("one"));
    // The colour goes with the number passed alongside the text: 2 gives navy and 1 gives dark
    // red.
    EXPECT_EQ(lines[0].colour, QColor(0, 0, 128));
    EXPECT_EQ(lines[3].text, QStringLiteral("four"));
    EXPECT_EQ(lines[3].colour, QColor(128, 0, 0));

    t.AddMemoLine(2, QStringLiteral("m") + QString(40, QLatin1Char('W')));
    // Forty letters are cut to 28 and three dots are added. The short message after it stays
    // whole.
    EXPECT_EQ(lines[3].text, QString(28, QLatin1Char('W')) + QStringLiteral("..."));
    t.AddMemoLine(2, QStringLiteral("mok"));
    EXPECT_EQ(lines[3].text, QStringLiteral("ok"));
    // The panel shows the newest line in its colour.
    bool navy = false;
    // The whole panel is searched, because where a glyph's pixels fall depends on the installed
    // font.
    const QImage& panel = t.ImageMemo->canvas();
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            navy = navy || panel.pixelColor(x, y) == QColor(0, 0, 128);
    EXPECT_TRUE(navy);
}

TEST(TableView, EmptyBubbleAndClearedTimerShowOnlyTheTable)
{
    TableFixture f;
    TableView& t = *f.table;
    t.setTourGame(true);
    // Gives the timers their size, without which there would be no canvas to compare.
    t.PlaceTurnTimers();
    t.ShowSay(3, QStringLiteral("1 NT"), QLatin1Char('r'));
    t.ShowTurnTimer(2, 12);
    QImage plain(t.ImageSay[3]->canvas().size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(t.tableColour());
    // Shows that something was drawn, so that the equality after clearing means more than an
    // untouched canvas.
    EXPECT_NE(t.ImageSay[3]->canvas(), plain);
    // An empty text wipes the bubble back to the table colour.
    t.ShowSay(3, QString(), QLatin1Char('r'));
    EXPECT_EQ(t.ImageSay[3]->canvas(), plain);

    QImage square(t.ImTimer[2]->canvas().size(), QImage::Format_ARGB32_Premultiplied);
    square.fill(t.tableColour());
    EXPECT_NE(t.ImTimer[2]->canvas(), square);
    t.ClearTurnTimers(4);
    EXPECT_EQ(t.ImTimer[2]->canvas(), square);
}

TEST(TableView, TurnTimerPictureBySecondsAndOnlyInTournamentPlay)
{
    TableFixture f;
    TableView& t = *f.table;
    t.PlaceTurnTimers();
    const QImage before = t.ImTimer[4]->canvas().copy();
    t.ShowTurnTimer(4, 5);
    EXPECT_EQ(t.ImTimer[4]->canvas(), before); // not a tournament

    t.setTourGame(true);
    // Near the rim the dial shows: red under 8 seconds, yellow from 8 up.
    auto rim = [&](int position, int seconds) {
        t.ShowTurnTimer(position, seconds);
        // Repeats the rule for choosing a timer, so the pixel is read from the one that was drawn
        // on.
        const QImage& c = t.ImTimer[position == 0 || position > 3 ? 4 : position]->canvas();
        return c.pixelColor(c.width() / 5, c.height() / 2);
    };
    // 7 and 8 seconds stand on either side of the change of colour. The limits on the channels are
    // loose because the dial is a picture, not a flat fill.
    const QColor red = rim(1, 7);
    EXPECT_GT(red.red(), 120);
    EXPECT_LT(red.green(), 80);
    const QColor yellow = rim(1, 8);
    EXPECT_GT(yellow.red(), 150);
    EXPECT_GT(yellow.green(), 120);
    // Taken before the call with position 0, which must change the fourth timer.
    const QImage four = t.ImTimer[4]->canvas().copy();
    rim(0, 3); // 0 and anything above 3 draw on the fourth timer
    EXPECT_NE(t.ImTimer[4]->canvas(), four);
}

// The table shows its turn timers beside the name plates at a tournament table, and not in
// other play.
TEST(TableView, TheTableShowsTurnTimersBesideThePlatesOnlyInTournamentPlay)
{
    TableFixture f;
    TableView& t = *f.table;
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(t.ImTimer[p]->isVisible()) << p;

    t.setTourGame(true);
    // Turning tournament play on does not show the timers by itself. The table has to be shown
    // again.
    t.ShowTable(false);
    for (int p = 1; p <= 4; ++p) {
        const QRect plate = t.ImageSay[p]->geometry();
        const QRect timer = t.ImTimer[p]->geometry();
        EXPECT_TRUE(t.ImTimer[p]->isVisible()) << p;
        EXPECT_EQ(timer.top(), plate.top()) << p;
        // QRect::right() is the last pixel inside the plate, so a timer that starts directly after
        // it passes.
        EXPECT_GT(timer.left(), plate.right()) << p;
        // The timer is as wide as the plate is high, so it follows the plate's scaling.
        EXPECT_EQ(timer.width(), plate.height()) << p;
    }
}

TEST(TableView, TableColourBySettingTextureAndLook)
{
    const struct
    {
        int colour, style, look;
        QColor want;
    } cases[] = {
        {0, 2, 0, {0, 128, 0}},   {1, 2, 0, {128, 0, 0}},   {2, 2, 0, {128, 64, 0}},
        {3, 2, 0, {128, 128, 0}}, {4, 2, 0, {0, 128, 128}}, {5, 2, 0, {0, 0, 128}},
        {6, 2, 0, {128, 0, 128}}, {5, 0, 0, {0, 128, 0}},   {5, 2, 1, {120, 0, 200}},
        {3, 0, 1, {120, 0, 200}},
    };
    for (const auto& c : cases) {
        TableFixture f;
        f.state.BackgroundColour = c.colour;
        f.state.BackgroundStyle = c.style;
        f.state.InterfaceLook = static_cast<std::uint8_t>(c.look);
        f.table->ApplyTableColor();
        EXPECT_EQ(f.window->palette().color(QPalette::Window), c.want)
            << c.colour << " " << c.style << " " << c.look;
    }
}

TEST(TableView, PleaseWaitBannerInTheMiddleUntilTheNextLayout)
{
    TableFixture f;
    TableView& t = *f.table;
    t.ShowPleaseWait(true);
    // Centred in the 760 x 500 window: (760 - 350) / 2 = 205 and (500 - 80) / 2 = 210.
    EXPECT_EQ(t.ImageStol->geometry(), QRect(205, 210, 350, 80));
    EXPECT_TRUE(t.ImageStol->isVisible());
    t.ShowPleaseWait(false);
    EXPECT_FALSE(t.ImageStol->isVisible());
    // The banner borrows the picture of the trick area and moves it, so a layout is needed to put
    // it back: 491 - 269 = 222 wide and 350 - 150 = 200 high.
    t.LayoutTable();
    EXPECT_EQ(t.ImageStol->geometry(), QRect(269, 150, 222, 200));
}

TEST(TableView, MainFontsFollowTheDecorSlotAndWindowSize)
{
    TableFixture f;
    // Only the first slot differs from 100, so the height of 15 below shows that this slot is the
    // one used.
    f.state.FontPercent = {75, 100, 100, 100};
    f.table->ApplyMainFonts();
    EXPECT_EQ(f.table->Button7->font().pixelSize(), 15);
    EXPECT_TRUE(f.table->Button8->font().bold());
    f.state.WindowSizeMode = 3;
    f.state.WindowScale = 2.0;
    f.table->ApplyMainFonts();
    EXPECT_EQ(f.table->Button7->font().pixelSize(), 27); // Round(15 x 2 x 0.9)
}

TEST(TableView, BubbleTextShrinksOnlyWhenWiderThanTheBubble)
{
    TableFixture f;
    // Measures with the bold serif slot font, the one SayFont's choice is checked against.
    auto width = [&f](int size, const QString& text) {
        return QFontMetrics(SlotFont(f.state, QStringLiteral("serif"), size, true)).horizontalAdvance(text);
    };
    // A text exactly 150 pixels wide at height 18 keeps 18.
    QString exact;
    // Widths depend on the installed font, so the text is searched for: wide W's come close and
    // narrow i's fill the rest, until the sum is exactly 150.
    for (int w = 0; w <= 20 && exact.isEmpty(); ++w)
        for (int i = 0; i <= 60 && exact.isEmpty(); ++i) {
            const QString t = QString(w, QLatin1Char('W')) + QString(i, QLatin1Char('i'));
            if (width(18, t) == 150) exact = t;
        }
    ASSERT_FALSE(exact.isEmpty());
    // A width of exactly 150 still fits, so the limit is inclusive.
    EXPECT_EQ(TableView::SayFont(f.state, exact).pixelSize(), 18);
    // One more letter passes the limit. The next size is 16, and 14 is used when even that is
    // wider than 150.
    EXPECT_EQ(TableView::SayFont(f.state, exact + QLatin1Char('i')).pixelSize(),
              width(16, exact + QLatin1Char('i')) <= 150 ? 16 : 14);
    EXPECT_EQ(TableView::SayFont(f.state, QString(40, QLatin1Char('W'))).pixelSize(),
              14); // never cut, only shrunk
    EXPECT_TRUE(TableView::SayFont(f.state, QStringLiteral("Pass")).bold());
}
