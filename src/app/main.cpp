// The program block: the application, its title, the main window and the wait-for-players window.
#include <QApplication>

#include "app/form1.h"
#include "app/services.h"
#include "records/formwait.h"
#include "shared/cardcode.h"
#include "shared/formlink.h"
#include "shared/notice.h"
#include "shared/sounds.h"
#include "shared/state.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bridge"));
    setNoticeHandler([](const QString& line1, const QString& line2, const QString& line3) {
        ShowLink(line1, line2, line3);
    });
    int result = 0;
    {
        TForm1 form;
        // The sounds, the spoken cards and the title tune of the shared subsystem.
        app::SoundServices& sound = app::services().sound;
        sound.PlaySound = [](const QString& name) { PlayResourceSound(name, false, shared().SoundOn); };
        sound.SayCard = [](const QByteArray& code) {
            if (shared().SoundOn) SayCard(TStr2::fromBytes(code), false);
        };
        sound.PlayTitleTune = [&form] { PlayMidi(true, form.MediaPlayer1()); };
        sound.StopTitleTune = [&form] { PlayMidi(false, form.MediaPlayer1()); };
        CreateFormWait();
        form.show();
        result = QApplication::exec();
        DestroyFormWait();
    }
    return result;
}
