/*
 * Paints the table's decorations into the canvases of their picture boxes, reading the deal and
 * the shared state through the table view. Places are mostly design sizes passed through the
 * view's scaling, while the small card mode picks other pictures and a few fixed pixel places.
 * Plates and the deal frame are repainted whole on each call; the score boards keep their canvas,
 * so single fields can change. The trick area is erased by copying from the window background,
 * which needs a shift between window and control coordinates. Each routine ends its painter before
 * refreshing the control.
 */
#include "view/tabledraw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "engine/dealstate.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/pictures.h"
#include "look/qorcardsbutton.h"
#include "look/scales.h"
#include "platform/numeric.h"
#include "platform/resourcepack.h"
#include "state/state.h"
#include "view/tablepictures.h"
#include "view/tableview.h"
#include "words/words.h"

using namespace engine;

namespace {

QImage ownPng(const QString& name)
{
    return platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name);
}

bool smallMode(const SharedState& s)
{
    return s.CardPictureMode == 1;
}

QFont decorFont(const SharedState& s, int designSize, bool bold = false)
{
    // The design size is scaled first and then adjusted by the font percentage; the floor of 6
    // pixels keeps text visible and the size valid for Qt in a very small window.
    QFont f(s.FontSlot[FontDecor]);
    f.setPixelSize(std::max(
        6, ScaleFontSize(ScaleSize(designSize, scalesOf(s)), QStringLiteral("decor"), s.FontPercent)));
    f.setBold(bold);
    return f;
}

QFont serifFont(const SharedState& s, int designSize)
{
    QFont f(s.FontSlot[FontSerif]);
    f.setPixelSize(std::max(
        6, ScaleFontSize(ScaleSize(designSize, scalesOf(s)), QStringLiteral("serif"), s.FontPercent)));
    f.setBold(true);
    return f;
}

int serifWidth(const SharedState& s, const QString& text, int designSize)
{
    // Measures with the same font that later draws the name, so the fit test and the drawn width
    // agree.
    return QFontMetrics(serifFont(s, designSize)).horizontalAdvance(text);
}

const char* compassName(int seat)
{
    static const char* names[5] = {"", "GWest", "GNorth", "GEast", "GSouth"};
    // Any seat outside 1 to 4 uses entry 0, so the index cannot leave the array.
    return names[seat >= 1 && seat <= 4 ? seat : 0];
}

// The trump under the level: the small suit picture at its own size in the small mode, else the
// large one centred.
void drawTrumpPicture(const SharedState& s, QPainter& p, Suit suit, int frameWidth)
{
    if (smallMode(s)) {
        p.drawImage(50, 70, SuitPicture(suit, 20));
        return;
    }
    // Suits count from 1 and the pictures from 0. No trump has no picture here, so the caller must
    // handle it before coming this way.
    const QImage& large = pictures().SuitSymbols[static_cast<std::size_t>(suit) - 1];
    p.drawImage(frameWidth / 2 - 20, ScaleSize(70, scalesOf(s)),
                large.isNull() ? SuitPicture(suit, 40) : large);
}

} // namespace

int SeatPlateFontSize(const QString& name, int maxWidth,
                      const std::function<int(const QString&, int)>& widthAt)
{
    // Sizes are tried from large to small. With a limit of 150, a name 170 wide at 18 and 148 wide
    // at 16 gets 16. The last size, 14, is returned without measuring, so a very long name may
    // still be wider than the limit.
    if (widthAt(name, 18) <= maxWidth) return 18;
    if (widthAt(name, 16) <= maxWidth) return 16;
    return 14;
}

int SeatPlateNameLeft(int plateWidth, int nameWidth, int markRight, int circleLeft)
{
    // A centred name that would run into the circle is moved left to end at it. Plate 160, name
    // 120, circle at 133: centred it starts at 20 and would end at 140, so it starts at 13.
    const int right = circleLeft > 0 ? circleLeft : plateWidth;
    int left = (plateWidth - nameWidth) / 2;
    if (left + nameWidth > right) left = right - nameWidth;
    // Applied last, so the hand mark's edge wins over the limit on the right. With no mark it is
    // 0, which also stops a name wider than the plate from starting at a negative place.
    return std::max(left, markRight);
}

