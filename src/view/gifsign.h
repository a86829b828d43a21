#pragma once
// A small animated picture of the main screen: a GIF of the program's own pack that runs or
// stands still on its first frame, and reports a click.
#include <QLabel>
#include <memory>

class QMovie;

class GifSign : public QLabel
{
    Q_OBJECT
  public:
    explicit GifSign(QWidget* parent = nullptr);
    ~GifSign() override;

    // Loads the GIF of that name from the program's own pack or the named library; false, with
    // the sign cleared, when the pack has none.
    bool loadGif(const QString& name, const QString& library = QString());
    // Runs the animation, or stops it on its standing frame (the first when it has fewer).
    void setAnimated(bool on, int standingFrame = 0);
    bool animated() const;
    int currentFrame() const;
    // Drops the picture.
    void clearGif();

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::unique_ptr<QMovie> m_movie;
    QString m_name, m_library;
};
