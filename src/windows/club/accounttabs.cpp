/*
 * Paints the account dialog's tab pictures from plain values. A full drawing starts with a
 * TabCanvas, which brings the picture to the tab size and paints the background over whatever was
 * there; DrawAccountLamp instead adds to a picture that is already drawn. The profile table feeds
 * the rows of both the About and the President tab. The functions that turn a point into a
 * President row and a row into its text repeat the geometry and the table offset of
 * DrawPresidentTab, so these have to change together.
 */
#include "windows/club/accounttabs.h"

#include <QPainter>

#include "look/dialoglook.h"
#include "look/draw.h"
#include "windows/club/accountlook.h"
#include "windows/club/accountrules.h"
#include "words/words.h"

namespace online::ui {

// The order carries meaning. The About tab shows the entries from the first on, the President tab
// skips the two names, and presidentRowCopies refers to rows by number. Inserting or moving an
// entry shifts all of these.
const std::array<ProfileField, 14> ProfileFields{{
    {&TInfo14::Name1, "GAcName1"},
    {&TInfo14::Name2, "GAcName2"},
    {&TInfo14::About, "GAcAbout"},
    {&TInfo14::Telephone, "GAcTelephone"},
    {&TInfo14::EMailO, "GAcEMail"},
    {&TInfo14::WebSite, "GAcWebSite"},
    {&TInfo14::Skype, "GAcSkype"},
    {&TInfo14::OK, "GAcOK"},
    {&TInfo14::VK, "GAcVK"},
    {&TInfo14::Telegram, "GAcTelegram"},
    {&TInfo14::FaceBook, "GAcFaceBook"},
    {&TInfo14::Twitter, "GAcTwitter"},
    {&TInfo14::Instagramm, "GAcInstagramm"},
    {&TInfo14::YouTube, "GAcYouTube"},
}};

namespace {

const QColor Maroon(128, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor EvenRow(255, 255, 100), OddRow(255, 100, 100), GreenRow(100, 255, 100);

// A fresh tab picture with its background and a painter on it.
struct TabCanvas
{
    // The painter stays active on the picture until the canvas goes out of scope; the picture has
    // to outlive it, and no second painter can start on it before then.
    QPainter p;
    TabCanvas(QImage& picture, bool skinned)
    {
        // A null picture or one of another size is replaced; one of the right size is painted over
        // in place.
        if (picture.size() != QSize(TabWidth, TabHeight))
            picture = QImage(TabWidth, TabHeight, QImage::Format_ARGB32_Premultiplied);
        p.begin(&picture);
        drawTabBackground(p, TabWidth, TabHeight, skinned);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
};

void plainText(QPainter& p, const QString& text, int x, int y, int height, const QColor& colour)
{
    p.setFont(comicFont(height));
    p.setPen(colour);
    // drawText expects the baseline, so the ascent is added to make y the top of the text.
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

void rightText(QPainter& p, const QString& text, int x, int y, int height, const QColor& colour)
{
    p.setFont(comicFont(height));
    p.setPen(colour);
    TextOutRight(text, x, y, p);
}

void centredText(QPainter& p, const QString& text, int x1, int x2, int y, int height, const QColor& colour)
{
    p.setFont(comicFont(height));
    p.setPen(colour);
    TextOutCenter(text, x1, x2, y, p);
}

// A text cut with "..." to a width, in the painter's font.
QString fitted(const QPainter& p, const QString& text, int width)
{
    // Measures with the font the painter has now, so callers set the font first.
    return p.fontMetrics().elidedText(text, Qt::ElideRight, width);
}

void cell(QPainter& p, const QRect& r, const QColor& from)
{
    // QRect::right() is the last column inside, hence the + 1: a cell at 10 with width 340 fills
    // up to 350. drawRect puts its right and bottom lines just beyond the fill, at 350 here, where
    // the neighbour's left line falls, so the two share one border.
    GradientFill(from, Qt::white, r.left(), r.top(), r.right() + 1, r.bottom() + 1, p);
    p.setPen(Maroon);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QImage placeholder(QChar sex)
{
    return OwnPng(sex == QLatin1Char('M') ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF"));
}

void photoWithFrame(QPainter& p, const QImage& photo, QChar sex, QPoint at)
{
    // The frame goes on after the photo so that it covers the photo's edges.
    p.drawImage(at + QPoint(20, 20), photo.isNull() ? placeholder(sex) : photo);
    p.drawImage(at, OwnPng(QStringLiteral("GAcFrame")));
}

// A profile row: gradient band, the field's icon at 27 x 27 and its text.
void profileRow(QPainter& p, int i, int top, const char* icon, const QString& text, bool withText)
{
    // Rows are counted from 1, so the first one takes the EvenRow colour.
    GradientFill(i % 2 ? EvenRow : OddRow, Qt::white, 260, top, 700, top + 31, p);
    p.drawImage(QRect(265, top + 2, 27, 27), OwnPng(QString::fromLatin1(icon)));
    if (!withText) return;
    p.setFont(comicFont(22));
    p.setPen(Red);
    // The text may run from 300 to 695, five pixels short of the band's end.
    p.drawText(300, top + 4 + p.fontMetrics().ascent(), fitted(p, text, 395));
}

} // namespace

void DrawAccountLamp(QImage& picture, int field, int result)
{
    // The order is that of AccountTabView::lamps: nick, city, password, e-mail.
    static constexpr QPoint places[] = {{180, 91}, {410, 91}, {180, 165}, {410, 165}};
    if (field < 0 || field > 3) return;
    // The background is not repainted here, so the new lamp hides an earlier one just where it is
    // opaque.
    QPainter p(&picture);
    p.drawImage(places[field], lampPicture(result));
}

void DrawAccountTab(QImage& picture, const AccountTabView& v)
{
    {
        // This inner block ends the tab's painter before DrawAccountLamp opens its own, because a
        // QImage takes one active painter at a time.
        TabCanvas c(picture, v.skinned);
        QPainter& p = c.p;
        const int l = v.language;
        const QString colon = QStringLiteral(":");
        shadowText(p, AccountWords::YourAccountInformation[l], 10, 692, 10, 36, Yellow, 'c');
        shadowText(p, AccountWords::Nick[l] + colon, 10, 0, 60, 24, Yellow, 'l');
        shadowText(p, AccountWords::Password[l] + colon, 10, 0, 135, 24, Yellow, 'l');
        shadowText(p, AccountWords::Country[l] + colon, 10, 0, 222, 24, Yellow, 'l');
        shadowText(p, AccountWords::City[l] + colon, 240, 0, 60, 24, Yellow, 'l');
        shadowText(p, QStringLiteral("E-Mail:"), 240, 0, 135, 24, Yellow, 'l');
        shadowText(p, AccountWords::Sex[l] + colon, 240, 0, 222, 24, Yellow, 'l');
        shadowText(p, AccountWords::Registration[l] + colon, 240, 0, 285, 24, Yellow, 'l');
        if (v.memberCountOk)
            centredText(p, AccountWords::ClubMembers[l] + QString::number(v.memberCount), 10, 692, 420, 24,
                        Red);
        p.drawImage(180, 360, OwnPng(QStringLiteral("RamkaAc")));
        drawPlatformPictures(p);
    }
    for (int f = 0; f < 4; ++f)
        DrawAccountLamp(picture, f, v.lamps[static_cast<std::size_t>(f)]);
}

void DrawResultsTab(QImage& picture, bool skinned, int l, const QString& nick, const TQorGame& game,
                    bool gameOk, int accountState)
{
    TabCanvas c(picture, skinned);
    QPainter& p = c.p;
    shadowText(p, AccountWords::InformationAboutYourGames[l], 10, 692, 10, 36, Yellow, 'c');
    const QString labels[9] = {
        AccountWords::Game[l],         AccountWords::Player[l],      AccountWords::Rating[l],
        AccountWords::Place[l],        AccountWords::PlayedGames[l], AccountWords::MyBestScore[l],
        AccountWords::PlayedCycles[l], AccountWords::CurrentDeal[l], AccountWords::CurrentScore[l]};
    const QString values[9] = {UWords::GameNames[l],           nick,
                               RatingText(game.Rating),        QString::number(game.Place),
                               QString::number(game.Kon),      QString::number(game.Best),
                               QString::number(game.Sessions), QString::number(game.KonL),
                               QString::number(game.Score)};
    // The game's name in row 0 is shown regardless. The other rows show values, or the
    // no-connection text when the game was not read, or stay blank when it was read but the player
    // is signed out or has no nick.
    const bool showValues = !nick.isEmpty() && gameOk && accountState > SignedOut;
    for (int r = 0; r < 9; ++r) {
        const QColor from = r % 2 ? OddRow : EvenRow;
        cell(p, QRect(10, 60 + 35 * r, 340, 35), from);
        cell(p, QRect(350, 60 + 35 * r, 342, 35), from);
        plainText(p, labels[r] + QStringLiteral(":"), 20, 65 + 35 * r, 24, Red);
        if (r == 0 || showValues)
            rightText(p, values[r], 682, 65 + 35 * r, 24, Red);
        else if (!gameOk)
            centredText(p, AccountWords::NoConnect[l], 350, 692, 65 + 35 * r, 24, Red);
    }
    drawPlatformPictures(p);
}

void DrawTop10Tab(QImage& picture, bool skinned, int l, const RatingTable& rows, bool top10Ok)
{
    TabCanvas c(picture, skinned);
    QPainter& p = c.p;
    shadowText(p, AccountWords::TopTenBestRated[l], 10, 692, 10, 36, Yellow, 'c');
    // Seven edges make six columns; column k runs from borders[k] to borders[k + 1].
    static constexpr int borders[] = {10, 50, 250, 300, 350, 550, 692};
    for (int r = 0; r <= 10; ++r) {
        // The heading is red, odd places are green and even places yellow.
        const QColor from = r == 0 ? OddRow : r % 2 ? GreenRow : EvenRow;
        for (int k = 0; k < 6; ++k)
            cell(p, QRect(borders[k], 60 + 30 * r, borders[k + 1] - borders[k], 30), from);
    }
    const QString headings[6] = {QStringLiteral("№"),  AccountWords::Nick[l], QStringLiteral("C"),
                                 AccountWords::Sex[l], AccountWords::City[l], AccountWords::Rating[l]};
    for (int k = 0; k < 6; ++k) {
        // Set ahead of centredText, which sets the same font again, because fitted measures with
        // it first.
        p.setFont(comicFont(20));
        centredText(p, fitted(p, headings[k], borders[k + 1] - borders[k] - 4), borders[k], borders[k + 1],
                    65, 20, Red);
    }
    for (int r = 1; r <= 10; ++r) {
        const TQorTop10& row = rows[static_cast<std::size_t>(r - 1)];
        const int y = 65 + 30 * r;
        if (!top10Ok) {
            centredText(p, AccountWords::NoConnect[l], 50, 250, y, 20, Red);
            continue;
        }
        // An empty place keeps its coloured cells but gets no number, and the loop goes on to the
        // next one.
        if (row.Nick.isEmpty()) continue;
        centredText(p, QString::number(r) + QStringLiteral("."), 10, 50, y, 20, Red);
        p.setFont(comicFont(20));
        // The column spans 50 to 250; starting at 55 with 190 pixels leaves five free on either
        // side.
        plainText(p, fitted(p, row.Nick, 190), 55, y, 20, Red);
        DrawCountryFlag(row.Country, 268, 70 + 30 * r, p);
        DrawSexIcon(QString(row.Sex), 318, 68 + 30 * r, p);
        plainText(p, fitted(p, row.City, 190), 355, y, 20, Red);
        rightText(p, RatingText(row.Rating), 687, y, 20, Red);
    }
    drawPlatformPictures(p);
}

void DrawQorsTab(QImage& picture, bool skinned, int l, int balance)
{
    TabCanvas c(picture, skinned);
    QPainter& p = c.p;
    p.drawImage(20, 20, OwnPng(QStringLiteral("GQors128")));
    p.drawImage(287, 5, OwnPng(QStringLiteral("GQorsT128")));
    const BalanceFont f = balanceFont(balance);
    // A balance of 1234 gets height 36 and drop 6, so it is drawn from y 41, centred over the
    // picture between 287 and 415.
    shadowText(p, QString::number(balance), 287, 415, 35 + f.drop, f.height, Yellow, 'c');
    for (int k = 1; k <= 4; ++k)
        GradientFill(k % 2 ? EvenRow : OddRow, Qt::white, 485, 45 * k, 695, 45 * k + 45, p);
    centredText(p, AccountWords::Transfer[l], 485, 695, 52, 30, Red);
}

void DrawAboutTab(QImage& picture, bool skinned, const TInfo14& info, const QImage& photo, QChar sex,
                  bool signedIn)
{
    TabCanvas c(picture, skinned);
    QPainter& p = c.p;
    photoWithFrame(p, photo, sex, QPoint(10, 30));
    for (int i = 1; i <= 14; ++i) {
        const ProfileField& f = ProfileFields[static_cast<std::size_t>(i - 1)];
        // Fourteen rows of 31 pixels run from 10 to 444 and so fit the tab height of 456. When
        // signed out, the bands and icons remain without the texts.
        profileRow(p, i, 10 + 31 * (i - 1), f.icon, info.*f.member, signedIn);
    }
}

void DrawPresidentTab(QImage& picture, bool skinned, int l, const TInfo14& info, const TQorTop10& president,
                      const QImage& photo)
{
    TabCanvas c(picture, skinned);
    QPainter& p = c.p;
    shadowText(p,
               AccountWords::PresidentOfTheOrder[l] + QStringLiteral(" \"") + UWords::GameNames[l] +
                   QStringLiteral("\""),
               0, 700, 10, 24, Yellow, 'c');
    photoWithFrame(p, photo, president.Sex, QPoint(10, 40));
    const QString under[4] = {info.Name1, info.Name2, president.Nick, president.City};
    for (int k = 0; k < 4; ++k) {
        p.setFont(comicFont(22));
        centredText(p, fitted(p, under[k], 236), 10, 250, 331 + 20 * k, 22, Red);
    }
    for (int i = 1; i <= 12; ++i) {
        // The offset skips Name1 and Name2, which stand under the photo: row 1 is entry 2 (About)
        // and row 12 is entry 13 (YouTube).
        const ProfileField& f = ProfileFields[static_cast<std::size_t>(i + 1)];
        profileRow(p, i, 9 + 31 * i, f.icon, info.*f.member, true);
    }
}

int presidentRowAt(QPoint at)
{
    // The top of row 1 is 40, matching 9 + 31 * i in DrawPresidentTab. A y of 40 gives row 1, 411
    // gives 371 / 31 + 1 = 12, and 412 is already outside.
    if (at.x() < 260 || at.x() > 700 || at.y() < 40 || at.y() >= 40 + 31 * 12) return 0;
    return (at.y() - 40) / 31 + 1;
}

// Row 0 answers false just as the link rows do, so a caller has to sort out "no row" before
// treating false as a link.
bool presidentRowCopies(int row)
{
    // About, Telephone, E-mail, Skype, Telegram.
    return row == 1 || row == 2 || row == 3 || row == 5 || row == 8;
}

QString presidentRowText(const TInfo14& info, int row)
{
    // The 0 that presidentRowAt returns outside the rows is accepted and gives an empty text.
    if (row < 1 || row > 12) return {};
    return info.*ProfileFields[static_cast<std::size_t>(row + 1)].member;
}

} // namespace online::ui
