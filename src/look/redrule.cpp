/*
 * Makes a red strip from a plain QFrame that its parent owns, coloured through the palette.
 */
#include "look/redrule.h"

#include <QFrame>
#include <QPalette>
#include <QString>

QFrame* NewRedRule(QWidget* parent, const QString& name, const QRect& at)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    if (!at.isNull()) rule->setGeometry(at);
    // A child widget does not paint its palette's Window colour unless this is set.
    rule->setAutoFillBackground(true);
    QPalette red = rule->palette();
    red.setColor(QPalette::Window, Qt::red);
    rule->setPalette(red);
    return rule;
}
