/*
 * Finds out whether news or chat entries are waiting and shows it with two signs on the menu
 * screen. The checks compare the number last seen, kept in a small marker file, with the one from
 * the server and leave both in NewsChatState. The save functions then write the server's number
 * back as seen, so they rely on a check having run before.
 */
#include "view/newschat.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/numeric.h"
#include "platform/parse.h"
#include "platform/resourcepack.h"
#include "platform/safefile.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"

namespace {

QString markerPath(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QLatin1String(name));
}

// The lines of a marker file; nothing when it cannot be opened (tried twice).
std::optional<QStringList> readLines(const QString& path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QStringList lines;
        // Trimming removes the line ends, which the exact comparison with "1" in flagLine depends
        // on.
        while (!f.atEnd())
            lines << QString::fromLatin1(f.readLine()).trimmed();
        return lines;
    }
    return std::nullopt;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    const QByteArray text = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    return platform::replaceFile(path, text) || platform::replaceFile(path, text);
}

// A missing file or one with too few lines counts as 0.
int numberLine(const std::optional<QStringList>& lines, int index)
{
    if (!lines || lines->size() <= index) return 0;
    return platform::StrToIntDef(lines->at(index), 0);
}

bool flagLine(const std::optional<QStringList>& lines, int index)
{
    return lines && lines->size() > index && lines->at(index) == QLatin1String("1");
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QImage ownPng(const QString& name)
{
    return platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name);
}

// The sign is shown in either case; animated only decides whether it moves. Raising it keeps it
// above the shelf picture.
void showSign(const SharedState& state, GifSign* sign, const QString& gif, const QRect& place, bool animated)
{
    sign->setGeometry(place);
    sign->loadGif(gif);
    ScreenCursors::instance().put(sign, CursorOf(state, CursorKind::Clickable));
    sign->show();
    sign->raise();
    sign->setAnimated(animated);
}

// The left edge of the lower right corner animation (160 wide, centred at design x 592).
int rightCornerLeft(const SharedState& s)
{
    // The animation keeps its 160 pixels while its place grows, so half the growth is added on the
    // left: at scale 1.5 that is 40 + 888 = 928.
    return platform::Round((s.WindowScaleX - 1) * 160 / 2) + platform::Round(s.WindowScaleX * 592);
}

} // namespace

std::optional<int> NewsNumberOf(const QString& list)
{
    const qsizetype at = list.indexOf(QLatin1String("QorNews"));
    if (at < 0) return std::nullopt;
    // Skips the 7 letters of the name and reads the next five characters, "00123" in
    // "QorNews00123". Only the first such name in the list counts.
    return platform::StrToInt(list.mid(at + 7, 5));
}

bool CheckNews(NewsChatState& n, const QString& folder, const std::optional<QString>& list)
{
    const int seen = numberLine(readLines(markerPath(folder, NewsMarkerFile)), 0);
    const std::optional<int> latest = list ? NewsNumberOf(*list) : std::nullopt;
    // Without a list or a readable number the seen number stands in, so a failed fetch never
    // reports news.
    n.LatestNewsNumber = latest.value_or(seen);
    return n.LatestNewsNumber > seen;
}

