/*
 * Shows one ranking table at a time in a modal window, in a picture look with seven categories or
 * a plain look with three tables. Opening, choosing a table, refreshing and returning from the
 * passport all lead to ShowTopTables, which reads the data into m_shown and then draws from it.
 * The chosen category, tournament kind and plain table live in the caller's TopTenState, so they
 * outlast the window. Drawing goes onto the canvases of picture boxes, which must be placed first
 * because they copy the background at their own position.
 */
#include "windows/club/worldtopten.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountclient.h"
#include "online/lobbyclient.h"
#include "platform/paths.h"
#include "records/clubfile.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "windows/club/accountlook.h"
#include "windows/club/passportdialog.h"
#include "words/words.h"

namespace online::ui {
namespace {

constexpr int SkinnedWidth = 820, SkinnedHeight = 660, PlainWidth = 640;
// With one step every 60 ms, the twenty frames take 1.2 seconds a round.
constexpr int IconFrames = 20;
constexpr int TourGameId = 43;
// Coordinates within Image4. The same boxes are used for drawing and for hit tests, so the two
// cannot drift apart.
const QRect SelectorBoxes[3] = {QRect(5, 10, 21, 21), QRect(5, 40, 21, 21), QRect(5, 70, 21, 21)};
const QColor Maroon(128, 0, 0);

PictureBox* picture(QWidget* parent, const char* name, const QRect& at)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->place(at);
    return box;
}

GifSign* animator(QWidget* parent, const QString& name, const QRect& at)
{
    auto* gif = new GifSign(parent);
    gif->setObjectName(name);
    gif->setGeometry(at);
    gif->setScaledContents(true);
    return gif;
}

// The gid of a score category, and of a plain table.
int categoryGid(int category)
{
    // Categories other than the account score and Android use ScoreTable; readCategory asks only
    // for the three score categories.
    return category == AccountScoreCategory   ? RatedTable
           : category == AndroidScoreCategory ? AndroidScoreTable
                                              : ScoreTable;
}
// The plain tables have an order of their own: 1 is ScoreTable, 2 Android, 3 the rated table.
int plainGid(int table)
{
    return table == 2 ? AndroidScoreTable : table == 3 ? RatedTable : ScoreTable;
}

// The plain look's icon hit areas, tables 1..3.
int plainIconAt(QPoint at)
{
    // Table 2, for example, covers y from 350 to 398. The areas must follow the icons that
    // drawPlainTables paints at 300, 350 and 400.
    for (int t = 1; t <= 3; ++t)
        if (QRect(105, 250 + 50 * t, 49, 49).contains(at)) return t;
    return 0;
}

// Returns 1 to 3 for a box and 0 for a point outside them.
int selectorBoxAt(QPoint at)
{
    for (int b = 0; b < 3; ++b)
        if (SelectorBoxes[b].contains(at)) return b + 1;
    return 0;
}

RankingKind tourKind(int kind)
{
    // The numbers follow the selector boxes less one: 0 score, 1 rating, 2 games. Any other value
    // falls back to score.
    return kind == 1 ? RankingKind::Rating : kind == 2 ? RankingKind::Games : RankingKind::Score;
}

QString recordsAddress(const SharedState& state)
{
    return state.WorldTopTenUrl;
}

// A font of the serif slot at a scaled design height, never taller than a row leaves room for.
QFont serifFont(const SharedState& state, int design, bool bold, int rowPitch = 0)
{
    QFont font(state.FontSlot[FontSerif]);
    int pixels = std::max(1, ScaleFontSize(design, QStringLiteral("serif"), state.FontPercent));
    // Keeps four pixels free in each row: a pitch of 31 allows at most 27, a pitch of 20 at most
    // 16. A pitch of 0 means no limit.
    if (rowPitch > 0) pixels = std::min(pixels, rowPitch - 4);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

} // namespace

// Creates the widgets of both looks; FormShow later shows, hides and moves them for the look in
// use. The references are kept, so the caller's objects must outlive the window.
TFormServerRead::TFormServerRead(SharedState& state, const ServiceSettings& services, AccountData& account,
                                 TopTenState& topTen, QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services), m_account(account), m_topTen(topTen)
{
    setObjectName(QStringLiteral("FormServerRead"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Without tracking, Qt reports moves only while a button is held, and the hover effects of the
    // refresh button and the cursors would not work.
    setMouseTracking(true);
    Image1 = picture(this, "Image1", QRect(150, 90, 520, 351));
    Image2 = picture(this, "Image2", QRect(250, 450, 320, 200));
    Image3 = picture(this, "Image3", QRect(761, 8, 51, 51));
    Image4 = picture(this, "Image4", QRect(680, 110, 130, 120));
    Image5 = picture(this, "Image5", QRect(700, 355, 48, 48));
    Image01 = picture(this, "Image01", QRect(5, 5, 48, 48));
    Image0 = picture(this, "Image0", QRect(95, 5, 450, 48));
    for (PictureBox* box : {Image2, Image3, Image4})
        box->setMouseTracking(true);
    RxGIFAn0 = animator(this, QStringLiteral("RxGIFAn0"), QRect(662, 475, 119, 126));
    RxGIFAn1 = animator(this, QStringLiteral("RxGIFAn1"), QRect(500, 400, 60, 75));
    RxGIFAn1->hide();
    for (int c = 0; c < CategoryCount; ++c) {
        RxGIFAn[std::size_t(c)] =
            animator(this, QStringLiteral("RxGIFAn") + QChar(u'A' + c), QRect(40, 100 + 75 * c, 70, 70));
        // The index is captured by value, so each animation keeps its own number; categories start
        // at 1, hence c + 1.
        connect(RxGIFAn[std::size_t(c)], &GifSign::clicked, this, [this, c] { CategoryClick(c + 1); });
    }
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("background:#ff0000"));
    Panel1->setGeometry(5, 55, 630, 6);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(20, 622, 220, 30);
    Button2 = new TQorCardsButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(580, 620, 220, 30);
    Timer1 = new QTimer(this);
    // Every ten seconds the refresh button is made visible again, after Image3Click has hidden it.
    Timer1->setInterval(10000);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);

    connect(Button1, &QPushButton::clicked, this, &TFormServerRead::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormServerRead::Button2Click);
    connect(Timer1, &QTimer::timeout, this, &TFormServerRead::Timer1Timer);
    connect(Timer48, &QTimer::timeout, this, &TFormServerRead::Timer48Timer);
    connect(Image3, &PictureBox::clicked, this, &TFormServerRead::Image3Click);
    connect(Image3, &PictureBox::mouseMoved, this, [this] { DrawRefreshButton("AdvButG", false); });
    connect(Image3, &PictureBox::mousePressed, this, [this] { DrawRefreshButton("AdvButG", true); });
    connect(Image3, &PictureBox::mouseReleased, this, [this] { DrawRefreshButton("AdvButG", false); });
    connect(Image4, &PictureBox::mouseMoved, this, [this](QPoint at) {
        // The three boxes respond only in the tournament category, so the pointer promises a click
        // only there.
        const bool hand = m_topTen.TopTenCategory == TournamentCategory && selectorBoxAt(at) > 0;
        ScreenCursors::instance().put(Image4,
                                      CursorOf(m_state, hand ? CursorKind::Clickable : CursorKind::Plain));
    });
    connect(Image4, &PictureBox::mouseReleased, this,
            [this](Qt::MouseButton, QPoint at) { SelectorRelease(at); });
    connect(Image2, &PictureBox::mouseMoved, this, [this](QPoint at) {
        if (PictureLook(m_state)) return;
        const int t = plainIconAt(at);
        // The icon of the table already shown keeps the plain cursor, because pressing it does
        // nothing.
        const bool hand = t > 0 && t != m_topTen.PlainTopCategory;
        ScreenCursors::instance().put(Image2,
                                      CursorOf(m_state, hand ? CursorKind::Clickable : CursorKind::Plain));
    });
    connect(Image2, &PictureBox::mousePressed, this, [this](Qt::MouseButton, QPoint at) { PlainPress(at); });
    Timer1->start();
    FormCreate();
}

TFormServerRead::~TFormServerRead() = default;

// A missing background is dealt with before the first show, so that FormShow already sees the look
// that results.
void TFormServerRead::FormCreate()
{
    m_background = GraphicsJpeg(QStringLiteral("GFormTopTen"));
    if (m_background.isNull()) DropPictureLook(m_state);
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48WT"));
}

bool TFormServerRead::refreshShown() const
{
    return Image3->isVisible();
}

void TFormServerRead::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows caused by the window system, such as restoring a minimised window, must not read the
    // tables again or move the window.
    if (event->spontaneous()) return;
    FormShow();
    PlaceDialog(*this);
}

