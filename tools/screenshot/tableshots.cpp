// The card table of a network match in the middle of a seeded deal, with the bidding box of its
// auction (skinned in Russian, plain in English) and the chat line; the login dialog's host and
// guest pages and the wait window.
#include "tableshots.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "look/cardload.h"
#include "look/graphics.h"
#include "look/pictures.h"
#include "look/qorcardsbutton.h"
#include "platform/numeric.h"
#include "records/recordsstate.h"
#include "shotfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/auctionshow.h"
#include "view/cardshow.h"
#include "view/flightpacer.h"
#include "view/mainscreen.h"
#include "view/tableobserver.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"
#include "windows/login/logindialog.h"
#include "windows/login/waitwindow.h"
#include "words/words.h"

using namespace engine;

namespace {

// Flights as fast as the machine goes.
struct NoWaitPacer : FlightPacer
{
    void present(const QRect&) override {}
    void pause(int) override {}
};

// The lowest card that follows suit, else the lowest card held.
int chooseSlot(const DealState& d, Position p)
{
    int any = 0;
    for (int s = 1; s <= HandSize; ++s) {
        const Card c = d.Hands[p][s];
        if (c.isEmpty()) continue;
        if (d.NextTrickSlot > 1 && c.suit() == d.LedSuit) return s;
        if (!any) any = s;
    }
    return any;
}

// The auction, as the game loop runs it: a computer call, the next position to call, the
// refresh; the local player's calls through the box, whose picture is taken at its first turn.
bool runAuction(DealState& d, TFormTorg& box, Observer& observer, const QString& turnPicture)
{
    const CallCode wanted[] = {makeBid(1, Strain::Clubs),
                               makeBid(1, Strain::Hearts),
                               makeBid(1, Strain::Spades),
                               makeBid(2, Strain::Hearts),
                               CallCode::Pass,
                               makeBid(4, Strain::Hearts)};
    bool pictured = false, saved = false;
    const auto toCall = [&d] { return PositionOfSeat(SeatToCall(d), d.LocalPlayer); };
    d.GamePhase = phaseToCall(toCall());
    ShowAuctionRefreshed(observer, d, TorgRefresh(d));
    for (int i = 0; !d.AuctionOver && i < 40; ++i) {
        const CallCode call = i < 6 && CallAllowed(d, wanted[i]) ? wanted[i] : CallCode::Pass;
        if (toCall() == Position::Bottom) {
            if (!pictured) {
                saved = saveShot(box, turnPicture);
                pictured = true;
            }
            box.MakeCall(static_cast<std::uint8_t>(toInt(call)));
        } else {
            AddCall(d, SeatToCall(d), call);
            d.GamePhase = phaseToCall(toCall());
            ShowAuctionRefreshed(observer, d, TorgRefresh(d));
        }
    }
    return saved;
}

// The login dialog of single play, of network play (the host's page with a listen that failed,
// the guest's page with the machine's addresses) and the wait window of a host with one guest and
// of a guest that found no game, in one look; the picture look's files end in "-pictures". The
// plain look shows header style 2 in English and 3 in Russian, the picture look style 1.
bool writeDialogs(SharedState& s, RecordsState& records, const ShotSize& size, const QString& folder,
                  bool pictures)
{
    const int lang = s.Language;
    s.SkinnedDialogs = pictures;
    s.PlainCaptionStyle = static_cast<std::uint8_t>(pictures ? 1 : 2 + lang);
    s.LastLoginName = lang == 1 ? QStringLiteral("Петя") : QStringLiteral("Ann");
    s.LanAddress = QStringLiteral("192.168.0.10");
    records.PlayerSlot = 6;
    CreateFormWait(s, records);
    const QString look = pictures ? QStringLiteral("-pictures") : QString();
    const auto file = [&](const char* stem) {
        return picturePath(folder, QLatin1String(stem) + look, size, lang);
    };
    // Slot 6 is a new player: no member line is read.
    const MainScreenState screen;
    const ServiceSettings services;
    bool ok = true;
    {
        s.NetworkMode = false;
        TFormPassword single(s, services, records, screen, nullptr);
        single.setAttribute(Qt::WA_DeleteOnClose, false);
        single.show();
        ok = saveShot(single, file("login-single")) && ok;
    }
    s.NetworkMode = true;
    {
        TFormPassword host(s, services, records, screen, nullptr);
        host.setAttribute(Qt::WA_DeleteOnClose, false);
        host.show();
        host.Label4->setText(Qor_1_WordsAll::PortInUse[lang]);
        host.Label4->show();
        ok = saveShot(host, file("login-host")) && ok;
        host.RadioItems[1]->click();
        host.Button3Click();
        ok = saveShot(host, file("login-guest")) && ok;
    }
    TFormWait& wait = *FormWait();
    wait.PrepareHost();
    wait.show();
    wait.ShowGuestCount(0);
    ok = saveShot(wait, file("wait-host")) && ok;
    wait.PrepareGuest();
    wait.ConnectionFailed();
    wait.Timer1Timer();
    ok = saveShot(wait, file("wait-guest")) && ok;
    wait.hide();
    return ok;
}

bool writeScene(SharedState& s, const ShotSize& size, const QString& folder, std::uint64_t seed)
{
    s.WindowScaleX = s.WindowScaleY = s.WindowScale = size.scale;
    s.WindowSizeMode = size.sizeMode;
    s.CardPictureMode = size.pictureMode;
    s.CardHeight = size.cardHeight;
    s.FlyCardsOn = true;
    s.BaseWidth = size.width;
    s.BaseHeight = size.height;
    BackRandom backs(seed);
    LoadDeck(s);
    ChooseBackOfDay(s, QDate(2026, 12, 31), backs);
    LoadGraphics(s, false);

    QWidget window;
    window.setFixedSize(size.width, size.height);
    DealState d;
    TableView table(s, d, &window);
    table.ApplyTableColor();
    table.setTableBackground(pictures().TableBackground.scaled(window.size()));
    table.LayoutTable();
    table.ApplyMainFonts();
    table.ShowTable(true);
    const int buttonWidth = platform::Round(s.WindowScaleX * 160);
    table.Button7->setGeometry(platform::Round(s.WindowScaleX * 556), platform::Round(s.WindowScaleY * 305),
                               buttonWidth, ScaleSize(30, scalesOf(s)));
    table.Button8->setGeometry(platform::Round(s.WindowScaleX * 556),
                               platform::Round(s.WindowScaleY * 305 + s.WindowScaleY * 30), buttonWidth,
                               ScaleSize(30, scalesOf(s)));
    table.Button7->setText(Qor_1_WordsAll::Ok[s.Language]);
    table.Button8->setText(UWords::ExitToMenu[s.Language]);
    table.Button7->show();
    table.Button8->show();
    window.show();

    NoWaitPacer pacer;
    TableObserver observer(table, pacer, {});

    d.DealCounter = 5;
    Random random(seed);
    ShuffleDeck(d, random);
    ResetForDeal(d);
    DealHands(d);
    for (int p = 1; p <= 4; ++p)
        table.DrawHand(static_cast<Position>(p), p == 4);
    const bool russian = s.Language == 1;
    const QStringList names = russian ? QStringList{"", "Оля", "Петя", "PC", "Игрок"}
                                      : QStringList{"", "Olga", "Peter", "PC", "Player"};
    const char colours[] = {' ', 'b', 'g', 'b', 'y'};
    for (int p = 1; p <= 4; ++p)
        table.ShowSay(p, names[p], QLatin1Char(colours[p]));

    // The Russian pictures show the skinned bidding box, the English ones the plain one.
    s.SkinnedDialogs = russian;
    auto* box = new TFormTorg(s, d, observer, &window);
    box->show();
    const bool turnOk =
        runAuction(d, *box, observer,
                   QDir(folder).filePath(
                       QStringLiteral("biddingbox-turn-%1%2.png").arg(size.width).arg(russian ? "-ru" : "")));
    const bool boxOk =
        turnOk &&
        saveShot(*box, QDir(folder).filePath(
                           QStringLiteral("biddingbox-%1%2.png").arg(size.width).arg(russian ? "-ru" : "")));
    box->plainSet().ok->click();

    // Two tricks and two cards of the third.
    d.TrickLeader = d.TrickOpener = nextPosition(d.DeclarerPosition);
    d.GamePhase = phaseToPlay(d.TrickLeader);
    for (int card = 1; card <= 10; ++card) {
        const auto p = playingPosition(d.GamePhase);
        if (const std::optional<CardPlayed> played = PlayCard(d, p, chooseSlot(d, p)))
            ShowCardPlayed(observer, d, *played);
        if (d.GamePhase == PhaseTrickComplete) GatherTrickShown(observer, d);
    }
    const QStringList chat =
        russian ? QStringList{"sУдачи!", "sЧервы козыри", "sХорошо сыграно"}
                : QStringList{"sGood luck!", "sHearts are trumps", "sA very long line that does not fit"};
    table.AddMemoLine(2, chat[0]);
    table.AddMemoLine(1, chat[1]);
    table.AddMemoLine(3, chat[2]);
    table.Edit1->setText(russian ? QStringLiteral("Привет всем") : QStringLiteral("Hello all"));
    observer.ShowThinkProgress(40, 100, true);

    const QString file = picturePath(folder, QStringLiteral("table"), size, s.Language);
    return saveShot(window, file) && boxOk;
}

} // namespace

bool writeTableShots(SharedState& state, const QString& folder, std::uint64_t seed)
{
    // The wait window, made once for all the dialogs' shots, keeps it until the end.
    RecordsState records;
    bool ok = true;
    for (const int lang : {0, 1}) {
        state.Language = static_cast<std::uint8_t>(lang);
        for (const ShotSize& size : {SmallestShot, LargestShot}) {
            ok = writeScene(state, size, folder, seed) && ok;
            for (const bool pictures : {false, true})
                ok = writeDialogs(state, records, size, folder, pictures) && ok;
        }
    }
    DestroyFormWait();
    return ok;
}