void DrawSeatPlate(TableView& t, int position, const QString& name, char colour, int seat, bool handMark,
                   bool dealerMark, int role)
{
    PictureBox* plate = t.ImageSay[position];
    // The background goes down before the name is looked at, so an empty or blank name leaves an
    // empty place instead of the previous plate.
    t.paintBackground(plate);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        plate->refresh();
        return;
    }
    QPainter p(&plate->canvas());
    p.setRenderHint(QPainter::Antialiasing);
    const DealState& d = t.deal();
    const char* pictures[] = {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"};
    // The letters stand in the same order as the pictures above; a change to one list needs the
    // same change in the other.
    const QByteArray codes("bgryo");
    // An unknown letter gives -1 from the search, raised to 0, the blue plate. An overbid mark
    // then replaces whatever colour was asked for with red.
    int index = std::max<qsizetype>(0, codes.indexOf(colour));
    if (d.OverbidMark[position]) index = 2;
    const QRect whole = plate->canvas().rect();
    // The large plates carry a "B" after the name.
    const QString pictureName =
        QString::fromLatin1(pictures[index]) + QString::fromLatin1(smallMode(t.state()) ? "" : "B");
    const QImage picture = ownPng(pictureName);
    if (!picture.isNull())
        p.drawImage(whole, picture);
    else {
        p.setBrush(QColor(20, 40, 140));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(whole, 8, 8);
    }
    const int icon = t.scaled(20);
    const QImage compass = ownPng(QString::fromLatin1(compassName(seat)));
    if (!compass.isNull()) p.drawImage(QRect(t.scaled(7), 0, icon, icon), compass);
    // Stays 0 without a hand mark; otherwise it is the right edge of the hand picture, from which
    // the name may start.
    int markRight = 0;
    if (handMark) {
        if (smallMode(t.state())) {
            const QImage& hand = ImageList3().front();
            p.drawImage(30, 1, hand);
            markRight = 30 + hand.width();
        } else {
            const QImage hand = ownPng(QStringLiteral("Hand_Right"));
            if (!hand.isNull()) p.drawImage(QRect(t.scaled(25), 0, t.scaled(30), icon), hand);
            markRight = t.scaled(55);
        }
    }
    // The dealer and a player with a role share one circle. A dealer without a role gets the first
    // star, as does a role outside 1 to 3.
    const bool circle = dealerMark || role != 0;
    if (circle) {
        const char* stars[] = {"ZvezdaBSm", "ZvezdaRSm", "ZvezdaASm", "ZvezdaVSm"};
        const QImage ring = ownPng(QStringLiteral("Circle"));
        const int x = t.scaled(133);
        if (!ring.isNull()) p.drawImage(QRect(x, 0, icon, icon), ring);
        const QImage star = ownPng(QString::fromLatin1(stars[role >= 1 && role <= 3 ? role : 0]));
        if (!star.isNull())
            p.drawImage(QRect(x + t.scaled(3), t.scaled(3), t.scaled(13), t.scaled(13)), star);
    }
    // The name, smaller while it does not fit, and never under the marks.
    const SharedState& s = t.state();
    const auto widthAt = [&s](const QString& text, int size) { return serifWidth(s, text, size); };
    // The limit here is 150 design units whether or not marks are drawn; keeping clear of them is
    // left to the placing step below.
    const int size = SeatPlateFontSize(trimmed, t.scaled(150), widthAt);
    const int width = widthAt(trimmed, size);
    const int left = SeatPlateNameLeft(whole.width(), width, markRight, circle ? t.scaled(133) : 0);
    p.setFont(serifFont(s, size));
    p.setPen(Qt::white);
    // One spare pixel and no clipping keep the last letter whole; left alignment makes the text
    // start exactly at the computed place.
    p.drawText(QRect(left, 0, width + 1, whole.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               trimmed);
    p.end();
    plate->refresh();
}

void DrawOnePlate(TableView& t, Position p, bool handMark, char colour)
{
    const DealState& d = t.deal();
    const int i = toInt(p);
    // Names are stored from index 0 while positions run from 1 to 4, hence the step down for this
    // one array.
    DrawSeatPlate(t, i, t.state().SeatNames[static_cast<std::size_t>(i - 1)], colour,
                  toInt(d.PositionSeat[p]), handMark, d.DealerPosition == p, static_cast<int>(d.SeatRole[p]));
}

Position PositionToAct(const DealState& d)
{
    // The order of the tests matters. A caller counts only while the auction is open; once it is
    // over, the same phase falls through to the later tests.
    if (callingPosition(d.GamePhase) != Position::None && !d.AuctionOver) return callingPosition(d.GamePhase);
    if (playingPosition(d.GamePhase) != Position::None) return playingPosition(d.GamePhase);
    // Between the end of the auction and the first card, the player after the declarer leads.
    // Without a declarer, as when all passed, this test does not apply.
    if (d.AuctionOver && d.GamePhase <= PhaseAuctionClosed && d.DeclarerPosition != Position::None)
        return nextPosition(d.DeclarerPosition);
    if (d.GamePhase == PhaseTrickComplete) return d.TrickLeader;
    return Position::None;
}

void RefreshSeatPlates(TableView& t)
{
    const Position toAct = PositionToAct(t.deal());
    // Each plate is redrawn, not just the one to act, so the mark also vanishes from its former
    // place. The plates get the default colour, and any overbid mark still turns them red.
    for (int p = 1; p <= 4; ++p)
        DrawOnePlate(t, static_cast<Position>(p), static_cast<Position>(p) == toAct);
}

QRect TrickPlaceOnTable(const TableView& t, Position p)
{
    // The result is relative to the table control, not the window. The card size comes ready from
    // the state and is not scaled again.
    const QPoint place = design::TrickPlaces[static_cast<std::size_t>(toInt(p))];
    return QRect(t.scaled(place.x()), t.scaled(place.y()), t.state().CardWidth, t.state().CardHeight);
}

void DrawTableBack(TableView& t, int position)
{
    PictureBox* stol = t.ImageStol;
    QPainter p(&stol->canvas());
    // The background is in window coordinates; drawing it shifted by the control's negative origin
    // brings the right part under the table.
    if (position == 0)
        p.drawImage(-stol->x(), -stol->y(), t.background());
    else {
        // Wraps positions past 4 back to the start: 5 gives 4 mod 4 + 1 = 1, while 1 to 4 stay as
        // they are.
        const QRect place = TrickPlaceOnTable(t, static_cast<Position>(platform::mod(position - 1, 4) + 1));
        // The target is in the control's coordinates and the source in the window's, so only the
        // source is moved by the control's position.
        p.drawImage(place.topLeft(), t.background(), place.translated(stol->pos()));
    }
    p.end();
    stol->refresh();
}

QImage SaveTableBack(TableView& t)
{
    // Works on a grabbed copy, so the cards stay on the visible table. The copy is in window
    // coordinates, so the same rectangle serves as source and target below.
    QImage saved = t.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&saved);
    for (int k = 1; k <= 4; ++k) {
        // A pixel around each place, for the frame of a bitmap card.
        const QRect place = TrickPlaceOnTable(t, static_cast<Position>(k))
                                .translated(t.ImageStol->pos())
                                .adjusted(-1, -1, 1, 1);
        p.drawImage(place.topLeft(), t.background(), place);
    }
    return saved;
}

