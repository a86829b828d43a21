/*
 * Shows the bidding window beside the table and passes the local player's calls to the engine. A
 * click on a bid, pass or double ends in MakeCall, which checks the deal, stores the call and
 * hands over to TorgRefresh. The window keeps no auction data of its own: UpdateButtons and
 * DrawAuctionGrid rebuild what they show from deal() each time. Once the auction is over, Ok sets
 * CanClose, which closeEvent requires, and the closed window deletes itself.
 */
#include "app/stub/formtorg.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/services.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "shared/state.h"
#include "shared/words.h"

using namespace engine;

namespace {
// QPointer goes back to null by itself when the dialog is destroyed, so FormTorg() never returns a
// dangling pointer after the box has closed.
QPointer<TFormTorg> g_formTorg;

QString strainText(Strain s, int language)
{
    switch (s) {
    case Strain::Clubs:
        return QStringLiteral("♣");
    case Strain::Diamonds:
        return QStringLiteral("♦");
    case Strain::Hearts:
        return QStringLiteral("♥");
    case Strain::Spades:
        return QStringLiteral("♠");
    default:
        return UWords::WT[language];
    }
}
} // namespace

TFormTorg* FormTorg()
{
    return g_formTorg.data();
}

TFormTorg::TFormTorg(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    g_formTorg = this;
    setObjectName(QStringLiteral("FormTorg"));
    // The box must be created with new, because an accepted close deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    const int lang = shared().Language;
    setWindowTitle(UWords::Trade[lang]);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain) {
            const CallCode call = makeBid(level, static_cast<Strain>(strain));
            auto* b = new QPushButton(QString::number(level) + QLatin1Char(' ') + strainText(static_cast<Strain>(strain), lang), this);
            // The call number is padded to two digits, so the names run from BitBtn01 to BitBtn35;
            // pass takes BitBtn00 below.
            b->setObjectName(QStringLiteral("BitBtn%1").arg(toInt(call), 2, 10, QLatin1Char('0')));
            b->setFixedSize(60, 35);
            const bool red = strain == 2 || strain == 3;
            const QString ink = red ? QStringLiteral("#c00000") : strain == 5 ? QStringLiteral("navy") : QStringLiteral("black");
            b->setStyleSheet(QStringLiteral("QPushButton{color:%1;font-weight:bold}QPushButton:disabled{color:#b0b0b0}").arg(ink));
            connect(b, &QPushButton::clicked, this, [this, call] { MakeCall(call); });
            // Levels are rows and strains are columns: three hearts (level 3, strain 3) lands in
            // row 2, column 2.
            grid->addWidget(b, level - 1, strain - 1);
            // The call number is the index, so slot 0 stays null. UpdateButtons dereferences every
            // slot from 1 to BidCount, so the loops must fill them before it first runs.
            m_bids[static_cast<std::size_t>(toInt(call))] = b;
        }
    m_double = new QPushButton(UWords::Double[lang], this);
    m_double->setObjectName(QStringLiteral("BitBtnDb"));
    connect(m_double, &QPushButton::clicked, this, [this] { BitBtnDbClick(); });
    m_pass = new QPushButton(UWords::Pass[lang], this);
    m_pass->setObjectName(QStringLiteral("BitBtn00"));
    connect(m_pass, &QPushButton::clicked, this, [this] { MakeCall(CallCode::Pass); });
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("BitBtnOk"));
    connect(m_ok, &QPushButton::clicked, this, [this] { BitBtnOkClick(); });
    grid->addWidget(m_double, 7, 0, 1, 2);
    grid->addWidget(m_pass, 7, 2, 1, 2);
    grid->addWidget(m_ok, 8, 0, 1, 5);
    m_grid = new QLabel(this);
    m_grid->setObjectName(QStringLiteral("Image1"));
    m_grid->setFixedWidth(210);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_grid->setStyleSheet(QStringLiteral("background:white;border:3px inset #808080;padding:4px"));
    m_grid->setTextFormat(Qt::RichText);
    grid->addWidget(m_grid, 0, 5, 9, 1);
    // Both calls use widgets made above, the label here and the buttons next, so they come last.
    DrawAuctionGrid();
    UpdateButtons(TorgMaxBid(deal()));
}

// The checks are repeated here although UpdateButtons disables the buttons, since this method is
// public and can be called without a click.
void TFormTorg::MakeCall(CallCode call)
{
    DealState& d = deal();
    if (d.AuctionOver || d.GamePhase != 4 || !CallAllowed(d, call)) return;
    // PositionSeat turns the bottom of the screen, the local player's place, into a seat. If
    // AddCall refuses, the phase stays 4 and the player can still call.
    if (!AddCall(d, d.PositionSeat[Position::Bottom], call)) return;
    // Leaving phase 4 before the refresh ends the local turn: a second MakeCall is now turned away
    // by the test above, and TorgRefresh already sees the new phase.
    d.GamePhase = 1;
    TorgRefresh(d, true);
}

