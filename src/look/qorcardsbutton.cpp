/*
 * Paints a push button in stages: buildFace() composes end caps, middle and glyph in an image,
 * then paintEvent() lays the caption, the owner's drawing and the focus mark over it. Setters only
 * store a value and ask for a repaint, so the decoded master pictures are all that is cached
 * between paints. Measures follow the actual height: a nonzero standardIndex() picks an entry of
 * the inset tables, and 0 means they are derived from the cap width or the height.
 */
#include "look/qorcardsbutton.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionButton>

#include "look/piclib.h"
#include "platform/numeric.h"
#include "state/services.h"

namespace {

using namespace buttonskin;

// Glyph distance from the edge and caption inset, by standard height, for the glyph layouts.
constexpr int GlyphInset[] = {15, 18, 20};
constexpr int CaptionInset[] = {25, 28, 30};
constexpr int FocusInsetX[] = {7, 9, 11};
constexpr int FocusInsetY[] = {4, 5, 6};
constexpr int DotInset[] = {10, 13, 15};

// The decoded master pictures by name; the face is still recoloured and laid out at every paint.
QImage ownButtonPicture(const QString& name)
{
    // A picture that failed to load is stored too, so a missing resource is looked up only once.
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QImage picture;
    LoadPngFromLib(name, QString(), picture);
    cache.insert(name, picture);
    return picture;
}

QImage buttonPicture(const QString& name)
{
    // A hook set in the shared services takes the place of the own lookup and its cache.
    const auto& hook = sharedServices().LoadButtonPicture;
    return hook ? hook(name) : ownButtonPicture(name);
}

} // namespace

TQorCardsButton::TQorCardsButton(QWidget* parent) : QPushButton(parent)
{
    resize(100, 30);
}

TQorCardsButton::TQorCardsButton(const QString& caption, QWidget* parent) : TQorCardsButton(parent)
{
    setText(caption);
}

// An equal value costs no paint, and update() lets several changes in a row end in a single one.
// The template is defined here, so only this source file can use it.
void TQorCardsButton::setAndRepaint(auto& field, auto value)
{
    if (field == value) return;
    field = value;
    update();
}

void TQorCardsButton::setColorSB(TColorSB scheme)
{
    setAndRepaint(FColorSB, scheme);
}
void TQorCardsButton::setColorMouse(const QColor& colour)
{
    setAndRepaint(FColorMouse, colour);
}
void TQorCardsButton::setLightFont(bool on)
{
    setAndRepaint(FLightFont, on);
}
void TQorCardsButton::setGrayDis(bool on)
{
    setAndRepaint(FGrayDis, on);
}
void TQorCardsButton::setKLightSB(int percent)
{
    // Clamping comes before the comparison: 150 on a button already at 100 changes nothing and
    // repaints nothing.
    setAndRepaint(FKLightSB, std::clamp(percent, 0, 100));
}
void TQorCardsButton::setKontur(bool on)
{
    setAndRepaint(FKontur, on);
}
void TQorCardsButton::setSmooth(bool on)
{
    setAndRepaint(FSmooth, on);
}
void TQorCardsButton::setNewStyle(bool on)
{
    setAndRepaint(FNewStyle, on);
}
void TQorCardsButton::setLayout(TButtonLayout layout)
{
    setAndRepaint(m_layout, layout);
}
void TQorCardsButton::setMargin(int margin)
{
    setAndRepaint(m_margin, margin);
}

void TQorCardsButton::setHeightSB(THeightSB heightClass)
{
    // There is no early return for an unchanged class, so a repeated call brings back the standard
    // height after a resize.
    FHeightSB = heightClass;
    resize(width(), heightOf(heightClass));
    updateGeometry();
    update();
}

void TQorCardsButton::setGlyph(const QImage& glyph)
{
    m_glyph = glyph;
    update();
}

QColor TQorCardsButton::fontColour() const
{
    return palette().color(QPalette::ButtonText);
}

void TQorCardsButton::setFontColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
}

void TQorCardsButton::setCancel(bool on)
{
    m_cancel = on;
    // The shortcut is made at the first request and kept; later calls only switch it on or off.
    // Its window context lets Escape work while another control of the window has the focus.
    if (on && !m_escape) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        m_escape->setContext(Qt::WindowShortcut);
        connect(m_escape, &QShortcut::activated, this, [this] {
            if (isEnabled() && isVisible()) click();
        });
    }
    if (m_escape) m_escape->setEnabled(on);
}

bool TQorCardsButton::IsFocused() const
{
    return hasFocus() || isDefault();
}

QSize TQorCardsButton::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int h = heightOf(FHeightSB);
    // With a caption 50 wide, caps of 10 and no glyph the sum is 50 + 20 + 0 + 20 = 90, so the
    // minimum of 100 applies.
    return {std::max(100, textWidth + 2 * capWidth(h) + m_glyph.width() + 20), h};
}

void TQorCardsButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    // The flag has to change before the repaint, because drawCaption() chooses the hover colour by
    // it.
    FMouseInPos = true;
    repaint();
    emit MouseEnter();
}

void TQorCardsButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    FMouseInPos = false;
    repaint();
    emit MouseLeave();
}

// Steps 1-6: the face with its caps, middle and glyph in a transparent picture of the button's
// size. plain is set when a picture was missing and the style's button stands in for it.
QImage TQorCardsButton::buildFace(bool& plain) const
{
    const int W = width(), H = height();
    QImage face(W, H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Clearing it keeps the parts that the caps and middle
    // leave out, such as the last row, transparent.
    face.fill(Qt::transparent);
    QPainter p(&face);

    const int standard = standardIndex(H);
    const int cap = capWidth(H);
    const bool selective = FNewStyle;
    const auto recolour = [&](const QImage& master) {
        return recolorPicture(master, FColorSB, FKLightSB, selective);
    };
    // Only the first skin at a standard height, in a scheme other than DCards, draws its middle
    // from gradient lines. In that case no middle picture is loaded, and its absence does not make
    // the button plain.
    const bool pictureMiddle = standard == 0 || FColorSB == DCards || FNewStyle;
    const QImage left = buttonPicture(pictureName(FNewStyle, H, 'L'));
    const QImage right = buttonPicture(pictureName(FNewStyle, H, 'R'));
    const QImage middle = pictureMiddle ? buttonPicture(pictureName(FNewStyle, H, '2')) : QImage();
    plain = left.isNull() || right.isNull() || (pictureMiddle && middle.isNull());

    if (plain) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = QRect(0, 0, W, H);
        // initFrom() takes over the general widget state but not the pressed one, so that is added
        // by hand.
        if (isDown()) option.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    } else {
        // The caps cover the rows 0 .. H - 2, the right one ending one column short of the edge.
        const auto drawCap = [&](const QImage& master, int x) {
            QImage picture = recolour(master);
            // At other heights a smooth button has its cap resampled first; with smoothing off, or
            // when that fails, drawImage() stretches it into the same rectangle.
            if (standard == 0 && FSmooth && ResizePng(picture, cap, H - 1))
                p.drawImage(x, 0, picture);
            else
                p.drawImage(QRect(x, 0, cap, H - 1), picture);
        };
        drawCap(left, 0);
        // For W = 100 and a cap of 10 the right cap starts at 89 and covers columns 89 to 98.
        drawCap(right, W - cap - 1);
        if (pictureMiddle) {
            p.drawImage(QRect(cap, 0, W - 2 * cap, H - 1), recolour(middle));
        } else {
            // Rows 0 to H - 2 each take one table colour, so the table needs at least H - 1
            // entries. With W = 100 and a cap of 10 the lines fill columns 10 to 88, up to the
            // right cap.
            const auto table = gradientTable(standard);
            for (int i = 1; i <= H - 1; ++i)
                p.fillRect(cap, i - 1, W - 2 * cap - 1, 1, recolorTColor(table[i - 1], FColorSB, FKLightSB));
        }
    }

    // The layout moves the glyph only sideways, and blGlyphTop draws none. Vertically it is
    // centred: a glyph 15 high in a button of 30 gets y = (30 - 15 - 1) / 2 = 7.
    if (!m_glyph.isNull() && m_layout != blGlyphTop) {
        const int inset = standard ? GlyphInset[standard - 1] : platform::Round(1.6 * cap);
        const int y = platform::Round((H - m_glyph.height() - 1) / 2.0);
        int x = inset;
        if (m_layout == blGlyphRight) x = W - m_glyph.width() - inset;
        if (m_layout == blGlyphBottom) x = platform::Round((W - m_glyph.width()) / 2.0);
        p.drawImage(x, y, m_glyph);
    }
    return face;
}

