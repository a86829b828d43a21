/*
 * Owns the table's picture boxes, chat line and buttons, and draws hands, messages, spoken bids
 * and turn timers on them. LayoutTable has to run first: it computes the areas and gives the
 * pictures their places, which ShowTable and the drawing methods rely on. Most drawing methods
 * follow one path: restore the table background on the canvas, paint over it, end the painter,
 * then refresh the box. Drawing a hand also updates the deal and stores the card positions that
 * hit testing and card flights read later.
 */
#include "view/tableview.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "engine/dealstate.h"
#include "engine/sorthand.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "netplay/lanmessage.h"
#include "platform/numeric.h"
#include "state/state.h"
#include "view/flightoverlay.h"
#include "view/tablepictures.h"
#include "words/words.h"

using engine::Position;
using platform::Round;

namespace {

// The text colour of the table buttons in the cards look.
const QColor LookTextColour(255, 236, 160);

// A text placed by its top edge at x.
void textOut(QPainter& p, int x, int y, const QString& text)
{
    // drawText takes the baseline, so the font's ascent is added to turn a top edge into one.
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

int textWidth(const QPainter& p, const QString& text)
{
    return QFontMetrics(p.font()).horizontalAdvance(text);
}

QByteArray codeOf(engine::Card c)
{
    const engine::CardCode code = engine::cardCode(c);
    return QByteArray(code.data(), 2);
}

// An unknown letter gives an empty name, and ShowSay then draws the text without a bubble.
QString bubbleName(QChar colour)
{
    switch (colour.unicode()) {
    case 'b':
        return QStringLiteral("SPBlue");
    case 'g':
        return QStringLiteral("SPGreen");
    case 'r':
        return QStringLiteral("SPRed");
    case 'y':
        return QStringLiteral("SPYellow");
    case 'o':
        return QStringLiteral("SPFiolet");
    default:
        return {};
    }
}

// A picture of the small window size as it is, otherwise its large form ("B" appended) resized.
QImage sizedPicture(const SharedState& s, const QString& small, const QString& large, const QSize& size)
{
    if (s.WindowSizeMode == 1) return LoadTablePng(small);
    return LoadTablePng(large, size);
}

} // namespace

// The widgets are created with the window as their parent, so there is no deletion here. They
// start hidden and without a place; LayoutTable and ShowTable do the rest.
TableView::TableView(const SharedState& state, engine::DealState& deal, QWidget* window)
    : QObject(window), m_state(state), m_deal(deal), m_window(window)
{
    // Named as the forms name them, for the test control and anyone checking the program.
    auto picture = [window](const QString& name) {
        auto* box = new PictureBox(window);
        box->setObjectName(name);
        box->hide();
        return box;
    };
    for (int p = 1; p <= 4; ++p) {
        ImageCards[p] = picture(QStringLiteral("ImageCards%1").arg(p));
        ImageTab[p] = picture(QStringLiteral("ImageTab%1").arg(p));
        ImageSay[p] = picture(QStringLiteral("ImageSay%1").arg(p));
        ImTimer[p] = picture(QStringLiteral("ImTimer%1").arg(p));
    }
    ImageStol = picture(QStringLiteral("ImageStol"));
    ImageKon = picture(QStringLiteral("ImageKon"));
    ImageMemo = picture(QStringLiteral("ImageMemo"));
    Edit1 = new QLineEdit(window);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(netplay::LanChatMaxLength);
    Edit1->hide();
    BitBtn1 = new QPushButton(QStringLiteral(">"), window);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->hide();
    // Return in the edit and a click on the button both end in enterChatLine, so the same checks
    // apply to both.
    connect(Edit1, &QLineEdit::returnPressed, this, &TableView::Edit1KeyPress);
    connect(BitBtn1, &QPushButton::clicked, this, &TableView::BitBtn1Click);
    Button7 = new TQorCardsButton(window);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->hide();
    Button8 = new TQorCardsButton(window);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->hide();
    m_overlay = new FlightOverlay(window);
}

TableView::~TableView() = default;

void TableView::LayoutTable()
{
    const SharedState& s = m_state;
    // The two table buttons take the look's colours.
    for (TQorCardsButton* b : {Button7, Button8}) {
        b->setColorSB(s.InterfaceLook == 0 ? DRed : DCards);
        b->setFontColour(s.InterfaceLook == 0 ? QColor(Qt::white) : LookTextColour);
        b->setColorMouse(Qt::yellow);
        b->setLightFont(true);
    }

    m_layout = computeTableLayout(scalesOf(s), s.CardHeight);
    for (int p = 1; p <= 4; ++p) {
        // The boxes are placed before they are painted, because paintBackground picks its part of
        // the background by the box's position.
        ImageCards[p]->place(m_layout.HandArea[p].rect());
        ImageTab[p]->place(m_layout.TabArea[p].rect());
        ImageSay[p]->place(m_layout.SayArea[p].rect());
    }
    ImageStol->place(m_layout.StolArea.rect());
    ImageKon->place(m_layout.KonArea.rect());
    ImageMemo->place(m_layout.MemoArea.rect());
    // A fresh table under every picture until its owner draws on it.
    for (int p = 1; p <= 4; ++p)
        for (PictureBox* image : {ImageCards[p], ImageTab[p], ImageSay[p]})
            paintBackground(image);
    for (PictureBox* image : {ImageStol, ImageKon, ImageMemo})
        paintBackground(image);

    Edit1->setGeometry(m_layout.ChatEdit);
    Edit1->setFont(SlotFont(m_state, QStringLiteral("serif"), m_layout.ChatFontHeight, false));
    BitBtn1->setGeometry(m_layout.ChatButton);
    BitBtn1->setFont(SlotFont(m_state, QStringLiteral("serif"), m_layout.ChatFontHeight, true));
}

void TableView::ShowTable(bool withChat)
{
    for (int p = 1; p <= 4; ++p) {
        ImageCards[p]->show();
        ImageSay[p]->show();
        // Only score boards 1 and 2 have a design area; 3 and 4 are empty and stay hidden.
        ImageTab[p]->setVisible(p <= 2);
    }
    ImageStol->show();
    ImageKon->show();
    // Uses the areas of the last LayoutTable call, and decides itself whether the timers are
    // visible.
    PlaceTurnTimers();
    ImageMemo->setVisible(withChat);
    Edit1->setVisible(withChat);
    BitBtn1->setVisible(withChat);
    // The flight layer must lie above the pictures just shown, or the cards would fly behind them.
    m_overlay->raise();
}

void TableView::HideTable()
{
    // The game timer is optional, so it may be null here.
    if (m_gameTimer) m_gameTimer->setInterval(20);
    for (int p = 1; p <= 4; ++p)
        for (QWidget* w : {ImageCards[p], ImageTab[p], ImageSay[p], ImTimer[p]})
            w->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button7, Button8, ImageStol, ImageKon, ImageMemo, Edit1, BitBtn1})
        w->hide();
    // Repaints at once, so the empty table shows even if the caller goes on working without
    // returning to the event loop.
    m_window->repaint();
}

