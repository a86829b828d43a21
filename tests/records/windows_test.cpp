// The local Top Ten and the history window, driven as a player does: opened over real files,
// clicked through, both looks.
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "records/history.h"
#include "records/recordsstate.h"
#include "records_fixture.h"
#include "view/gifsign.h"
#include "windows/records/historywindow.h"
#include "windows/records/toptenwindow.h"

namespace {

const QDateTime When(QDate(2026, 12, 31), QTime(14, 5));

QByteArray historyFile(const QList<HisStr>& rows)
{
    QList<QByteArray> lines;
    for (const HisStr& r : rows)
        lines << historyRow(r, When);
    lines << historyTerminator(43);
    // The totals are computed from all lines before them, terminator included, so this line must
    // come last.
    lines << historyTotals(lines);
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// A club file of five header lines and ten places.
QByteArray clubFile(const char* stem)
{
    // A place is a name padded to 20 characters and a score set right in 6, so place 1 ends in 999
    // after three blanks. leftJustified does not cut, so a stem that passes 20 characters with its
    // number would shift the score.
    QByteArray out;
    for (int i = 1; i <= 5; ++i)
        out += "head line " + QByteArray::number(i) + "\r\n";
    for (int p = 1; p <= 10; ++p)
        out += QByteArray(stem).append(QByteArray::number(p)).leftJustified(20, ' ') +
               QByteArray::number(1000 - p).rightJustified(6, ' ') + "\r\n";
    return out;
}

// Counts the pixels of band whose red, green and blue each lie less than 40 from colour. Smoothed
// text edges blend into the background and may fall outside, so the callers ask for more than 20
// hits or for none, not for an exact number.
int countColour(const QImage& image, const QRect& band, QColor colour)
{
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

// Opens the real windows over files in the test's folder. The helpers set the state first and
// build the window after, since the window is constructed from that state.
class RecordsWindows : public RecordsTest
{
  protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        state.ClubFileName = QStringLiteral("Bridge.clb");
        state.NetClubFileName = QStringLiteral("Bridge.net");
    }
    // Outlives the windows, so a second one can pick up the file and row chosen in the first.
    HistoryWindowState historyState;
    // The Top Ten as drawn for the play mode.
    QImage topTen(bool network)
    {
        state.NetworkMode = network;
        TFormTopTen window(state);
        // The window is a local object, so it must not delete itself on close.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        // copy detaches the picture from the canvas, which goes away with the window on return.
        return window.Image1->canvas().copy();
    }
    // A history window opened by the menu command.
    std::unique_ptr<TFHistory> openHistory()
    {
        historyState.FirstShow = true;
        auto window = std::make_unique<TFHistory>(state, recordState, historyState);
        // The unique_ptr owns the window, so closing it must not delete it as well.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }
};

} // namespace

TEST_F(RecordsWindows, TopTenReadsThePlacesAsStored)
{
    writeFile("Bridge.clb", clubFile("  Anna "));
    const QList<TopTenPlace> places = ReadTopTen(path("Bridge.clb"));
    ASSERT_EQ(places.size(), 10);
    // The blanks stay: name and score come back at their full widths of 20 and 6 characters.
    EXPECT_EQ(places[0].name, QByteArray("  Anna 1").leftJustified(20, ' '));
    EXPECT_EQ(places[0].score, "   999");
    EXPECT_EQ(places[9].score, "   990");
    // Short or missing files leave the rows empty.
    writeFile("short.clb", "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nAnna\r\n");
    EXPECT_EQ(ReadTopTen(path("short.clb"))[0].name, "Anna");
    EXPECT_TRUE(ReadTopTen(path("short.clb"))[1].name.isEmpty());
    EXPECT_TRUE(ReadTopTen(path("none.clb"))[0].score.isEmpty());
}

TEST_F(RecordsWindows, TopTenShowsTheActiveClubFileInItsColours)
{
    writeFile("Bridge.clb", clubFile("Single"));
    writeFile("Bridge.net", clubFile("Network"));
    const QImage network = topTen(true);
    const QImage single = topTen(false);
    // Bridge.clb now gets the list that Bridge.net holds. The list area in single mode must then
    // equal the network picture, while the earlier single picture, drawn from another list, must
    // differ from it.
    writeFile("Bridge.clb", clubFile("Network"));
    const QImage sameList = topTen(false);
    // The places: the list of the mode's file, whatever the title says.
    const QRect list(60, 180, 340, 320);
    EXPECT_EQ(network.copy(list), sameList.copy(list));
    EXPECT_NE(network.copy(list), single.copy(list));
    // Places 1-3 in red, 4-10 in navy.
    const QRect place1(60, 183, 330, 24), place4(60, 282, 330, 24);
    // The rows are 33 pixels apart, so place 4 starts at 183 + 3 * 33 = 282.
    EXPECT_GT(countColour(network, place1, Qt::red), 20);
    EXPECT_EQ(countColour(network, place1, QColor(0, 0, 128)), 0);
    EXPECT_GT(countColour(network, place4, QColor(0, 0, 128)), 20);
    EXPECT_EQ(countColour(network, place4, Qt::red), 0);
}

TEST_F(RecordsWindows, TopTenOkAndEscapeClose)
{
    writeFile("Bridge.clb", clubFile("A"));
    for (const bool escape : {false, true}) {
        // Made with new and left to delete itself on close, unlike the window in topTen; alive
        // turns null when that happens.
        auto* window = new TFormTopTen(state);
        QPointer<TFormTopTen> alive(window);
        window->show();
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->Button1->click();
        // No event loop runs here, so a deferred deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << escape;
    }
}

TEST_F(RecordsWindows, HistoryListsFilesAndShowsOneAsAGrid)
{
    SetHistoryPaths(recordState, state, 0);
    writeFile("History/Bridge_I0001.hst", historyFile({{"Anna", 16, 120, 1.5, 0},
                                                       {"Anna/Boris/Carl/Dora", 16, -40, 0.25, 3},
                                                       {"Anna", 8, 7, 2, 1}}));
    // The name changes after the totals line was made, so the rows no longer agree with it.
    const QByteArray damaged = QByteArray(historyFile({{"Eve", 16, 1, 1, 0}})).replace("Eve", "Evil");
    writeFile("History/Bridge_I0002.hst", damaged);
    writeFile("History/Bridge_I0003.hst", historyFile({{"Tom", 16, 50, 0.5, 2}}));
    const QDateTime damagedTime = QFileInfo(path("History/Bridge_I0002.hst")).lastModified();

    const auto window = openHistory();
    // A damaged file keeps its entry, so the list has a row for each of the three files.
    ASSERT_EQ(window->ListBox1->count(), 3);
    EXPECT_TRUE(window->ListBox1->isEnabled());
    EXPECT_TRUE(window->ListBox1->item(0)->text().startsWith("File I0001 "));
    EXPECT_EQ(window->ListBox1->item(1)->text(), "File I0002 damaged");
    // The last sound file is shown first.
    EXPECT_EQ(window->ListBox1->currentRow(), 2);
    // The file number counts from 1, the list row from 0.
    EXPECT_EQ(historyState.HistorySelectedFile, 3);
    ASSERT_EQ(window->SG->rowCount(), 1);
    EXPECT_EQ(window->SG->item(0, 2)->text(), "Tom");
    EXPECT_EQ(window->SG->item(0, 6)->text(), "Tourney");
    EXPECT_EQ(window->SG->horizontalHeaderItem(0)->text(), "Time");

    // File 1: every row with its fields and kinds.
    window->ListBox1->setCurrentRow(0);
    ASSERT_EQ(window->SG->rowCount(), 3);
    // The last column comes from the last field of the row: 0 is Local, 1 Account, 2 Tourney and 3
    // Net. The value 1.5 is shown with a decimal comma and two places.
    const QStringList first{"14:05", "31.12.2026", "Anna", "16", "120", "1,50", "Local"};
    for (int c = 0; c < TFHistory::Columns; ++c)
        EXPECT_EQ(window->SG->item(0, c)->text(), first[c]) << c;
    EXPECT_EQ(window->SG->item(1, 2)->text(), "Anna/Boris/Carl/Dora");
    EXPECT_EQ(window->SG->item(1, 6)->text(), "Net");
    EXPECT_EQ(window->SG->item(2, 6)->text(), "Account");
    // Every head and text whole in its column.
    const QFontMetrics metrics(window->SG->font());
    for (int c = 0; c < TFHistory::Columns; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_LE(metrics.horizontalAdvance(window->SG->item(r, c)->text()),
                      window->SG->columnWidth(c) - 4)
                << r << "," << c;

    int total = 0;
    for (int c = 0; c < TFHistory::Columns; ++c)
        total += window->SG->columnWidth(c);
    // The columns together must fit without sideways scrolling, and the font may not drop below 12
    // pixels to get there.
    EXPECT_LE(total, window->SG->viewport()->width());
    EXPECT_GE(window->SG->font().pixelSize(), 12);

    // The damaged file: no row of it, and it stays as it was.
    window->ListBox1->setCurrentRow(1);
    // One row remains but holds no items, so nothing of the file shown before is left over.
    EXPECT_EQ(window->SG->rowCount(), 1);
    for (int c = 0; c < TFHistory::Columns; ++c)
        EXPECT_EQ(window->SG->item(0, c), nullptr);
    EXPECT_EQ(readFile("History/Bridge_I0002.hst"), damaged);
    // Equal bytes alone would not reveal a rewrite with the same content; the unchanged time does.
    EXPECT_EQ(QFileInfo(path("History/Bridge_I0002.hst")).lastModified(), damagedTime);
}

TEST_F(RecordsWindows, HistoryKeepsTheChosenFileAndRowForTheRun)
{
    SetHistoryPaths(recordState, state, 0);
    writeFile("History/Bridge_I0001.hst",
              historyFile({{"A", 16, 1, 1, 0}, {"B", 16, 2, 1, 0}, {"C", 16, 3, 1, 0}}));
    writeFile("History/Bridge_I0002.hst", historyFile({{"D", 16, 4, 1, 0}}));
    {
        const auto window = openHistory();
        // Row 0 is not the default, which would be the last sound file, so finding it again shows
        // that the choice was kept.
        window->ListBox1->setCurrentRow(0);
        window->SG->setCurrentCell(2, 0);
    }
    // The first window is destroyed by now. The choice comes back through historyState, although
    // openHistory has set FirstShow again.
    const auto again = openHistory();
    EXPECT_EQ(again->ListBox1->currentRow(), 0);
    EXPECT_EQ(again->SG->rowCount(), 3);
    EXPECT_EQ(again->SG->currentRow(), 2);
}

TEST_F(RecordsWindows, HistoryWithoutFiles)
{
    const auto window = openHistory();
    // The one entry is a notice and no file, hence the disabled list and the selection of -1.
    ASSERT_EQ(window->ListBox1->count(), 1);
    EXPECT_EQ(window->ListBox1->item(0)->text(), "No History Files");
    EXPECT_FALSE(window->ListBox1->isEnabled());
    EXPECT_EQ(historyState.HistorySelectedFile, -1);
    EXPECT_EQ(window->SG->rowCount(), 1);
}

TEST_F(RecordsWindows, HistoryLooksKeepTheControlsApart)
{
    struct Look
    {
        bool pictures;
        int style;
        int height;
    };
    // The height follows both settings: style 2 is 530 high with pictures and 490 without.
    for (const Look look :
         {Look{true, 2, 530}, Look{false, 1, 475}, Look{false, 2, 490}, Look{false, 3, 530}}) {
        SCOPED_TRACE(look.style);
        state.SkinnedDialogs = look.pictures;
        state.PlainCaptionStyle = static_cast<std::uint8_t>(look.style);
        const auto window = openHistory();
        EXPECT_EQ(window->height(), look.height);
        const QRect list = window->ListBox1->geometry(), grid = window->SG->geometry();
        const QRect gif = window->RxGIFAnimator1->geometry(), ok = window->Button1->geometry();
        EXPECT_FALSE(list.intersects(grid));
        EXPECT_FALSE(list.intersects(gif));
        EXPECT_FALSE(gif.intersects(ok));
        EXPECT_TRUE(window->rect().contains(grid));
        EXPECT_TRUE(window->rect().contains(ok));
        if (!look.pictures) {
            EXPECT_LT(window->Image0->geometry().bottom(), list.top());
        }
    }
}
