#pragma once
// The frame of the small game dialogs: a dialog drawn on a retained surface, whose picture look
// turns a 48 x 48 icon strip on Timer48 while it shows, and whose plain look heads it with the
// caption picture Image0 over the red band Panel1 beside the icon Image1.
#include <QDialog>
#include <QImage>
#include <QPoint>

class PictureBox;
class QFrame;
class QTimer;
struct SharedState;

namespace app {

class IconDialog : public QDialog
{
  public:
    QTimer* Timer48 = nullptr;
    PictureBox* Image0 = nullptr;
    QFrame* Panel1 = nullptr;
    PictureBox* Image1 = nullptr;

    // The next icon frame, in the picture look.
    virtual void Timer48Timer();
    int iconFrame() const { return m_iconFrame; }

  protected:
    IconDialog(SharedState& state, QWidget* parent, QPoint iconAt, int iconFrames, int interval);

    // A picture box of the dialog, named as the form names it.
    PictureBox* addPicture(const char* name);

    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The state the dialog shows and its subclasses change (the flight speed).
    SharedState& m_state;
    QImage m_background, m_icons, m_surface;
    int m_iconFrame = 0;

  private:
    QPoint m_iconAt;
    int m_iconFrames;
};

} // namespace app
