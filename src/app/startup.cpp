#include "app/startup.h"

#include <QFileInfo>

#include "app/applycursors.h"
#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "app/seatplayers.h"
#include "extras/addons.h"
#include "extras/extrassettings.h"
#include "extras/radio.h"
#include "look/cardload.h"
#include "look/graphics.h"
#include "look/picturebox.h"
#include "look/sounds.h"
#include "look/splash.h"
#include "online/accountrecords.h"
#include "online/passwordvault.h"
#include "online/userfile.h"
#include "platform/backgroundwork.h"
#include "platform/paths.h"
#include "records/clubfile.h"
#include "records/notice.h"
#include "records/seed.h"
#include "records/settingsfile.h"
#include "records/staletemps.h"
#include "records/statfile.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/pendingconfigpage.h"
#include "state/remoteconfig.h"
#include "state/state.h"
#include "view/gifcapture.h"
#include "view/gifstream.h"
#include "view/mainscreen.h"
#include "view/newschat.h"
#include "view/tableview.h"
#include "windows/common/noticedialog.h"
#include "words/words.h"

namespace {

// The files the program replaces outside the record files: the account file and its key, the
// radio's files and the news and chat markers in the parent folder, the packs beside them, the
// recording of a deal and the seat pictures.
QList<ReplacedFiles> filesBesideTheRecords(const QString& programDir)
{
    const QString account = online::userFilePath();
    QStringList packs;
    for (int code = 1; code <= addons::AddonCount; ++code)
        packs << addons::AddonFileName(code);
    return {
        {platform::parentDir(),
         exactNames({QFileInfo(account).fileName(), QFileInfo(online::keyFilePath(account)).fileName(),
                     QLatin1String(extras::RadioServerListName), QLatin1String(extras::RadioSettingsName),
                     QLatin1String(NewsMarkerFile), QLatin1String(ChatMarkerFile)})},
        {addons::AddonTargetDir(programDir), exactNames(packs)},
        {programDir + QLatin1String(GifFolderName), exactNames({QLatin1String(GifRecordingName)})},
        {app::SeatPictureFolder(programDir), {QStringLiteral("[^.]*\\.bmp")}},
    };
}

// A fresh install has no statistics yet: it starts with zero counters. A file that is there
// but does not pass its check is reported once.
void checkStatisticsFile(int language)
{
    const QString path = records::statFilePath();
    if (records::readStatFile(path).state == records::StatFileState::Missing) {
        records::writeStatFile(path, records::StatCounters{});
        return;
    }
    if (!records::StatFileCheck(path)) ReportInvalidStatFile(language);
}

} // namespace

void ReportInvalidStatFile(int language)
{
    if (records::statWarningDue()) showNotice(Qor_1_WordsAll::StatFileInvalid[language]);
}

void DrawTitleFrame(TForm1& form, int mode)
{
    static const std::array<QImage, 4> titlePictures = LoadTitlePictures();
    DrawSplash(form.state(), form.titleScreen(), mode, UWords::GameNamesUpper[form.state().Language],
               UWords::DateRow, UWords::CreditsRow, titlePictures, form.Image1->canvas(),
               QStringLiteral("V 5.7f"));
    form.Image1->show();
    form.Image1->refresh();
}

void ContinueStartupWithPage(TForm1& form, const std::optional<QString>& page, bool settingsComplete)
{
    SharedState& s = form.state();
    app::AppCalls& calls = form.calls();
    if (settingsComplete) applyRemoteConfiguration(page, form.webServices(), s);
    NewsInfo& news = form.news();
    parseNewsInfo(page, NewsKeys{}, news);
    extras::ApplySupportAccounts(form.extras(), page);

    // 7. The news of the day.
    if (news.showNews) ShowLink(form.linkLines(), news.lines[0], news.lines[1], news.lines[2]);

    // 8. The start report and the settings, except in the maker's own build. A first start is
    // written down once the service has counted it.
    if (!form.session().flow().DistributionReserved) {
        const bool first = !s.FirstStartReported;
        form.background().run([&calls, first] { return calls.StatSendStarts(first); },
                              [&s, first](bool counted) {
                                  if (!counted || !first || s.FirstStartReported) return;
                                  s.FirstStartReported = true;
                                  SaveOptions(s);
                              });
        SaveOptions(s);
    }

    // 9. The account sign-in (signed out until it answers, from the start-up on); any failure
    // stays silent. A sign-in made by hand meanwhile stands.
    form.background().run(
        [&calls, copy = form.account()]() mutable {
            const bool ok = calls.LoginFromUserFile(copy);
            return std::make_pair(ok, copy);
        },
        [&form](const std::pair<bool, online::AccountData>& result) {
            if (form.session().flow().AccountState != app::SignedOut) return;
            online::AccountData& a = form.account();
            a.User = result.second.User;
            a.AccountFileSaved = result.second.AccountFileSaved;
            a.PasswordFromFile = result.second.PasswordFromFile;
            if (!result.first) return;
            form.session().flow().AccountState = app::SignedIn;
            if (form.menu.screen.MenuShown) ShowMainScreen(form.menu, 0);
        });
}

bool RunDeferredStartup(TForm1& form, PendingConfigPage& configPage)
{
    SharedState& s = form.state();
    app::Services& services = app::services();

    // A first run gets its folder and the fresh club records files before anything is read.
    seedProgramDir(s.ProgramDir);
    // Temporary copies left by saves that were cut off before their rename.
    removeStaleSaveTemporaries(s, {s.ClubFileName, s.NetClubFileName, s.SettingsFileName,
                                   QFileInfo(records::statFilePath()).fileName()});
    removeStaleSaveTemporaries(filesBesideTheRecords(s.ProgramDir));

    // 2. The settings; the service paths of a complete file come with the configuration page.
    const bool settingsComplete = LoadOptions(form.webServices(), s);

    // 3. The title screen.
    DrawTitleFrame(form, 0);

    // 4. Both club records files; the check reports and closes the window itself.
    if (!CheckClubFile(s, s.ProgramDir + s.ClubFileName, true, &form) ||
        !CheckClubFile(s, s.ProgramDir + s.NetClubFileName, true, &form)) {
        form.session().flow().Ending = true;
        return false;
    }
    form.session().flow().DistributionReserved =
        distributionLabelReserved(form.records(), s.DistributionLabel);

    // 5-6. Colours, pictures, fonts, look, radio, language.
    s.SkinButtonFontColor = 3321800;
    s.SkinEditColor = 14811272;
    s.MusicWasOn = s.MusicOn;
    InstallFontSubstitutions();
    ApplyCursors(form, false);
    LoadGraphics(s, s.InterfaceLook == 1);
    LoadDeck(s);
    form.table->ApplyTableColor();
    services.sound.LoadRadioSettings();
    ApplyButtonStyle(form);
    ApplyLanguage(form);

    form.session().flow().AccountState = app::SignedOut;
    // 7-9. The configuration page, on its way since the window was created, and the requests
    // that follow it are taken when they arrive: the title is on the screen meanwhile.
    configPage.whenReady(form.background(), [&form, settingsComplete](const std::optional<QString>& page) {
        ContinueStartupWithPage(form, page, settingsComplete);
    });

    // 10-11. Music and the title tune.
    form.calls().StartMusic();
    PrepareMidi(s, form.MediaPlayer1());
    if (s.MusicOn) services.sound.PlayTitleTune();

    // Once per start.
    checkStatisticsFile(s.Language);
    return true;
}
