/*
 * Decides whether the radio can be used, loads and saves its settings, and plays one stream at a
 * time. The store checks for the pack and a station list, then fills a TRadio from the defaults
 * and the settings file; only after that does Save write. StartRadio hands the address, volume and
 * switch of that TRadio to the shared player, which keeps a pointer to the switch so that a
 * failure can turn it off later.
 */
#include "extras/radio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "extras/extrassettings.h"
#include "extras/radiolists.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/resourcepack.h"
#include "platform/textfile.h"

namespace extras {

// Only the address of the settings is kept, so they must outlive the store. The slash lets file
// names be appended directly.
RadioSettingsStore::RadioSettingsStore(QString folder, const ExtrasSettings& settings)
    : m_folder(platform::withTrailingSlash(folder)), m_settings(&settings)
{
}

QString RadioSettingsStore::stationListPath(bool listFromServer) const
{
    // The downloaded list has no fallback to the local one; the local list is looked for among the
    // resource packs first and then in the folder.
    if (listFromServer) {
        const QString path = m_folder + QLatin1String(RadioServerListName);
        return QFile::exists(path) ? path : QString();
    }
    const QString own = platform::ResourcePack::locate(QLatin1String(RadioListName));
    if (!own.isEmpty()) return own;
    const QString path = m_folder + QLatin1String(RadioListName);
    return QFile::exists(path) ? path : QString();
}

// The download is data: capped, checked to hold stations, then put in place whole.
bool RadioSettingsStore::downloadList() const
{
    platform::HttpClient client(m_settings->Timeouts);
    client.setMaxBodyBytes(m_settings->MaxListBytes);
    const platform::HttpResult reply = client.get(m_settings->RadioListAddress);
    // A failed reply, or one with only comments and blank lines, leaves the earlier copy in place.
    if (!reply.ok || ParseStationList(reply.body).isEmpty()) return false;
    return records::replaceFile(m_folder + QLatin1String(RadioServerListName), reply.body);
}

bool RadioSettingsStore::StationListReady(bool listFromServer) const
{
    // With the server list only a download made now counts; a copy left from an earlier run does
    // not make this true.
    return listFromServer ? downloadList() : !stationListPath(false).isEmpty();
}

void RadioSettingsStore::LoadWith(TRadio& radio, bool listReady)
{
    const bool pack = !platform::ResourcePack::locate(QLatin1String(RadioPackName)).isEmpty() ||
                      QFile::exists(m_folder + QLatin1String(RadioPackName));
    radio.CanUse = pack && listReady;
    if (!radio.CanUse) {
        radio.Enabled = false;
        // Returns with m_read untouched, so a store that has never loaded still refuses to save.
        return;
    }
    TRadio read = DefaultRadio(*m_settings);
    if (const auto lines = records::readTextLines(m_folder + QLatin1String(RadioSettingsName)))
        read = ReadRadioSettings(*lines, std::move(read));
    // The value read replaces the caller's radio whole, so the flag set above has to be set again.
    read.CanUse = true;
    radio = std::move(read);
    // Set even when the settings file gave no lines, so that a later Save can create it.
    m_read = true;
}

bool RadioSettingsStore::Save(const TRadio& radio) const
{
    if (!m_read) return false;
    // One empty text among the four sends the whole default radio to the file, its switch, volume
    // and filter included, not just the missing text.
    const bool incomplete =
        radio.Name.isEmpty() || radio.URL.isEmpty() || radio.Country.isEmpty() || radio.Resurs.isEmpty();
    return records::writeTextLines(m_folder + QLatin1String(RadioSettingsName),
                                   RadioSettingsLines(incomplete ? DefaultRadio(*m_settings) : radio));
}

RadioPlayer::RadioPlayer(QObject* parent) : QObject(parent) {}

// Defined here because the header only declares the two Qt classes, and unique_ptr needs them
// complete to delete them.
RadioPlayer::~RadioPlayer() = default;

void RadioPlayer::start(const QByteArray& url, int volume, bool& enabled)
{
    stop();
    // Must follow stop(), which clears the pointer. The caller's switch has to live until the
    // stream stops.
    m_enabled = &enabled;
    // Without a sound device the stream still opens and plays, into no output: the output is
    // kept muted and apart, since a player writing to a device that does not exist crashes.
    const bool device = !QMediaDevices::audioOutputs().isEmpty();
    m_output = std::make_unique<QAudioOutput>();
    m_output->setMuted(!device);
    m_player = std::make_unique<QMediaPlayer>();
    ++m_generation;
    m_failureReported = false;
    // Connected before the source is set, so that a failure raised while opening is heard. One
    // failure may arrive through both signals; streamFailed lets only the first through.
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, &RadioPlayer::streamFailed);
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia) streamFailed();
            });
    if (device) m_player->setAudioOutput(m_output.get());
    setVolume(volume);
    m_player->setSource(QUrl::fromEncoded(url));
    m_player->play();
}

void RadioPlayer::stop()
{
    if (m_player) m_player->stop();
    // The player goes before the output it may still be writing to. The caller's switch is
    // forgotten, not changed.
    m_player.reset();
    m_output.reset();
    m_enabled = nullptr;
}

// The player that reported is still inside its own signal: it is stopped from the event loop.
void RadioPlayer::streamFailed()
{
    if (m_failureReported) return;
    m_failureReported = true;
    QTimer::singleShot(0, this, [this, generation = m_generation] {
        // Between the report and this call the stream may have been stopped or replaced; then the
        // failure no longer concerns anyone.
        if (generation != m_generation || !m_player) return;
        // Copied first because stop() clears m_enabled.
        bool* enabled = m_enabled;
        stop();
        *enabled = false;
        // Told last, when the old stream is gone and the switch is off, so a receiver may start a
        // new stream at once.
        emit unreachable();
    });
}

void RadioPlayer::setVolume(int volume)
{
    // Qt takes 0.0 to 1.0, so 30 becomes 0.3. Without a stream the value is dropped; the next
    // start brings its own.
    if (m_output) m_output->setVolume(float(std::clamp(volume, 0, 100)) / 100.0f);
}

RadioPlayer& radioPlayer()
{
    static RadioPlayer player;
    return player;
}

void StartRadio(TRadio& radio)
{
    // The player keeps a reference to radio.Enabled, so radio must stay alive while the stream
    // plays. The switch is not turned on here.
    radioPlayer().start(radio.URL, radio.Volume, radio.Enabled);
}

void StopRadio()
{
    radioPlayer().stop();
}

} // namespace extras