bool CheckChat(NewsChatState& n, const QString& folder, std::optional<int> serverCount)
{
    const QString path = markerPath(folder, ChatMarkerFile);
    // A first run starts with a seen count of 1 and both flags off, so a server count of 1 is not
    // yet new but 2 is.
    if (!QFile::exists(path))
        writeLines(path, {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
    const std::optional<QStringList> lines = readLines(path);
    n.ChatSeenCount = numberLine(lines, 0);
    n.ChatLastAtBottom = flagLine(lines, 1);
    n.ChatOpenOnNew = flagLine(lines, 2);
    n.ChatServerCount = serverCount.value_or(n.ChatSeenCount);
    return n.ChatServerCount > n.ChatSeenCount;
}

bool SaveNewsSeen(const NewsChatState& n, const QString& folder)
{
    return writeLines(markerPath(folder, NewsMarkerFile), {QString::number(n.LatestNewsNumber)});
}

// The order of the three lines must match the indexes that CheckChat reads.
bool SaveChatSeen(const NewsChatState& n, const QString& folder)
{
    return writeLines(markerPath(folder, ChatMarkerFile),
                      {QString::number(n.ChatServerCount), flag(n.ChatLastAtBottom), flag(n.ChatOpenOnNew)});
}

// At tick 90 both are due, at tick 93 only the news, and that only with the menu up. What is
// already pending is not asked for again.
NewsChatPolls NewsChatPollsDue(int tick, const NewsChatState& n, bool menuShown)
{
    return {tick % 3 == 0 && !n.NewsPending && menuShown, tick % 90 == 0 && !n.ChatPending};
}

// Below scale 1.6 there is no shelf and only a sign with something new appears; from 1.6 on both
// signs stand on the shelf and only move when there is something new.
void ShowNewsChatSigns(MainScreenControls& c, bool news, bool chat)
{
    if (!c.RxGIFAnNews || !c.RxGIFAnChat || !c.ImNews) return;
    const SharedState& s = c.state;
    const int height = c.window->height();
    const TQorCardsButton* b5 = c.Button[5];
    const TQorCardsButton* b6 = c.Button[6];
    // The middle of the gap between Button6 and the corner animation, and below it that between
    // Button5 and the window's bottom. Both buttons must exist and be placed by now.
    const double middleX = (rightCornerLeft(s) + b6->x() + b6->width()) / 2.0;
    const double middleY = (height + b5->y() + b5->height()) / 2.0;
    c.RxGIFAnNews->setToolTip(QStringLiteral("Qor News!"));
    c.RxGIFAnChat->setToolTip(QStringLiteral("Qor Chat!"));
    if (s.WindowScale < 1.6) {
        c.ImNews->hide();
        // Half of the sign's 33 by 30 pixels. With the offsets -25 and 15 the two signs stand 10
        // pixels apart.
        const int top = platform::Round(middleY - 16.5);
        const int left = platform::Round(middleX - 15);
        const struct
        {
            GifSign* sign;
            bool on;
            const char* gif;
            int dx;
        } signs[] = {{c.RxGIFAnNews, news, "GSirenaB", -25}, {c.RxGIFAnChat, chat, "GSirenaR", 15}};
        for (const auto& k : signs) {
            if (!k.on) {
                k.sign->clearGif();
                k.sign->hide();
                continue;
            }
            showSign(s, k.sign, QString::fromLatin1(k.gif), QRect(left + k.dx, top, 30, 33), true);
        }
        return;
    }
    c.ImNews->place(QRect(platform::Round(middleX - 110), platform::Round(middleY - 62.5), 220, 125));
    QImage& canvas = c.ImNews->canvas();
    QPainter p(&canvas);
    // The drawn screen is copied under the shelf first, so the pictures seem to lie on it and the
    // previous drawing is wiped. Image1 must therefore be drawn before this.
    p.drawImage(QPoint(0, 0), c.Image1->canvas(), QRect(c.ImNews->pos(), canvas.size()));
    p.drawImage(0, 71, ownPng(QStringLiteral("GPolkaNw")));
    p.drawImage(30, 20, ownPng(QStringLiteral("GNews072")));
    p.drawImage(107, 22, ownPng(QStringLiteral("GChat072")));
    p.end();
    c.ImNews->show();
    c.ImNews->refresh();
    const QPoint at = c.ImNews->pos();
    showSign(s, c.RxGIFAnNews, QStringLiteral("GSirenaB"), QRect(at + QPoint(50, 55), QSize(30, 33)), news);
    showSign(s, c.RxGIFAnChat, QStringLiteral("GSirenaR"), QRect(at + QPoint(140, 55), QSize(30, 33)), chat);
}
