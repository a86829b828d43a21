/*
 * Shows the online tournament's tables with four seats each, beside a card with the player's own
 * standing. Opening the window picks one of two looks, reads tables and server status from the
 * service, and fills the player's seat record before drawing the card from it. A ten-second timer
 * then repeats the card and table reads, and a seat click goes to TakeOrLeaveSeat. The lobby state
 * decides what is usable: while it holds a seat, closing is refused, and the bottom buttons are
 * off as long as the server is on. The first deal of a match ends the dialog as accepted.
 */
#include "windows/tournament/tourlobby.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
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
#include "look/redrule.h"
#include "online/accountrecords.h"
#include "online/lobbyclient.h"
#include "state/appservices.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/tournament/tourlobbyrules.h"
#include "windows/tournament/tourseat.h"
#include "windows/tournament/tourtopten.h"
#include "words/words.h"

namespace app {
namespace {

// The width serves both looks. DesignHeight is for the picture look alone; the plain look takes
// its height from PlainPlaces.
constexpr int ClientWidth = 940;
constexpr int DesignHeight = 550;
constexpr int IconFrames = 20;
constexpr QPoint IconAt(63, 39);
// Left edges of the four seats, 120 wide with gaps of 5. The table label spans 5 to 90, so the
// first seat starts at 95, and the last one ends at 590, just short of the player's card.
constexpr int SeatLefts[4] = {95, 220, 345, 470};
const QString NoConnect = QStringLiteral("No Connect");

// The places of the plain look by header style 1..3.
struct PlainPlace
{
    QPoint image2, image3;
    // Heights and tops follow the banner: a taller one pushes the rest down. In style 1 the
    // 300-high grid runs from 100 to 400, the edit line comes at 410, and the 45-high buttons at
    // 450 end at 495 in a window 505 high.
    int image0Height, panelTop, labelTop, gridTop, editTop, clientHeight, firstRowTop, buttonsTop;
};
constexpr PlainPlace PlainPlaces[3] = {
    {{5, 5}, {887, 5}, 48, 55, 65, 100, 410, 505, 100, 450},
    {{5, 13}, {887, 13}, 64, 71, 81, 116, 426, 521, 116, 466},
    {{30, 35}, {862, 35}, 116, 110, 120, 150, 455, 550, 150, 500},
};

QFont serif(const SharedState& state, int height, bool bold)
{
    return DialogFont(state, QStringLiteral("serif"), height, bold);
}

// The y is the top of the text, not its baseline, which is why a rectangle is used. Its large size
// keeps long text from being clipped at the right.
void textOut(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(QRect(x, y, 10000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
}

// The order must match the values array built in RefreshPlayerCard, since both card painters pair
// label and value by index.
std::array<QString, 6> cardLabels(int language)
{
    return {AccountWords::Nick[language] + u':',   TourWords::YourScore[language] + u':',
            TourWords::YourPlace[language] + u':', AccountWords::Rating[language] + u':',
            AccountWords::Game[language] + u':',   AccountWords::City[language] + u':'};
}

// The enabled flag and the shade change together: 0 for a usable button, 50 for one that is off.
// Setting only one of them would leave a button whose look contradicts what it does.
void setDimmed(TQorCardsButton* b, bool enabled)
{
    b->setEnabled(enabled);
    b->setKLightSB(enabled ? 0 : 50);
}

// The skin settings shared by the table labels, seats and bottom buttons. Text colour and style
// are only starting values: the layout functions recolour the bottom buttons, and FormShow sets
// the style from the player's choice.
TQorCardsButton* skinnedButton(QWidget* parent, const QString& name, const QRect& at)
{
    auto* b = new TQorCardsButton(parent);
    b->setObjectName(name);
    b->setGeometry(at);
    b->setColorSB(DRed);
    b->setLightFont(true);
    b->setGrayDis(false);
    b->setHeightSB(D30);
    b->setSmooth(true);
    b->setNewStyle(false);
    b->setFontColour(Qt::yellow);
    return b;
}

} // namespace

TFTour4::TFTour4(SharedState& state, const ServiceSettings& services, const online::AccountData& account,
                 TourSeat& tour, TourLobbyState& lobby, int& topKind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services), m_account(account), m_tour(tour), m_lobby(lobby),
      m_topKind(topKind)
{
    setObjectName(QStringLiteral("FTour4"));
    const auto picture = [this](const QString& name, const QRect& at) {
        return NewPictureBox(this, name, at);
    };
    Image2 = picture(QStringLiteral("Image2"), {5, 5, 48, 48});
    Image0 = picture(QStringLiteral("Image0"), {80, 5, 780, 48});
    Image3 = picture(QStringLiteral("Image3"), {885, 5, 48, 48});
    // The lamp and the seat buttons send their events through eventFilter, which shows a balloon
    // when the pointer enters.
    Image3->installEventFilter(this);
    Panel1 = NewRedRule(this, QStringLiteral("Panel1"), {5, 55, 930, 6});
    LabelWe = new QLabel(this);
    LabelWe->setObjectName(QStringLiteral("LabelWe"));
    LabelWe->setAlignment(Qt::AlignCenter);
    LabelWe->setWordWrap(true);
    LabelWe->setGeometry(325, 65, 288, 30);
    LabelPl = new QLabel(this);
    LabelPl->setObjectName(QStringLiteral("LabelPl"));
    LabelPl->setAlignment(Qt::AlignCenter);
    LabelPl->setGeometry(650, 62, 270, 30);
    for (int n = 1; n <= Tables; ++n) {
        const int top = 150 + 35 * (n - 1);
        TQorCardsButton* label = skinnedButton(
            this, QStringLiteral("ButtonT%1").arg(n, 2, 10, QLatin1Char('0')), {5, top, 85, 30});
        // A table label is a button for its looks alone. It stays disabled and has no click
        // handler.
        label->setEnabled(false);
        label->setColorMouse(Qt::green);
        label->setKLightSB(50);
        label->setKontur(false);
        TableLabels[std::size_t(n - 1)] = label;
        for (int s = 1; s <= 4; ++s) {
            // Object names carry a two-digit table number and a seat letter, so table 3, seat 2 is
            // "ButtonT03b".
            TQorCardsButton* b = skinnedButton(
                this, QStringLiteral("ButtonT%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(QChar(u'a' + s - 1)),
                {SeatLefts[s - 1], top, 120, 30});
            b->setColorMouse(Qt::green);
            b->setKLightSB(50);
            b->setKontur(false);
            b->installEventFilter(this);
            // The table and seat numbers are captured by value and both count from 1, while the
            // arrays count from 0.
            connect(b, &QPushButton::clicked, this, [this, n, s] { TakeOrLeaveSeat(n, s); });
            SeatButtons[std::size_t(n - 1)][std::size_t(s - 1)] = b;
        }
    }
    SG = picture(QStringLiteral("SG"), {595, 100, 300, 300});
    Image1 = picture(QStringLiteral("Image1"), {600, 100, 318, 360});
    // Holds the developer's table address. FormShow hides it from everyone but the developer nick.
    Edit1 = new QLineEdit(m_services.DeveloperTableAddress, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(705, 465, 121, 21);
    const auto bottom = [this](const QString& name, int left) {
        TQorCardsButton* b = skinnedButton(this, name, {left, 500, 280, 45});
        b->setColorMouse(Qt::yellow);
        b->setKLightSB(0);
        b->setKontur(true);
        return b;
    };
    ButtonUp = bottom(QStringLiteral("ButtonUp"), 8);
    ButtonOk = bottom(QStringLiteral("ButtonOk"), 333);
    ButtonTop = bottom(QStringLiteral("ButtonTop"), 655);
    connect(ButtonUp, &QPushButton::clicked, this, &TFTour4::ButtonUpClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TFTour4::ButtonOkClick);
    connect(ButtonTop, &QPushButton::clicked, this, &TFTour4::ButtonTopClick);
    // This timer and Timer2 are only set up here and start in FormShow. Timer48 already starts in
    // FormCreate, so its handler has to cope with ticks that come before there is a surface to
    // draw on.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &TFTour4::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TFTour4::Timer2Timer);
    Timer48 = new QTimer(this);
    Timer48->setInterval(100);
    connect(Timer48, &QTimer::timeout, this, &TFTour4::Timer48Timer);
    // The first deal of the match takes the player to the table.
    connect(&m_tour, &TourSeat::dealArrived, this, [this](bool first) {
        // done() is called directly, not through reject(), because reject() keeps the window open
        // while a seat is held, and that is just the case when a match begins.
        if (first) done(QDialog::Accepted);
    });
    // Comes last because it sets hints on the table and seat buttons and starts Timer48, which
    // must all exist by then.
    FormCreate();
}

TFTour4::~TFTour4() = default;

void TFTour4::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormTour"));
    m_icons = GraphicsPng(QStringLiteral("GIcon48Tour"));
    Timer48->start();
    const int lang = m_state.Language;
    ButtonUp->setToolTip(Qor_1_WordsAll::NumberGames[lang] + u' ' + QStringLiteral("16"));
    for (int n = 0; n < Tables; ++n) {
        TableLabels[std::size_t(n)]->setToolTip(TourWords::NoOptions[lang]);
        for (TQorCardsButton* b : SeatButtons[std::size_t(n)])
            b->setToolTip(TourWords::NoOptions[lang]);
    }
}

void TFTour4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimised. Running FormShow again then would release the player's seat and read
    // everything anew.
    if (event->spontaneous()) return;
    FormShow();
    // Placing has to follow FormShow, which gives the window its fixed size for the current look.
    PlaceDialog(*this);
}

void TFTour4::FormShow()
{
    const int lang = m_state.Language;
    // Runs before the layout, so on the first show the results caption is fitted to the
    // constructor's width of 270. Both looks make that label wider, 300 or 310, so the fitted text
    // still has room.
    ApplyLobbyFonts();
    if (PictureLook(m_state))
        layOutPictures();
    else
        layOutPlain(std::clamp<int>(m_state.PlainCaptionStyle, 1, 3));
    setWindowTitle(QStringLiteral("WORLD ONLINE TOURNAMENT"));
    ButtonUp->setText(AccountWords::Refresh[lang]);
    ButtonOk->setText(AccountWords::Close[lang]);
    ButtonTop->setText(QStringLiteral("Top 10"));
    LabelPl->setText(AccountWords::MyResults[lang]);
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop})
        setDimmed(b, true);
    RefreshTables();
    Timer1->start();
    // The lobby and the tour seat both drop any earlier seat, and the old network error is
    // cleared, before the one-second timer starts.
    m_lobby.release();
    m_tour.release();
    m_tour.clearNetError();
    Timer2->start();
    // Must come before the card and the developer check: RefreshPlayerCard asks for the place by
    // the score stored here, and isDeveloper compares the nick stored here.
    fillOwnSeat();
    RefreshPlayerCard();
    Edit1->setVisible(isDeveloper());
    for (TQorCardsButton* b : findChildren<TQorCardsButton*>()) {
        b->setNewStyle(m_state.NewButtons);
        ScreenCursors::instance().put(b, CursorOf(m_state, CursorKind::Clickable));
        b->update();
    }
    // Needs the final window size, so it follows the layout.
    drawSurface();
}

void TFTour4::ApplyLobbyFonts()
{
    const int lang = m_state.Language;
    setFont(serif(m_state, 24, false));
    for (int n = 1; n <= Tables; ++n) {
        TQorCardsButton* label = TableLabels[std::size_t(n - 1)];
        label->setFont(serif(m_state, 18, true));
        label->setText(TourWords::Table[lang] + QStringLiteral(" № %1").arg(n));
        for (TQorCardsButton* b : SeatButtons[std::size_t(n - 1)])
            b->setFont(serif(m_state, 16, true));
    }
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop})
        b->setFont(serif(m_state, 24, true));
    LabelWe->setFont(serif(m_state, 28, true));
    LabelPl->setFont(FittedFont(serif(m_state, 28, true),
                                ScaleFontSize(28, QStringLiteral("serif"), m_state.FontPercent),
                                AccountWords::MyResults[lang], LabelPl->size(), false));
}