void TFormServerRead::FormShow()
{
    const int lang = m_state.Language;
    // 1. Captions, fonts, cursors.
    setWindowTitle(ClubTableWords::WorldTopTen[lang]);
    Button1->setText(Qor_1_WordsAll::Ok[lang]);
    Button2->setText(AccountWords::Passport[lang]);
    // Must come before the layout: both layouts draw the tables at once, and these use
    // m_tableFont.
    ApplyTopTenFonts();
    applyFormCursors(m_state, *this);
    for (QWidget* w : std::initializer_list<QWidget*>{Image3, RxGIFAn[0], RxGIFAn[1], RxGIFAn[2], RxGIFAn[3],
                                                      RxGIFAn[4], RxGIFAn[5], RxGIFAn[6]})
        ScreenCursors::instance().put(w, CursorOf(m_state, CursorKind::Clickable));
    // 2-3. The look, then the tables.
    if (PictureLook(m_state))
        placeSkinned();
    else
        placePlain();
    // 4. The buttons' style.
    for (TQorCardsButton* b : {Button1, Button2}) {
        b->setNewStyle(m_state.NewButtons);
        b->update();
    }
}

void TFormServerRead::ApplyTopTenFonts()
{
    const QFont font = serifFont(m_state, 20, false);
    setFont(font);
    QFont bold = font;
    bold.setBold(true);
    Button1->setFont(bold);
    Button2->setFont(bold);
    // The limits 31 and 20 are the row steps of the skinned and plain tables, so a large font
    // scale cannot make rows run into each other.
    m_tableFont = serifFont(m_state, 20, true, PictureLook(m_state) ? 31 : 20);
    m_selectorFont = serifFont(m_state, 16, false);
}

