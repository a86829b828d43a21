#include "view/mainscreen.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <cmath>
#include <cstring>

#include "look/carddraw.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/graphics.h"
#include "look/mainfonts.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/pictures.h"
#include "look/qorcardsbutton.h"
#include "look/scales.h"
#include "platform/cp1251.h"
#include "platform/numbertext.h"
#include "platform/numeric.h"
#include "platform/parse.h"
#include "platform/resourcepack.h"
#include "records/clubfile.h"
#include "state/state.h"
#include "view/calendarsetup.h"
#include "view/newschat.h"
#include "words/wordrow.h"
#include "words/words.h"

namespace {

int sx(const SharedState& s, double x)
{
    return platform::Round(s.WindowScaleX * x);
}
int sy(const SharedState& s, double y)
{
    return platform::Round(s.WindowScaleY * y);
}
int scaled(const SharedState& s, int n)
{
    return platform::Round(n * s.WindowScale);
}

void place(QWidget* w, int x, int y, int width, int height)
{
    if (w) w->setGeometry(x, y, width, height);
}

QImage ownPng(const QString& name)
{
    return platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name);
}

QImage menuBackground(const QSize& size)
{
    QImage back = pictures().TableBackground;
    if (back.isNull())
        back = platform::ResourcePack::own().readImage(platform::ResourceKind::Jpeg, QStringLiteral("FONG"));
    if (back.isNull()) {
        back = QImage(size, QImage::Format_RGB32);
        back.fill(QColor(0, 90, 40));
    }
    return back.scaled(size).convertToFormat(QImage::Format_RGB32);
}

