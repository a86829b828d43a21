// bridge-screenshot: builds the card table of a network match in the middle of a seeded deal and
// writes pictures of it at the base size and at twice the base size, with the bidding box of its
// auction (skinned in Russian, plain in English), the chat line, the login dialog's host and
// guest pages and the wait window, in English and in Russian; the advertisement dialog and the
// radio window in both looks; the calendar beside the menu at both sizes, the calendar's pages of
// some days, and the support dialog and the about box in both looks, in English and Russian; and
// the club account windows.
//   bridge-screenshot [output folder] [seed]
// Run under the offscreen platform: QT_QPA_PLATFORM=offscreen bridge-screenshot shots
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "accountshots.h"
#include "engine/auction.h"
#include "engine/dealstate.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "engine/ui/formtorg.h"
#include "extras/calendarpages.h"
#include "extras/extrassettings.h"
#include "extras/radiolists.h"
#include "extras/ui/formabout.h"
#include "extras/ui/formadv.h"
#include "extras/ui/formradio.h"
#include "extras/ui/formthank.h"
#include "optionsshots.h"
#include "platform/numeric.h"
#include "records/formpassword.h"
#include "records/formwait.h"
#include "records/recordsstate.h"
#include "recordsshots.h"
#include "shared/cardload.h"
#include "shared/graphics.h"
#include "shared/picturebox.h"
#include "shared/pictures.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "shared/wordrow.h"
#include "shared/words.h"
#include "sideiconshots.h"
#include "view/calendarsetup.h"
#include "view/flightpacer.h"
#include "view/mainscreen.h"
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

// The file name of a picture: English pictures carry no language mark.
QString picturePath(const QString& folder, const QString& stem, const Size& size)
{
    const QString lang = shared().Language == 1 ? QStringLiteral("-ru") : QString();
    return QDir(folder).filePath(
        QStringLiteral("%1-%2x%3%4.png").arg(stem).arg(size.width).arg(size.height).arg(lang));
}

bool saved(QWidget& widget, const QString& file)
{
    const bool ok = widget.grab().save(file);
    std::printf("%s %s\n", qPrintable(file), ok ? "written" : "FAILED");
    return ok;
}

// The login dialog of network play: the host's page with a listen that failed, the guest's page
// with the machine's addresses; the wait window of a host with one guest and of a guest that
// found no game.
bool writeDialogs(const Size& size, const QString& folder)
{
    SharedState& s = shared();
    const int lang = s.Language;
    s.NetworkMode = true;
    s.LastLoginName = lang == 1 ? QStringLiteral("Петя") : QStringLiteral("Ann");
    s.LanAddress = QStringLiteral("192.168.0.10");
    recordsState().PlayerSlot = 6;
    CreateFormWait();
    bool ok = true;
    {
        TFormPassword host(nullptr);
        host.setAttribute(Qt::WA_DeleteOnClose, false);
        host.show();
        host.Label4->setText(Qor_1_WordsAll::PortInUse[lang]);
        host.Label4->show();
        ok = saved(host, picturePath(folder, QStringLiteral("login-host"), size)) && ok;
        host.RadioItems[1]->click();
        host.Button3Click();
        ok = saved(host, picturePath(folder, QStringLiteral("login-guest"), size)) && ok;
    }
    TFormWait& wait = *FormWait();
    wait.PrepareHost();
    wait.show();
    wait.ShowGuestCount(0);
    ok = saved(wait, picturePath(folder, QStringLiteral("wait-host"), size)) && ok;
    wait.PrepareGuest();
    wait.ConnectionFailed();
    wait.Timer1Timer();
    ok = saved(wait, picturePath(folder, QStringLiteral("wait-guest"), size)) && ok;
    wait.hide();
    return ok;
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
    table.Button7->setText(Qor_1_WordsAll::Ok[s.Language]);
    table.Button8->setText(UWords::ExitToMenu[s.Language]);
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
    const bool russian = s.Language == 1;
    const QStringList names = russian ? QStringList{"", "Оля", "Петя", "PC", "Игрок"}
                                      : QStringList{"", "Olga", "Peter", "PC", "Player"};
    const char colours[] = {' ', 'b', 'g', 'b', 'y'};
    for (int p = 1; p <= 4; ++p)
        table.ShowSay(p, names[p], QLatin1Char(colours[p]));

    // The Russian pictures show the skinned bidding box, the English ones the plain one.
    s.SkinnedDialogs = russian;
    auto* box = new TFormTorg(&window);
    box->show();
    const bool turnOk =
        runAuction(d, *box,
                   QDir(folder).filePath(
                       QStringLiteral("biddingbox-turn-%1%2.png").arg(size.width).arg(russian ? "-ru" : "")));
    const bool boxOk =
        turnOk && box->grab().save(QDir(folder).filePath(
                      QStringLiteral("biddingbox-%1%2.png").arg(size.width).arg(russian ? "-ru" : "")));
    box->plainSet().ok->click();

    // Two tricks and two cards of the third.
    d.TrickLeader = d.TrickOpener = nextPosition(d.DeclarerPosition);
    d.GamePhase = phaseToPlay(d.TrickLeader);
    for (int card = 1; card <= 10; ++card) {
        const auto p = static_cast<Position>(d.GamePhase - 10);
        PlayCard(d, p, chooseSlot(d, p), false);
        if (d.GamePhase == PhaseTrickComplete) NextTrick(d);
    }
    const QStringList chat =
        russian ? QStringList{"sУдачи!", "sЧервы козыри", "sХорошо сыграно"}
                : QStringList{"sGood luck!", "sHearts are trumps", "sA very long line that does not fit"};
    table.AddMemoLine(2, chat[0]);
    table.AddMemoLine(1, chat[1]);
    table.AddMemoLine(3, chat[2]);
    table.Edit1->setText(russian ? QStringLiteral("Привет всем") : QStringLiteral("Hello all"));
    observer.ShowThinkProgress(40, 100, true);

    setObserver(nullptr);
    const QString file = picturePath(folder, QStringLiteral("table"), size);
    const bool ok = window.grab().save(file);
    std::printf("%s %s\n", qPrintable(file), ok && boxOk ? "written" : "FAILED");
    return ok && boxOk;
}