void TFormServerRead::placePlain()
{
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    // One column per caption style. The entries depend on each other: in style 1 the table starts
    // at 65 and is 500 high, ending at 565, just above the buttons at 570, which end five pixels
    // above the bottom at 605.
    static constexpr int heights[] = {605, 620, 655}, iconTops[] = {5, 12, 30}, panelTops[] = {55, 71, 105},
                         imageTops[] = {65, 80, 115}, buttonTops[] = {570, 585, 620};
    setFixedSize(PlainWidth, heights[style - 1]);
    setLookColour(*this, false);
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Image4, Image5, RxGIFAn0})
        w->hide();
    for (GifSign* g : RxGIFAn)
        g->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Image01, Image0, Panel1})
        w->show();
    Image3->move(585, iconTops[style - 1]);
    Image2->place(QRect(5, imageTops[style - 1], 630, 500));
    Button1->setGeometry(5, buttonTops[style - 1], 310, 30);
    Button2->setGeometry(325, buttonTops[style - 1], 310, 30);
    Image01->move(5, iconTops[style - 1]);
    Panel1->setGeometry(5, panelTops[style - 1], 630, 6);
    drawCaptionIcon(*Image01, QStringLiteral("Earth48"));
    drawPlainHeader(style);
    DrawRefreshButton("AdvButR", false);
    for (TQorCardsButton* b : {Button1, Button2}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::white);
        b->setColorMouse(Qt::yellow);
    }
    // Comes after the placing above, because the drawing fills Image2's canvas and derives the
    // club animation's position from Image2.
    ShowTopTables();
}

void TFormServerRead::drawPlainHeader(int style)
{
    static constexpr int heights[] = {48, 64, 100};
    // The tallest header, 100 pixels, starts at the top edge so that it ends above the red line at
    // 105.
    Image0->place(QRect(95, style == 3 ? 0 : Image01->y(), 450, heights[style - 1]));
    QImage& canvas = Image0->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (style == 1) {
        drawHeaderPicture(m_state, p, QStringLiteral("WorldTopTen1"), true);
    } else if (style == 2) {
        p.drawImage(10, 0, OwnPng(QStringLiteral("GCap430")));
        drawRibbonTitle(m_state, p, ClubTableWords::WorldTopTen[m_state.Language], 40, 10, 440, -1, 410);
    } else {
        p.drawImage(QRect(35, 0, 380, 100), OwnPng(QStringLiteral("GLenta380x120")));
        p.drawImage(QRect(35, -14, 380, 100), GraphicsPng(QStringLiteral("GFormServerWL")));
    }
    p.end();
    Image0->refresh();
}