// The six small moving icons: suit signs in turn, drawn on green (the transparent colour).
QImage iconFrame(int frame)
{
    static const QString signs[6] = {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♦"),
                                     QStringLiteral("♣"), QStringLiteral("★"), QStringLiteral("♛")};
    QImage tile(20, 30, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(frame == 1 || frame == 2 ? QColor(220, 30, 40)
             : frame >= 4             ? QColor(250, 210, 60)
                                      : QColor(20, 20, 20));
    p.drawText(tile.rect(), Qt::AlignCenter, signs[frame % 6]);
    return tile;
}

// The icons drawn once; a tick only copies them.
const QImage& cachedIconFrame(int frame)
{
    static const std::array<QImage, 6> frames = [] {
        std::array<QImage, 6> f;
        for (int i = 0; i < 6; ++i)
            f[static_cast<std::size_t>(i)] = iconFrame(i);
        return f;
    }();
    return frames[static_cast<std::size_t>(frame % 6)];
}

bool windowSeen(const QWidget* window)
{
    return window->isVisible() && !window->isMinimized();
}

// The corner animations rest while the window is hidden or minimised and go on when it shows.
void pauseCornersUnseen(MainScreenControls& c, bool seen)
{
    for (QLabel* animator : {c.RxGIFAn1, c.RxGIFAn2}) {
        QMovie* movie = CornerMovie(animator);
        if (!movie) continue;
        if (!seen && movie->state() == QMovie::Running) movie->setPaused(true);
        if (seen && movie->state() == QMovie::Paused && c.state.GifAnimationOn) movie->setPaused(false);
    }
}

// The clock's face shows hours, minutes and the colon that shows after the half second, and the
// counter turns at a second: the clocks are drawn again only when the half second has turned
// since the last tick. Read from the system clock alone (no time zone): zones differ by minutes.
bool clockFaceChanged()
{
    static qint64 shown = -1;
    const qint64 face = (QDateTime::currentMSecsSinceEpoch() - 1) / 500;
    if (face == shown) return false;
    shown = face;
    return true;
}

// The tiles as a tick shows them: for each of the six places and each icon, the kept screen
// under the place with the icon over it, in the canvas's format; made again when the screen was
// drawn anew or a place moved.
const QImage& composedTile(const MainScreenControls& c, int tile, int frame, const QRect& rect)
{
    static qint64 madeFrom = 0;
    static std::array<std::array<QImage, 6>, 6> made;
    static std::array<QRect, 6> places;
    if (madeFrom != c.UnderTiles.cacheKey()) {
        madeFrom = c.UnderTiles.cacheKey();
        places = {};
    }
    const std::size_t t = static_cast<std::size_t>(tile);
    if (places[t] != rect) {
        places[t] = rect;
        const QImage under = c.UnderTiles.copy(rect).convertToFormat(c.Image1->canvas().format());
        for (int f = 0; f < 6; ++f) {
            QImage& picture = made[t][static_cast<std::size_t>(f)];
            picture = under.copy();
            QPainter p(&picture);
            p.drawImage(0, 0, cachedIconFrame(f));
        }
    }
    return made[t][static_cast<std::size_t>(frame)];
}

// Copies a tile into the canvas row by row where both have the same pixels and it lies inside;
// through a painter otherwise.
void copyTile(QImage& canvas, const QPoint& at, const QImage& tile)
{
    if (canvas.format() != tile.format() || canvas.depth() != 32 ||
        !canvas.rect().contains(QRect(at, tile.size()))) {
        QPainter p(&canvas);
        p.drawImage(at, tile);
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(tile.width()) * 4;
    for (int y = 0; y < tile.height(); ++y)
        std::memcpy(canvas.scanLine(at.y() + y) + static_cast<std::size_t>(at.x()) * 4, tile.constScanLine(y),
                    bytes);
}

// The region of the six tiles on the canvas, made again only when one of them moved.
const QRegion& tilesRegion(const std::array<QRect, 6>& tiles)
{
    static std::array<QRect, 6> madeFor;
    static QRegion region;
    if (tiles != madeFor) {
        madeFor = tiles;
        region = QRegion();
        for (const QRect& tile : tiles)
            region += tile;
    }
    return region;
}

// Mode 1, one menu tick: the six tiles are copied in over the kept screen and only their
// rectangles are repainted; nothing moves while the window cannot be seen.
void animateMenu(MainScreenControls& c, MainScreenState& m)
{
    const bool seen = windowSeen(c.window);
    pauseCornersUnseen(c, seen);
    if (!seen) return;
    const std::array<int, 6> frames = MenuIconFrames(m.MenuIconPhase);
    const QPoint offsets[3] = {{16, 15}, {41, 1}, {66, 15}};
    QImage& canvas = c.Image1->canvas();
    std::array<QRect, 6> onCanvas;
    for (int i = 0; i < 6; ++i) {
        const PictureBox* sv = i < 3 ? c.ImageSvLeft : c.ImageSvRight;
        const QRect tile(sv->pos() + offsets[i % 3], QSize(20, 30));
        const std::size_t t = static_cast<std::size_t>(i);
        copyTile(canvas, tile.topLeft(), composedTile(c, i, frames[t], tile));
        onCanvas[t] = tile.translated(-c.Image1->pos());
    }
    c.Image1->update(tilesRegion(onCanvas));
    m.MenuIconPhase = static_cast<std::uint8_t>((m.MenuIconPhase + 1) % 6);
    if (clockFaceChanged()) mainScreenServices().ShowClocks(1);
}

// The text colour of the cards look.
const QColor LookTextColour(255, 236, 160);

} // namespace

MainScreenServices& mainScreenServices()
{
    static MainScreenServices s;
    return s;
}

std::array<int, 6> MenuIconFrames(int phase)
{
    static constexpr int table[6][6] = {{0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
                                        {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2}};
    const int p = platform::mod(phase, 6);
    return {table[p][0], table[p][1], table[p][2], table[p][3], table[p][4], table[p][5]};
}

QString MembersHeader(int mode, int lang)
{
    if (mode == 1) return UWords::MembersGamesScore[lang];
    if (mode == 2) return UWords::MembersGamesRating[lang];
    return UWords::Mode[lang];
}

QString AccountLampHint(int accountState, int lang)
{
    if (accountState == 2) return AccountWords::LoggedIn[lang];
    if (accountState == 3) return AccountWords::RatingGameOn[lang];
    return AccountWords::NotLoggedIn[lang];
}

QString OwnAccountButtonText(const QString& nick, int cycleDeals, int score, int deals, double rating,
                             int mode)
{
    const QString name = nick.leftJustified(20, QLatin1Char(' '));
    if (mode == 1)
        return name + QStringLiteral("    ") + QString::number(cycleDeals).rightJustified(3) +
               QStringLiteral("    ") + QString::number(score).rightJustified(6);
    return name + QStringLiteral("  ") + QString::number(deals).rightJustified(7) + QStringLiteral("  ") +
           QString::number(platform::Round(rating)).rightJustified(6);
}

QString MemberButtonText(const QByteArray& memberLine, int mode)
{
    const MemberFields fields = memberFields(memberLine);
    const QByteArray& name = fields.name;
    QByteArray rating = fields.rating;
    if (rating.size() >= 10 && rating[9] == '#') {
        rating.remove(6, 4);
    } else {
        const double value = platform::StrToFloat(QString::fromLatin1(rating).trimmed().replace(
                                                      QLatin1Char(','), QLatin1Char('.')))
                                 .value_or(0.0);
        QByteArray text = QByteArray::number(std::round(value * 100) / 100, 'f', 2).replace('.', ',');
        rating = QByteArray(std::max<qsizetype>(0, 6 - text.size()), ' ') + text;
    }
    const QByteArray& games = fields.deals;
    const QByteArray& score = fields.score;
    QByteArray cycleGames = "###";
    if (games != "#######") {
        const int n = platform::StrToIntDef(QString::fromLatin1(games).trimmed(), 0);
        cycleGames = QByteArray::number(n % 80).rightJustified(3, ' ');
    }
    const QByteArray text =
        mode == 1 ? name + "    " + cycleGames + "    " + score : name + "  " + games + "  " + rating;
    return platform::fromCp1251(text);
}

QString FitMenuText(const QString& text, int maxWidth, const std::function<int(const QString&)>& width)
{
    QString t = text;
    bool cutReal = false;
    int lastCut = 0;
    for (int p = 20; p >= 5 && width(t) > maxWidth; --p) {
        if (p > t.size()) continue;
        const QChar c = t[p - 1];
        if (c != QLatin1Char(' ') && c != QLatin1Char('#')) cutReal = true;
        t.remove(p - 1, 1);
        lastCut = p;
    }
    if (cutReal && lastCut > 3) t.replace(lastCut - 4, 3, QStringLiteral("..."));
    return t;
}

void ShowRecords(MainScreenControls& c, int mode, const QString& fileName)
{
    MainScreenState& m = c.screen;
    if (c.Panel[4]) c.Panel[4]->setText(MembersHeader(mode, c.state.Language));
    const std::optional<ClubLines> lines = readClubLines(fileName);
    if (!lines) return;
    for (int i = 1; i <= 9; ++i) {
        const QByteArray line = i <= lines->size() ? (*lines)[i - 1] : QByteArray();
        m.ClubLines[static_cast<std::size_t>(i)] = line;
        m.ClubDisplayLines[static_cast<std::size_t>(i)] = i <= 5 ? QByteArray(line).remove(59, 15) : line;
    }
    // Fitted in the records font of the base size, whatever the window size.
    const QFontMetrics metrics(MenuFittingFont(c.state));
    const auto width = [&](const QString& t) { return metrics.horizontalAdvance(t); };
    for (int k = 1; k <= 5; ++k) {
        const QString text =
            FitMenuText(MemberButtonText(m.ClubLines[static_cast<std::size_t>(k)], mode), 360, width);
        if (k < 5) {
            c.Button[static_cast<std::size_t>(k)]->setText(text);
            continue;
        }
        const std::optional<QString> own = mainScreenServices().OwnAccountLine(mode);
        c.Button[5]->setText(own ? *own : text);
    }
    for (int k = 1; k <= 3; ++k) {
        const ListEntryFields entry = listEntryFields(m.ClubLines[static_cast<std::size_t>(k + 5)]);
        const QString text = platform::fromCp1251(entry.name + "  " + entry.score);
        if (c.Panel[static_cast<std::size_t>(k)])
            c.Panel[static_cast<std::size_t>(k)]->setText(FitMenuText(text, 250, width));
    }
}

void DrawTitle(MainScreenControls& c)
{
    if (!c.ImTitle) return;
    QImage& canvas = c.ImTitle->canvas();
    QPainter p(&canvas);
    p.drawImage(-c.ImTitle->x(), -c.ImTitle->y(), c.Image1->canvas());
    const QImage title = ownPng(QStringLiteral("GTitle"));
    if (!title.isNull())
        p.drawImage(QRect(QPoint(0, 0), canvas.size()),
                    title.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.end();
    c.ImTitle->show();
    c.ImTitle->refresh();
}

namespace {

// A picture of the program's own resources in the caption colour, fitted to a box on the menu
// background; the box shows only the background when the picture is not drawn.
void drawCaptionPicture(MainScreenControls& c, PictureBox* box, const QString& name, const QRect& place,
                        bool withPicture)
{
    box->place(place);
    QImage& canvas = box->canvas();
    QPainter p(&canvas);
    p.drawImage(-box->x(), -box->y(), c.Image1->canvas());
    QImage picture = ownPng(name + PictureLanguageCode[c.state.Language]);
    if (withPicture && !picture.isNull()) {
        if (c.state.CaptionColour != 1) RecolorPng(picture, 1, c.state.CaptionColour);
        ResizePng(picture, canvas.width(), canvas.height());
        p.drawImage(0, 0, picture);
    }
    p.end();
    box->show();
    box->refresh();
}

} // namespace

void DrawCaption(MainScreenControls& c)
{
    const WindowScales sc = scalesOf(c.state);
    drawCaptionPicture(c, c.ImCaption, QStringLiteral("Cap"),
                       QRect(ScaleX(180, 400, sc), ScaleY(12, 70, sc), ScaleSize(400, sc), ScaleSize(70, sc)),
                       true);
}

void DrawEliteBanner(MainScreenControls& c, bool network)
{
    const WindowScales sc = scalesOf(c.state);
    drawCaptionPicture(
        c, c.ImElite, network ? QStringLiteral("Net__") : QStringLiteral("Elite"),
        QRect(ScaleX(205, 350, sc), ScaleY(183, 40, sc), ScaleSize(350, sc), ScaleSize(40, sc)),
        !c.state.TitleMode);
}

void ShowMainScreen(MainScreenControls& c, int mode)
{
    MainScreenState& m = c.screen;
    const SharedState& s = c.state;
    if (mode == 1) {
        animateMenu(c, m);
        return;
    }

    // 1-2. The window in the middle of the screen; row height, the canvas.
    CentreOnScreen(*c.window);
    m.RowHeight = platform::Round(s.WindowScale * 30);
    const int row = m.RowHeight;
    QImage& canvas = c.Image1->canvas();
    if (canvas.size() != c.window->size()) c.Image1->place(c.window->rect());
    {
        QPainter p(&c.Image1->canvas());
        p.drawImage(0, 0, menuBackground(c.window->size()));
        const int yMenu = platform::Round((s.WindowScaleY - 1) * 200 / 2) + sy(s, 290);
        if (!c.PngMenu1.isNull() && !CornerMovie(c.RxGIFAn1))
            p.drawImage(platform::Round((s.WindowScaleX - 1) * 160 / 2) + sx(s, 7), yMenu, c.PngMenu1);
        if (!c.PngMenu2.isNull() && !CornerMovie(c.RxGIFAn2))
            p.drawImage(platform::Round((s.WindowScaleX - 1) * 160 / 2) + sx(s, 592), yMenu, c.PngMenu2);
    }
    c.Image1->show();
    c.Image1->lower();

    // 3. Button schemes by the look: classic navy and red, or the cards look.
    const bool cardsLook = s.InterfaceLook == 1;
    const auto scheme = [&](TQorCardsButton* b, TColorSB classic, const QColor& text) {
        b->setColorSB(cardsLook ? DCards : classic);
        b->setFontColour(cardsLook ? LookTextColour : text);
        b->setColorMouse(Qt::yellow);
    };
    for (int k = 1; k <= 6; ++k)
        scheme(c.Button[static_cast<std::size_t>(k)], DNavy, QColor(0, 255, 255));
    for (TQorCardsButton* b : {c.Button9, c.Button10, c.Button11, c.BHistory, c.BMode})
        scheme(b, DRed, Qt::white);
    scheme(c.Panel[4], DBlue, Qt::white);
    if (cardsLook) c.Panel[4]->setFontColour(colorFromTColor(0x323280));
    c.Panel[4]->setKLightSB(cardsLook ? 50 : 0);
    for (int k = 1; k <= 3; ++k)
        scheme(c.Panel[static_cast<std::size_t>(k)], DGreen, QColor(250, 230, 120));

    // 5-6. Medals and the title.
    mainScreenServices().ShowMedals();
    c.ImTitle->place(QRect(sx(s, 230), sy(s, 90) - scaled(s, 5), sx(s, 300), 3 * row));
    DrawTitle(c);

    // 7-8. Visibility and places (the caption and the banner show as they are drawn, step 9).
    for (int k = 1; k <= 6; ++k)
        c.Button[static_cast<std::size_t>(k)]->show();
    for (TQorCardsButton* b : {c.Panel[4], c.Button9, c.Button10, c.Button11, c.BMode, c.BHistory})
        b->show();
    for (int k = 1; k <= 3; ++k)
        c.Panel[static_cast<std::size_t>(k)]->hide();
    for (int k = 1; k <= 5; ++k)
        place(c.Button[static_cast<std::size_t>(k)], sx(s, 180), sy(s, 265) + (k - 1) * row, sx(s, 400), row);
    place(c.Button[6], sx(s, 280), sy(s, 265) + 5 * row + scaled(s, 10), sx(s, 200), row);
    place(c.Panel[4], sx(s, 180), sy(s, 265) - row - scaled(s, 10), sx(s, 400), row);
    for (int k = 1; k <= 3; ++k)
        place(c.Panel[static_cast<std::size_t>(k)], sx(s, 230), sy(s, 90) + (k - 1) * row, sx(s, 300), row);
    place(c.Button9, sx(s, 40), sy(s, 225), sx(s, 100), row);
    place(c.Button10, sx(s, 620), sy(s, 225), sx(s, 100), row);
    place(c.BHistory, sx(s, 40), sy(s, 255), sx(s, 100), row);
    place(c.BMode, sx(s, 620), sy(s, 255), sx(s, 100), row);
    place(c.Button11, sx(s, 330), sy(s, 465), sx(s, 100), row);
    const int lang = s.Language;
    c.Button9->setText(UWords::TopTen[lang]);
    c.Button10->setText(UWords::Options[lang]);
    c.BHistory->setText(UWords::History[lang]);
    c.BMode->setText(UWords::Mode[lang]);
    c.Button11->setText(UWords::Exit[lang]);

    // 9. Header, caption and banners.
    c.Panel[4]->setText(MembersHeader(s.ClubListMode, lang));
    DrawCaption(c);
    DrawEliteBanner(c, s.NetworkMode);
    mainScreenServices().DrawBanners();

    // 10. The corner animations: moving with GIF animation on, else on their first frame.
    const int yCorner = platform::Round((s.WindowScaleY - 1) * 200 / 2) + sy(s, 290);
    const int xCorner = platform::Round((s.WindowScaleX - 1) * 160 / 2);
    const std::pair<QLabel*, int> corners[] = {{c.RxGIFAn1, sx(s, 7)}, {c.RxGIFAn2, sx(s, 592)}};
    for (const auto& [animator, x] : corners) {
        QMovie* movie = CornerMovie(animator);
        if (!movie) continue;
        animator->setGeometry(xCorner + x, yCorner, 160, 200);
        movie->stop();
        // Each frame is decoded once, not on every turn of the loop.
        movie->setCacheMode(QMovie::CacheAll);
        movie->jumpToFrame(0);
        if (s.GifAnimationOn) movie->start();
        animator->show();
        animator->raise();
    }

    // 11. The calendar pages, and the scroll pictures at the upper corners, moved out by 20 to
    // make room for the pages.
    const int shift = SetupCalendar(c) ? 20 : 0;
    const auto placeCentred = [&](PictureBox* box, int w, int h, int x, int y) {
        box->place(QRect(platform::Round((s.WindowScaleX - 1) * w / 2) + sx(s, x),
                         platform::Round((s.WindowScaleY - 1) * h / 2) + sy(s, y), w, h));
    };
    placeCentred(c.ImageSvLeft, 100, 200, 60 - shift, 30);
    placeCentred(c.ImageSvRight, 100, 200, 600 + shift, 30);
    for (PictureBox* sv : {c.ImageSvLeft, c.ImageSvRight}) {
        QPainter p(&sv->canvas());
        p.drawImage(-sv->x(), -sv->y(), c.Image1->canvas());
        const QImage scroll = ownPng(QStringLiteral("GScroll"));
        if (!scroll.isNull()) p.drawImage(sv->canvas().rect(), scroll);
        p.end();
        sv->hide(); // drawn into the canvas below, so the moving tiles show over it
        QPainter onCanvas(&c.Image1->canvas());
        onCanvas.drawImage(sv->pos(), sv->canvas());
    }

    // 12-16. Clocks, side icons, the records, the radio and music, news and chat.
    mainScreenServices().ShowClocks(0);
    mainScreenServices().ShowSideIcons();
    c.Button[6]->setText(UWords::NewPlayer[lang]);
    ShowRecords(c, s.ClubListMode, clubFilePath(s));
    mainScreenServices().ShowRadioAndMusic();
    c.UnderTiles = c.Image1->canvas().copy();
    c.Image1->refresh();
    // News and chat are checked once after each match; a re-layout of the menu keeps the signs.
    // An answer that comes after the menu is drawn shows its sign then, on the menu only.
    if (!m.MenuShown) {
        const auto answer = [&c](bool NewsChatState::*flag) {
            return [&c, flag](bool pending) {
                c.newsChat.*flag = pending;
                if (c.screen.MenuShown) mainScreenServices().ShowNewsChatSigns();
            };
        };
        mainScreenServices().CheckNews(answer(&NewsChatState::NewsPending));
        mainScreenServices().CheckChat(answer(&NewsChatState::ChatPending));
    }
    mainScreenServices().ShowNewsChatSigns();
    m.MenuShown = true;
}

QMovie* CornerMovie(QLabel* animator)
{
    QMovie* movie = animator ? animator->movie() : nullptr;
    return movie && movie->isValid() ? movie : nullptr;
}

void HideCornerAnimations(MainScreenControls& c)
{
    for (QLabel* animator : {c.RxGIFAn1, c.RxGIFAn2}) {
        if (QMovie* movie = CornerMovie(animator)) movie->stop();
        if (animator) animator->hide();
    }
}

void RedrawMainScreen(MainScreenControls& c)
{
    if (!c.state.SaveGamesAsGif) return;
    {
        QPainter p(&c.Image1->canvas());
        p.drawImage(0, 0, menuBackground(c.window->size()));
    }
    c.Image1->refresh();
    mainScreenServices().DrawBanners();
    SetupCalendar(c);
    mainScreenServices().ShowSideIcons();
    mainScreenServices().ShowNewsChatSigns();
    mainScreenServices().ShowRadioAndMusic();
}
