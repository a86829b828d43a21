// The news and chat markers: the marker files against what the server reports, the calendar
// timer's polls, and the two signs on the main screen.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "view/newschat.h"

namespace {

// A marker file: missing, holding the text, or unreadable (a folder of that name).
struct Marker
{
    enum Kind { Missing, Text, Unreadable } kind = Missing;
    QByteArray text;
};

// Returns void because ASSERT_TRUE needs it; a failed open ends only this helper, not the test
// that called it.
void makeMarker(const QString& path, const Marker& m)
{
    // A folder in the file's place makes every attempt to open that path as a file fail, although
    // the path exists.
    if (m.kind == Marker::Unreadable) QDir().mkpath(path);
    if (m.kind != Marker::Text) return;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed and flushed when f goes out of scope, so the code under test reads the
    // full text.
    f.write(m.text);
}

// A file that can't be opened gives the same empty result as an empty file.
QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(NewsMarker, TheNewsNumberOfTheListAgainstTheSeenOne)
{
    struct Case
    {
        const char* what;
        Marker marker;
        std::optional<QString> list;
        bool result;
        int latest;
    };
    // News is reported when the list's number differs from the one seen: 12 against 13 is new, 13
    // against 13 is not. A missing, unreadable or non-numeric marker counts as nothing seen. The
    // line end after "12" must not spoil the number.
    const Case cases[] = {
        {"no marker file", {}, QString("<b>QorNews00013</b>"), true, 13},
        {"a new number", {Marker::Text, "12\r\n"}, QString("QorNews00013 the cup"), true, 13},
        {"the number seen", {Marker::Text, "13"}, QString("QorNews00013"), false, 13},
        {"a marker that is no number", {Marker::Text, "abc"}, QString("QorNews00002"), true, 2},
        {"an unreadable marker", {Marker::Unreadable, {}}, QString("QorNews00001"), true, 1},
        // A failed check keeps the number seen, so that marking the news as seen keeps it.
        {"the fetch failed", {Marker::Text, "12"}, std::nullopt, false, 12},
        {"no number in the list", {Marker::Text, "12"}, QString("Service unavailable"), false, 12},
        {"no digits after the key", {Marker::Text, "12"}, QString("QorNewsabcde"), false, 12},
    };
    for (const Case& k : cases) {
        QTemporaryDir dir;
        makeMarker(dir.filePath(NewsMarkerFile), k.marker);
        NewsChatState n;
        // No case expects 77, so a check that leaves the old number standing is caught, also when
        // the fetch fails and 12 must come from the marker.
        n.LatestNewsNumber = 77;
        EXPECT_EQ(CheckNews(n, dir.path(), k.list), k.result) << k.what;
        EXPECT_EQ(n.LatestNewsNumber, k.latest) << k.what;
        // A folder stands where the marker would be written, so saving can't be tested in this
        // case.
        if (k.marker.kind == Marker::Unreadable) continue;
        ASSERT_TRUE(SaveNewsSeen(n, dir.path())) << k.what;
        // Saving writes the latest number, not the one read at the start: 12 seen and 13 in the
        // list gives 13, while a failed fetch writes 12 back.
        EXPECT_EQ(fileText(dir.filePath(NewsMarkerFile)), QByteArray::number(k.latest) + "\r\n") << k.what;
    }
}

TEST(ChatMarker, TheChatCountAndOptionsAgainstTheServer)
{
    struct Case
    {
        const char* what;
        Marker marker;
        std::optional<int> server;
        bool result;
        // seen is the count from the marker, serverCount the one that SaveChatSeen later writes as
        // seen.
        int seen, serverCount;
        bool atBottom, openOnNew;
        QByteArray saved; // the marker file after SaveChatSeen
    };
    // A missing marker counts as one message seen, so one on the server is not new but five are.
    // An unreadable marker counts as none seen, so three are new. The lines of the file are the
    // count, the option for the bottom position and the option to open on new messages.
    const Case cases[] = {
        {"no marker file, one message", {}, 1, false, 1, 1, false, false, "1\r\n0\r\n0\r\n"},
        {"no marker file, new messages", {}, 5, true, 1, 5, false, false, "5\r\n0\r\n0\r\n"},
        {"new messages and both options",
         {Marker::Text, "4\n1\n1\n"},
         6,
         true,
         4,
         6,
         true,
         true,
         "6\r\n1\r\n1\r\n"},
        {"an option other than 1 is off",
         {Marker::Text, "4\r\n1\r\nyes\r\n"},
         4,
         false,
         4,
         4,
         true,
         false,
         "4\r\n1\r\n0\r\n"},
        // A failed check keeps the count seen instead of storing 0.
        {"the read failed",
         {Marker::Text, "9\n0\n1\n"},
         std::nullopt,
         false,
         9,
         9,
         false,
         true,
         "9\r\n0\r\n1\r\n"},
        {"an unreadable marker", {Marker::Unreadable, {}}, 3, true, 0, 3, false, false, {}},
    };
    for (const Case& k : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(ChatMarkerFile);
        makeMarker(path, k.marker);
        NewsChatState n;
        EXPECT_EQ(CheckChat(n, dir.path(), k.server), k.result) << k.what;
        EXPECT_EQ(n.ChatSeenCount, k.seen) << k.what;
        EXPECT_EQ(n.ChatServerCount, k.serverCount) << k.what;
        EXPECT_EQ(n.ChatLastAtBottom, k.atBottom) << k.what;
        EXPECT_EQ(n.ChatOpenOnNew, k.openOnNew) << k.what;
        // CheckChat itself creates a missing marker with count 1 and both options off. This has to
        // be looked at before SaveChatSeen, which replaces the count, with 5 in the second case.
        if (k.marker.kind == Marker::Missing) {
            EXPECT_EQ(fileText(path), "1\r\n0\r\n0\r\n") << k.what;
        }
        // An empty saved text marks the unreadable case, where a folder blocks the writing.
        if (k.saved.isEmpty()) continue;
        ASSERT_TRUE(SaveChatSeen(n, dir.path())) << k.what;
        EXPECT_EQ(fileText(path), k.saved) << k.what;
    }
}

TEST(NewsChatPolls, TheNewsEveryThirdTickOnTheMenuTheChatEveryNinetieth)
{
    struct Case
    {
        int tick;
        bool newsPending, chatPending, menu;
        bool news, chat;
    };
    // News is due on multiples of 3, only on the menu; chat on multiples of 90, on the menu or
    // not. As 90 is also a multiple of 3, both can fall due in one tick. A request still pending
    // holds back its own poll and not the other's: at 90 with chat pending, news is still due.
    const Case cases[] = {
        {1, false, false, true, false, false},  {3, false, false, true, true, false},
        {3, false, false, false, false, false}, {3, true, false, true, false, false},
        {90, false, false, true, true, true},   {90, false, false, false, false, true},
        {90, false, true, true, true, false},   {180, true, true, true, false, false},
    };
    for (const Case& k : cases) {
        NewsChatState n;
        n.NewsPending = k.newsPending;
        n.ChatPending = k.chatPending;
        const NewsChatPolls due = NewsChatPollsDue(k.tick, n, k.menu);
        EXPECT_EQ(due.news, k.news) << k.tick;
        EXPECT_EQ(due.chat, k.chat) << k.tick;
    }
}

namespace {

struct SignsFixture
{
    // c is built from state, so state has to stay declared before it.
    SharedState state;
    QWidget window;
    MainScreenControls c{state};
    SignsFixture(double scale, QSize size)
    {
        state.WindowScale = state.WindowScaleX = state.WindowScaleY = scale;
        window.resize(size);
        c.window = &window;
        c.Image1 = new PictureBox(&window);
        c.Image1->place(window.rect());
        c.Image1->canvas().fill(Qt::darkGreen);
        // Only these two buttons are made, because the tests work out the signs' places from their
        // edges.
        for (int k = 5; k <= 6; ++k)
            c.Button[static_cast<std::size_t>(k)] = new TQorCardsButton(&window);
        const int row = static_cast<int>(30 * scale);
        // At scale 1 a row is 30 high: Button[5] starts at y 265 + 120 = 385 and ends at 415, and
        // Button[6] spans x 280 to 480 from y 425.
        c.Button[5]->setGeometry(static_cast<int>(180 * scale), static_cast<int>(265 * scale) + 4 * row,
                                 static_cast<int>(400 * scale), row);
        c.Button[6]->setGeometry(static_cast<int>(280 * scale), static_cast<int>(265 * scale) + 5 * row + 10,
                                 static_cast<int>(200 * scale), row);
        c.ImNews = new PictureBox(&window);
        c.RxGIFAnNews = new GifSign(&window);
        c.RxGIFAnChat = new GifSign(&window);
        // A child widget counts as visible only while its window is shown, so the tests' isVisible
        // checks depend on this.
        window.show();
    }
};

} // namespace

TEST(NewsChatSigns, BelowScaleOnePointSixOnlyTheWaitingSignsFlash)
{
    SignsFixture f(1.0, {760, 500});
    ShowNewsChatSigns(f.c, true, false);
    // Between the right corner animation (left 592) and the right edge of Button6.
    const int top =
        static_cast<int>(std::lround((500 + f.c.Button[5]->geometry().bottom() + 1) / 2.0 - 16.5));
    // QRect's right() is the last pixel inside, hence the + 1: (592 + 479 + 1) / 2 = 536. The top
    // above is found the same way, (500 + 415) / 2 - 16.5 = 441, where 16.5 is half the sign's
    // height.
    const double middle = (592 + f.c.Button[6]->geometry().right() + 1) / 2.0;
    // The news sign lands at x 521 - 25 = 496 and reaches to 526.
    EXPECT_EQ(f.c.RxGIFAnNews->geometry(),
              QRect(static_cast<int>(std::lround(middle - 15)) - 25, top, 30, 33));
    EXPECT_TRUE(f.c.RxGIFAnNews->isVisible());
    EXPECT_TRUE(f.c.RxGIFAnNews->animated());
    EXPECT_EQ(f.c.RxGIFAnNews->toolTip(), QStringLiteral("Qor News!"));
    EXPECT_FALSE(f.c.RxGIFAnChat->isVisible());
    EXPECT_FALSE(f.c.ImNews->isVisible());

    // The same controls are used again, so this also checks that the news sign shown before is
    // hidden once nothing waits for it.
    ShowNewsChatSigns(f.c, false, true);
    EXPECT_FALSE(f.c.RxGIFAnNews->isVisible());
    EXPECT_TRUE(f.c.RxGIFAnChat->animated());
    // This is x 536, which leaves 10 pixels between the places of the two signs.
    EXPECT_EQ(f.c.RxGIFAnChat->x(), static_cast<int>(std::lround(middle - 15)) + 15);
}

TEST(NewsChatSigns, FromScaleOnePointSixTheShelfShowsBothSigns)
{
    // The window is 760 by 500 times 1.7, in keeping with the scale.
    SignsFixture f(1.7, {1292, 850});
    ShowNewsChatSigns(f.c, false, false);
    ASSERT_TRUE(f.c.ImNews->isVisible());
    EXPECT_EQ(f.c.ImNews->size(), QSize(220, 125));
    const QPoint shelf = f.c.ImNews->pos();
    // The signs are children of the window, not of the shelf, so the shelf's position has to be
    // added to their offsets.
    EXPECT_EQ(f.c.RxGIFAnNews->geometry(), QRect(shelf + QPoint(50, 55), QSize(30, 33)));
    EXPECT_EQ(f.c.RxGIFAnChat->geometry(), QRect(shelf + QPoint(140, 55), QSize(30, 33)));
    for (const GifSign* sign : {f.c.RxGIFAnNews, f.c.RxGIFAnChat}) {
        EXPECT_TRUE(sign->isVisible());
        // With nothing waiting the signs stay visible but still, where the small window hides
        // them.
        EXPECT_FALSE(sign->animated());
    }
    ShowNewsChatSigns(f.c, false, true);
    EXPECT_FALSE(f.c.RxGIFAnNews->animated());
    EXPECT_TRUE(f.c.RxGIFAnChat->animated());
}