void TFormServerRead::placeSkinned()
{
    setFixedSize(SkinnedWidth, SkinnedHeight);
    setLookColour(*this, true);
    for (QWidget* w : std::initializer_list<QWidget*>{Image01, Image0, Panel1, RxGIFAn1})
        w->hide();
    Image3->move(725, 35);
    // Follows the move, since the button is drawn over the background at its new position.
    DrawRefreshButton("AdvButR", false);
    ShowTopTables();
    // The animations are loaded and shown before AnimateCategory sets one of them moving.
    LoadCategoryGifs();
    AnimateCategory(m_topTen.TopTenCategory);
    DrawCategoryIcon();
    DrawTournamentSelector();
    RxGIFAn0->setGeometry(585, 470, 240, 120);
    RxGIFAn0->show();
    // The sign moves only if its picture was loaded and the user's setting allows animation.
    if (RxGIFAn0->loadGif(QStringLiteral("GTopTen"))) RxGIFAn0->setAnimated(m_state.GifAnimationOn);
    const QColor text = colorFromTColor(quint32(m_state.SkinButtonFontColor));
    for (TQorCardsButton* b : {Button1, Button2}) {
        b->setColorSB(DCards);
        b->setFontColour(text);
        b->setColorMouse(Qt::yellow);
    }
    Timer48->start();
}

// Wipes a canvas by copying the background that lies behind the box, which makes the box look
// transparent. The boxes are direct children of the dialog, so their position is also the position
// within the background picture. Call it after placing a box and before drawing on it.
void TFormServerRead::backgroundUnder(PictureBox* box)
{
    QPainter p(&box->canvas());
    if (PictureLook(m_state) && !m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background, QRect(box->pos(), box->canvas().size()));
    else
        p.fillRect(box->canvas().rect(), palette().color(QPalette::Button));
}

// The canvas is wiped first so that the previous state does not show through. A pressed button is
// drawn one pixel to the right and down.
void TFormServerRead::DrawRefreshButton(const char* picture, bool pressed)
{
    backgroundUnder(Image3);
    QPainter p(&Image3->canvas());
    p.drawImage(pressed ? 1 : 0, pressed ? 1 : 0, OwnPng(QString::fromLatin1(picture)));
    p.end();
    Image3->refresh();
}

// A move that reaches the dialog puts the refresh button back from its hover picture AdvButG to
// AdvButR.
void TFormServerRead::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    DrawRefreshButton("AdvButR", false);
}

// The reads of a category: each fails on its own, so a failed top ten leaves the count and
// the own rows to their own reads.
void TFormServerRead::readCategory(int category)
{
    WebClient& client = sharedWebClient();
    const TQorUser& user = m_account.User;
    // Starts from an empty result, so rows of the previous category cannot remain when a read
    // fails.
    m_shown = TopTenShown{};
    m_shown.title = categoryTitle(category);
    switch (category) {
    case AccountRatingCategory: {
        const Top10Result r =
            ReadRatingTop10(client, accountAddress(m_state.AccountAddress), m_account.AccountGameKey);
        m_account.RatingTop10 = r.rows;
        m_shown.topNoConnect = !r.ok;
        if (r.ok) m_shown.top = ratingLines(r.rows);
        break;
    }
    case AccountScoreCategory:
    case WindowsScoreCategory:
    case AndroidScoreCategory: {
        const int gid = categoryGid(category);
        const RecordsResult top = ReadRecords(client, recordsAddress(m_state), gid);
        m_shown.topNoConnect = !top.ok;
        // The Windows table shows the country as a flag, so its text holds the city alone; the
        // other two score tables have no flag and write "city, country".
        if (top.ok) m_shown.top = recordLines(top, category == WindowsScoreCategory);
        m_shown.count = gameCountText(ReadGameCount(client, recordsAddress(m_state), gid), m_state.Language);
        // The player's rows are looked up by the account's nick and city for the account table,
        // but by the passport's nick and city for the Windows and Android tables.
        const bool byAccount = category == AccountScoreCategory;
        const QString nick = byAccount ? user.Nick : m_state.Nick;
        const RecordsResult own =
            ReadOwnRecords(client, recordsAddress(m_state), nick, byAccount ? user.City : m_state.City, gid);
        m_shown.hasOwnRows = true;
        m_shown.ownNoConnect = !own.ok;
        if (own.ok)
            for (TopTenLine line : recordLines(own, true, 5)) {
                // At most five rows are kept, each showing the nick that was asked for instead of
                // the one in the reply. The change is made on a copy, after recordLines has
                // dropped the empty rows.
                line.nick = nick;
                m_shown.own.push_back(line);
            }
        break;
    }
    case TournamentCategory: {
        // The kind chosen in the selector decides which tournament table is read. This category
        // sets no own rows, so the lower area stays bare.
        const RecordsResult top =
            ReadTourTopTen(client, m_services.LobbyUrl, TourGameId, tourKind(m_topTen.TourTopKind));
        m_shown.topNoConnect = !top.ok;
        if (top.ok) m_shown.top = recordLines(top, true);
        break;
    }
    case LocalGamesCategory:
    case NetGamesCategory: {
        // These two categories come from files in the program folder and need no connection, so
        // "No Connect" is not set for them.
        const QString name = category == LocalGamesCategory ? m_state.ClubFileName : m_state.NetClubFileName;
        // The club files are checked at start; one that cannot be read now shows no rows.
        if (const auto lines = readClubLines(platform::programDir() + name))
            m_shown.top = clubListLines(*lines);
        break;
    }
    // A category outside 1 to 7 leaves an empty title and no rows.
    default:
        break;
    }
}