void TableView::ApplyMainFonts()
{
    const QFont f = MainButtonFont(m_state);
    Button7->setFont(f);
    Button8->setFont(f);
}

// Later tests override earlier ones. Colour 5 alone gives dark blue, background style 0 turns it
// into the green of entry 0, and interface look 1 replaces either with its own purple. A colour
// number outside 0 to 6 keeps the previous colour unless one of the other two tests applies.
void TableView::ApplyTableColor()
{
    static const QColor colours[] = {{0, 128, 0},   {128, 0, 0}, {128, 64, 0}, {128, 128, 0},
                                     {0, 128, 128}, {0, 0, 128}, {128, 0, 128}};
    const SharedState& s = m_state;
    if (s.BackgroundColour >= 0 && s.BackgroundColour <= 6) m_tableColour = colours[s.BackgroundColour];
    if (s.BackgroundStyle == 0) m_tableColour = colours[0];
    if (s.InterfaceLook == 1) // the look the pictures were loaded for
        m_tableColour = QColor(120, 0, 200);
    // Passing the current background back in leaves it as it is and rebuilds the window's palette
    // with the new colour.
    setTableBackground(m_background);
}

// A null image means a plain table in m_tableColour. Only the window's palette changes here; the
// picture boxes keep their old background until paintBackground is called for them.
void TableView::setTableBackground(const QImage& background)
{
    m_background = background;
    QPalette palette = m_window->palette();
    if (background.isNull())
        palette.setColor(QPalette::Window, m_tableColour);
    else
        palette.setBrush(QPalette::Window, QBrush(background));
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
}

void TableView::paintBackground(PictureBox* image) const
{
    // A box without a canvas has nothing to paint on.
    if (image->canvas().isNull()) return;
    QPainter p(&image->canvas());
    // Source mode replaces the old pixels, alpha included. With normal blending, earlier drawing
    // would show through a partly transparent background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_background.isNull())
        p.fillRect(image->canvas().rect(), m_tableColour);
    else
        p.drawImage(-image->x(), -image->y(), m_background);
}

