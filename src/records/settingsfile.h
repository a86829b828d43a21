#pragma once
// "Bridge.ini": every user setting of the game in a text file of 35 fixed lines, code page 1251.
// Line 2 holds 20 flags, one character each. The reader takes only a complete file and stops at
// the first line that fails its check; the writer writes all 35 lines at once.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct ServiceSettings;
struct Settings;
struct SharedState;

constexpr int SettingsLineCount = 35;

// Step 1 of the loader: the defaults of every value of lines 2-24 and 33-35.
void applySettingsDefaults(Settings& settings);

// Reads the lines of a complete file over the defaults; true when every line passed its check,
// which is when the remote configuration is read. The service settings give the built-in
// addresses and whether a stored one would leave https.
bool parseSettingsLines(const QList<QByteArray>& lines, const ServiceSettings& services, Settings& settings);

// The 35 lines of the settings.
QList<QByteArray> buildSettingsLines(const Settings& settings);

// Defaults, then the file at path; true when it was read completely. Without a file the on-line
// values get their built-in defaults at once, as a file that reaches them gives them.
bool loadSettingsFile(const QString& path, const ServiceSettings& services, Settings& settings);

// Writes the 35 lines of the settings to path (a second try after a failed write); true when
// they were written.
bool saveSettingsFile(const QString& path, const Settings& settings);

// The service paths of the configuration page (nothing when it could not be read). A path is
// taken only when it deciphers to an http or https address; the photos' address goes to the
// service settings.
void applyRemoteConfiguration(const std::optional<QString>& page, ServiceSettings& services, SharedState& s);

// The program's settings from the file in ProgramDir (loadSettingsFile), the World Top Ten and
// the chat paused. True when the file was read completely: only then do the service paths of the
// configuration page apply (applyRemoteConfiguration).
bool LoadOptions(const ServiceSettings& services, SharedState& s);

// Writes the program's settings unless a club file failed its start-up check; "Can`t save
// options!" when the file cannot be written. True when it was written.
bool SaveOptions(const SharedState& s);
