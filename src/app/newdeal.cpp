/*
 * Builds the table and prepares one deal, either the first of a match or the next one. NewKon
 * first swaps the menu for the table, then loads the standing and advances the counters, then
 * shuffles, shares, deals and draws, and leaves the timer stopped. The order matters: the standing
 * must be loaded before the deal is counted, and the deck shuffled before it is shared. The
 * results lie in the session's DealState and the window's SharedState, which the drawing calls and
 * later deals read. A guest that waits for the host leaves early, with the table drawn but no
 * cards.
 */
#include "app/newdeal.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>

#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/tablesession.h"
#include "engine/dealstate.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "look/cardload.h"
#include "look/picturebox.h"
#include "look/pictures.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "platform/cp1251.h"
#include "platform/parse.h"
#include "platform/resourcepack.h"
#include "records/clubfile.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "view/tabledraw.h"
#include "view/tableview.h"
#include "words/words.h"

using namespace engine;

namespace {

// 9. The player's standing at the first deal of a match.
void loadStanding(SharedState& s, const online::AccountData& account, DealState& d, int slot)
{
    // Members 1 to 5 take everything from their line in the club file. The counter is the number
    // of deals already played: NewKon adds one afterwards, so a line with 12 deals opens deal 13.
    if (slot >= 1 && slot <= 5) {
        const MemberStanding m = ParseMemberLine(ReadClubMemberLine(slot, clubFilePath(s)));
        s.PlayerName = m.name;
        s.PlayerRating = m.rating;
        s.PlayerDealsText = m.deals;
        s.PlayerScoreText = m.score;
        s.PlayerPasswordField = m.password;
        d.DealCounter = m.dealCounter;
        d.CycleScoreBase = m.cycleScoreBase;
        return;
    }
    // A rated match stands on the account's record as it was before the charge; a record that
    // counts no deals yet starts from nothing, like a new player, under the account's nick.
    if (slot == 7) {
        const online::AccountData& a = account;
        // The nick is cut to 20 bytes after the conversion to the one-byte code page, then padded
        // with spaces to a fixed width.
        s.PlayerName = platform::toCp1251(a.User.Nick).left(20).leftJustified(20, ' ');
        // With a count of 0 the code drops to the zeros at the end, but the name set above stays.
        if (a.Game.Kon != 0) {
            // The texts are right-aligned to 7 and 6 characters; a longer number is kept whole,
            // not cut.
            s.PlayerDealsText = QByteArray::number(a.Game.Kon).rightJustified(7, ' ');
            s.PlayerScoreText = QByteArray::number(a.Game.Score).rightJustified(6, ' ');
            s.PlayerRating = a.Game.Rating;
            d.DealCounter = a.Game.Kon;
            d.CycleScoreBase = a.Game.Score;
            return;
        }
    }
    // A new player, and the standing of tournament play until its service lands.
    d.CycleScoreBase = 0;
    // The name is not touched here, so it must already be set for a new player.
    d.DealCounter = 0;
    s.PlayerRating = 0;
}

} // namespace

// Splits the line with memberFields and keeps the deals and score both as text and as numbers.
// Text that is no number counts as 0, and so does a rating that cannot be read, so a damaged line
// still gives a usable standing.
MemberStanding ParseMemberLine(const QByteArray& line)
{
    const MemberFields fields = memberFields(line);
    MemberStanding m;
    m.name = fields.name;
    m.rating = memberRating(line).value_or(0.0);
    m.deals = fields.deals;
    m.score = fields.score;
    m.password = fields.password;
    m.dealCounter = platform::StrToIntDef(QString::fromLatin1(m.deals), 0);
    m.cycleScoreBase = platform::StrToIntDef(QString::fromLatin1(m.score), 0);
    return m;
}

