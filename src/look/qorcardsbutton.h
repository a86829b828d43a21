#pragma once
// TQorCardsButton: the skinned push button of every window. Its face is built at each paint from
// the red master pictures of the program's own resources (end caps and a middle, or gradient
// lines), recoloured into one of eight schemes and optionally lightened; a second skin follows
// NewStyle. When its pictures are missing it falls back to the plain button of the style. The
// master pictures come through sharedServices().LoadButtonPicture (state/services.h).
#include <QImage>
#include <QPushButton>

#include "look/buttonskin.h"

class QPainter;

class TQorCardsButton : public QPushButton
{
    Q_OBJECT
  public:
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    // The owner-draw state handed to DrawButton.
    enum DrawState { odNone = 0, odSelected = 1, odFocused = 2, odDisabled = 4 };

    explicit TQorCardsButton(QWidget* parent = nullptr);
    TQorCardsButton(const QString& caption, QWidget* parent = nullptr);

    TColorSB ColorSB() const { return FColorSB; }
    void setColorSB(TColorSB scheme);
    QColor ColorMouse() const { return FColorMouse; }
    void setColorMouse(const QColor& colour);
    bool LightFont() const { return FLightFont; }
    void setLightFont(bool on);
    bool GrayDis() const { return FGrayDis; }
    void setGrayDis(bool on);
    THeightSB HeightSB() const { return FHeightSB; }
    // Also makes the button 30, 45 or 60 high.
    void setHeightSB(THeightSB heightClass);
    int KLightSB() const { return FKLightSB; }
    void setKLightSB(int percent);
    bool Kontur() const { return FKontur; }
    void setKontur(bool on);
    bool Smooth() const { return FSmooth; }
    void setSmooth(bool on);
    bool NewStyle() const { return FNewStyle; }
    void setNewStyle(bool on);

    // The bitmap button's glyph, layout and margin (-1 centres the caption).
    QImage Glyph() const { return m_glyph; }
    void setGlyph(const QImage& glyph);
    TButtonLayout Layout() const { return m_layout; }
    void setLayout(TButtonLayout layout);
    int Margin() const { return m_margin; }
    void setMargin(int margin);
    // The caption's colour (the button font's colour).
    QColor fontColour() const;
    void setFontColour(const QColor& colour);
    // A cancel button is pressed by Escape in its window.
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on);

    // The default button or the focused one.
    bool IsFocused() const;
    bool mouseInPos() const { return FMouseInPos; }

    QSize sizeHint() const override;

  signals:
    // After the face is painted; the painter is the button's.
    void DrawButton(QPainter* canvas, const QRect& rect, int state);
    void MouseEnter();
    void MouseLeave();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QImage buildFace(bool& plain) const;
    void drawCaption(QPainter& painter, bool pressed) const;
    QFont fittedFont(int room) const;
    void drawFocus(QPainter& painter, bool pressed) const;
    void setAndRepaint(auto& field, auto value);

    TColorSB FColorSB = DRed;
    QColor FColorMouse = Qt::white;
    bool FLightFont = false;
    int FKLightSB = 0;
    THeightSB FHeightSB = D30;
    bool FGrayDis = false;
    bool FMouseInPos = false;
    bool FKontur = true;
    bool FSmooth = true;
    bool FNewStyle = false;
    QImage m_glyph;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = -1;
    bool m_cancel = false;
    class QShortcut* m_escape = nullptr;
};