// The plain counterpart of readCategory. It fills the same m_shown but sets no title, as
// drawPlainTables does not draw one. Table 3 looks the player up by the account, tables 1 and 2 by
// the passport.
void TFormServerRead::readPlainTable(int table)
{
    WebClient& client = sharedWebClient();
    const int gid = plainGid(table);
    m_shown = TopTenShown{};
    const RecordsResult top = ReadRecords(client, recordsAddress(m_state), gid);
    m_shown.topNoConnect = !top.ok;
    if (top.ok) m_shown.top = recordLines(top, table == 1);
    m_shown.count = gameCountText(ReadGameCount(client, recordsAddress(m_state), gid), m_state.Language);
    const bool byAccount = table == 3;
    const QString nick = byAccount ? m_account.User.Nick : m_state.Nick;
    const RecordsResult own = ReadOwnRecords(client, recordsAddress(m_state), nick,
                                             byAccount ? m_account.User.City : m_state.City, gid);
    m_shown.hasOwnRows = true;
    m_shown.ownNoConnect = !own.ok;
    if (own.ok)
        for (TopTenLine line : recordLines(own, true, 5)) {
            line.nick = nick;
            m_shown.own.push_back(line);
        }
}

// Reads first and draws afterwards, on the calling thread, so it returns only when the replies are
// in or have failed. Any change to the choice in m_topTen has to be made before the call.
void TFormServerRead::ShowTopTables()
{
    if (PictureLook(m_state)) {
        readCategory(m_topTen.TopTenCategory);
        drawSkinnedTables();
    } else {
        readPlainTable(m_topTen.PlainTopCategory);
        drawPlainTables();
    }
}

