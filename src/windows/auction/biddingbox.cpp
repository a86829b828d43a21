/*
 * Lets the local player bid, pass, double and close the auction, and mirrors the auction in its
 * buttons and grid. Two complete button sets, plain and skinned, lie over the same places; both
 * are kept up to date and FormShow makes one of them visible. A click ends in MakeCall, which
 * checks the call against the deal, enters it, moves on to the next caller and then announces the
 * result. The box registers itself as the current auction display, through which UpdateBiddingBox
 * and DrawAuctionGrid can be reached. It closes only after the deal's CanClose is set, which the
 * Ok handler does.
 */
#include "windows/auction/biddingbox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>

#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/moverules.h"
#include "look/dialogplace.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "view/auctionshow.h"
#include "view/tablepictures.h"
#include "windows/auction/auctiongrid.h"
#include "words/words.h"

using namespace engine;

// One flag for the class, not one per box. FormShow sets it; FormClose and the destructor both
// clear it, so a box destroyed without being closed does not leave it set.
bool TFormTorg::BoxShown = false;

namespace {

// The 300 pixels of bids plus the 210 of the Ok button give 510; seven bid rows of 35 plus the
// bottom row of 35 give 280.
constexpr int ClientWidth = 510;
constexpr int ClientHeight = 280;
constexpr int PassCode = 38;
// The end cap and the glyph's distance from the edge of a 35 pixel high skinned button.
constexpr int SkinnedCapWidth = 9;
// Together with the picture's width this forms the right margin in applyCaptions: a glyph 18
// pixels wide gives 18 + 14 + 2 = 34.
constexpr int SkinnedGlyphInset = 14;

// Clubs take the default branch and get an invalid colour, which setFace reads as "leave the
// palette alone".
QColor captionColour(Strain s)
{
    switch (s) {
    case Strain::Diamonds:
    case Strain::Hearts:
        return QColor(Qt::red);
    case Strain::Spades:
        return Qt::black;
    case Strain::NoTrump:
        return QColor(0, 0, 128);
    default:
        return {};
    }
}

// The font is set on either kind of button, but the colour only on a plain one and only when it is
// valid; pass {} to keep the style's own text colour.
void setFace(QAbstractButton* b, int pixelHeight, const QColor& colour)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(pixelHeight);
    b->setFont(f);
    // The skinned buttons keep the colours of their skin.
    if (colour.isValid() && !qobject_cast<TQorCardsButton*>(b)) {
        QPalette palette = b->palette();
        // A disabled button keeps the style's grey.
        palette.setColor(QPalette::Active, QPalette::ButtonText, colour);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
        b->setPalette(palette);
    }
}

// Strains run across and levels run down, both counted from 1. A level 2 bid in the strain with
// value 3 lands at x = 2 * 60 = 120, y = 35. Five strains end at 300, where Panel1 begins.
QRect bidPlace(int code)
{
    const int level = bidLevel(static_cast<CallCode>(code));
    const int strain = static_cast<int>(bidStrain(static_cast<CallCode>(code)));
    return QRect((strain - 1) * 60, 35 * (level - 1), 60, 35);
}

} // namespace

