/*
 * Plays wave sounds through a single audio sink in a thread of its own. DeviceWaveSink parses the
 * file on the caller's thread, gives the sound a rising token and posts it to SoundWorker, which
 * reports the token back through `done` when the sound ends; a waiting play() sleeps until then.
 * waveSink() returns the installed sink if there is one, else a device sink made on first use.
 */
#include "platform/waveoutput.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>

#include "platform/wavefile.h"

Q_LOGGING_CATEGORY(lcAudio, "bridge.platform.audio")

namespace platform {

namespace {

// Lives in the audio thread and owns the one QAudioSink there, so that a synchronous sound can
// block the window thread without that thread having to run an event loop.
class SoundWorker : public QObject
{
  public:
    explicit SoundWorker(const QAudioDevice& device) : m_device(device) {}

    // Called in the audio thread.
    void start(const WaveData& wave, quint64 token)
    {
        // A new sound cuts off the current one, and this also releases a caller still waiting for
        // the old token.
        finish();
        QAudioFormat format;
        format.setSampleRate(wave.sampleRate);
        format.setChannelCount(wave.channels);
        format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        m_buffer = new QBuffer(this);
        m_buffer->setData(wave.samples);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = new QAudioSink(m_device, format, this);
        m_token = token;
        // The sink is never deleted inside its own signal: the end is handled after it returns.
        QObject::connect(m_sink, &QAudioSink::stateChanged, this, [this, token](QAudio::State state) {
            // Idle means the buffer has been played out; stopped covers a device that gave up.
            if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
            QMetaObject::invokeMethod(
                this,
                [this, token] {
                    // A newer start() may have run before this queued call; the token keeps the
                    // old sound's end from cutting off the new one.
                    if (m_token == token) finish();
                },
                Qt::QueuedConnection);
        });
        m_sink->start(m_buffer);
        if (m_sink->error() != QAudio::NoError) {
            qCDebug(lcAudio) << "sound device refused the sound" << m_sink->error();
            // Reports the token at once, so that a waiting caller is not held until its timeout.
            finish();
        }
    }

    void finish()
    {
        if (m_sink) {
            // Disconnected first, or stop() would signal a stopped state and queue another finish.
            m_sink->disconnect(this);
            m_sink->stop();
            m_sink->deleteLater();
            m_sink = nullptr;
        }
        if (m_buffer) {
            m_buffer->deleteLater();
            m_buffer = nullptr;
        }
        // Tokens start at 1, so 0 means no sound is pending. Clearing it lets finish() be called
        // again without reporting twice.
        if (m_token) {
            done(m_token);
            m_token = 0;
        }
    }

    // Tells the waiting caller that the sound of this token has ended.
    std::function<void(quint64)> done;

  private:
    const QAudioDevice m_device;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_buffer = nullptr;
    quint64 m_token = 0;
};

class DeviceWaveSink final : public WaveSink
{
  public:
    DeviceWaveSink() : m_available(audioDeviceAvailable())
    {
        if (!m_available) return;
        m_worker = new SoundWorker(QMediaDevices::defaultAudioOutput());
        // Set before the thread starts, because the worker calls it from there; m_mutex guards the
        // number shared with play().
        m_worker->done = [this](quint64 token) {
            std::lock_guard lock(m_mutex);
            m_finished = std::max(m_finished, token);
            m_ended.notify_all();
        };
        m_worker->moveToThread(&m_thread);
        // The worker is deleted as its thread ends, together with any sink or buffer it still owns
        // as a child.
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }

    ~DeviceWaveSink() override { shutDown(); }

    void shutDown()
    {
        // Also false when there was no device and the thread never started, or after an earlier
        // shutDown().
        if (!m_thread.isRunning()) return;
        // Blocks until the sink has stopped in its own thread, before the event loop goes away.
        // Calling this from the audio thread would deadlock.
        QMetaObject::invokeMethod(
            m_worker, [w = m_worker] { w->finish(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    void play(const QByteArray& file, bool wait) override
    {
        if (!m_available || !m_thread.isRunning()) return;
        const std::optional<WaveData> wave = parseWave(file);
        if (!wave) {
            qCDebug(lcAudio) << "not a PCM wave sound";
            return;
        }
        quint64 token;
        {
            std::lock_guard lock(m_mutex);
            token = ++m_issued;
        }
        // Posted to the audio thread with its own copy of the wave, so play() without wait returns
        // before the sound has started.
        QMetaObject::invokeMethod(m_worker, [w = m_worker, data = *wave, token] { w->start(data, token); });
        if (!wait) return;
        // A stuck device must not hang the program: wait at most a little longer than the sound.
        std::unique_lock lock(m_mutex);
        // A 2-second sound waits at most 3000 ms. The condition is tested before sleeping, so an
        // end that came earlier is not missed, and >= lets the end of a later sound release this
        // caller too.
        m_ended.wait_for(lock, std::chrono::milliseconds(wave->durationMs() + 1000),
                         [&] { return m_finished >= token; });
    }

    void stop() override
    {
        // Only posted: the sound may still be heard for a moment after the return. Plays posted
        // earlier are handled first.
        if (m_thread.isRunning()) QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->finish(); });
    }

  private:
    const bool m_available;
    QThread m_thread;
    SoundWorker* m_worker = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    quint64 m_issued = 0, m_finished = 0;
};

DeviceWaveSink*& deviceSink()
{
    static DeviceWaveSink* sink = nullptr;
    return sink;
}

// Not owned here: releaseDeviceSink() deletes the device sink alone.
WaveSink*& installedSink()
{
    static WaveSink* sink = nullptr;
    return sink;
}

// The audio thread ends with the application, before Qt's objects go away.
void releaseDeviceSink()
{
    delete deviceSink();
    deviceSink() = nullptr;
}

} // namespace

WaveSink& waveSink()
{
    if (installedSink()) return *installedSink();
    if (!deviceSink()) {
        deviceSink() = new DeviceWaveSink;
        // Runs when the application object is destroyed; deleting the sink there stops and joins
        // its thread.
        qAddPostRoutine(releaseDeviceSink);
    }
    return *deviceSink();
}

void setWaveSink(WaveSink* sink)
{
    // Null brings the device sink back. The pointer is kept as it is, so the sink must outlive its
    // use.
    installedSink() = sink;
}

bool audioDeviceAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace platform