void TFormServerRead::drawSkinnedTables()
{
    const int category = m_topTen.TopTenCategory;
    backgroundUnder(Image1);
    backgroundUnder(Image2);
    {
        // The inner block ends the painter before the box is refreshed; the own rows below are
        // drawn the same way.
        QPainter p(&Image1->canvas());
        p.setFont(m_tableFont);
        p.setPen(Qt::yellow);
        TextOutCenter(m_shown.title, 0, Image1->width(), 15, p);
        if (m_shown.topNoConnect)
            TextOutCenter(AccountWords::NoConnect[m_state.Language], 0, Image1->width(), 200, p);
        // These are the tables whose text carries the city without the country, so the flag
        // supplies it.
        const bool withFlag = category == AccountRatingCategory || category == WindowsScoreCategory ||
                              category == TournamentCategory;
        const bool local = category == LocalGamesCategory || category == NetGamesCategory;
        for (const TopTenLine& line : m_shown.top) {
            // The position comes from the row number, not from the loop, so a skipped row leaves a
            // gap: row 1 starts at 47, row 3 at 109.
            const int y = 16 + 31 * line.row;
            p.drawText(QRect(15, y, 30, 31), Qt::AlignLeft | Qt::TextSingleLine, line.place);
            // Club file lines have only a name and a score, so the name takes the room of the
            // flag, sex and place columns.
            if (local) {
                p.drawText(QRect(45, y, 300, 31), Qt::AlignLeft | Qt::TextSingleLine, line.nick);
            } else {
                if (withFlag) DrawCountryFlag(line.country, 45, y + 8, p);
                DrawSexIcon(line.sex, 75, y + 6, p);
                p.drawText(QRect(105, y, 148, 31), Qt::AlignLeft | Qt::TextSingleLine, line.nick);
                p.drawText(QRect(255, y, 170, 31), Qt::AlignLeft | Qt::TextSingleLine, line.where);
            }
            TextOutRight(line.value, 505, y, p);
        }
    }
    Image1->refresh();
    {
        QPainter p(&Image2->canvas());
        p.setFont(m_tableFont);
        p.setPen(Qt::yellow);
        // Categories without own rows leave just the background that was copied in above.
        if (m_shown.hasOwnRows) {
            TextOutCenter(m_shown.count, 0, Image2->width(), 170, p);
            if (m_shown.ownNoConnect)
                TextOutCenter(AccountWords::NoConnect[m_state.Language], 0, Image2->width(), 100, p);
            for (const TopTenLine& line : m_shown.own) {
                // Row 1 starts at 7 and row 5 at 131; the fifth row ends at 162, above the game
                // count at 170.
                const int y = 31 * line.row - 24;
                p.drawText(QRect(0, y, 50, 31), Qt::AlignLeft | Qt::TextSingleLine, line.place);
                p.drawText(QRect(50, y, 200, 31), Qt::AlignLeft | Qt::TextSingleLine, line.nick);
                TextOutRight(line.value, 320, y, p);
            }
        }
    }
    Image2->refresh();
}

