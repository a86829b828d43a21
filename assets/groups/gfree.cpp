// "GFree": the blank 10 x 10 picture that ResizePng takes as the shape of its result.
#include <QImage>

#include "generator/group.h"
#include "generator/pack.h"

namespace {

void drawGFree(PackBuilder& pack)
{
    QImage blank(10, 10, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    pack.addPng(QStringLiteral("GFree"), blank);
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawGFree)