// With continueMatch false the match totals are cleared and the standing is loaded; with true both
// carry over from the previous deal.
void NewKon(TForm1& form, bool continueMatch)
{
    TableSession& session = form.session();
    DealState& d = session.deal();
    SharedState& s = form.state();
    app::GameFlow& f = session.flow();
    TableView& t = *form.table;
    const int lang = s.Language;

    // 1-4.
    if (!session.atTournamentTable()) f.TourSeat = 0;
    ChooseBackOfDay(s);
    if (s.MusicOn) app::services().sound.StopTitleTune();
    form.setMatchMenuItems(true);
    t.Button8->setText(UWords::ExitToMenu[lang]);

    // 5-7. The table.
    app::setScreen(s, f, app::Screen::Table);
    // Cleared before the controls are hidden: an answer to a news or chat check that arrives later
    // tests this flag and then leaves the signs alone.
    form.menu.screen.MenuShown = false;
    for (int k = 1; k <= 6; ++k)
        form.menu.Button[static_cast<std::size_t>(k)]->hide();
    // Controls in this list may be null and are then passed over.
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.menu.Button9,    form.menu.Button10,    form.menu.Button11,    form.menu.BHistory,
             form.menu.BMode,      form.menu.ImTitle,     form.menu.ImCaption,   form.menu.ImElite,
             form.menu.ImCalL,     form.menu.ImCalR,      form.menu.ImAc,        form.menu.ImageAdvL1,
             form.menu.ImageAdvL2, form.menu.ImageAdvL3,  form.menu.ImageAdvR1,  form.menu.ImageAdvR2,
             form.menu.ImageAdvR3, form.menu.ImHp,        form.menu.ImTR,        form.menu.ImRadio,
             form.menu.ImNews,     form.menu.RxGIFAnNews, form.menu.RxGIFAnChat, form.menu.ImClock1,
             form.menu.ImClock2})
        if (w) w->hide();
    for (int k = 1; k <= 4; ++k)
        form.menu.Panel[static_cast<std::size_t>(k)]->hide();
    HideCornerAnimations(form.menu);
    // A recorded game stands on its own plain table picture, which quantises well.
    const QImage gifTable = s.SaveGamesAsGif ? platform::ResourcePack::own().readImage(
                                                   platform::ResourceKind::Png, QStringLiteral("GIFBackGr"))
                                             : QImage();
    // The usual picture also serves when the GIF one cannot be read. It is stretched to the
    // window's current size without keeping its proportions.
    form.TableBackground = (gifTable.isNull() ? pictures().TableBackground : gifTable)
                               .scaled(form.size())
                               .convertToFormat(QImage::Format_RGB32);
    t.setTableBackground(form.TableBackground);
    t.ApplyTableColor();
    t.LayoutTable();
    t.ApplyMainFonts();
    {
        // The window's own picture shows the table behind every control.
        QPainter p(&form.Image1->canvas());
        p.drawImage(0, 0, form.TableBackground);
    }
    // The painter's block has closed, so the drawing on the canvas is finished before the repaint.
    form.Image1->refresh();
    form.calls().DrawMusicPanels();
    t.setTourGame(session.atTournamentTable());
    t.ShowTable(s.NetworkMode || session.atTournamentTable());
    DrawTableBack(t, 0);
    for (int p = 1; p <= 4; ++p)
        t.ShowSay(p, QString(), QLatin1Char('b'));

    // 8-9. The first deal of a match.
    if (!continueMatch) {
        // Everything that adds up over a match starts again here. SkipDealCount is cleared too, so
        // the first deal is counted below and MatchDeals becomes 1.
        d.SideScore.fill(0);
        d.MatchDeals = 0;
        f.SkipDealCount = false;
        d.MatchBalance = 0;
        d.CycleScore = 0;
        s.ShowHiddenHands = false;
        loadStanding(s, form.account(), d, form.records().PlayerSlot);
    }

    // 10-11.
    if (!f.SkipDealCount) {
        // With SkipDealCount set, both counters keep their values and the deal keeps its number.
        d.DealCounter += 1;
        d.MatchDeals = static_cast<std::uint8_t>(d.MatchDeals + 1);
    }
    if (!s.NetworkMode && !session.atTournamentTable()) {
        s.NetRole = 0;
        // In local play the first three seats are the computer's and the fourth is the player's.
        // SeatNames counts from 0 while hands and plates count from 1, so hand 4 goes with
        // SeatNames[3].
        for (int p = 0; p < 3; ++p)
            s.SeatNames[static_cast<std::size_t>(p)] = QStringLiteral("PC");
        // Removes the spaces that pad the stored name.
        s.SeatNames[3] = platform::fromCp1251(s.PlayerName).trimmed();
        d.LocalPlayer = 1;
    }

    // 12. The players of a tournament table.
    if (session.atTournamentTable()) {
        // Off while the players are loaded; leadsTheTable decides further down whether it comes
        // on.
        t.Button7->setEnabled(false);
        form.calls().LoadSeatPlayers();
    }

    // 13. Shuffle.
    if (session.shufflesTheDeal()) {
        // Only a table that shuffles for itself empties the hands here, so no card or mark of the
        // previous deal remains in them.
        ShuffleDeck(d, form.random());
        for (int p = 1; p <= 4; ++p) {
            d.Hands[p].fill(NoCard);
            d.HandMarks[p].fill(PlayedMark);
        }
    }
    // 14. The host sends the deal to its guests.
    session.shareDeal();

    // 15-17. Trick, board, auction.
    ResetForDeal(d);

    // 18-20.
    d.GameRunning = true;
    DrawKonFrame(t, false);
    PlaceTableButtons(t);
    t.Button7->setText(UWords::ToBegin[lang]);
    t.Button7->show();
    // Only the side that leads the table can begin the deal; the others see the button disabled.
    t.Button7->setEnabled(session.leadsTheTable());
    t.Button8->show();
    t.Button8->setEnabled(false);
    DrawTablo(t, 1, d.SideScore[1], ScoreUnchanged, 0, true);
    DrawTablo(t, 2, d.SideScore[2], ScoreUnchanged, 0, true);

    // 21. The message panel and the chat line of network and tournament play.
    if (s.NetworkMode || session.atTournamentTable()) {
        // MatchDeals was raised above, so 1 means the first deal of the match. Later deals keep
        // the messages and a half-typed line.
        if (d.MatchDeals == 1) {
            t.ClearMemoLines();
            t.Edit1->clear();
        }
        t.DrawMemoFrame();
        // The chat line and its button stay off until the first deal has come.
        t.Edit1->setEnabled(!s.AwaitFirstDeal);
        t.BitBtn1->setEnabled(!s.AwaitFirstDeal);
    }

    // 22. A guest waiting for the host's first deal.
    if (session.waitsForHostDeal()) {
        // The hand where the waiting sign is drawn, by NetRole: role 2 gives hand 2, role 3 gives
        // hand 3 and role 4 gives hand 1. NetRole must stay within 0 to 4.
        static const int hostHand[5] = {0, 0, 2, 3, 1};
        DrawWaitingForServer(t, static_cast<Position>(hostHand[s.NetRole]));
        // Leaves before the hands and plates are drawn, the sound is played and a recording is
        // started.
        return;
    }

    // 23. Deal and draw.
    if (!session.dealComesFromServer()) DealHands(d);
    // The last argument is true only for hand 4, the player's own in local play.
    for (int p = 1; p <= 4; ++p)
        t.DrawHand(static_cast<Position>(p), p == 4);
    for (int p = 1; p <= 4; ++p)
        DrawSeatPlate(t, p, s.SeatNames[static_cast<std::size_t>(p - 1)], DealStartPlateColour,
                      toInt(d.PositionSeat[p]), callingPosition(d.GamePhase) == static_cast<Position>(p),
                      false, 0);
    app::services().sound.PlaySound(QStringLiteral("WTasoKo"));
    // The timer gets the table's rate but is left stopped, so nothing moves until the deal is
    // begun.
    form.Timer1->setInterval(200);
    form.Timer1->stop();
    t.ImageKon->setToolTip(UWords::Game[lang] + QStringLiteral(": ") + QString::number(d.DealCounter) +
                           QStringLiteral(" / ") + QString::number(session.atTournamentTable() ? 16 : 80));
    form.update();
    // Comes last, when the cards and plates are already on the table.
    if (s.SaveGamesAsGif) form.calls().StartGifRecording();
}