// Step 8: the caption, centred or beside the glyph, in the font colour, the hover colour or silver;
// a disabled button without GrayDis shows its caption faded, so that it never looks usable.
// A button's contents margins (none unless its window sets them) narrow the caption's room.
void TQorCardsButton::drawCaption(QPainter& painter, bool pressed) const
{
    QRect r = contentsRect();
    // Follows the offset that paintEvent() gives the pressed face, so that caption and face move
    // together.
    if (pressed) r.translate(1, 1);
    if (FNewStyle) r.translate(0, -1);
    const int H = height(), standard = standardIndex(H);
    QColor colour = fontColour();
    // Being disabled is tested first, so the hover colour never reaches a disabled button.
    if (!isEnabled()) {
        if (FGrayDis)
            colour = QColor(192, 192, 192);
        else
            colour.setAlphaF(0.4f);
    } else if (FLightFont && FMouseInPos) {
        colour = FColorMouse;
    }
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    // Only the difference from -1 matters: any other margin aligns the caption left, and the
    // distance comes from the glyph and the table. A glyph 16 wide at the first standard height
    // with blGlyphLeft moves the caption by 16 + 25 = 41.
    if (m_margin == -1) {
        flags |= Qt::AlignHCenter;
    } else {
        flags |= Qt::AlignLeft;
        const int inset = m_glyph.width() + (standard ? CaptionInset[standard - 1] : capWidth(H) + 10);
        if (m_layout == blGlyphLeft) r.setLeft(r.left() + inset);
        if (m_layout == blGlyphRight) r.setRight(r.right() - inset);
    }
    painter.setPen(colour);
    // A contents margin on a side replaces the cap's allowance there. Without margins, a rectangle
    // 100 wide with caps of 10 leaves the caption a room of 80.
    painter.setFont(fittedFont(r.width() - (contentsMargins().left() ? 0 : capWidth(H)) -
                               (contentsMargins().right() ? 0 : capWidth(H))));
    painter.drawText(r, flags, text());
}

// A caption wider than the room between the end caps is drawn smaller rather than cut.
QFont TQorCardsButton::fittedFont(int room) const
{
    QFont f = font();
    const auto tooWide = [&] { return QFontMetrics(f).horizontalAdvance(text()) > room; };
    // pixelSize() is -1 for a font set in points, so each unit has its own loop. Shrinking stops
    // at about 6 pixels or 4.5 points even if the caption is still too wide; the widget's own font
    // is not changed.
    if (f.pixelSize() > 0) {
        while (f.pixelSize() > 6 && tooWide())
            f.setPixelSize(f.pixelSize() - 1);
    } else {
        while (f.pointSizeF() > 4.5 && tooWide())
            f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

// Step 10: the focus outline of the first skin or the two dots of the new style.
void TQorCardsButton::drawFocus(QPainter& painter, bool pressed) const
{
    const int W = width(), H = height(), standard = standardIndex(H), cap = capWidth(H);
    const int shift = pressed ? 1 : 0;
    const QColor colour = focusColour(FColorSB, FNewStyle);
    painter.save();
    if (FNewStyle) {
        // The dot's diameter grows with the height: H = 30 gives 4 and top = 15 - 2 = 13. The
        // rectangles are f - 1 wide because the pen's outline adds one pixel.
        const int f = H < 21 ? 3 : H <= 30 ? 4 : H <= 45 ? 5 : H <= 60 ? 6 : 7;
        const int top = platform::Round(H / 2.0 - f / 2.0) + shift;
        const int inset = standard ? DotInset[standard - 1] : cap;
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawEllipse(QRect(inset + shift, top, f - 1, f - 1));
        // Mirrors the left dot: with W = 100, an inset of 10 and f = 4 the dots cover columns 10
        // to 13 and 86 to 89.
        painter.drawEllipse(QRect(W - inset - f + shift, top, f - 1, f - 1));
    } else {
        int ix, iy, corner;
        if (standard) {
            ix = FocusInsetX[standard - 1];
            iy = FocusInsetY[standard - 1];
            corner = ix;
        } else {
            iy = H <= 20 ? 3 : H <= 30 ? 4 : H <= 60 ? 5 : 6;
            ix = platform::Round(0.8 * cap);
            corner = 2 * iy;
        }
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        // The pen adds a pixel here as well: W = 100 and ix = 7 give a rectangle of 85 that paints
        // columns 7 to 92, leaving 7 free on both sides.
        painter.drawRoundedRect(QRect(ix + shift, iy + shift, W - 2 * ix - 1, H - 2 * iy - 1), corner / 2.0,
                                corner / 2.0);
    }
    painter.restore();
}

void TQorCardsButton::paintEvent(QPaintEvent*)
{
    const bool pressed = isDown();
    bool plain = false;
    const QImage face = buildFace(plain);
    QPainter painter(this);
    painter.drawImage(pressed ? QPoint(1, 1) : QPoint(0, 0), face);
    drawCaption(painter, pressed);
    int state = odNone;
    if (pressed) state |= odSelected;
    if (hasFocus()) state |= odFocused;
    if (!isEnabled()) state |= odDisabled;
    // Sent after the caption and before the focus mark, so a slot can paint over the one but not
    // the other. The painter is a local of this call, so slots must be connected directly.
    emit DrawButton(&painter, rect(), state);
    // A default button without the keyboard focus gets no mark.
    if (hasFocus() && IsFocused() && FKontur) drawFocus(painter, pressed);
}
