#pragma once
// Stand-in for the title screen of the shared subsystem until it lands: the game's name over the
// table picture, with a gleam that moves by frame. Delete when the real one arrives.
#include <QString>

class PictureBox;

void DrawSplash(PictureBox& canvas, const QString& name, int frame);
