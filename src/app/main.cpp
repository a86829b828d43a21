// The program block: the application, its title, the main window with the hooks of every
// subsystem, and the wait-for-players window.
#include <QApplication>

#include "app/installservices.h"
#include "app/mainwindow.h"
#include "app/testcontrol.h"
#include "platform/http.h"
#include "state/state.h"
#include "windows/login/waitwindow.h"

int main(int argc, char** argv)
{
    // The radio's streams over FFmpeg: the GStreamer backend of this Qt crashes on a machine
    // without a sound device. A user's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bridge"));
    int result = 0;
    {
        // The program's settings and state, handed to the window and on from there.
        SharedState state;
        TForm1 form(state);
        app::InstallServices(form);
        app::InstallTestControl(form);
        // Every event loop ends with the main window, a dialog's too, without asking the other
        // windows again.
        QObject::connect(&form, &TForm1::closed, &app, [] { QCoreApplication::exit(0); });
        CreateFormWait(state, form.records());
        form.show();
        result = QApplication::exec();
        // Requests still waiting on a server end now: the workers the window waits for as it
        // goes must not hold the closed program up to their time-outs.
        platform::processRequestStop().raise();
        // A start that stopped at a missing or damaged record file is a failure.
        if (form.startFailed()) result = 1;
        DestroyFormWait();
        app::RemoveServices();
    }
    return result;
}