// Not a pure drawing call: the hand is sorted for the current trump and the resulting count is
// stored in the deal. Slot numbers taken before the call may therefore mean other cards
// afterwards.
void TableView::DrawHand(Position position, bool faceUp)
{
    const auto p = static_cast<std::size_t>(position);
    engine::DealState& d = m_deal;
    const SharedState& s = m_state;
    d.CardsLeft[position] =
        static_cast<std::uint8_t>(engine::SortHand(d.Hands[position], &d.HandMarks[position], d.TrumpLetter));
    const int count = d.CardsLeft[position];
    const TableArea& area = design::Hands[p];
    // Positions start from 0, the left edge of the hand's own canvas, so window coordinates need
    // the hand's left added. m_spreadX is shared by all hands, hence the copy into this position's
    // entry.
    SpreadCards(0, scaled(area.Right - area.Left), count, s.CardWidth, m_spreadX);
    m_handCardX[p] = m_spreadX;

    PictureBox* image = ImageCards[p];
    paintBackground(image);
    // The other hands show their faces while the table is open, and for the hidden-hands code.
    const bool faces = faceUp || (position != Position::Bottom && (s.OpenCards || s.ShowHiddenHands));
    QPainter painter(&image->canvas());
    // Slots count from 1 up to and including count.
    for (int i = 1; i <= count; ++i) {
        const engine::Card card = d.Hands[position][i];
        // With hidden faces an empty slot is left out, as a card back there would show a card that
        // is not held. With open faces its code still goes to the painter.
        if (!faces && card.isEmpty()) continue;
        PaintTableCard(m_state, painter,
                       QRect(m_handCardX[p][static_cast<std::size_t>(i)], 0, s.CardWidth, s.CardHeight),
                       faces ? codeOf(card) : QByteArrayLiteral("00"));
    }
    painter.end();
    image->refresh();
}

int TableView::scaled(int n) const
{
    return ScaleSize(n, scalesOf(m_state));
}

// Tests x, measured from the hand picture's left edge, against the positions of the last DrawHand,
// so a hand must be drawn before it can be hit. The leading :: is needed to reach the free
// function, which this member's name hides.
int TableView::CardAtX(Position position, int x) const
{
    const engine::DealState& d = m_deal;
    return ::CardAtX(m_handCardX[static_cast<std::size_t>(position)], d.CardsLeft[position], x,
                     m_state.CardWidth,
                     [&d, position](int slot) { return d.Hands[position][slot].isEmpty(); });
}

// Paints on the caller's open painter, so AddMemoLine can put the frame and its text down in one
// go.
void TableView::drawMemoFrame(QPainter& p)
{
    const QImage frame =
        sizedPicture(m_state, QStringLiteral("RamkaERSm"), QStringLiteral("RamkaERBg"), ImageMemo->size());
    p.drawImage(0, 0, frame);
}

void TableView::DrawMemoFrame()
{
    paintBackground(ImageMemo);
    QPainter p(&ImageMemo->canvas());
    drawMemoFrame(p);
    p.end();
    ImageMemo->refresh();
}

void TableView::AddMemoLine(int sender, const QString& message)
{
    paintBackground(ImageMemo);
    QPainter p(&ImageMemo->canvas());
    p.setBrush(Qt::NoBrush);
    // The font must be set before the line is added, because the callback below measures the text
    // with this painter's font.
    p.setFont(SlotFont(m_state, QStringLiteral("serif"), scaled(14), false));
    drawMemoFrame(p);
    m_memo.add(sender, message, scaled(85), [&p](const QString& t) { return textWidth(p, t); });
    for (int line = 1; line <= MemoLines::Count; ++line) {
        const MemoLines::Line& l = m_memo.lines()[static_cast<std::size_t>(line - 1)];
        p.setPen(l.colour.isValid() ? l.colour : QColor(Qt::black));
        textOut(p, scaled(20), scaled(14 * line + 3), l.text);
    }
    p.end();
    ImageMemo->refresh();
}

void TableView::Edit1KeyPress()
{
    enterChatLine();
}

void TableView::BitBtn1Click()
{
    enterChatLine();
}

void TableView::enterChatLine()
{
    // The check for a disabled edit matters for the button, which can still be clicked then. The
    // text is not cleared here.
    if (!Edit1->isEnabled() || Edit1->text().isEmpty()) return;
    emit ChatLineEntered(Edit1->text());
}

// Tries 18, 16 and 14 and stops at the first size whose text fits 150 design units, which leaves 5
// on each side of a plate 160 wide. Text measuring 158 at 18 and 148 at 16 gets 16. If nothing
// fits, 14 is used all the same.
QFont TableView::SayFont(const SharedState& state, const QString& text)
{
    const WindowScales scales = scalesOf(state);
    QFont font;
    for (int size : {18, 16, 14}) {
        font = SlotFont(state, QStringLiteral("serif"),
                        ScaleFontSize(ScaleSize(size, scales), QStringLiteral("serif"), state.FontPercent),
                        true);
        if (QFontMetrics(font).horizontalAdvance(text) <= ScaleSize(150, scales)) break;
    }
    return font;
}

