#pragma once
// The small builders the options dialog's tabs share.
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "look/qorcardsbutton.h"
#include "words/wordrow.h"

namespace optionscontrols {

inline QCheckBox* checkBox(QWidget* parent, const QString& name, QPoint at)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->move(at);
    box->resize(200, 22);
    return box;
}

inline QComboBox* comboBox(QWidget* parent, const QString& name, const QRect& place)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

inline TQorCardsButton* cardsButton(QWidget* parent, const QString& name, const QRect& place)
{
    auto* b = new TQorCardsButton(parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setColorSB(DRed);
    b->setColorMouse(Qt::yellow);
    b->setKontur(true);
    b->setSmooth(true);
    return b;
}

// Items of a list from a word array in `language`, its selection kept when it is still there.
template <std::size_t N>
void setItems(QComboBox* box, const WordRow (&rows)[N], int language, int count = int(N))
{
    const QSignalBlocker block(box);
    const int index = box->currentIndex();
    box->clear();
    for (int i = 0; i < count; ++i)
        box->addItem(rows[i][language]);
    box->setCurrentIndex(std::min(index, count - 1));
}

inline void select(QComboBox* box, int index)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

} // namespace optionscontrols