void TFormServerRead::drawPlainTables()
{
    const int table = m_topTen.PlainTopCategory;
    QImage& canvas = Image2->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // 1. The scroll, turned a quarter and stretched over the area.
    const QImage scroll = OwnPng(QStringLiteral("GSvitok"));
    // The picture is drawn one pixel beyond the 630 x 500 canvas on each side, so no bare edge
    // remains.
    if (!scroll.isNull())
        p.drawImage(QRect(-1, -1, 632, 502),
                    scroll.transformed(QTransform().rotate(90), Qt::SmoothTransformation));
    // 2. The club animation of the table.
    static constexpr int clubTops[] = {400, 415, 450};
    static const char* const clubs[] = {"GClubC", "GClubD", "GClubB"};
    // The animation is a child of the dialog and not part of the canvas, so Image2's offset is
    // added: 500 + 5 = 505. The tops lie 335 below Image2 in each style, as in 65 + 335 = 400, and
    // must move with it.
    RxGIFAn1->setGeometry(500 + Image2->x(), clubTops[std::clamp<int>(m_state.PlainCaptionStyle, 1, 3) - 1],
                          60, 75);
    // Needs a table from 1 to 3; PlainPress stores only such values.
    if (RxGIFAn1->loadGif(QString::fromLatin1(clubs[table - 1]))) {
        RxGIFAn1->show();
        RxGIFAn1->setAnimated(true);
    }
    // 3. The three icons, a red frame round the current one.
    p.drawImage(QRect(105, 300, 48, 48), OwnPng(QStringLiteral("Windows")));
    p.drawImage(QRect(105, 350, 48, 48), OwnPng(QStringLiteral("Android")));
    p.drawImage(105, 400, OwnPng(QStringLiteral("Account48")));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    // The frame is two pixels larger than the icon on each side: for table 2 it starts at 348, the
    // icon at 350.
    p.drawRoundedRect(QRect(103, 298 + 50 * (table - 1), 52, 52), 3.5, 3.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    // 4. The top ten.
    p.setFont(m_tableFont);
    p.setPen(Qt::red);
    const QString noConnect = AccountWords::NoConnect[m_state.Language];
    if (m_shown.topNoConnect) TextOutCenter(noConnect, 0, 630, 200, p);
    for (const TopTenLine& line : m_shown.top) {
        // Ten rows run from 70 to 270 and so end above the game count at 280; the own rows below
        // start at 320.
        const int y = 50 + 20 * line.row;
        p.drawText(QRect(72, y, 28, 20), Qt::AlignLeft | Qt::TextSingleLine, line.place);
        if (table == 1) DrawCountryFlag(line.country, 100, y + 2, p);
        DrawSexIcon(line.sex, 130, y, p);
        p.drawText(QRect(160, y, 148, 20), Qt::AlignLeft | Qt::TextSingleLine, line.nick);
        p.drawText(QRect(310, y, 160, 20), Qt::AlignLeft | Qt::TextSingleLine, line.where);
        TextOutRight(line.value, 530, y, p);
    }
    // 5. The game count.
    p.setPen(Maroon);
    TextOutCenter(m_shown.count, 0, 630, 280, p);
    // 6. The own rows.
    p.setPen(Qt::blue);
    if (m_shown.ownNoConnect) TextOutCenter(noConnect, 0, 630, 380, p);
    for (const TopTenLine& line : m_shown.own) {
        const int y = 300 + 20 * line.row;
        p.drawText(QRect(180, y, 58, 20), Qt::AlignLeft | Qt::TextSingleLine, line.place);
        p.drawText(QRect(240, y, 150, 20), Qt::AlignLeft | Qt::TextSingleLine, line.nick);
        TextOutRight(line.value, 450, y, p);
    }
    p.end();
    Image2->refresh();
}

// The letter follows the category: GifA belongs to category 1 and GifG to category 7. Nothing
// moves on account of this method; AnimateCategory decides that.
void TFormServerRead::LoadCategoryGifs()
{
    for (int c = 0; c < CategoryCount; ++c) {
        GifSign* g = RxGIFAn[std::size_t(c)];
        g->show();
        g->loadGif(QStringLiteral("Gif") + QChar(u'A' + c), QString::fromLatin1(cards::GraphicsLibrary));
    }
}

void TFormServerRead::AnimateCategory(int category)
{
    // Visits all seven, so the previous animation is stopped in the same pass that starts the new
    // one.
    for (int c = 1; c <= CategoryCount; ++c)
        RxGIFAn[std::size_t(c - 1)]->setAnimated(c == category);
}

void TFormServerRead::DrawCategoryIcon()
{
    const int c = m_topTen.TopTenCategory;
    // Placed before backgroundUnder, which needs the final position and canvas size.
    Image5->place(QRect(727, 360, 48, 48));
    backgroundUnder(Image5);
    // Tournament, local and net games share the Windows icon with the Windows score table.
    const QString name = c == AccountRatingCategory || c == AccountScoreCategory ? QStringLiteral("Account48")
                         : c == AndroidScoreCategory                             ? QStringLiteral("Android")
                                                                                 : QStringLiteral("Windows");
    QPainter p(&Image5->canvas());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, 48, 48), OwnPng(name));
    p.end();
    Image5->refresh();
}

void TFormServerRead::DrawTournamentSelector()
{
    const int lang = m_state.Language;
    const int c = m_topTen.TopTenCategory;
    Image4->place(QRect(702, 132, 100, 100));
    backgroundUnder(Image4);
    QPainter p(&Image4->canvas());
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(m_selectorFont);
    const QString words[3] = {ClubTableWords::Score[lang], ClubTableWords::Rating[lang],
                              ClubTableWords::Games[lang]};
    const auto box = [&](int b) { p.drawRoundedRect(SelectorBoxes[b - 1].adjusted(0, 0, -1, -1), 2.5, 2.5); };
    const auto word = [&](int b) {
        p.drawText(QRect(30, 10 + 30 * (b - 1), 70, 22), Qt::AlignLeft | Qt::TextSingleLine, words[b - 1]);
    };
    // All three boxes are first drawn in grey; those that apply to the category are then drawn
    // over in colour.
    p.setPen(QPen(Qt::gray, 2));
    p.setBrush(Qt::NoBrush);
    for (int b = 1; b <= 3; ++b) {
        box(b);
        word(b);
    }
    // The rating category lights box 2 alone, the tournament all three, and the other categories
    // box 1. Category 0 lights none and gets no dot.
    std::vector<int> lit;
    int dot = 1;
    if (c == AccountRatingCategory) {
        lit = {2};
        dot = 2;
    } else if (c == TournamentCategory) {
        lit = {1, 2, 3};
        // The stored kind counts from 0 and the boxes from 1: kind 2 puts the dot in box 3, at y =
        // 14 + 60 = 74, inside the box that starts at 70.
        dot = m_topTen.TourTopKind + 1;
    } else if (c != 0) {
        lit = {1};
    }
    p.setPen(QPen(QColor(200, 100, 255), 2));
    for (int b : lit) {
        // Saving and restoring limits the yellow pen to the word, so the box is drawn with the pen
        // set before the loop.
        p.save();
        p.setPen(Qt::yellow);
        word(b);
        p.restore();
        box(b);
    }
    if (!lit.empty()) {
        p.setBrush(Qt::yellow);
        p.drawEllipse(QRect(9, 14 + 30 * (dot - 1), 12, 12));
    }
    p.end();
    Image4->refresh();
}

