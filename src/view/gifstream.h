#pragma once
// An animated GIF written frame by frame while a game is recorded, so that memory holds one frame
// and never the whole film (250 frames of 1520 x 1000 would be 1.5 GB). Each frame is quantised
// to one fixed palette (a colour cube with greys) and only the rectangle that changed since the
// frame before is stored. A frame is written when the next one arrives, since only then is it
// known whether it is the last (which stays longer). The file grows under a temporary name in
// the target folder and takes its own name when it is finished.
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

namespace platform {
class SafeFile;
}
struct GifFileType;

// The name a recording grows under, its safe writer's temporary beside it.
inline constexpr char GifRecordingName[] = "recording.gif";

// The part of b that differs from a; empty when they are equal. Pictures of different sizes
// differ everywhere.
QRect ChangedRect(const QImage& a, const QImage& b);

class GifStream
{
  public:
    GifStream();
    ~GifStream(); // an unfinished file is removed
    GifStream(const GifStream&) = delete;
    GifStream& operator=(const GifStream&) = delete;

    // Starts a file of this frame size in folder; false (with error()) when it cannot be made.
    bool open(const QString& folder, QSize size);
    // A frame that is not the same as the one before; it shows for delay centiseconds unless it
    // turns out to be the last. A frame equal to the one before is dropped (true). False when the
    // writing failed; the file is then given up.
    bool add(const QImage& frame, int delayCentiseconds);
    // Writes the last frame with its own time and gives the file the name path (an older file of
    // that name is replaced). False when that failed; nothing is left behind then.
    bool finish(const QString& path, int lastDelayCentiseconds);
    // Gives the file up and removes it.
    void abandon();

    bool isOpen() const { return m_gif != nullptr; }
    int framesAdded() const { return m_frames; }
    QString error() const { return m_error; }

  private:
    bool writePending(int delayCentiseconds);
    bool fail(const QString& what);

    std::unique_ptr<platform::SafeFile> m_file;
    GifFileType* m_gif = nullptr;
    QSize m_size;
    QImage m_pending; // the newest frame, not yet written
    QRect m_pendingRect;
    int m_pendingDelay = 0;
    int m_frames = 0;
    QString m_error;
};
