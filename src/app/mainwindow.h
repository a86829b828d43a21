#pragma once
// The main window: a fixed 760 x 500 client area that holds the title, the main menu and the
// card table. Its handlers are small; the work is done by the routines of the game flow
// (startup.h, gameloop.h, newdeal.h, endmatch.h, cardclicks.h, menustart.h); the table draws
// through view/tableview.h and view/tabledraw.h.
#include <QImage>
#include <QWidget>
#include <memory>

#include "app/appcalls.h"
#include "app/tablesession.h"
#include "engine/choosecard.h"
#include "engine/random.h"
#include "engine/types.h"
#include "extras/extrassettings.h"
#include "extras/radio.h"
#include "look/cursors.h"
#include "look/splash.h"
#include "netplay/lanlink.h"
#include "online/accountrecords.h"
#include "online/onlinesettings.h"
#include "online/ratedgame.h"
#include "platform/paths.h"
#include "records/recordsstate.h"
#include "state/remoteconfig.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"
#include "windows/club/worldtopten.h"
#include "windows/common/noticedialog.h"
#include "windows/options/optionshost.h"
#include "windows/records/historywindow.h"
#include "windows/tournament/tourlobbyrules.h"

class BackgroundWork;
class FlightPacer;
class GameObserver;
class GameTimer;
class PendingConfigPage;
class PictureBox;
class QAction;
class QMenu;
class QTimer;
class TableView;
class TQorCardsButton;
namespace engine {
class Observer;
}
namespace platform {
class MidiPlayer;
}

class TForm1 : public QWidget, public OptionsHost
{
    Q_OBJECT
  public:
    static constexpr int DesignWidth = 760;
    static constexpr int DesignHeight = 500;