void TFTour4::layOutPlain(int style)
{
    // The style must be 1 to 3, as there is no check here; FormShow clamps the setting first.
    const PlainPlace& p = PlainPlaces[style - 1];
    PaintFormColour(this, false);
    for (QWidget* w : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image0),
                       static_cast<QWidget*>(Panel1), static_cast<QWidget*>(SG)})
        w->show();
    Image1->hide();
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::white);
        b->setColorMouse(Qt::yellow);
    }
    for (QLabel* l : {LabelWe, LabelPl}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
        l->setPalette(pal);
    }
    Image2->place(QRect(p.image2, QSize(48, 48)));
    Image0->place(QRect(80, 5, 780, p.image0Height));
    // The lamp is placed but not shown or hidden, because it belongs to both looks.
    Image3->place(QRect(p.image3, QSize(48, 48)));
    Panel1->move(5, p.panelTop);
    LabelWe->setGeometry(10, p.labelTop, 580, 30);
    LabelPl->setGeometry(630, p.labelTop, 300, 30);
    SG->place(QRect(630, p.gridTop, 300, 300));
    Edit1->move(720, p.editTop);
    setFixedSize(ClientWidth, p.clientHeight);
    for (int n = 1; n <= Tables; ++n) {
        // Rows are 35 apart for buttons 30 high. In style 2 the third table lies at 116 + 35 * 2 =
        // 186.
        const int top = p.firstRowTop + 35 * (n - 1);
        TableLabels[std::size_t(n - 1)]->move(5, top);
        for (int s = 0; s < 4; ++s)
            SeatButtons[std::size_t(n - 1)][std::size_t(s)]->move(SeatLefts[s], top);
    }
    ButtonUp->move(8, p.buttonsTop);
    ButtonOk->move(333, p.buttonsTop);
    ButtonTop->move(655, p.buttonsTop);
    Image2->canvas().fill(palette().color(QPalette::Button));
    {
        // The inner block ends the painter before refresh() is called on the same picture.
        QPainter painter(&Image2->canvas());
        painter.drawImage(QRect(0, 0, 48, 48), StripFrame(m_icons, 1, 48));
    }
    Image2->refresh();
    drawBanner(style);
}

