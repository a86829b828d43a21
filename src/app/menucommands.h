#pragma once
// The bodies of the main window's commands: the menu items, the main-menu buttons and the
// pictures of the main screen. Each plays "WOpenFo" before it opens something; the windows of
// other parts are reached through the main window's calls (app/appcalls.h).
#include <QString>
#include <cstdint>
#include <functional>

class TForm1;

namespace app {

// The application's hints: red, after 250 ms, for 5000 ms.
void SetHintStyle();

void OpenWorldTopTen(TForm1& form);
// Asks where to save: the proposed file name, the filter and the start folder; empty: cancelled.
using SaveFileChooser =
    std::function<QString(const QString& fileName, const QString& filter, const QString& folder)>;
// The mobile version of the game, saved where the player chooses.
void DownloadApp(TForm1& form, const SaveFileChooser& choose);
void OpenStoreLink(TForm1& form);
void OpenStatistics(TForm1& form);
// One of the two help pages of the club's site, chosen at random.
void OpenOnlineHelp(TForm1& form);
void OpenChat(TForm1& form);
// The caption's colour style 1..7, round.
void NextCaptionStyle(TForm1& form);
void OpenTopTen(TForm1& form);
// The member buttons between scores and ratings; nothing is written.
void ToggleMode(TForm1& form);
void OpenHistory(TForm1& form);
void OpenSpeed(TForm1& form);
// The tournament lobby for a signed-in account, else "Log in to your account!".
void OpenTournament(TForm1& form);
void OpenLocalStatistics(TForm1& form);
void OpenZoneMap(TForm1& form);
// The general score of the running match.
void OpenGeneralScore(TForm1& form);
void ChangeName(TForm1& form);

} // namespace app
