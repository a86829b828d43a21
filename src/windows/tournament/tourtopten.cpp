/*
 * Paints the ranking window onto picture canvases: a header, up to ten rows and the player's own
 * place. The constructor builds the widgets once; showing the window runs FormShow, which lays
 * them out by caption style, checks the radio button of the kept ranking and calls ShowTopTen. A
 * click on a radio button goes through RGClick, which stores the new kind and calls ShowTopTen
 * again. Kind 0, 1 or 2 links the button ids, the ranking asked for and the own value sent, so
 * these must change together.
 */
#include "windows/tournament/tourtopten.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QTransform>
#include <QVBoxLayout>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/redrule.h"
#include "online/lobbyclient.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/club/accountlook.h"
#include "windows/tournament/tourlobbyrules.h"
#include "words/words.h"

namespace app {
namespace {

constexpr int ClientWidth = 640;
const QString NoConnect = QStringLiteral("No Connect");

// By header style 1..3: the client height, the tops of Image1, Image0, Panel1, Image2, RG and
// Button1, the header's place and size, and where the animated club picture sits.
struct StylePlace
{
    int clientHeight, image1Top, image0Top, panelTop, image2Top, rgTop, buttonTop;
    QRect header;
    int image1Left;
    QPoint club;
};
// The rows keep fixed distances, to be held when a header height changes: Image2 starts 10 below
// Panel1, RG 310 below Image2's top, Button1 5 below Image2's end, and 5 remain under the button.
// Style 2: 71 + 10 = 81, 81 + 310 = 391, 81 + 500 + 5 = 586, and 586 + 30 + 5 = 621.
constexpr StylePlace StylePlaces[3] = {
    {605, 5, 5, 55, 65, 375, 570, {60, 5, 520, 48}, 5, {460, 374}},
    {621, 13, 5, 71, 81, 391, 586, {60, 5, 550, 64}, 5, {460, 390}},
    {657, 31, 5, 107, 117, 427, 622, {65, 5, 510, 100}, 10, {578, 18}},
};

QFont serif(const SharedState& state, int height, bool bold)
{
    return DialogFont(state, QStringLiteral("serif"), height, bold);
}

// Kind 0 has no case of its own: it and any unknown number rank by score, as they do in ownValue.
online::RankingKind rankingOf(int kind)
{
    switch (kind) {
    case 1:
        return online::RankingKind::Rating;
    case 2:
        return online::RankingKind::Games;
    default:
        return online::RankingKind::Score;
    }
}

// Must pick the value that belongs to rankingOf(kind), or the place would be looked up in the
// wrong ranking.
int ownValue(const TourLobbyState& lobby, int kind)
{
    const online::TQorClient& own = lobby.OwnSeat;
    return kind == 1 ? own.Rating : kind == 2 ? own.Kon : own.Score;
}

// Here y is the top of the text, whereas drawText with a bare point takes the baseline. The
// oversized rectangle keeps long text from being cut off.
void textOut(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(QRect(x, y, 10000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

TFormTourTop10::TFormTourTop10(const SharedState& state, const ServiceSettings& services,
                               const TourLobbyState& lobby, int& kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services), m_lobby(lobby), m_kind(kind)
{
    setObjectName(QStringLiteral("FormTourTop10"));
    const auto picture = [this](const QString& name, const QRect& at) {
        return NewPictureBox(this, name, at);
    };
    // These places are those of style 1. FormShow sets them again, but only moves Panel1, RG and
    // Button1, so their sizes come from here.
    Image1 = picture(QStringLiteral("Image1"), {5, 5, 48, 48});
    Image0 = picture(QStringLiteral("Image0"), {60, 5, 520, 48});
    Panel1 = NewRedRule(this, QStringLiteral("Panel1"), {5, 55, 630, 6});
    Image2 = picture(QStringLiteral("Image2"), {5, 65, 630, 500});
    RG = new QGroupBox(this);
    RG->setObjectName(QStringLiteral("RG"));
    RG->setFlat(true);
    RG->setGeometry(125, 375, 150, 96);
    auto* column = new QVBoxLayout(RG);
    column->setContentsMargins(4, 2, 4, 2);
    RGItems = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        auto* item = new QRadioButton(RG);
        item->setObjectName(QStringLiteral("RG%1").arg(k));
        column->addWidget(item);
        // The id is the kind itself; idClicked hands it unchanged to RGClick.
        RGItems->addButton(item, k);
    }
    connect(RGItems, &QButtonGroup::idClicked, this, &TFormTourTop10::RGClick);
    RxGIFAn1 = new QLabel(this);
    RxGIFAn1->setObjectName(QStringLiteral("RxGIFAn1"));
    // The animation lies over other widgets, so clicks on it must pass through to what is beneath.
    RxGIFAn1->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* movie = new QMovie(RxGIFAn1);
    if (LoadGifFromLib(QStringLiteral("GClubE"), QString(), *movie)) {
        RxGIFAn1->setMovie(movie);
        // Started before the resize, because frameRect describes the last frame read and is not
        // valid until there is one. The minimum of 1 by 1 covers an empty frame.
        movie->start();
        RxGIFAn1->resize(movie->frameRect().size().expandedTo(QSize(1, 1)));
    } else {
        RxGIFAn1->hide();
    }
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    Button1->setGeometry(5, 570, 630, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormTourTop10::Button1Click);
}

void TFormTourTop10::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Without this return it would lay out everything and ask the service again.
    if (event->spontaneous()) return;
    FormShow();
    // Comes after FormShow, which fixes the size for the caption style.
    PlaceDialog(*this);
}

void TFormTourTop10::FormShow()
{
    const int lang = m_state.Language;
    // Keeps the index into StylePlaces within 0 to 2: a setting of 0 is shown as style 1, a
    // setting of 7 as style 3.
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    const StylePlace& s = StylePlaces[style - 1];
    setWindowTitle(TourWords::TopTenCaption[lang]);
    PaintFormColour(this, false);
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    ScreenCursors::instance().put(Button1, CursorOf(m_state, CursorKind::Clickable));
    const QString items[3] = {TourWords::Score[lang], AccountWords::Rating[lang], TourWords::Games[lang]};
    setFont(serif(m_state, 16, false));
    for (int k = 0; k < 3; ++k) {
        QAbstractButton* item = RGItems->button(k);
        item->setText(items[k]);
        item->setFont(serif(m_state, 16, false));
        ScreenCursors::instance().put(item, CursorOf(m_state, CursorKind::Clickable));
    }
    setFixedSize(ClientWidth, s.clientHeight);
    Image1->place(QRect(s.image1Left, s.image1Top, 48, 48));
    Image0->place(s.header);
    Panel1->move(5, s.panelTop);
    Image2->place(QRect(5, s.image2Top, 630, 500));
    RG->move(125, s.rgTop);
    RxGIFAn1->move(s.club);
    Button1->move(5, s.buttonTop);
    {
        // The block ends the painter before refresh is called; drawHeader and ShowTopTen get the
        // same order with p.end().
        QImage& logo = Image1->canvas();
        logo.fill(palette().color(QPalette::Button));
        QPainter p(&logo);
        p.drawImage(QRect(0, 0, 48, 48), StripFrame(GraphicsPng(QStringLiteral("GIcon48Tour")), 1, 48));
    }
    Image1->refresh();
    drawHeader(style);
    // The kept kind must be 0 to 2, since button() returns null for any other id. Checking a
    // button from code does not emit idClicked, so the list has to be drawn by the call that
    // follows.
    RGItems->button(m_kind)->setChecked(true);
    ShowTopTen();
    ApplyDialogButton(m_state, Button1, Qt::white);
    Button1->setColorSB(DRed);
    Button1->setFont(serif(m_state, 20, true));
}

void TFormTourTop10::drawHeader(int style)
{
    QImage& header = Image0->canvas();
    header.fill(palette().color(QPalette::Button));
    QPainter p(&header);
    const int lang = m_state.Language;
    switch (style) {
    case 1:
        p.drawImage(0, 0, GraphicsPng(QStringLiteral("OnlineTopTen")));
        break;
    case 2:
        p.drawImage(0, 0, OwnPng(QStringLiteral("GCap550")));
        // The text is fitted into a box 20 narrower than the header: 530 by 54 on a canvas 550
        // wide.
        p.setFont(FittedFont(serif(m_state, 48, true),
                             ScaleFontSize(40, QStringLiteral("serif"), m_state.FontPercent),
                             TourWords::OnlineTopTen[lang], {header.width() - 20, 54}, false));
        TextOutShadow(TourWords::OnlineTopTen[lang], 0, header.width(), 5, p, Qt::yellow, 'c');
        break;
    default: {
        p.drawImage(header.rect(), OwnPng(QStringLiteral("GLenta590x116")));
        // Optional: if the picture is missing, the ribbon and the line of text are still drawn.
        const QImage caption = GraphicsPng(QStringLiteral("GFormTopTenL"));
        if (!caption.isNull()) p.drawImage(QRect(15, 2, header.width() - 30, header.height() - 12), caption);
        p.setFont(FittedFont(serif(m_state, 20, true), 20, TourWords::WindowsOnlineTournament[lang],
                             {header.width() - 10, 24}, false));
        p.setPen(Qt::red);
        TextOutCenter(TourWords::WindowsOnlineTournament[lang], 0, 520, 80, p);
        break;
    }
    }
    p.end();
    Image0->refresh();
}

// Repaints the whole canvas, so nothing of the previous ranking remains. It makes two separate
// requests, one for the list and one for the place, and either can fail while the other is still
// shown.
void TFormTourTop10::ShowTopTen()
{
    const int kind = m_kind;
    const int lang = m_state.Language;
    QImage& c = Image2->canvas();
    c.fill(palette().color(QPalette::Button));
    QPainter p(&c);
    // The scroll, upside down, stretched over the table area.
    QImage scroll;
    if (LoadPngFromLib(QStringLiteral("GSvitok"), QString(), scroll)) {
        // The copy is one pixel larger each way; after the half turn that blank row and column lie
        // at the top and left. Drawn from -1, -1 at 632 by 502, the picture reaches one pixel past
        // each edge of the 630 by 500 area, which hides them.
        QImage padded(scroll.width() + 1, scroll.height() + 1, QImage::Format_ARGB32);
        padded.fill(palette().color(QPalette::Button));
        // The temporary painter is gone at the end of this statement, so the image is free to be
        // transformed next.
        QPainter(&padded).drawImage(0, 0, scroll);
        padded = padded.transformed(QTransform().rotate(180));
        if (ResizePng(padded, 632, 502)) p.drawImage(-1, -1, padded);
    }
    QFont font = serif(m_state, 18, true);
    p.setFont(font);
    p.setPen(Qt::red);
    online::WebClient& client = online::sharedWebClient();
    const online::RecordsResult top =
        online::ReadTourTopTen(client, m_services.LobbyUrl, m_state.GameId, rankingOf(kind));
    if (top.ok) {
        for (int row = 1; row <= 10; ++row) {
            const online::TQorRecord& r = top.rows[std::size_t(row - 1)];
            // A nick of "#" marks a row without a player. Its line stays blank and the later rows
            // do not move up, because y depends on the row number: row 1 is at 70, row 10 at 250.
            if (r.Nick == u"#") continue;
            const int y = 50 + 20 * row;
            textOut(p, 72, y, QString::number(r.Place) + u'.');
            online::ui::DrawCountryFlag(r.Country, 100, y + 2, p);
            online::ui::DrawSexIcon(r.R07, 130, y, p);
            // Shrinks a long nick to 145 pixels, so from 160 it ends by 305, before the city at
            // 310. The city gets the same treatment with 140.
            p.setFont(FittedFont(font, font.pixelSize(), r.Nick, {145, 20}, false));
            textOut(p, 160, y, r.Nick);
            p.setFont(FittedFont(font, font.pixelSize(), r.City, {140, 20}, false));
            textOut(p, 310, y, r.City);
            // Back to the full size for the score and for the place number of the next row.
            p.setFont(font);
            TextOutRight(QString::number(r.Score), 530, y, p);
        }
    } else {
        TextOutCenter(NoConnect, 0, c.width(), 200, p);
    }
    p.setPen(QColor(128, 0, 0));
    // The service is asked where a value ranks, not where a nick does: the value comes from the
    // own seat record in the lobby state.
    const online::PlaceResult place = online::ReadPlace(client, m_services.LobbyUrl, m_state.GameId,
                                                        ownValue(m_lobby, kind), rankingOf(kind));
    QImage medal, number;
    // Without the medal pictures a place in the ten is written out like any other.
    const bool medalled = place.ok && place.value >= 1 && place.value <= 10 &&
                          LoadPngFromLib(QStringLiteral("GMedal"), QString(), medal) &&
                          LoadPngFromLib(QStringLiteral("GPlace%1").arg(place.value, 2, 10, QLatin1Char('0')),
                                         QString(), number);
    if (medalled) {
        p.drawImage(280, 300, medal);
        p.drawImage(280, 300, number);
    } else if (place.ok) {
        // Reached for place 12, for example. If the place could not be read, neither branch runs
        // and the area stays as the scroll left it.
        p.setFont(serif(m_state, 24, true));
        TextOutCenter(TourWords::YourPlace[lang] + u':', 0, c.width(), 320, p);
        p.setFont(serif(m_state, 48, true));
        TextOutCenter(QString::number(place.value), 0, c.width(), 350, p);
    }
    p.end();
    Image2->refresh();
}

void TFormTourTop10::RGClick(int kind)
{
    // m_kind refers to the owner's variable, so this also keeps the choice for the next opening.
    // It is set first because ShowTopTen reads it.
    m_kind = std::clamp(kind, 0, 2);
    ShowTopTen();
}

void TFormTourTop10::Button1Click()
{
    close();
}

void ShowTourTopTen(QWidget* parent, const SharedState& state, const ServiceSettings& services,
                    const TourLobbyState& lobby, int& kind)
{
    // The window holds references to all these arguments. That works because exec returns only
    // when the window is closed, and the window is destroyed before the caller goes on.
    TFormTourTop10 window(state, services, lobby, kind, parent);
    window.exec();
}

} // namespace app