// The main screen's calendar on the table at a window size, on a day of two Easters.
bool writeCalendar(const Size& size, const QString& folder, int language)
{
    SharedState& s = shared();
    s.WindowScaleX = s.WindowScaleY = s.WindowScale = size.scale;
    s.Language = static_cast<std::uint8_t>(language);
    LoadGraphics(false);
    QWidget window;
    window.setFixedSize(size.width, size.height);
    MainScreenControls c;
    c.window = &window;
    c.Image1 = new PictureBox(&window);
    c.Image1->place(window.rect());
    QPainter(&c.Image1->canvas()).drawImage(0, 0, pictures().TableBackground.scaled(window.size()));
    c.ImCalL = new PictureBox(&window);
    c.ImCalR = new PictureBox(&window);
    c.TimerCal = new QTimer(&window);
    mainScreenServices().MakeCalendarPages = [](const QString& font, int day, int month, int lang,
                                                TInfoCal& info, int& count) {
        return extras::MakeCalendarPages(font, day, month, lang, info, count, QDate(2025, 4, 20));
    };
    mainScreen().MenuShown = true;
    const bool made = SetupCalendar(c);
    CalendarTick(c, QTime(12, 0)); // the right page turns once
    window.show();
    const QString file = QDir(folder).filePath(QStringLiteral("calendar-%1x%2-%3.png")
                                                   .arg(size.width)
                                                   .arg(size.height)
                                                   .arg(PictureLanguageCode[language]));
    const bool ok = made && window.grab().save(file);
    std::printf("%s %s\n", qPrintable(file), ok ? "written" : "FAILED");
    mainScreenServices() = {};
    return ok;
}

// Every page of some days, three times enlarged, with the tooltips beneath.
bool writeCalendarPages(const QString& folder, int language)
{
    const QDate days[] = {{2025, 4, 20}, {2022, 9, 8}, {2026, 1, 19}, {2024, 9, 12}, {2026, 12, 31}};
    constexpr int zoom = 3, cell = 60 * zoom + 20, row = 100 * zoom + 70;
    QImage sheet(4 * cell, row * static_cast<int>(std::size(days)), QImage::Format_RGB32);
    sheet.fill(QColor(0, 90, 40));
    QPainter p(&sheet);
    QFont hintFont(QStringLiteral("DejaVu Sans"));
    hintFont.setPixelSize(12);
    p.setFont(hintFont);
    p.setPen(Qt::white);
    bool ok = true;
    for (std::size_t d = 0; d < std::size(days); ++d) {
        TInfoCal info;
        for (QImage& page : info.TB) {
            page = QImage(60, 100, QImage::Format_RGB32);
            page.fill(QColor(0, 90, 40));
        }
        int count = 0;
        ok = extras::MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, language, info, count,
                                       days[d]) &&
             ok;
        for (int k = 0; k < std::min(count, 4); ++k) {
            const QRect at(k * cell + 10, static_cast<int>(d) * row + 5, 60 * zoom, 100 * zoom);
            p.drawImage(at, info.TB[static_cast<std::size_t>(k)].scaled(at.size()));
            p.drawText(QRect(at.left(), at.bottom() + 4, at.width(), 60), Qt::TextWordWrap | Qt::AlignHCenter,
                       info.Hint[static_cast<std::size_t>(k)]);
        }
    }
    p.end();
    const QString file =
        QDir(folder).filePath(QStringLiteral("calendarpages-%1.png").arg(PictureLanguageCode[language]));
    ok = sheet.save(file) && ok;
    std::printf("%s %s\n", qPrintable(file), ok ? "written" : "FAILED");
    return ok;
}