    // The state is handed by whoever builds the window (main() in the program) and outlives it.
    explicit TForm1(SharedState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls.
    PictureBox* Image1 = nullptr;
    TableView* table = nullptr;
    MainScreenControls menu;
    GameTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* TimerCal = nullptr; // turns the calendar page
    QMenu* PopupMenu1 = nullptr;
    QAction *GenCount = nullptr, *Quit = nullptr, *ChangeName = nullptr, *MConv = nullptr, *MSpeed = nullptr,
            *Help = nullptr, *About = nullptr, *Book = nullptr, *MRadio = nullptr, *MChat = nullptr;
    // The table picture at the window's size (the program-wide one scaled once per deal).
    QImage TableBackground;
    FlightPacer& pacer() { return *m_pacer; }
    platform::MidiPlayer& MediaPlayer1() { return *m_midi; }

    // Handlers.
    void Timer1Timer();
    void Timer2Timer();
    void Button7Click();
    void Button8Click();
    void Image1Click();
    void MenuButtonClick(int slot);
    void MenuButton6Click();
    void ImageCardsMouseUp(engine::Position p, Qt::MouseButton button, QPoint at);
    void ImageCardsMouseMove(engine::Position p, QPoint at);
    void ImageStolMouseUp(Qt::MouseButton button, QPoint at);
    void ImageKonMouseEnter();
    void TimerCalTimer();
    // The About menu item, and the main screen's support picture.
    void OpenAbout();
    void ImageAdvR1Click();
    // The radio set: left starts or stops the radio, right opens its window.
    void ImRadioMouseDown(Qt::MouseButton button);
    void Button9Click();
    void Button10Click();
    void BHistoryClick();
    void BModeClick();
    void QuitClick();
    void GenCountClick();
    void HelpClick();
    void ImageAdvL2Click();

    // The game's random source (seeded from the clock; a test seeds it).
    engine::Random& random() { return m_random; }
    void setRandomSeed(std::uint64_t seed) { m_random = engine::Random(seed); }
    // The computer's card chooser, searching on the machine's cores (at most eight).
    engine::CardChooser& chooser() { return *m_chooser; }
    // Tests that run several windows at once search on one thread each.
    void setSearchThreads(int threads) { m_chooser = std::make_unique<engine::CardChooser>(threads); }
    // What the table shows of the deal: the game flow, the bidding box and the search report here.
    engine::Observer& observer();
    // The program's settings and state, handed at construction.
    SharedState& state() override { return m_state; }
    const SharedState& state() const { return m_state; }
    // Where the club's web services live and how long a request may take; the configuration
    // page's fetch starts with the window, and the page's photo address is written here.
    ServiceSettings& webServices() { return m_services; }
    const ServiceSettings& webServices() const override { return m_services; }
    // The current local player, the login's outcome and the history's paths.
    RecordsState& records() { return m_records; }
    const RecordsState& records() const { return m_records; }
    // The table's deal, flow, play mode and seats.
    TableSession& session() { return m_session; }
    const TableSession& session() const { return m_session; }
    // The news of the club's configuration page, read once by the start-up.
    NewsInfo& news() { return m_news; }
    // The title screen's picture and animation.
    SplashState& titleScreen() { return m_titleScreen; }
    // The local-network links: the host's, and a guest's to its host.
    netplay::LanHost& lanHost() { return m_lanHost; }
    netplay::LanGuest& lanGuest() { return m_lanGuest; }
    // The flags of rated play: booked, under way, the cycle just settled.
    online::RatedState& rated() { return m_rated; }
    // The World Top Ten's choices, kept between its openings.
    online::ui::TopTenState& topTen() { return m_topTen; }
    // The account dialog's flags and transfer values, kept between its openings.
    online::ui::AccountDialogState& accountDialog() { return m_accountDialog; }
    // The account windows' settings.
    const online::ui::AccountUiSettings& accountUiSettings() const { return m_accountUiSettings; }
    // The account settings, read by the start-up's sign-in off the window thread.
    const online::OnlineSettings& onlineSettings() const { return m_onlineSettings; }
    // The extras' settings: the advert and station lists, the about box's links, the payment ids.
    extras::ExtrasSettings& extras() { return m_extras; }
    // The radio's settings file and station list, in the parent folder.
    extras::RadioSettingsStore& radioStore() { return m_radioStore; }
    // The club account's records: the signed-in user, the game record, the tables and photos.
    online::AccountData& account() { return m_account; }
    const online::AccountData& account() const { return m_account; }
    // What the window's code and its table session call in the windows and services plugged in
    // (app/appcalls.h): nothing until InstallServices or a test gives it calls. The start-up's
    // requests, which make calls on worker threads, finish before the calls change.
    app::AppCalls& calls() { return *m_calls; }
    void setCalls(std::unique_ptr<app::AppCalls> calls);
    // Whether the deferred start-up has run; whether it failed (the program then ends).
    bool startupDone() const { return m_startupDone; }
    // A card of the table is flying now (the paint handler and the card clicks wait).
    bool cardInFlight() const;
    bool startFailed() const { return m_startFailed; }
    // The menu items of a running match.
    void setMatchMenuItems(bool enabled);
    // The screen cursor as saved at every paint and after the options.
    SavedScreenCursor SavedCursor;
    // The web requests of the start-up wait here, off the window thread.
    BackgroundWork& background() { return *m_background; }

    // What the options dialog changes here (app/mainwindowoptions.cpp).
    QWidget& optionsParent() override { return *this; }
    MainScreenControls& menuControls() override { return menu; }
    int& optionsPageIndex() override { return m_optionsPageIndex; }
    // The tournament Top Ten's ranking, kept between its openings.
    int& tourTopKind() { return m_tourTopKind; }
    app::TourLobbyState& tourLobby() { return m_tourLobby; }
    HistoryWindowState& historyWindow() { return m_historyWindow; }
    // The notice dialog's lines, kept until the next notice.
    LinkLines& linkLines() { return m_linkLines; }
    void applyCursors(bool withOptions) override;
    void applyLanguage() override;
    void applyButtonStyle() override;
    void applyWindowSize() override;
    void applyMainFonts() override;
    void applyTableColor() override;
    void redrawWithNewPictures() override;

  signals:
    // The window has closed: the program ends.
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void FormCreate();
    void createMenuControls();
    void createSideIcons();
    void createTimersAndMenu();
    void connectMenuItems();
    void connectSideIcons();
    // The radio starts with the program when it was playing at the last exit.
    void startRadioWithProgram();
    void PaintMainForm();
    // Whether a point of the window lies on one of the four hands or the trick.
    bool overHandOrTrick(QPoint at) const;

    SharedState& m_state;
    ServiceSettings m_services;
    RecordsState m_records;
    TableSession m_session;
    NewsInfo m_news;
    SplashState m_titleScreen;
    netplay::LanHost m_lanHost;
    netplay::LanGuest m_lanGuest;
    online::RatedState m_rated;
    online::ui::TopTenState m_topTen;
    online::ui::AccountDialogState m_accountDialog;
    const online::ui::AccountUiSettings m_accountUiSettings;
    const online::OnlineSettings m_onlineSettings;
    // Built from the service settings above, and the radio's store from them: keep this order.
    extras::ExtrasSettings m_extras{m_services};
    extras::RadioSettingsStore m_radioStore{platform::parentDir(), m_extras};
    online::AccountData m_account;
    std::unique_ptr<app::AppCalls> m_calls = std::make_unique<app::AppCalls>();
    engine::Random m_random;
    std::unique_ptr<engine::CardChooser> m_chooser;
    std::unique_ptr<FlightPacer> m_pacer;
    std::unique_ptr<GameObserver> m_observer;
    std::unique_ptr<platform::MidiPlayer> m_midi;
    std::unique_ptr<PendingConfigPage> m_configPage;
    std::unique_ptr<BackgroundWork> m_background;
    bool m_startupDone = false;
    bool m_startFailed = false;
    int m_optionsPageIndex = 0;
    int m_tourTopKind = 0;
    app::TourLobbyState m_tourLobby;
    HistoryWindowState m_historyWindow;
    LinkLines m_linkLines;
};
