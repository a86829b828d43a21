#pragma once
// The program-wide picture caches: the faces, backs and suit pictures of the loaded deck and
// back family, and the table background. Filled by LoadDeck, LoadBacks and LoadGraphics.
#include <array>

#include <QImage>

#include "look/cardcode.h"

struct PictureCaches
{
    std::array<QImage, CardCount> FaceBitmaps;  // 69 x 94, bitmap mode, by CardIndex
    std::array<QImage, CardCount> FacePictures; // PNG modes
    std::array<QImage, 11> BackBitmaps;         // backs 1..10 (slot 0 unused)
    std::array<QImage, 11> BackPictures;
    std::array<QImage, SuitCount> SuitIcons;   // 20 x 20, transparent where silver was
    std::array<QImage, SuitCount> SuitSymbols; // 40 x 40
    QImage TableBackground;
};

// The one program-wide instance.
PictureCaches& pictures();

// The cached face of a card code (cut to two characters); a null picture for any other code.
QImage GetCardBitmap(const TStr2& code);
QImage GetCardPng(const TStr2& code);
