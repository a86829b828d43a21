#pragma once
// The recording of a deal as an animated GIF in the folder "GIFGame" of the program folder: the
// start of a deal begins it, TimerGIF adds a frame every 100 ms while the window changes (at
// most 250), the end of the deal, leaving the game or closing the window saves it. Frames are
// the main window's own drawing (its widgets rendered, never the screen: other programs' windows
// cannot be read under Wayland, and need not be), written as they come (view/gifstream.h). A
// failed write stops the recording with one message; the game goes on as if nothing happened.
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class GifStream;
struct SharedState;
class QTimer;
class QWidget;

// The recordings' folder in the program folder.
inline constexpr char GifFolderName[] = "GIFGame";

// The file name of a recording saved at that moment: "2024.05.17-14.05.09.gif".
QString GifFileName(const QDateTime& at);
// Whether two frames hold the same pixels.
bool FramesEqual(const QImage& a, const QImage& b);

class GifCapture : public QObject
{
    Q_OBJECT
  public:
    static constexpr int MaxFrames = 250;
    static constexpr int LastFrameCentiseconds = 500;

    explicit GifCapture(const SharedState& state, QWidget* window);
    ~GifCapture() override;

    // The start of a deal: a new recording, and its first frame.
    void StartGifRecording();
    // One frame of the window, when it changed since the last one.
    void CaptureGifFrame();
    // Ends the recording and writes the file (a recording that failed leaves nothing).
    void SaveGif();

    bool recording() const;
    int GifFrameCount() const { return m_frameCount; }
    QTimer* TimerGIF() const { return m_timer; }
    // The folder the files go to, and the clock that names them (a test sets both).
    std::function<QString()> folder;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The message of a failed recording (the notice dialog, after the current event).
    std::function<void(const QString& text)> reportFailure;

  private:
    void stopWithMessage();
    std::unique_ptr<QWidget> showCreatingNotice();

    const SharedState& m_state;
    QWidget* m_window;
    QTimer* m_timer;
    std::unique_ptr<GifStream> m_stream;
    QImage m_lastFrame;
    int m_frameCount = 0;
};
