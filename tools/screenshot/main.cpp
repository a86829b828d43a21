// bridge-screenshot: builds the card table in the middle of a seeded deal and writes pictures of
// it at the base size and at twice the base size, with the bidding box of its auction, and the
// club account windows at both sizes.
//   bridge-screenshot [output folder] [seed]
// Run under the offscreen platform: QT_QPA_PLATFORM=offscreen bridge-screenshot shots
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QWidget>
#include <cstdio>

#include "accountshots.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "engine/ui/formtorg.h"
#include "platform/numeric.h"
#include "shared/cardload.h"
#include "shared/graphics.h"
#include "shared/pictures.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "view/flightpacer.h"
#include "view/tableobserver.h"
#include "view/tableview.h"

using namespace engine;

namespace {

// Flights as fast as the machine goes.
struct NoWaitPacer : FlightPacer
{
    void present(const QRect&) override {}
    void pause(int) override {}
};

// A window size with its scale, picture mode and card height (the window-size routine's values).
struct Size
{
    int width, height;
    double scale;
    std::uint8_t sizeMode, pictureMode;
    int cardHeight;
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
bool runAuction(DealState& d, TFormTorg& box, const QString& turnPicture)
{
    const CallCode wanted[] = {makeBid(1, Strain::Clubs),
                               makeBid(1, Strain::Hearts),
                               makeBid(1, Strain::Spades),
                               makeBid(2, Strain::Hearts),
                               CallCode::Pass,
                               makeBid(4, Strain::Hearts)};
    bool pictured = false, saved = false;
    const auto toCall = [&d] { return PositionOfSeat(SeatToCall(d), d.LocalPlayer); };
    d.GamePhase = static_cast<std::uint8_t>(toInt(toCall()));
    TorgRefresh(d, false);
    for (int i = 0; !d.AuctionOver && i < 40; ++i) {
        const CallCode call = i < 6 && CallAllowed(d, wanted[i]) ? wanted[i] : CallCode::Pass;
        if (toCall() == Position::Bottom) {
            if (!pictured) {
                saved = box.grab().save(turnPicture);
                pictured = true;
            }
            box.MakeCall(static_cast<std::uint8_t>(toInt(call)));
        } else {
            AddCall(d, SeatToCall(d), call);
            d.GamePhase = static_cast<std::uint8_t>(toInt(toCall()));
            TorgRefresh(d, true);
        }
    }
    return saved;
}

bool writeScene(const Size& size, const QString& folder, std::uint64_t seed)
{
    SharedState& s = shared();
    s.WindowScaleX = s.WindowScaleY = s.WindowScale = size.scale;
    s.WindowSizeMode = size.sizeMode;
    s.CardPictureMode = size.pictureMode;
    s.CardHeight = size.cardHeight;
    s.FlyCardsOn = true;
    s.BaseWidth = size.width;
    s.BaseHeight = size.height;
    BackRandom backs(seed);
    LoadDeck();
    ChooseBackOfDay(QDate(2026, 12, 31), backs);
    LoadGraphics(false);

    QWidget window;
    window.setFixedSize(size.width, size.height);
    TableView table(&window);
    table.ApplyTableColor();
    table.setTableBackground(pictures().TableBackground.scaled(window.size()));
    table.LayoutTable();
    table.ApplyMainFonts();
    table.ShowTable(true);
    const int buttonWidth = platform::Round(s.WindowScaleX * 160);
    table.Button7->setGeometry(platform::Round(s.WindowScaleX * 556), platform::Round(s.WindowScaleY * 305),
                               buttonWidth, ScaleSize(30));
    table.Button8->setGeometry(platform::Round(s.WindowScaleX * 556),
                               platform::Round(s.WindowScaleY * 305 + s.WindowScaleY * 30), buttonWidth,
                               ScaleSize(30));
    table.Button7->setText(QStringLiteral("Take the trick"));
    table.Button8->setText(QStringLiteral("Exit to menu"));
    table.Button7->show();
    table.Button8->show();
    window.show();

    NoWaitPacer pacer;
    TableObserver observer(table, pacer, {});
    setObserver(&observer);

    DealState& d = deal();
    d = DealState{};
    d.DealCounter = 5;
    Random random(seed);
    ShuffleDeck(d, random);
    ResetForDeal(d);
    DealHands(d);
    for (int p = 1; p <= 4; ++p)
        table.DrawHand(static_cast<Position>(p), p == 4);
    const char* names[] = {"", "West PC", "North PC", "East PC", "Player"};
    const char colours[] = {' ', 'b', 'g', 'b', 'y'};
    for (int p = 1; p <= 4; ++p)
        table.ShowSay(p, QString::fromLatin1(names[p]), QLatin1Char(colours[p]));

    auto* box = new TFormTorg(&window);
    box->show();
    const bool turnOk =
        runAuction(d, *box, QDir(folder).filePath(QStringLiteral("biddingbox-turn-%1.png").arg(size.width)));
    const bool boxOk =
        turnOk &&
        box->grab().save(QDir(folder).filePath(QStringLiteral("biddingbox-%1.png").arg(size.width)));
    box->plainSet().ok->click();

    // Two tricks and two cards of the third.
    d.TrickLeader = d.TrickOpener = nextPosition(d.DeclarerPosition);
    d.GamePhase = phaseToPlay(d.TrickLeader);
    for (int card = 1; card <= 10; ++card) {
        const auto p = static_cast<Position>(d.GamePhase - 10);
        PlayCard(d, p, chooseSlot(d, p), false);
        if (d.GamePhase == PhaseTrickComplete) NextTrick(d);
    }
    table.AddMemoLine(2, QStringLiteral("mGood luck!"));
    table.AddMemoLine(1, QStringLiteral("mHearts are trumps"));
    table.AddMemoLine(3, QStringLiteral("mA very long line that does not fit"));
    observer.ShowThinkProgress(40, 100, true);

    setObserver(nullptr);
    const QString file =
        QDir(folder).filePath(QStringLiteral("table-%1x%2.png").arg(size.width).arg(size.height));
    const bool ok = window.grab().save(file);
    std::printf("%s %s\n", qPrintable(file), ok && boxOk ? "written" : "FAILED");
    return ok && boxOk;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
    QDir().mkpath(folder);
    SetDefaultFonts();
    bool ok = writeScene({760, 500, 1.0, 1, 1, 96}, folder, seed);
    ok = writeAccountShots(folder, QStringLiteral("760")) && ok;
    ok = writeScene({1520, 1000, 2.0, 5, 2, 198}, folder, seed) && ok;
    ok = writeAccountShots(folder, QStringLiteral("1520")) && ok;
    return ok ? 0 : 1;
}
