#pragma once
// The frame of the small game dialogs: a dialog drawn on a retained surface, whose picture look
// turns a 48 x 48 icon strip on Timer48 while it shows.
#include <QDialog>
#include <QImage>
#include <QPoint>

class QTimer;

namespace app {

class IconDialog : public QDialog
{
  public:
    QTimer* Timer48 = nullptr;

    // The next icon frame, in the picture look.
    virtual void Timer48Timer();
    int iconFrame() const { return m_iconFrame; }

  protected:
    IconDialog(QWidget* parent, QPoint iconAt, int iconFrames, int interval);

    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QImage m_background, m_icons, m_surface;
    int m_iconFrame = 0;

  private:
    QPoint m_iconAt;
    int m_iconFrames;
};

} // namespace app
