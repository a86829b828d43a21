#pragma once
// The caption band at the top of the login dialog: the caption picture by header style (1 the
// animated "Pw", 2 the ribbon with "WELCOME", 3 the ribbon with the keys over it), the red rule
// under it and the turning key beside it. The animations run only while GIF animation is on.
#include <QImage>

struct SharedState;
class PictureBox;
class QFrame;
class QLabel;
class QMovie;
class QWidget;

class LoginCaption
{
  public:
    explicit LoginCaption(const SharedState& state, QWidget* form);

    // Draws the band for the current header style; returns the height it takes from the top.
    int show();
    void stop();

    PictureBox* Image0 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* RxGIFAn1 = nullptr; // the turning key "GPw"
    QLabel* RxGIFAn2 = nullptr; // the animated caption of style 1

  private:
    const SharedState& m_state;
    QMovie* m_key = nullptr;
    QMovie* m_caption = nullptr;
};

// A new animation on `label` from a GIF of a pack (the program's own pack when `library` is
// empty); invalid when the GIF is missing.
QMovie* LoadGif(QLabel* label, const QString& name, const QString& library);
// Runs it while GIF animation is on, else stands it on its first frame; false when it is missing.
bool RunGif(QMovie* movie, bool animationOn);