// Style 1 is one finished picture, style 2 a cap with the title written over it, and the last a
// ribbon with a title picture on top. Image0 has to be placed first, because its height differs by
// style: 48, 64 or 116.
void TFTour4::drawBanner(int style)
{
    QImage& banner = Image0->canvas();
    banner.fill(palette().color(QPalette::Button));
    QPainter p(&banner);
    switch (style) {
    case 1:
        p.drawImage(0, 0, GraphicsPng(QStringLiteral("WorldOnlineTournament")));
        break;
    case 2: {
        p.drawImage(85, 0, OwnPng(QStringLiteral("GCap610")));
        p.setFont(serif(m_state, 40, true));
        TextOutShadow(QStringLiteral("WORLD ONLINE TOURNAMENT"), 0, banner.width(), 10, p, Qt::yellow, 'c');
        break;
    }
    default:
        p.drawImage(95, 0, OwnPng(QStringLiteral("GLenta590x116")));
        p.drawImage(140, -9, GraphicsPng(QStringLiteral("GFormTourL")));
        break;
    }
    p.end();
    Image0->refresh();
}

void TFTour4::layOutPictures()
{
    PaintFormColour(this, true);
    for (QWidget* w : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image0),
                       static_cast<QWidget*>(Panel1), static_cast<QWidget*>(SG)})
        w->hide();
    Image1->show();
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop}) {
        b->setColorSB(DCards);
        b->setFontColour(SkinButtonFontColor(m_state));
    }
    for (QLabel* l : {LabelWe, LabelPl}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, SkinButtonFontColor(m_state));
        l->setPalette(pal);
    }
    Image3->place(QRect(829, 41, 48, 48));
    LabelWe->setGeometry(150, 110, 640, 30);
    LabelPl->setGeometry(610, 155, 310, 30);
    Image1->place(QRect(600, 100, 318, 360));
    Edit1->move(705, 465);
    setFixedSize(ClientWidth, DesignHeight);
    for (int n = 1; n <= Tables; ++n) {
        const int top = 150 + 35 * (n - 1);
        TableLabels[std::size_t(n - 1)]->move(5, top);
        for (int s = 0; s < 4; ++s)
            SeatButtons[std::size_t(n - 1)][std::size_t(s)]->move(SeatLefts[s], top);
    }
    // Only the top changes; the left edges set in the constructor are the same in both looks.
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop})
        b->move(b->x(), 500);
}

