#pragma once
// "Bridge.ini": every user setting of the game in a text file of 35 fixed lines, code page 1251.
// Line 2 holds 20 flags, one character each. The reader takes only a complete file and stops at
// the first line that fails its check; the writer writes all 35 lines at once.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct SharedState;
struct RecordsState;

constexpr int SettingsLineCount = 35;

// Step 1 of the loader: the defaults of every value of lines 2-24 and 33-35.
void applySettingsDefaults(SharedState& s, RecordsState& r);

// Reads the lines of a complete file over the defaults; true when every line passed its check,
// which is when the remote configuration is read.
bool parseSettingsLines(const QList<QByteArray>& lines, SharedState& s, RecordsState& r);

// The 35 lines of the current values.
QList<QByteArray> buildSettingsLines(const SharedState& s, const RecordsState& r);

// The service paths of the configuration page (nothing when it could not be read). A path is
// taken only when it deciphers to an http or https address.
void applyRemoteConfiguration(const std::optional<QString>& page, SharedState& s);

// Defaults, then the file in ProgramDir. True when the file was read completely: only then do the
// service paths of the configuration page apply (applyRemoteConfiguration).
bool LoadOptions();

// Writes the file unless a club file failed its start-up check; "Can`t save options!" when the
// file cannot be written. True when it was written.
bool SaveOptions();
