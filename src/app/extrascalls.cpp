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

void showMissingRadio()
{
    sharedServices().ShowNotice(Qor_1_WordsAll::CantFind[shared().Language] +
                                    QLatin1String(extras::RadioListName) + QStringLiteral(" + ") +
                                    QLatin1String(extras::RadioPackName),
                                QString(), QString());
}

} // namespace

void OpenAdverts(QWidget* mainWindow)
{
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
    (new TFormAdv(shared(), mainWindow))->exec();
}

void OpenRadio(QWidget* mainWindow)
{
    if (!shared().Radio.CanUse) return showMissingRadio();
    (new TFormRadio(shared(), mainWindow))->exec();
}

void RadioMouseDown(QWidget* mainWindow, Qt::MouseButton button)
{
    TRadio& radio = shared().Radio;
    if (!radio.CanUse) return showMissingRadio();
    if (button == Qt::RightButton) return OpenRadio(mainWindow);
    radio.Enabled = !radio.Enabled;
    if (radio.Enabled)
        extras::StartRadio(radio);
    else
        extras::StopRadio();
}

void WatchRadioStations(QObject* owner, std::function<void()> redrawIcon)
{
    QObject::connect(&extras::radioPlayer(), &extras::RadioPlayer::unreachable, owner,
                     [redrawIcon = std::move(redrawIcon)] {
                         redrawIcon();
                         const int l = shared().Language;
                         sharedServices().ShowNotice(Qor_1_WordsAll::RadioUnreachable[l] +
                                                         QStringLiteral(": ") + shared().Radio.Name,
                                                     Qor_1_WordsAll::RadioSampleStations[l], QString());
                     });
}

} // namespace app