void DrawKonFrame(TableView& t, bool withContract)
{
    const DealState& d = t.deal();
    PictureBox* kon = t.ImageKon;
    t.paintBackground(kon);
    QPainter p(&kon->canvas());
    p.setRenderHint(QPainter::Antialiasing);
    const int w = kon->width();
    const QImage frame =
        ownPng(smallMode(t.state()) ? QStringLiteral("RamkaBBSm") : QStringLiteral("RamkaBBBg"));
    if (!frame.isNull()) p.drawImage(kon->canvas().rect(), frame);
    const int lang = t.state().Language;
    p.setFont(decorFont(t.state(), 28));
    p.setPen(QColor(0, 0, 0xC0));
    TextOutCenter(UWords::Game[lang] + QLatin1Char(' ') + QString::number(d.MatchDeals), 0, w, t.scaled(15),
                  p);
    // A passed out deal has no bid as contract, so the frame then shows only the deal number even
    // when the contract is asked for.
    if (withContract && isBid(d.Contract)) {
        const Strain trump = d.TrumpLetter;
        const QColor colour = trump == Strain::NoTrump                                 ? QColor(0, 0, 0x80)
                              : (trump == Strain::Hearts || trump == Strain::Diamonds) ? QColor(Qt::red)
                                                                                       : Qt::black;
        p.setFont(decorFont(t.state(), 24));
        p.setPen(colour);
        // The level is the tricks needed above six: 10 tricks show as 4.
        TextOutCenter(QString::number(d.TricksNeeded - 6), 0, w, t.scaled(45), p);
        if (trump == Strain::NoTrump)
            TextOutCenter(UWords::WT[lang], 0, w, t.scaled(70), p);
        else
            drawTrumpPicture(t.state(), p, suitOf(trump), w);
        // Level 1 is written as a double and any higher level as a redouble.
        if (d.DoubleLevel > 0) {
            p.setPen(QColor(0, 0x80, 0));
            TextOutCenter(d.DoubleLevel == 1 ? UWords::Double[lang] : UWords::Redouble[lang], 0, w,
                          t.scaled(88), p);
        }
    }
    p.end();
    kon->refresh();
}

