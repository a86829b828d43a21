#include "app/screencalls.h"

#include <QTimer>

#include "app/form1.h"
#include "app/services.h"
#include "shared/cursors.h"
#include "shared/formlink.h"
#include "shared/picturebox.h"
#include "shared/state.h"
#include "view/gifcapture.h"
#include "view/hintballoon.h"
#include "view/mainscreen.h"
#include "view/musicplayer.h"

namespace app {

namespace {

// The look of the main window's balloons: the "decor" face, size 9, information, 5 s, a red
// border on light yellow, the title maroon and the text red.
BalloonStyle mainBalloonStyle()
{
    BalloonStyle style;
    style.FontName = shared().FontSlot[0];
    return style;
}

void installGifCapture(TForm1& form)
{
    // Its one message comes after the frame that failed, so the game's own step finishes first.
    auto* gif = new GifCapture(&form);
    gif->reportFailure = [](const QString& text) {
        QTimer::singleShot(0, [text] { ShowLink(text, QString(), QString()); });
    };
    DialogServices& dialogs = services().dialogs;
    dialogs.StartGifRecording = [gif] { gif->StartGifRecording(); };
    dialogs.CaptureGifFrame = [gif] { gif->CaptureGifFrame(); };
    dialogs.SaveGif = [gif] { gif->SaveGif(); };
}

void installBalloons()
{
    DialogServices& dialogs = services().dialogs;
    dialogs.ShowArrowBalloon = [](QWidget* at, const QString& title, const QString& text, int arrow) {
        ShowBalloon(title, text, mainBalloonStyle(), arrow, at);
    };
    // The deal counter's balloon points from below its left corner.
    dialogs.ShowBalloon = [](QWidget* at, const QString& title, const QString& text) {
        ShowBalloon(title, text, mainBalloonStyle(), 2, at);
    };
    dialogs.CloseHintBalloons = [] { CloseHintBalloons(); };
}

void installMusic(TForm1& form)
{
    auto* music = new MusicPlayer(&form);
    music->background = [&form] { return form.Image1->canvas(); };
    music->showTrackBalloon = [](QWidget* at, const QString& artist, const QString& song) {
        ShowBalloon(artist, song, mainBalloonStyle(), 1, at);
    };
    music->closeBalloons = [] { CloseHintBalloons(); };
    services().sound.StartMusic = [music] { music->StartMusic(); };
    // The menu screen draws the buttons in their first state after the radio set.
    MainScreenServices& screen = mainScreenServices();
    screen.ShowRadioAndMusic = [radio = screen.ShowRadioAndMusic, music] {
        radio();
        for (int k = 1; k <= 3; ++k)
            music->DrawMusicPanel(k, false);
    };
}

} // namespace

GifCapture* gifCapture(TForm1& form)
{
    return form.findChild<GifCapture*>(QString(), Qt::FindDirectChildrenOnly);
}

MusicPlayer* musicPlayer(TForm1& form)
{
    return form.findChild<MusicPlayer*>(QString(), Qt::FindDirectChildrenOnly);
}

void InstallScreenServices(TForm1& form)
{
    installGifCapture(form);
    installBalloons();
    installMusic(form);
}

} // namespace app
