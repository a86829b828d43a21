#include "app/installservices.h"

#include "app/form1.h"
#include "app/services.h"
#include "online/startuplogin.h"
#include "online/userfile.h"
#include "shared/cardcode.h"
#include "shared/formlink.h"
#include "shared/services.h"
#include "shared/sounds.h"
#include "shared/state.h"

namespace app {

void InstallServices(TForm1& form)
{
    // The notice dialog of the shared subsystem.
    sharedServices().ShowNotice = [](const QString& line1, const QString& line2, const QString& line3) {
        ShowLink(line1, line2, line3);
    };
    // The sounds, the spoken cards and the title tune of the shared subsystem.
    SoundServices& sound = services().sound;
    sound.PlaySound = [](const QString& name) { PlayResourceSound(name, false, shared().SoundOn); };
    sound.SayCard = [](const QByteArray& code) {
        if (shared().SoundOn) SayCard(TStr2::fromBytes(code), false);
    };
    sound.PlayTitleTune = [&form] { PlayMidi(true, form.MediaPlayer1()); };
    sound.StopTitleTune = [&form] { PlayMidi(false, form.MediaPlayer1()); };
    // The club account's sign-in at start from the account file.
    services().online.LoginFromUserFile = [] {
        return online::LoginFromUserFile(online::sharedWebClient(), online::accountAddress(),
                                         online::userFilePath());
    };
}

} // namespace app