// The record the seat requests send: the account's nick, country, city and sex, and the
// tournament standing the service keeps for that nick.
void TFTour4::fillOwnSeat()
{
    const online::TQorUser& user = m_account.User;
    online::TQorClient& own = m_lobby.OwnSeat;
    const online::TourRatingResult r =
        online::ReadTourRating(online::sharedWebClient(), m_services.LobbyUrl, m_state.GameId, user.Nick);
    own.Nick = user.Nick;
    own.Score = r.score;
    // Kon holds the number of games, and the card shows it under the Game label.
    own.Kon = r.games;
    own.Rating = r.rating;
    own.Country = user.Country1;
    own.City = user.City;
    own.Sex = QString(user.Sex);
}

// Asks the service only for the place; the other values come from the seat record filled when the
// window was shown. If the request fails, the third row reads "No Connect" and the rest still
// appear.
void TFTour4::RefreshPlayerCard()
{
    const online::TQorClient& own = m_lobby.OwnSeat;
    const online::PlaceResult place =
        online::ReadPlace(online::sharedWebClient(), m_services.LobbyUrl, m_state.GameId, own.Score,
                          online::RankingKind::Score);
    const std::array<QString, 6> values{own.Nick,
                                        QString::number(own.Score),
                                        place.ok ? QString::number(place.value) : NoConnect,
                                        QString::number(own.Rating),
                                        QString::number(own.Kon),
                                        own.City};
    if (PictureLook(m_state))
        drawCardPictures(values);
    else
        drawCardPlain(values);
}

