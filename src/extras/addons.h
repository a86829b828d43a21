#pragma once
// The add-on files: card decks, backs, table backgrounds, the interface pictures, the calendar,
// the radio's pictures and station list, the spoken cards. Each is fetched on request from the
// club's add-on folder into the folder above ProgramDir, where the loaders look for it. What
// comes down is data only: capped in size, written beside its place under a temporary name,
// checked whole (a resource pack, or a station list) and only then renamed into place. Nothing
// downloaded is ever run or loaded as code.
#include <QString>
#include <cstdint>

struct ServiceSettings;
namespace platform {
class HttpClient;
}

namespace addons {

inline constexpr int AddonCount = 9;
// The file of add-on code 1..9; empty outside.
QString AddonFileName(int code);
// True when the file lies where the loaders find it (the program's data folder, ProgramDir or
// the folder above it).
bool AddonPresent(int code);
// Where a download is written: the folder above the program folder (the installed one when
// `programDir` is empty).
QString AddonTargetDir(const QString& programDir);
// The largest download taken for the file.
std::int64_t AddonSizeCap(int code);
// True when the bytes are what the file must hold: a resource pack, or a station list.
bool AddonContentValid(int code, const QByteArray& bytes);

enum class DownloadResult : std::uint8_t { Done, NoAddress, Failed, Damaged, NotWritten };
// Fetches add-on `code` from the add-on address of the service settings (http or https only)
// with the client's time-outs; a damaged or oversized reply, or a disk that refuses it
// (NotWritten), leaves every file as it was.
DownloadResult DownloadAddonFile(const ServiceSettings& services, int code, const QString& programDir,
                                 platform::HttpClient& client);

} // namespace addons
