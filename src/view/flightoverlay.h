#pragma once
// The layer above every control of the table that shows a card flight: while a flight runs it
// holds a picture of the whole window, which the flight draws on strip by strip.
#include <QImage>
#include <QWidget>

class FlightOverlay : public QWidget
{
  public:
    explicit FlightOverlay(QWidget* window);

    // A picture of the window as it is now, without the overlay.
    QImage snapshot();
    // Covers the window with the picture and keeps it above the controls.
    void cover(const QImage& picture);
    void uncover();
    QImage& screen() { return m_screen; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_screen;
};
