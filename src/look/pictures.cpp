/*
 * Looks up card faces in one shared cache, built at the first call of pictures() and kept until
 * the program ends.
 */
#include "look/pictures.h"

PictureCaches& pictures()
{
    static PictureCaches caches;
    return caches;
}

QImage GetCardBitmap(const TStr2& code)
{
    const int index = CardIndex(code);
    return index < 0 ? QImage() : pictures().FaceBitmaps[std::size_t(index)];
}

QImage GetCardPng(const TStr2& code)
{
    const int index = CardIndex(code);
    return index < 0 ? QImage() : pictures().FacePictures[std::size_t(index)];
}