TFormTorg::TFormTorg(const SharedState& state, DealState& deal, Observer& observer, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_deal(deal), m_observer(observer)
{
    setObjectName(QStringLiteral("FormTorg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(300, 0, 211, 245);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(5);
    Image1 = new PictureBox(Panel1);
    Image1->place(QRect(5, 5, 201, 235));

    buildPlainSet();
    buildSkinnedSet();
    // Registered last, because a display call uses the buttons and Image1, which must exist by
    // then.
    currentAuctionDisplay() = this;
}

TFormTorg::~TFormTorg()
{
    // Unregisters only itself, so a display that has taken its place since stays registered.
    if (currentAuctionDisplay() == this) currentAuctionDisplay() = nullptr;
    BoxShown = false;
}

void TFormTorg::buildPlainSet()
{
    // The call code is the array index, so bid[0] stays null and loops over the set must start at
    // 1.
    for (int code = 1; code <= BidCount; ++code) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(code, 2, 10, QLatin1Char('0')));
        b->setGeometry(bidPlace(code));
        connect(b, &QPushButton::clicked, this, [this, code] { MakeCall(static_cast<std::uint8_t>(code)); });
        m_plain.bid[static_cast<std::size_t>(code)] = b;
    }
    m_plain.dbl = new QPushButton(this);
    m_plain.dbl->setObjectName(QStringLiteral("BitBtnDb"));
    m_plain.dbl->setGeometry(0, 245, 150, 35);
    setFace(m_plain.dbl, 16, QColor(128, 0, 128));
    m_plain.pass = new QPushButton(this);
    m_plain.pass->setObjectName(QStringLiteral("BitBtn00"));
    m_plain.pass->setGeometry(149, 246, 150, 35);
    setFace(m_plain.pass, 16, QColor(0, 128, 128));
    m_plain.ok = new QPushButton(QStringLiteral("Ok"), this);
    m_plain.ok->setObjectName(QStringLiteral("BitBtnOk"));
    m_plain.ok->setGeometry(300, 245, 210, 35);
    setFace(m_plain.ok, 16, {});
    connect(m_plain.dbl, &QAbstractButton::clicked, this, &TFormTorg::BitBtnDbClick);
    connect(m_plain.pass, &QAbstractButton::clicked, this, [this] { MakeCall(PassCode); });
    connect(m_plain.ok, &QAbstractButton::clicked, this, &TFormTorg::BitBtnOkClick);
}

void TFormTorg::buildSkinnedSet()
{
    auto skinned = [this](const QString& name, const QRect& place) {
        auto* b = new TQorCardsButton(this);
        b->setObjectName(name);
        b->setColorSB(DCards);
        b->setGeometry(place);
        b->setLayout(TQorCardsButton::blGlyphRight);
        return b;
    };

    for (int code = 1; code <= BidCount; ++code) {
        auto* b = skinned(QStringLiteral("QorBtn%1").arg(code, 2, 10, QLatin1Char('0')), bidPlace(code));
        connect(b, &QPushButton::clicked, this, [this, code] { MakeCall(static_cast<std::uint8_t>(code)); });
        m_skinned.bid[static_cast<std::size_t>(code)] = b;
    }
    m_skinned.pass = skinned(QStringLiteral("QorBtn00"), QRect(0, 245, 150, 35));
    m_skinned.dbl = skinned(QStringLiteral("QorBtnDb"), QRect(150, 245, 150, 35));
    m_skinned.ok = skinned(QStringLiteral("QorBtnOk"), QRect(300, 245, 210, 35));
    m_skinned.ok->setText(QStringLiteral("Ok"));
    setFace(m_skinned.dbl, 16, {});
    setFace(m_skinned.pass, 16, {});
    setFace(m_skinned.ok, 16, {});
    connect(m_skinned.pass, &QAbstractButton::clicked, this, [this] { MakeCall(PassCode); });
    connect(m_skinned.dbl, &QAbstractButton::clicked, this, &TFormTorg::BitBtnDbClick);
    connect(m_skinned.ok, &QAbstractButton::clicked, this, &TFormTorg::BitBtnOkClick);
}

// Runs on both sets at each show, so a changed language is picked up. It leaves the bids' enabled
// state alone; UpdateBiddingBox decides that.
void TFormTorg::applyCaptions(ButtonSet& set)
{
    const int language = m_state.Language;
    for (int code = 1; code <= BidCount; ++code) {
        QAbstractButton* b = set.bid[static_cast<std::size_t>(code)];
        const CallCode call = static_cast<CallCode>(code);
        const Strain strain = bidStrain(call);
        const QString level = QString::number(bidLevel(call));
        if (strain == Strain::NoTrump) {
            b->setText(level + QLatin1Char(' ') + UWords::WT[language]);
            setFace(b, 16, captionColour(strain));
        } else {
            b->setText(level);
            const QImage glyph = SuitPicture(suitOf(strain), 18);
            if (auto* skinned = qobject_cast<TQorCardsButton*>(b)) {
                skinned->setGlyph(glyph);
                // The level is centred between the left end and the suit picture, not under it.
                skinned->setContentsMargins(SkinnedCapWidth, 0, glyph.width() + SkinnedGlyphInset + 2, 0);
            } else {
                b->setIcon(QPixmap::fromImage(glyph));
                b->setIconSize(glyph.size());
            }
            setFace(b, 19, captionColour(strain));
        }
    }
    set.pass->setText(UWords::Pass[language]);
    set.pass->setEnabled(true);
    set.ok->setEnabled(false);
}

void TFormTorg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example after minimising, and must
    // not run FormShow again, as it resets DoubleMode.
    if (!event->spontaneous()) FormShow();
}