// One window of the extras, shown and pictured.
template <typename Form> bool writeForm(const QString& file)
{
    Form form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    const bool ok = form.grab().save(file);
    std::printf("%s %s\n", qPrintable(file), ok ? "written" : "FAILED");
    return ok;
}

// The support dialog and the about box: the picture look and the plain look in each header style.
bool writeExtrasDialogs(const QString& folder, int language)
{
    SharedState& s = shared();
    s.Language = static_cast<std::uint8_t>(language);
    bool ok = true;
    const struct
    {
        bool pictures;
        std::uint8_t style;
        const char* name;
    } looks[] = {{true, 3, "pictures"}, {false, 1, "plain1"}, {false, 2, "plain2"}, {false, 3, "plain3"}};
    for (const auto& look : looks) {
        const auto save = [&](QWidget& form, const char* what, const std::function<void()>& shown) {
            s.SkinnedDialogs = look.pictures;
            s.PlainCaptionStyle = look.style;
            form.show();
            shown();
            const QString file = QDir(folder).filePath(
                QStringLiteral("%1-%2-%3.png")
                    .arg(QLatin1String(what), QLatin1String(look.name), PictureLanguageCode[language]));
            const bool saved = form.grab().save(file);
            std::printf("%s %s\n", qPrintable(file), saved ? "written" : "FAILED");
            ok = saved && ok;
        };
        s.SkinnedDialogs = look.pictures;
        s.PlainCaptionStyle = look.style;
        TFormThank thank;
        save(thank, "support", [&thank] {
            for (int tick = 0; tick < 7; ++tick)
                thank.Timer48Timer();
        });
        if (look.style == 1) continue; // the about box has one plain look
        s.SkinnedDialogs = look.pictures;
        TFormAbout about;
        save(about, "about", [] {});
    }
    return ok;
}

bool writeExtras(const QString& folder)
{
    SharedState& s = shared();
    // No advert server runs here: the bars show the failure text.
    extras::extrasSettings().AdvertListAddress = QStringLiteral("http://127.0.0.1:1/adverts");
    s.RadioListFromServer = false;
    bool ok = true;
    for (const double scale : {1.0, 2.0})
        for (const int language : {0, 1})
            for (const int look : {0, 1, 2, 3}) {
                s.WindowScaleX = s.WindowScaleY = s.WindowScale = scale;
                s.Language = static_cast<std::uint8_t>(language);
                s.SkinnedDialogs = look == 0;
                s.PlainCaptionStyle = static_cast<std::uint8_t>(look == 0 ? 2 : look);
                s.Radio = extras::DefaultRadio();
                const QString tag =
                    QStringLiteral("%1-%2-%3")
                        .arg(look == 0 ? QStringLiteral("picture") : QStringLiteral("plain%1").arg(look))
                        .arg(language == 0 ? QStringLiteral("en") : QStringLiteral("ru"))
                        .arg(scale == 1.0 ? 760 : 1520);
                ok = writeForm<TFormAdv>(QDir(folder).filePath(QStringLiteral("adverts-%1.png").arg(tag))) &&
                     ok;
                ok = writeForm<TFormRadio>(QDir(folder).filePath(QStringLiteral("radio-%1.png").arg(tag))) &&
                     ok;
            }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
    QDir().mkpath(folder);
    SetDefaultFonts();
    bool ok = true;
    for (const int lang : {0, 1}) {
        shared().Language = static_cast<std::uint8_t>(lang);
        for (const Size& size : {Size{760, 500, 1.0, 1, 1, 96}, Size{1520, 1000, 2.0, 5, 2, 198}}) {
            ok = writeScene(size, folder, seed) && ok;
            ok = writeDialogs(size, folder) && ok;
        }
    }
    DestroyFormWait();
    ok = writeExtras(folder) && ok;
    for (const int language : {0, 1}) {
        ok = writeCalendar({760, 500, 1.0, 1, 1, 96}, folder, language) && ok;
        ok = writeCalendar({1520, 1000, 2.0, 5, 2, 198}, folder, language) && ok;
        ok = writeCalendarPages(folder, language) && ok;
        ok = writeExtrasDialogs(folder, language) && ok;
    }
    ok = writeAccountShots(folder, QStringLiteral("760")) && ok;
    ok = writeAccountShots(folder, QStringLiteral("1520")) && ok;
    ok = writeOptionsShots(folder) && ok;
    ok = writeRecordsShots(folder) && ok;
    ok = writeSideIconShots(folder) && ok;
    return ok ? 0 : 1;
}
