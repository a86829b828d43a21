#pragma once
// Stand-in for the skinned button until the button of the shared subsystem lands: a plain push
// button with the caption and colour names the windows use. Delete when the real one arrives.
#include <QPushButton>

class TQorCardsButton : public QPushButton
{
public:
    explicit TQorCardsButton(QWidget* parent = nullptr) : QPushButton(parent) { setFocusPolicy(Qt::NoFocus); }
    void setCaption(const QString& text) { setText(text); }
    QString caption() const { return text(); }
    // Face and text colour.
    void setColours(const QColor& face, const QColor& textColour)
    {
        setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid #202020;border-radius:4px;"
                                     "font-weight:bold}QPushButton:hover{color:yellow}"
                                     "QPushButton:disabled{color:#808080}")
                          .arg(face.name(), textColour.name()));
    }
};