void TFormTorg::FormShow()
{
    setWindowTitle(UWords::Trade[m_state.Language]);
    BoxShown = true;
    applyCaptions(m_plain);
    applyCaptions(m_skinned);
    // Cleared before TorgRefresh looks at the deal, so no mode from an earlier auction is still
    // set when it runs.
    m_deal.DoubleMode = 0;
    ShowAuctionRefreshed(m_observer, m_deal, TorgRefresh(m_deal));

    const bool skinned = m_state.SkinnedDialogs;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, skinned ? QColor(Qt::black) : palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    for (const ButtonSet* set : {&m_plain, &m_skinned}) {
        const bool visible = (set == &m_skinned) == skinned;
        for (int code = 1; code <= BidCount; ++code)
            set->bid[static_cast<std::size_t>(code)]->setVisible(visible);
        for (QAbstractButton* b : {set->pass, set->dbl, set->ok})
            b->setVisible(visible);
    }
    PlaceDialog(*this);
}

// A bid is enabled only above the highest one so far: with maxBid at code 12, codes 13 to 35 are
// open. DoubleMode 0 disables the double button, 1 offers a double and 2 a redouble. Ok needs a
// finished auction and a seating that leads the table.
void TFormTorg::UpdateBiddingBox(CallCode maxBid)
{
    const DealState& d = m_deal;
    const bool ourTurn = LocalCallsNow(m_seating, d);
    const int language = m_state.Language;
    for (ButtonSet* set : {&m_plain, &m_skinned}) {
        for (int code = 1; code <= BidCount; ++code)
            set->bid[static_cast<std::size_t>(code)]->setEnabled(ourTurn && toInt(maxBid) < code);
        set->pass->setEnabled(ourTurn);
        set->dbl->setText(d.DoubleMode == 2 ? UWords::Redouble[language] : UWords::Double[language]);
        set->dbl->setEnabled(ourTurn && d.DoubleMode != 0);
        set->ok->setEnabled(d.AuctionOver && LeadsTheTable(m_seating));
    }
}

void TFormTorg::DrawAuctionGrid()
{
    ::DrawAuctionGrid(m_state, Image1->canvas(), m_deal, AuctionBoxColour(m_state.SkinnedDialogs));
    Image1->refresh();
}

// Checks the rules again and does not rely on the buttons being disabled. AddCall stands last in
// the condition because it changes the deal, so it must run only after both tests have passed.
void TFormTorg::MakeCall(std::uint8_t code)
{
    DealState& d = m_deal;
    const auto call = static_cast<CallCode>(code);
    // A call the auction does not allow now is no call at all.
    if (!LocalCallsNow(m_seating, d) || !CallLegalNow(d, Position::Bottom, call) ||
        !AddCall(d, d.PositionSeat[Position::Bottom], call))
        return;
    // The turn moves on before the refresh, so TorgRefresh and the listeners of callMade find the
    // next caller in the deal.
    NextCaller(d);
    const AuctionRefreshed refreshed = TorgRefresh(d);
    emit callMade(refreshed.latest);
    ShowAuctionRefreshed(m_observer, d, refreshed);
}

void TFormTorg::BitBtnDbClick()
{
    switch (m_deal.DoubleMode) {
    case 1:
        MakeCall(toInt(CallCode::Double));
        break;
    case 2:
        MakeCall(toInt(CallCode::Redouble));
        break;
    default:
        break;
    }
}

void TFormTorg::BitBtnOkClick()
{
    // The phase is set before the signal, so directly connected slots already see the auction as
    // closed. CanClose must be true before close(), since closeEvent asks for it and would refuse
    // otherwise.
    m_deal.GamePhase = PhaseAuctionClosed;
    emit auctionClosed();
    m_deal.CanClose = true;
    close();
}

bool TFormTorg::FormCloseQuery() const
{
    return m_deal.CanClose;
}

void TFormTorg::FormClose()
{
    BoxShown = false;
}

void TFormTorg::closeEvent(QCloseEvent* event)
{
    // An ignored event keeps the window open, and with it the object, which WA_DeleteOnClose would
    // free.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
