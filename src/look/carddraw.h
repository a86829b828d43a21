#pragma once
// Drawing cards from the picture caches, in bitmap mode (69 x 94 faces in a drawn frame) or in
// the PNG modes (faces resampled to CardWidth x CardHeight with rounded transparent corners).
#include "look/cardcode.h"

class QImage;
class QPainter;
struct SharedState;

// At the state's card size and picture mode.
void DrawCardOnImage(const SharedState& state, int x, int y, const TStr2& code, QImage& image);
void DrawCardOnCanvas(const SharedState& state, int x, int y, const TStr2& code, QPainter& canvas);
// The back number BackOfDay of the loaded family.
void DrawBackOnImage(const SharedState& state, int x, int y, QImage& image);
void DrawBackOnCanvas(const SharedState& state, int x, int y, QPainter& canvas);

// Draws the picture at (x, y) at width x height: as it is when the size matches, else laid on
// black and resampled with Spline36; a corner above 0 gives it transparent rounded corners of
// that size.
void DrawPngScaled(QPainter& canvas, int x, int y, const QImage& picture, int width, int height, int corner);

// Swaps or mixes the colour channels of every pixel (alpha stays) from a picture whose colour is
// of the source kind (1 red, 2 green, 3 blue) to the target kind (1 red .. 7 violet, 8 grey).
void RecolorPng(QImage& picture, int sourceKind, int targetKind);
