#include "app/screencalls.h"

#include <QTimer>

#include "app/form1.h"
#include "app/services.h"
#include "shared/formlink.h"
#include "view/gifcapture.h"

namespace app {

GifCapture* gifCapture(TForm1& form)
{
    return form.findChild<GifCapture*>(QString(), Qt::FindDirectChildrenOnly);
}

void InstallScreenServices(TForm1& form)
{
    // The recording of deals; its one message comes after the frame that failed, so the game's
    // own step finishes first.
    auto* gif = new GifCapture(&form);
    gif->reportFailure = [](const QString& text) {
        QTimer::singleShot(0, [text] { ShowLink(text, QString(), QString()); });
    };
    DialogServices& dialogs = services().dialogs;
    dialogs.StartGifRecording = [gif] { gif->StartGifRecording(); };
    dialogs.CaptureGifFrame = [gif] { gif->CaptureGifFrame(); };
    dialogs.SaveGif = [gif] { gif->SaveGif(); };
}

} // namespace app
