#pragma once
// The folders the game reads and writes. Every folder is returned with a trailing '/'.
#include <QString>

namespace platform {

// $BRIDGE_HOME when set, else $XDG_DATA_HOME/qorcards/bridge/ (~/.local/share/... by default):
// where the settings, club records, history and statistics live.
QString programDir();
// The folder above programDir(), shared with the maker's other games.
QString parentDir();
// Where the packs shipped with the program lie: $BRIDGE_DATA_DIR when set, the build tree's
// data folder when running from it, else share/bridge of the install prefix.
QString programDataDir();
// The folder of the executable.
QString exeDir();
// The text with a '/' at its end unless it has one already.
QString withTrailingSlash(const QString& path);

} // namespace platform