// The new category is stored first because the drawing methods and the read take it from m_topTen.
// Choosing the current category again is allowed and simply reads it anew.
void TFormServerRead::CategoryClick(int category)
{
    if (category < 1 || category > CategoryCount) return;
    m_topTen.TopTenCategory = std::uint8_t(category);
    AnimateCategory(category);
    DrawCategoryIcon();
    DrawTournamentSelector();
    ShowTopTables();
}

void TFormServerRead::SelectorRelease(QPoint at)
{
    if (m_topTen.TopTenCategory != TournamentCategory) return;
    const int b = selectorBoxAt(at);
    if (b == 0) return;
    m_topTen.TourTopKind = std::uint8_t(b - 1);
    // Goes through the category click although the category is unchanged: that redraws the
    // selector with its new dot and reads the table for the new kind.
    CategoryClick(TournamentCategory);
}

void TFormServerRead::PlainPress(QPoint at)
{
    // Image2 serves both looks, but only in the plain one does it carry icons to press.
    if (PictureLook(m_state)) return;
    const int t = plainIconAt(at);
    if (t == 0 || t == m_topTen.PlainTopCategory) return;
    uiServices().PlaySound(QStringLiteral("WOpenFo"));
    m_topTen.PlainTopCategory = std::uint8_t(t);
    ShowTopTables();
}

// After a refresh the button disappears until the next tick of Timer1. The timer is not restarted
// here, so the wait depends on when the click falls between two ticks, at most about ten seconds.
void TFormServerRead::Image3Click()
{
    ShowTopTables();
    Image3->hide();
}

void TFormServerRead::Timer1Timer()
{
    Image3->show();
}

void TFormServerRead::Timer48Timer()
{
    if (!PictureLook(m_state)) return;
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    // Must match the place where paintEvent draws the strip; the rest of the window is not
    // repainted for a frame.
    update(QRect(45, 32, 48, 48));
}

// In the picture look the background goes first, as it covers the whole window; the title and the
// current icon frame follow.
void TFormServerRead::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state)) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    drawBandTitle(p, ClubTableWords::WorldTopTen[m_state.Language], width(), 90);
    if (!m_iconStrip.isNull()) p.drawImage(QPoint(45, 32), m_iconStrip, QRect(m_iconFrame * 48, 0, 48, 48));
}

void TFormServerRead::Button1Click()
{
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(Button1);
    close();
}

void TFormServerRead::Button2Click()
{
    uiServices().PlaySound(QStringLiteral("WOpenFo"));
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(Button2);
    // The passport window is modal, so the tables are read again only after it has closed. A
    // changed nick or city then takes effect in the player's own rows.
    ShowPassport(m_state, this);
    ShowTopTables();
}

// The window frees itself when it closes, so nothing is deleted here and the pointer must not be
// used after exec.
void ShowServerRead(SharedState& state, const ServiceSettings& services, AccountData& account,
                    TopTenState& topTen, QWidget* parent)
{
    auto* window = new TFormServerRead(state, services, account, topTen, parent);
    window->exec();
}

void ShowServerReadOn(SharedState& state, const ServiceSettings& services, AccountData& account,
                      TopTenState& topTen, QWidget* parent, std::uint8_t category)
{
    // The choice stays in topTen after the window closes. It affects the picture look only,
    // because the plain look goes by PlainTopCategory.
    topTen.TopTenCategory = category;
    ShowServerRead(state, services, account, topTen, parent);
}

} // namespace online::ui
