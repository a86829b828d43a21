#pragma once
// A picture control: a retained picture that the program draws on and the widget only copies out,
// with the mouse reported to its owner. Every window's pictures are built on it.
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture; draw on it, then refresh().
    QImage& canvas() { return m_canvas; }
    const QImage& canvas() const { return m_canvas; }
    // Places the control and gives its picture the same size (the old contents are dropped).
    void place(const QRect& rect);
    void setPictureSize(const QSize& size);
    // Shows the picture now.
    void refresh();

  signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseReleased(Qt::MouseButton button, QPoint at);
    void mouseMoved(QPoint at);
    void mouseEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    QImage m_canvas;
};

// A picture control of that object name in the parent, placed at `at` when one is given.
PictureBox* NewPictureBox(QWidget* parent, const QString& name, const QRect& at = {});
