#pragma once
// The main window's calls into the extras: the advertisement dialog from its advert picture, the
// radio window from the menu, and the radio picture's clicks.
#include <Qt>
#include <functional>

struct SharedState;
class QObject;
class QWidget;
namespace extras {
struct ExtrasSettings;
class RadioSettingsStore;
} // namespace extras

namespace app {

// The advertisement dialog, modally.
void OpenAdverts(SharedState& state, const extras::ExtrasSettings& settings, QWidget* mainWindow);
// The radio window when the radio can be used, else the notice of its missing files.
void OpenRadio(SharedState& state, const extras::RadioSettingsStore& store, QWidget* mainWindow);
// Left: the radio starts or stops; right: the radio window.
void RadioMouseDown(SharedState& state, const extras::RadioSettingsStore& store, QWidget* mainWindow,
                    Qt::MouseButton button);
// While owner lives, a station that cannot be reached is told to the player and redrawIcon
// shows the radio's lamp switched off.
void WatchRadioStations(const SharedState& state, QObject* owner, std::function<void()> redrawIcon);

} // namespace app