// One button serves both calls; DoubleMode picks the call here and the caption in UpdateButtons,
// so the two agree. Any value but 1 or 2 makes no call.
void TFormTorg::BitBtnDbClick()
{
    const DealState& d = deal();
    if (d.DoubleMode == 1) MakeCall(CallCode::Double);
    else if (d.DoubleMode == 2) MakeCall(CallCode::Redouble);
}

void TFormTorg::BitBtnOkClick()
{
    DealState& d = deal();
    if (!d.AuctionOver) return;
    d.GamePhase = PhaseAuctionClosed;
    // The text carries this machine's role, for example "hclos1" when NetRole is 1.
    app::services().net.RelayText("hclos" + QByteArray::number(shared().NetRole));
    // This must be set before close(), or closeEvent would ignore the request and the box would
    // stay open.
    CanClose = true;
    close();
}

void TFormTorg::UpdateButtons(CallCode /*maxBid*/)
{
    const DealState& d = deal();
    // The same two conditions guard MakeCall; keep them in step, or a button could be enabled
    // whose click does nothing.
    const bool myTurn = !d.AuctionOver && d.GamePhase == 4;
    for (int c = 1; c <= BidCount; ++c)
        m_bids[static_cast<std::size_t>(c)]->setEnabled(myTurn && CallAllowed(d, static_cast<CallCode>(c)));
    m_pass->setEnabled(myTurn);
    m_double->setEnabled(myTurn && d.DoubleMode != 0);
    m_double->setText(d.DoubleMode == 2 ? UWords::Redouble[shared().Language] : UWords::Double[shared().Language]);
    m_ok->setEnabled(d.AuctionOver);
}

void TFormTorg::DrawAuctionGrid()
{
    const DealState& d = deal();
    const int lang = shared().Language;
    const auto callText = [lang](CallCode c) -> QString {
        switch (c) {
        case CallCode::None:
            return {};
        case CallCode::Pass:
            return UWords::Pass[lang];
        case CallCode::Double:
            return QStringLiteral("<b style='color:#a000a0'>X</b>");
        case CallCode::Redouble:
            return QStringLiteral("<b style='color:#a000a0'>XX</b>");
        default: {
            const Strain s = bidStrain(c);
            const QString colour = s == Strain::Hearts || s == Strain::Diamonds ? QStringLiteral("#c00000")
                                   : s == Strain::NoTrump                       ? QStringLiteral("navy")
                                                                                : QStringLiteral("black");
            return QStringLiteral("<b style='color:%1'>%2 %3</b>").arg(colour).arg(bidLevel(c)).arg(strainText(s, lang));
        }
        }
    };
    // The headings follow seat numbers 1 to 4, the order in which the inner loop below adds the
    // cells.
    QString html = QStringLiteral("<table width='100%' cellspacing='2'><tr><th>W</th><th>N</th><th>E</th><th>S</th></tr>");
    for (int round = 1; round <= AuctionRounds; ++round) {
        bool any = false;
        QString row = QStringLiteral("<tr>");
        for (int seat = 1; seat <= 4; ++seat) {
            const CallCode c = d.Torg[static_cast<Seat>(seat)][round];
            any = any || c != CallCode::None;
            row += QStringLiteral("<td align='center'>") + callText(c) + QStringLiteral("</td>");
        }
        // Round 1 is always drawn, so an auction without calls still shows one blank row. A later
        // round with no call ends the table. If South calls first, the cells for West, North and
        // East in round 1 stay blank and the row is kept.
        if (!any && round > 1) break;
        html += row + QStringLiteral("</tr>");
    }
    m_grid->setText(html + QStringLiteral("</table>"));
}

// Double and redouble share a button; a value that is neither one of the named calls nor a bid
// gives nullptr.
QPushButton* TFormTorg::callButton(CallCode call) const
{
    if (call == CallCode::Pass) return m_pass;
    if (call == CallCode::Double || call == CallCode::Redouble) return m_double;
    return isBid(call) ? m_bids[static_cast<std::size_t>(toInt(call))] : nullptr;
}

void TFormTorg::closeEvent(QCloseEvent* event)
{
    if (!CanClose) event->ignore();
    else event->accept();
}

// QDialog answers Escape with reject(), so the key is dropped before it gets there; other keys
// keep their usual effect.
void TFormTorg::keyPressEvent(QKeyEvent* event)
{
    // The box stays until the auction is closed with Ok.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