// The grid of the plain look: rows in rose and green fading to white, a grey frame, the label
// on the left and the value on the right of each row.
void TFTour4::drawCardPlain(const std::array<QString, 6>& values)
{
    constexpr int ColumnWidth = 147, RowHeight = 48;
    const std::array<QString, 6> labels = cardLabels(m_state.Language);
    QImage& c = SG->canvas();
    c.fill(palette().color(QPalette::Base));
    QPainter p(&c);
    const QFont font = serif(m_state, 20, true);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 2; ++col) {
            // The first column starts at -4, so its left frame line falls outside the picture.
            // Each cell is one pixel shorter than its row, which leaves a line for the grey frame:
            // row 2 of the value column covers x 143 to 292 and y 96 to 142.
            const QRect cell(col * ColumnWidth - 4, row * RowHeight, ColumnWidth + 4 - 1, RowHeight - 1);
            const QColor from = row % 2 == 0 ? QColor(255, 204, 204) : QColor(204, 255, 204);
            p.setPen(Qt::gray);
            p.setBrush(Qt::NoBrush);
            DrawFrame(cell.left() - 1, cell.top() - 1, cell.right() + 1, cell.bottom() + 1, p);
            // QRect::right() and bottom() name the last pixel inside the cell, so one is added to
            // get the edge beyond it.
            GradientFill(from, Qt::white, cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, p);
            const QString& text = col == 0 ? labels[std::size_t(row)] : values[std::size_t(row)];
            const QRect room(cell.left() + 5, cell.top() + 13, cell.width() - 10, cell.height() - 13);
            // Each text is fitted by itself, so a long city name shrinks without making the other
            // rows smaller.
            p.setFont(FittedFont(font, font.pixelSize(), text, room.size(), false));
            p.setPen(QColor(0, 0, 128));
            p.drawText(room, (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, text);
        }
    p.end();
    SG->refresh();
}

void TFTour4::drawCardPictures(const std::array<QString, 6>& values)
{
    constexpr int Lines[6] = {7, 50, 93, 136, 179, 222};
    const std::array<QString, 6> labels = cardLabels(m_state.Language);
    // Moves the card to its drawing position. The background is then drawn at minus that position,
    // so the card shows exactly the part of the picture that lies behind it and seems transparent.
    Image1->place(QRect(600, 200, 320, 360));
    QImage& c = Image1->canvas();
    c.fill(Qt::black);
    QPainter p(&c);
    p.drawImage(-600, -200, m_background);
    p.setPen(SkinButtonFontColor(m_state));
    const QFont font = serif(m_state, 20, true);
    for (int row = 0; row < 6; ++row) {
        // A long label and a long value share the line without running into each other.
        const QFont labelFont =
            FittedFont(font, font.pixelSize(), labels[std::size_t(row)], {170, 40}, false);
        p.setFont(labelFont);
        textOut(p, 20, Lines[row], labels[std::size_t(row)]);
        // Measured with the fitted label font, so the label must be fitted first. A label 100 wide
        // ends at 20 + 100 + 8 = 128, which leaves 310 - 128 = 182 for the value.
        const int labelEnd = 20 + QFontMetrics(labelFont).horizontalAdvance(labels[std::size_t(row)]) + 8;
        p.setFont(FittedFont(font, font.pixelSize(), values[std::size_t(row)], {310 - labelEnd, 40}, false));
        TextOutRight(values[std::size_t(row)], 310, Lines[row], p);
    }
    p.end();
    Image1->refresh();
}

