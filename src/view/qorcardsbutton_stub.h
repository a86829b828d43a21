#pragma once
// Stands in for the skinned button until it lands: a push button that keeps its colour scheme
// and text colours, so that the table and the bidding box can be written against its names.
#include <QPushButton>

class TQorCardsButton : public QPushButton
{
  public:
    enum Scheme { DRed, DCards };
    explicit TQorCardsButton(QWidget* parent = nullptr) : QPushButton(parent) { applyLook(); }

    void setScheme(Scheme scheme)
    {
        m_scheme = scheme;
        applyLook();
    }
    void setTextColour(const QColor& c)
    {
        m_text = c;
        applyLook();
    }
    void setHoverTextColour(const QColor& c)
    {
        m_hover = c;
        applyLook();
    }

  private:
    void applyLook()
    {
        const QString face = m_scheme == DRed ? QStringLiteral("#8b1010") : QStringLiteral("#4b1a7a");
        setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid #d0b060;border-radius:4px}"
                           "QPushButton:hover{color:%3}QPushButton:disabled{color:#a08080}")
                .arg(face, m_text.name(), m_hover.name()));
    }

    Scheme m_scheme = DRed;
    QColor m_text = Qt::white;
    QColor m_hover = Qt::yellow;
};
