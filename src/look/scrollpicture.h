#pragma once
// The scroll picture behind the texts of two plain-look dialogs (the results and the options).
class QImage;

// Fills the picture with the button face colour and draws "GSvitok" at (0, 0).
void DrawScrollPicture(QImage& image);