void DrawTablo(TableView& t, int side, int score, int tricksNeeded, int tricksTaken, bool redraw)
{
    const DealState& d = t.deal();
    PictureBox* board = t.ImageTab[side];
    // The canvas still holds the last drawing. Without a redraw only the fields passed with a new
    // value are erased and written again, so the first call for a board needs the redraw.
    QPainter p(&board->canvas());
    p.setRenderHint(QPainter::Antialiasing);
    const QImage picture =
        ownPng(smallMode(t.state()) ? QStringLiteral("TabloSm") : QStringLiteral("TabloBg"));
    const QRect whole = board->canvas().rect();
    const auto drawBoard = [&] {
        if (!picture.isNull())
            p.drawImage(whole, picture);
        else
            p.fillRect(whole, QColor(230, 220, 180));
    };
    if (redraw) drawBoard();
    const auto sc = [&t](int v) { return t.scaled(v); };
    // Erasing patches come from the board picture itself.
    const auto erase = [&](const QRect& r) {
        const QRect scaled(sc(r.x()), sc(r.y()), sc(r.width()), sc(r.height()));
        // The picture is brought to the canvas size first, so that one rectangle fits both source
        // and target; otherwise the patch would come from another part of the board.
        if (!picture.isNull())
            p.drawImage(scaled, picture.scaled(whole.size()), scaled);
        else
            p.fillRect(scaled, QColor(230, 220, 180));
    };
    // 2. The vulnerable mark, judged by the seat of the board's position.
    const Seat seat = d.PositionSeat[side];
    const bool westEast = seat == Seat::West || seat == Seat::East;
    // A position without a seat belongs to neither side, so it gets the mark only when both sides
    // are vulnerable. The mark is only ever added here: taking it away needs a call with the
    // redraw.
    const bool vulnerable = d.Vulnerability == Vul::Both || (d.Vulnerability == Vul::EastWest && westEast) ||
                            (d.Vulnerability == Vul::NorthSouth && !westEast && seat != Seat::None);
    if (vulnerable) {
        const QImage zone = ownPng(QStringLiteral("ZoneZ"));
        if (!zone.isNull()) p.drawImage(QRect(sc(18), sc(48), sc(30), sc(30)), zone);
    }
    // 3. The three number fields.
    if (score != ScoreUnchanged) {
        // The patch spans 45 to 110 and the text is centred in 0 to 155, so both share the middle
        // at 77.5. A wider text range would need a wider patch, or old digits would remain.
        erase(QRect(45, 15, 65, 31));
        if (score != BlankField) {
            p.setFont(decorFont(t.state(), 26));
            p.setPen(QColor(0xD0, 0, 0));
            // Only positive scores get a plus; negative numbers bring their own minus and 0 stands
            // alone.
            TextOutCenter((score > 0 ? QStringLiteral("+") : QString()) + QString::number(score), 0, sc(155),
                          sc(17), p);
        }
    }
    if (tricksNeeded != ScoreUnchanged) {
        erase(QRect(55, 50, 45, 31));
        if (tricksNeeded != BlankField) {
            p.setFont(decorFont(t.state(), 18));
            p.setPen(QColor(0x80, 0, 0));
            // A number above 13, more than the tricks of a deal, is written with a plus: 14 shows
            // as "+14".
            TextOutCenter((tricksNeeded > 13 ? QStringLiteral("+") : QString()) +
                              QString::number(tricksNeeded),
                          sc(55), sc(100), sc(55), p);
        }
    }
    if (tricksTaken != ScoreUnchanged) {
        erase(QRect(105, 50, 35, 31));
        if (tricksTaken != BlankField) {
            p.setFont(decorFont(t.state(), 24, true));
            p.setPen(QColor(0, 0, 0x80));
            TextOutCenter(QString::number(tricksTaken), sc(105), sc(141), sc(53), p);
        }
    }
    // 4. Compass letters of the side.
    const Seat own = d.PositionSeat[4];
    const bool ownNorthSouth = own == Seat::South || own == Seat::North;
    // Side 1 holds the opponents of position 4 and side 2 its own pair. With South at position 4,
    // side 1 shows West and East and side 2 North and South; with East there, the letters change
    // over.
    const bool westEastIcons = (side == 1 && ownNorthSouth) || (side == 2 && !ownNorthSouth);
    const QImage left = ownPng(westEastIcons ? QStringLiteral("GWest") : QStringLiteral("GNorth"));
    const QImage right = ownPng(westEastIcons ? QStringLiteral("GEast") : QStringLiteral("GSouth"));
    if (!left.isNull()) p.drawImage(QRect(sc(17), sc(20), sc(20), sc(20)), left);
    if (!right.isNull()) p.drawImage(QRect(sc(118), sc(20), sc(20), sc(20)), right);
    p.end();
    board->refresh();
}

