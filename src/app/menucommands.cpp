/*
 * Carries out the main window's menu commands, links and buttons as free functions that take the
 * window. A typical command plays the opening sound, tests a setting or the account state, and
 * then either shows a notice and stops or opens its window through form.calls(), so what opens
 * depends on the calls installed there. Others do their work here: they download the program, open
 * links, redraw the caption or the records, or fill in the score figures first. SetHintStyle
 * stands apart and changes the hints of the whole application.
 */
#include "app/menucommands.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QToolTip>

#include "app/mainwindow.h"
#include "engine/dealstate.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "platform/http.h"
#include "platform/linkopener.h"
#include "platform/paths.h"
#include "platform/safefile.h"
#include "records/clubfile.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/remoteconfig.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/newschat.h"
#include "view/ratingrow.h"
#include "windows/club/worldtopten.h"
#include "words/words.h"

namespace app {
namespace {

// A downloaded program is data the player keeps: capped, and written whole or not at all.
constexpr qint64 MaxDownloadBytes = 256LL * 1024 * 1024;

// The hint pauses of the application, over whatever style it has.
class HintPauseStyle : public QProxyStyle
{
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Both values are milliseconds: a hint appears after a quarter of a second, and for five
        // seconds after one was shown the next needs no new wake-up wait. Other style hints pass
        // through to the base style.
        if (hint == SH_ToolTip_WakeUpDelay) return 250;
        if (hint == SH_ToolTip_FallAsleepDelay) return 5000;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void openSound()
{
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
}

void touch(const SharedState& state, QWidget* control)
{
    if (state.TouchEffectButtons) services().dialogs.TouchEffect(control);
}

void notice(const QString& line1, const QString& line2 = {})
{
    sharedServices().ShowNotice(line1, line2, QString());
}

QString quotedGameName(int language)
{
    return QLatin1Char('"') + UWords::GameNames[language] + QLatin1Char('"');
}

// The text after the last `mark`, or the whole text without one.
QString afterLast(const QString& text, QChar mark)
{
    // Without the mark lastIndexOf gives -1, so the cut starts at 0 and keeps everything.
    return text.mid(text.lastIndexOf(mark) + 1);
}

// Waits for the whole reply, held in memory up to the cap, before the target path is touched. A
// failed request or an empty body returns false with any file already at that path left as it was.
bool saveDownload(const platform::HttpTimeouts& timeouts, const QString& link, const QString& path)
{
    platform::HttpClient http(timeouts);
    http.setMaxBodyBytes(MaxDownloadBytes);
    const platform::HttpResult reply = http.get(link);
    if (!reply.ok || reply.body.isEmpty()) return false;
    return platform::replaceFile(path, reply.body).ok();
}

} // namespace

void SetHintStyle()
{
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, Qt::red);
    QToolTip::setPalette(hints);
    // The cast keeps a second call from wrapping the proxy in another proxy. The base is created
    // anew by name because the proxy owns its base and setStyle disposes of the application's
    // previous style.
    if (!dynamic_cast<HintPauseStyle*>(QApplication::style()))
        QApplication::setStyle(new HintPauseStyle(QStyleFactory::create(QApplication::style()->name())));
}

void OpenWorldTopTen(TForm1& form)
{
    openSound();
    if (!form.state().WorldTopTenOpen) return notice(UWords::WorldTopTenUnavailable[form.state().Language]);
    // The reader's category is kept between openings, also when chosen in the window: 2, 3 or 4
    // an on-line table, else the score table of this program.
    std::uint8_t mode = form.topTen().TopTenCategory;
    // Only the local copy is corrected: a kept 0 or 7 opens category 3, while TopTenCategory
    // itself stays unchanged.
    if (mode < 2 || mode > 4) mode = 3;
    form.calls().OpenServerRead(&form, mode);
}

void DownloadApp(TForm1& form, const SaveFileChooser& choose)
{
    openSound();
    const QString link = form.news().downloadLink;
    if (link.isEmpty())
        return notice(quotedGameName(form.state().Language) + QLatin1Char(' ') +
                      UWords::InApkUnavailable[form.state().Language]);
    // A link ending in /game.apk gives the type "apk", the suggested name "game.apk" and the
    // filter "apk (*.apk)".
    const QString type = afterLast(link, QLatin1Char('.'));
    const QString path = choose(afterLast(link, QLatin1Char('/')),
                                type + QStringLiteral(" (*.") + type + u')', form.state().ProgramDir);
    // An empty path means no file was chosen, so the command ends without a notice or a second
    // sound.
    if (path.isEmpty()) return;
    // The download runs while the argument is worked out, so the sound comes after it has ended
    // and tells success from failure.
    services().sound.PlaySound(saveDownload(form.webServices().Timeouts, link, path)
                                   ? QStringLiteral("WToMenK")
                                   : QStringLiteral("WWrongs"));
}

void OpenStoreLink(TForm1& form)
{
    openSound();
    const int lang = form.state().Language;
    if (form.news().storeLink.isEmpty())
        return notice(quotedGameName(lang) + QLatin1Char(' ') + UWords::OnGooglePlay[lang],
                      UWords::IsTemporarilyUnavailable[lang]);
    platform::openWebLink(form.news().storeLink);
}

void OpenStatistics(TForm1& form)
{
    openSound();
    form.calls().OpenWorldStatistics(&form);
}

void OpenOnlineHelp(TForm1& form)
{
    openSound();
    const auto& pages = form.webServices().OnlineHelpUrls;
    // The upper bound is exclusive: three addresses give an index from 0 to 2. The list must hold
    // at least one address.
    const QString page = pages[QRandomGenerator::global()->bounded(static_cast<int>(pages.size()))];
    // When the link can't be opened, the notice carries the address as its second line, so the
    // player still gets it.
    if (!platform::openWebLink(page)) notice(UWords::NoBrowser[form.state().Language], page);
}

void OpenChat(TForm1& form)
{
    openSound();
    if (!form.state().ChatOpen) return notice(UWords::ChatUnavailable[form.state().Language]);
    NewsChatState& n = form.menu.newsChat;
    SaveChatSeen(n, platform::parentDir());
    n.ChatPending = false;
    // Signs are redrawn only while the menu is up. NewsPending is passed on as it stands, so
    // opening the chat clears the chat sign alone.
    if (form.menu.screen.MenuShown) ShowNewsChatSigns(form.menu, n.NewsPending, false);
    form.calls().OpenChatWindow(&form);
}

void NextCaptionStyle(TForm1& form)
{
    SharedState& s = form.state();
    // Steps through 1 to 7 and wraps: 6 becomes 7, and 7 or more becomes 1. The caption and the
    // banner are both redrawn after the change.
    s.CaptionColour = s.CaptionColour >= 7 ? 1 : s.CaptionColour + 1;
    DrawCaption(form.menu);
    DrawEliteBanner(form.menu, s.NetworkMode);
}

void OpenTopTen(TForm1& form)
{
    openSound();
    touch(form.state(), form.menu.Button9);
    if (!form.state().SkinnedDialogs) return form.calls().OpenLocalTopTen(&form);
    // Shares its window call with OpenWorldTopTen, which passes only 2 to 4; here 7 is passed in
    // network mode and 6 otherwise.
    form.calls().OpenServerRead(&form, static_cast<std::uint8_t>(form.state().NetworkMode ? 7 : 6));
}

void ToggleMode(TForm1& form)
{
    openSound();
    touch(form.state(), form.menu.BMode);
    SharedState& s = form.state();
    // Any value other than 1 becomes 1, so an unset mode also lands on a valid one.
    s.ClubListMode = s.ClubListMode == 1 ? 2 : 1;
    ShowRecords(form.menu, s.ClubListMode, clubFilePath(s));
}

void OpenHistory(TForm1& form)
{
    touch(form.state(), form.menu.BHistory);
    openSound();
    form.calls().OpenHistory(&form);
}

void OpenSpeed(TForm1& form)
{
    services().dialogs.OpenSpeed(&form);
}

void OpenTournament(TForm1& form)
{
    openSound();
    // The comparison relies on the order of the account states: those below SignedIn are turned
    // away, and SignedIn and later ones go on.
    if (form.session().flow().AccountState < SignedIn)
        return notice(UWords::LogInToYourAccount[form.state().Language]);
    form.calls().OpenTourLobby(&form);
}

void OpenLocalStatistics(TForm1& form)
{
    form.calls().OpenLocalStatistics(&form);
}

void OpenZoneMap(TForm1& form)
{
    form.calls().OpenZoneMap(&form);
}

// Fills s.Count before the window is opened. A tournament table builds the seven texts directly,
// with "-" and "?" in the places that have no figure; otherwise FormatRatingRow makes them from
// the deal, the account's game record and the local rating.
void OpenGeneralScore(TForm1& form)
{
    const engine::DealState& d = form.session().deal();
    SharedState& s = form.state();
    if (form.session().atTournamentTable()) {
        const auto [score, rating] = form.calls().OwnTourScoreRating();
        s.Count = {QString::number(d.DealCounter),
                   QStringLiteral("-"),
                   QString::number(score),
                   QString::number(d.MatchBalance),
                   QString::number(score + d.MatchBalance),
                   QString::number(rating),
                   QStringLiteral("?")};
    } else {
        const online::TQorGame& game = form.account().Game;
        RatingRowFigures f;
        f.games = d.DealCounter;
        f.ratedCycleGames = game.KonL + d.MatchDeals;
        f.rating = s.PlayerRating;
        f.currentScore = d.MatchBalance;
        f.scoreAtStart = d.CycleScoreBase;
        // Takes the current match's deals back off the counter: with DealCounter 50 and MatchDeals
        // 8 the start was at 42. The cycle count above adds the same 8 to KonL, so 30 becomes 38.
        f.dealsAtStart = d.DealCounter - d.MatchDeals;
        f.accountState = form.session().flow().AccountState;
        f.accountRating = game.Rating;
        s.Count = FormatRatingRow(f);
    }
    openSound();
    form.calls().OpenGeneralScore(&form);
}

void ChangeName(TForm1& form)
{
    form.calls().ChangeNameAndPassword();
}

} // namespace app