// Reads the tables and the server status, stores them in the lobby state, then redraws seats,
// lamp, welcome line and bottom buttons. It runs on showing, on each Timer1 tick and on the
// refresh button.
void TFTour4::RefreshTables()
{
    TourLobbyState& lobby = m_lobby;
    online::WebClient& client = online::sharedWebClient();
    const QString address = m_services.LobbyUrl;
    const int gid = m_state.GameId;
    const int lang = m_state.Language;
    const online::TablesResult tables = online::ReadTables(client, address, gid);
    const online::ServerInfoResult info = online::ReadServerInfo(client, address, gid);
    lobby.TourServerStatus = info.status;
    // The service's welcome text has underscores for spaces: "Good_luck" is shown as "Good luck".
    const QString welcome = QString(info.welcome).replace(u'_', u' ');
    lobby.TableServerAddress = tables.tables[0].IP;
    // One less than the first table's port, so that adding table number 1 gives that port again:
    // 5001 is stored as 5000.
    lobby.BasePort = tables.tables[0].Port - 1;
    // Seats are usable only when both reads succeeded and the status is 'Y'.
    const bool on = tables.ok && info.ok && info.status == u'Y';
    for (int n = 1; n <= Tables; ++n) {
        std::array<SeatButtonState, 4> row;
        if (on) {
            row = ShowTableRow(n, tables.tables[std::size_t(n - 1)], lobby, lang);
        } else {
            row = ServerOffRow();
            // A held seat is given up here after a failed read too, not only when the server
            // reports itself off.
            if (lobby.holdsSeat()) releaseForServerOff();
        }
        for (int s = 0; s < 4; ++s) {
            TQorCardsButton* b = SeatButtons[std::size_t(n - 1)][std::size_t(s)];
            b->setText(row[std::size_t(s)].caption);
            setDimmed(b, row[std::size_t(s)].enabled);
        }
    }
    drawLamp();
    // Depends on the server information alone. If just the table read fails, the welcome text
    // stays while the seats show as off.
    const QString caption = info.ok ? welcome : NoConnect;
    LabelWe->setFont(
        FittedFont(serif(m_state, 28, true),
                   ScaleFontSize(WelcomeFontHeight(welcome), QStringLiteral("serif"), m_state.FontPercent),
                   caption, LabelWe->size(), true));
    LabelWe->setText(caption);
    // Worked out after the rows, because the loop may have given up the seat. With a seat held on
    // a running server, refresh, close and top ten are off; they come back once either condition
    // ends.
    const bool bottomOn = !(lobby.holdsSeat() && lobby.TourServerStatus == u'Y');
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop})
        setDimmed(b, bottomOn);
}

void TFTour4::drawLamp()
{
    const bool on = m_lobby.TourServerStatus == u'Y';
    QImage& c = Image3->canvas();
    QPainter p(&c);
    // The old lamp is covered before the new one is drawn. In the picture look the background is
    // shifted by the lamp's own position, so the matching piece lies under it.
    if (PictureLook(m_state))
        p.drawImage(-Image3->x(), -Image3->y(), m_background);
    else
        p.fillRect(c.rect(), palette().color(QPalette::Button));
    p.drawImage(0, 0, OwnPng(on ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff")));
    p.end();
    Image3->setToolTip(on ? QStringLiteral("Server On") : QStringLiteral("Server Off"));
    Image3->refresh();
}

// Builds the image that paintEvent copies to the window. Timer48Timer draws the moving icon
// straight into it, so painting itself needs no knowledge of the animation.
void TFTour4::drawSurface()
{
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(PictureLook(m_state) ? QColor(Qt::black) : palette().color(QPalette::Button));
    if (PictureLook(m_state)) {
        QPainter p(&m_surface);
        p.drawImage(0, 0, m_background);
    }
    update();
}

void TFTour4::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_surface);
}

