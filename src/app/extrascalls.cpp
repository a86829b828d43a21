/*
 * Opens the advertisement and radio windows and switches the radio on and off. The radio calls
 * first check CanUse in the shared state and show the notice of missing files instead when it is
 * false. Enabled in the same state records whether the radio is switched on.
 */
#include "app/extrascalls.h"

#include "extras/radio.h"
#include "state/appservices.h"
#include "state/services.h"
#include "state/state.h"
#include "windows/extras/advertdialog.h"
#include "windows/extras/radiowindow.h"
#include "words/words.h"

namespace app {
namespace {

void showMissingRadio(int language)
{
    sharedServices().ShowNotice(Qor_1_WordsAll::CantFind[language] + QLatin1String(extras::RadioListName) +
                                    QStringLiteral(" + ") + QLatin1String(extras::RadioPackName),
                                QString(), QString());
}

} // namespace

void OpenAdverts(SharedState& state, const extras::ExtrasSettings& settings, QWidget* mainWindow)
{
    // The sound starts before exec, which returns only when the dialog is closed.
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    (new TFormAdv(state, settings, mainWindow))->exec();
}

void OpenRadio(SharedState& state, const extras::RadioSettingsStore& store, QWidget* mainWindow)
{
    if (!state.Radio.CanUse) return showMissingRadio(state.Language);
    (new TFormRadio(state, store, mainWindow))->exec();
}

void RadioMouseDown(SharedState& state, const extras::RadioSettingsStore& store, QWidget* mainWindow,
                    Qt::MouseButton button)
{
    TRadio& radio = state.Radio;
    if (!radio.CanUse) return showMissingRadio(state.Language);
    // A right click returns here, before the switch below, so opening the window does not itself
    // flip Enabled.
    if (button == Qt::RightButton) return OpenRadio(state, store, mainWindow);
    radio.Enabled = !radio.Enabled;
    if (radio.Enabled)
        extras::StartRadio(radio);
    else
        extras::StopRadio();
}

void WatchRadioStations(const SharedState& state, QObject* owner, std::function<void()> redrawIcon)
{
    // With owner as the context object, Qt drops the connection when owner is destroyed. The state
    // is held by reference and must live as long; a second call would connect again and show each
    // notice twice.
    QObject::connect(&extras::radioPlayer(), &extras::RadioPlayer::unreachable, owner,
                     [&state, redrawIcon = std::move(redrawIcon)] {
                         redrawIcon();
                         const int l = state.Language;
                         sharedServices().ShowNotice(Qor_1_WordsAll::RadioUnreachable[l] +
                                                         QStringLiteral(": ") + state.Radio.Name,
                                                     Qor_1_WordsAll::RadioSampleStations[l], QString());
                     });
}

} // namespace app