void PlaceTableButtons(TableView& t)
{
    const SharedState& s = t.state();
    const int x = platform::Round(s.WindowScaleX * 556);
    const int w = platform::Round(s.WindowScaleX * 160);
    const int h = t.scaled(30);
    t.Button7->setGeometry(x, platform::Round(s.WindowScaleY * 305), w, h);
    // The two offsets are added before rounding. At a vertical scale of 1.25 the buttons start at
    // 381 and 419 (from 381.25 and 418.75).
    t.Button8->setGeometry(x, platform::Round(s.WindowScaleY * 305 + s.WindowScaleY * 30), w, h);
    // Raised above the other controls of the window, which could otherwise cover them and take
    // their clicks.
    t.Button7->raise();
    t.Button8->raise();
}

void DrawWaitingForServer(TableView& t, Position hostHand)
{
    PictureBox* hand = t.ImageCards[toInt(hostHand)];
    // Writes over the canvas as it stands, without painting the background, so call it after the
    // hand has been drawn; a later repaint of the hand removes the text.
    QPainter p(&hand->canvas());
    p.setFont(decorFont(t.state(), 24));
    p.setPen(Qt::yellow);
    TextOutCenter(UWords::ExpectationOfServer[t.state().Language], 0, hand->width(), t.scaled(40), p);
    p.end();
    hand->refresh();
}