void TFTour4::Timer1Timer()
{
    RefreshPlayerCard();
    RefreshTables();
}

void TFTour4::Timer48Timer()
{
    if (!PictureLook(m_state) || m_surface.isNull() || m_icons.isNull()) return;
    // Uses at most 20 frames, fewer if the strip is shorter, and at least one: a strip 480 wide
    // gives 10, and one narrower than 48 gives 1 instead of 0.
    const int frames = std::max(1, std::min(IconFrames, m_icons.width() / 48));
    // Static, so the frame number lasts between ticks and a window opened later goes on from where
    // the last one stopped.
    static int frame = 0;
    StepIconFrame(m_surface, IconAt, m_icons, m_background, frames, frame);
    update(QRect(IconAt, QSize(48, 48)));
}

void TFTour4::ButtonUpClick()
{
    if (m_state.TouchEffectButtons) services().dialogs.TouchEffect(ButtonUp);
    RefreshPlayerCard();
    RefreshTables();
}

void TFTour4::ButtonOkClick()
{
    if (m_state.TouchEffectButtons) services().dialogs.TouchEffect(ButtonOk);
    // close() goes through closeEvent, so the held-seat check applies to this button as well.
    close();
}

void TFTour4::ButtonTopClick()
{
    if (m_state.TouchEffectButtons) services().dialogs.TouchEffect(ButtonTop);
    const auto& worldTopTen = services().net.ShowTournamentWorldTopTen;
    // The picture look uses the network service's own top ten when one is set; otherwise, and in
    // the plain look, the window of this program part opens.
    if (PictureLook(m_state) && worldTopTen)
        worldTopTen(this);
    else
        ShowTourTopTen(this, m_state, m_services, m_lobby, m_topKind);
}

void TFTour4::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open until the seat is given up.
    if (m_lobby.holdsSeat()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    Timer2->stop();
    Timer48->stop();
    QDialog::closeEvent(event);
}

void TFTour4::reject()
{
    // Escape reaches reject() without a close event, so the seat check and the timer stops are
    // needed here too. After an accepted close event both functions run, and stopping a stopped
    // timer does nothing.
    if (m_lobby.holdsSeat()) return;
    Timer1->stop();
    Timer2->stop();
    Timer48->stop();
    QDialog::reject();
}

bool TFTour4::eventFilter(QObject* watched, QEvent* event)
{
    // Only the pointer's entry matters, and even that is passed on to the base class, so the
    // widgets still get their events.
    if (event->type() != QEvent::Enter) return QDialog::eventFilter(watched, event);
    const int lang = m_state.Language;
    if (watched == Image3) {
        services().dialogs.ShowBalloon(Image3, QStringLiteral("Server"),
                                       m_lobby.TourServerStatus == u'Y' ? QStringLiteral("On")
                                                                        : QStringLiteral("Off"));
    } else if (auto* b = qobject_cast<TQorCardsButton*>(watched)) {
        // Bridge tables have no options of their own.
        services().dialogs.ShowBalloon(b, TourWords::Rules[lang], TourWords::NoOptions[lang]);
    }
    return QDialog::eventFilter(watched, event);
}

bool TFTour4::isDeveloper() const
{
    const QString& developer = m_services.DeveloperNick;
    // An empty developer setting must match nobody, or an account with an empty nick would count
    // as the developer.
    return !developer.isEmpty() && m_lobby.OwnSeat.Nick == developer;
}

void ShowTournamentLobby(QWidget* parent, SharedState& state, const ServiceSettings& services,
                         const online::AccountData& account, TourLobbyState& lobby, int& topKind)
{
    QWidget* window = parent ? parent->window() : nullptr;
    // The tour seat is looked up among all descendants of the parent's top-level window. Without a
    // parent or such an object the function returns without showing anything.
    TourSeat* tour = window ? window->findChild<TourSeat*>() : nullptr;
    if (!tour) return;
    // The dialog lives on the stack for as long as exec() runs. Its destructor takes it off the
    // parent's child list, so the parent does not delete it again.
    TFTour4 window4(state, services, account, *tour, lobby, topKind, window);
    window4.exec();
}

} // namespace app