void TableView::ShowSay(int position, const QString& text, QChar colour)
{
    if (position < 1 || position > 4) return;
    PictureBox* image = ImageSay[static_cast<std::size_t>(position)];
    paintBackground(image);
    // An empty text clears the plate: the background is already restored and only needs showing.
    if (text.isEmpty()) {
        image->refresh();
        return;
    }
    QPainter p(&image->canvas());
    // Trailing blanks would count in the measured width, making the font smaller than needed and
    // moving the text off centre.
    const QString trimmed = TrimRight(text);
    const QFont font = SayFont(m_state, trimmed);
    const QString name = bubbleName(colour);
    if (!name.isEmpty())
        p.drawImage(0, 0, sizedPicture(m_state, name, name + QLatin1Char('B'), image->size()));
    p.setFont(font);
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    const TableArea& area = design::Says[static_cast<std::size_t>(position)];
    const int y = Round((image->height() - QFontMetrics(font).height()) / 2.0);
    TextOutCenter(trimmed, 0, scaled(area.Right - area.Left), y, p);
    p.end();
    image->refresh();
}

// Does nothing outside a tour game. A position other than 1 to 3 goes to timer 4, and -1 seconds
// wipes the timer without drawing a number.
void TableView::ShowTurnTimer(int position, int seconds)
{
    if (!m_tourGame) return;
    PictureBox* image = ImTimer[static_cast<std::size_t>(position >= 1 && position <= 3 ? position : 4)];
    paintBackground(image);
    if (seconds == -1) {
        image->refresh();
        return;
    }
    // At 8 seconds the normal picture with red digits still shows; from 7 down it is the other
    // picture with yellow digits.
    const bool hurry = seconds < 8;
    QPainter p(&image->canvas());
    p.drawImage(0, 0,
                LoadTablePng(hurry ? QStringLiteral("GTimerR") : QStringLiteral("GTimerY"), image->size()));
    const QFont font =
        SlotFont(m_state, QStringLiteral("serif"),
                 ScaleFontSize(scaled(18), QStringLiteral("serif"), m_state.FontPercent), true);
    p.setFont(font);
    p.setBrush(Qt::NoBrush);
    p.setPen(hurry ? QColor(Qt::yellow) : QColor(Qt::red));
    // The timer box is square, so its height also serves as the right limit for centring.
    TextOutCenter(QString::number(seconds), 0, image->height(),
                  Round((image->height() - QFontMetrics(font).height()) / 2.0), p);
    p.end();
    image->refresh();
}

// Counts above 4 are cut to the four timers, and a count of zero or less clears none.
void TableView::ClearTurnTimers(int count)
{
    for (int p = 1; p <= count && p <= 4; ++p)
        ShowTurnTimer(p, -1);
}

// Each timer is a square as high as its name plate, 2 design units to the right of it. Unscaled,
// the plate from 45 to 205 with height 20 gets a 20 x 20 timer at x 207.
void TableView::PlaceTurnTimers()
{
    for (int p = 1; p <= 4; ++p) {
        const TableArea& plate = m_layout.SayArea[static_cast<std::size_t>(p)];
        const int side = plate.Bottom - plate.Top;
        PictureBox* timer = ImTimer[static_cast<std::size_t>(p)];
        timer->place(QRect(plate.Right + scaled(2), plate.Top, side, side));
        paintBackground(timer);
        timer->setVisible(m_tourGame);
    }
}

// Borrows ImageStol for the notice and moves it to the middle of the window; hiding it does not
// move it back, so LayoutTable must run before the table is used again. The box is 350 x 80 pixels
// at every window scale: in a window 800 wide its left edge is at 225.
void TableView::ShowPleaseWait(bool show)
{
    if (!show) {
        ImageStol->hide();
        return;
    }
    ImageStol->place(
        QRect(Round(m_window->width() / 2.0 - 175), Round(m_window->height() / 2.0 - 40), 350, 80));
    paintBackground(ImageStol);
    QPainter p(&ImageStol->canvas());
    p.drawImage(0, 0, LoadTablePng(QStringLiteral("AdvBar3")));
    p.setFont(SlotFont(m_state, QStringLiteral("decor"),
                       ScaleFontSize(32, QStringLiteral("serif"), m_state.FontPercent), false));
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::red);
    TextOutCenter(UWords::PleaseWait[m_state.Language], 0, 350, 22, p);
    p.end();
    ImageStol->show();
    ImageStol->refresh();
}

// The size is in design units and is scaled here, so callers must not scale it first. The settings
// stay on the painter afterwards, as nothing is saved or restored.
void TableView::SetYellowDecorFont(const SharedState& state, QPainter& canvas, int size)
{
    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setPen(Qt::yellow);
    canvas.setFont(SlotFont(
        state, QStringLiteral("decor"),
        ScaleFontSize(ScaleSize(size, scalesOf(state)), QStringLiteral("decor"), state.FontPercent), false));
}
