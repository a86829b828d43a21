/*
 * Turns an add-on code into a file name, a size cap and a content check, and uses all three to
 * download the file. A download passes from the HTTP client into a temporary file, is read back
 * and checked, and replaces the target only at the final commit. Codes outside the table are
 * turned away before any request is made.
 */
#include "extras/addons.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <array>

#include "extras/radiolists.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/resourcepack.h"
#include "platform/safefile.h"
#include "state/servicesettings.h"

Q_LOGGING_CATEGORY(lcAddons, "bridge.addons")

namespace addons {

namespace {

// Indexed by code - 1, so the order is fixed: code 5 gives "QorRadio.rad", the one entry checked
// as a station list, and StationListCode must follow it if it moves.
constexpr std::array<const char*, AddonCount> FileNames = {
    "QorCards06A.dll", "QorCards06B.dll", "QorBackG03.dll",  "QorCalendar01.dll", "QorRadio.rad",
    "QorRadio02.dll",  "QorCVoice3.dll",  "QorCards06C.dll", "QorCGraph1.dll"};
constexpr int StationListCode = 5;
constexpr std::int64_t StationListCap = std::int64_t(1) << 20;
// The largest add-on pack is a few tens of megabytes; the download is held in memory once.
constexpr std::int64_t PackCap = std::int64_t(64) << 20;

bool validCode(int code)
{
    return code >= 1 && code <= AddonCount;
}

} // namespace

QString AddonFileName(int code)
{
    return validCode(code) ? QLatin1String(FileNames[static_cast<std::size_t>(code - 1)]) : QString();
}

bool AddonPresent(int code)
{
    return validCode(code) && !platform::ResourcePack::locate(AddonFileName(code)).isEmpty();
}

QString AddonTargetDir(const QString& programDir)
{
    QDir program(programDir.isEmpty() ? platform::programDir() : programDir);
    // cdUp fails when there is no parent folder to move to; the platform's own parent folder then
    // serves instead.
    return program.cdUp() ? platform::withTrailingSlash(program.absolutePath()) : platform::parentDir();
}

std::int64_t AddonSizeCap(int code)
{
    return code == StationListCode ? StationListCap : PackCap;
}

bool AddonContentValid(int code, const QByteArray& bytes)
{
    // The size is tested before parsing, so neither parser is given an empty or oversized buffer.
    if (!validCode(code) || bytes.isEmpty() || bytes.size() > AddonSizeCap(code)) return false;
    if (code == StationListCode) return !extras::ParseStationList(bytes).isEmpty();
    return platform::ResourcePack::openData(bytes) != nullptr;
}

DownloadResult DownloadAddonFile(const ServiceSettings& services, int code, const QString& programDir,
                                 platform::HttpClient& client)
{
    if (!validCode(code)) return DownloadResult::Failed;
    const QString name = AddonFileName(code);
    const QString url = services.addonUrl(name);
    if (!platform::isWebAddress(url)) return DownloadResult::NoAddress;
    // The cap must be set before the request, and it stays set on the caller's client afterwards.
    client.setMaxBodyBytes(AddonSizeCap(code));
    const platform::HttpResult reply = client.get(url);
    if (!reply.ok) {
        qCWarning(lcAddons) << "download of" << name << "failed:" << reply.status << reply.error;
        return DownloadResult::Failed;
    }
    // An empty body counts as damaged even when the request itself succeeded.
    if (reply.body.isEmpty() || reply.body.size() > AddonSizeCap(code)) return DownloadResult::Damaged;

    // Under a temporary name beside its place; the file as written is checked, then put in place
    // whole, over an older one if there is one.
    const QString folder = AddonTargetDir(programDir);
    if (!QDir().mkpath(folder)) return DownloadResult::NotWritten;
    platform::SafeFile file(folder + name);
    if (!file.open() || !file.write(reply.body)) return DownloadResult::NotWritten;
    // Reading back from disk, not from reply.body, also catches bytes that were lost in writing.
    QFile written(file.temporaryPath());
    const bool valid = written.open(QIODevice::ReadOnly) && AddonContentValid(code, written.readAll());
    // Closed before the commit, because on Windows an open handle can block the renaming.
    written.close();
    if (!valid) {
        qCWarning(lcAddons) << "download of" << name << "is damaged; nothing replaced";
        return DownloadResult::Damaged;
    }
    return file.commit() ? DownloadResult::Done : DownloadResult::NotWritten;
}

} // namespace addons
