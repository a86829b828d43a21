/*
 * Builds the main window and routes its events to the routines that act on them. The constructor
 * makes the controls, timers, popup menu and observer; the first show queues the start-up, and
 * only its success starts the game and tune timers and lets a click or a key leave the title. From
 * then on the handlers pass the form to free functions, with the session's screen value and the
 * shared state deciding what may happen. Background requests must be waited for before the objects
 * they use are replaced or destroyed.
 */
#include "app/mainwindow.h"

#include "app/extrascalls.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <chrono>

#include "app/cardclicks.h"
#include "app/chatline.h"
#include "app/gameloop.h"
#include "app/gameobserver.h"
#include "app/gametimer.h"
#include "app/helppage.h"
#include "app/leavegame.h"
#include "app/mainhints.h"
#include "app/mainlook.h"
#include "app/menucommands.h"
#include "app/menustart.h"
#include "app/newschatcalls.h"
#include "app/startup.h"
#include "engine/dealstate.h"
#include "engine/observer.h"
#include "look/cursors.h"
#include "look/dialogplace.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/sounds.h"
#include "online/webclient.h"
#include "platform/backgroundwork.h"
#include "platform/midiplayer.h"
#include "platform/paths.h"
#include "platform/resourcepack.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/pendingconfigpage.h"
#include "state/remoteconfig.h"
#include "state/state.h"
#include "view/calendarsetup.h"
#include "view/flightoverlay.h"
#include "view/flightpacer.h"
#include "view/gifsign.h"
#include "view/newschat.h"
#include "view/sideicons.h"
#include "view/tableview.h"
#include "windows/club/chatwindow.h"
#include "windows/options/optionsdialog.h"
#include "words/words.h"

using engine::Position;

namespace {

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

TForm1::TForm1(SharedState& state, QWidget* parent)
    : QWidget(parent), menu(state), m_state(state), m_session(state), m_random(clockSeed()),
      m_chooser(std::make_unique<engine::CardChooser>(engine::DefaultSearchThreads())),
      m_midi(std::make_unique<platform::MidiPlayer>()), m_background(std::make_unique<BackgroundWork>(*this))
{
    m_session.setCalls(*m_calls);
    online::sharedWebClient().setTimeouts(m_services.Timeouts);
    FormCreate();
}

// The body runs while the members and the child widgets still exist: C++ destroys the members
// after it, and QWidget deletes the remaining children last. Whatever a late tick or request could
// touch must therefore be stopped here.
TForm1::~TForm1()
{
    // The start-up's requests end (their time-outs bound them) before what they report to goes.
    m_background->waitForAll();
    // Timers stop before the pictures and the observer go.
    Timer1->stop();
    Timer2->stop();
    TimerCal->stop();
    m_calls->ShutdownAudio();
}

void TForm1::setCalls(std::unique_ptr<app::AppCalls> calls)
{
    // Running requests may still use the old object, so they finish first. The assignment then
    // destroys that object, and the session must be given the new one before it makes another
    // call.
    m_background->waitForAll();
    m_calls = std::move(calls);
    m_session.setCalls(*m_calls);
}

// Runs once, from the constructor, and depends on its order: the background picture, the table,
// the menu controls and the timers come first, then the connections and helpers that need them.
void TForm1::FormCreate()
{
    SharedState& s = m_state;
    // 1-2. File names, the program folder and the game constants.
    s.ProgramDir = platform::programDir();
    // Ends the path in a slash whether or not programDir gave one, so a file name can be appended
    // directly.
    if (!s.ProgramDir.endsWith(QLatin1Char('/'))) s.ProgramDir += QLatin1Char('/');
    s.ClubFileName = QStringLiteral("Bridge.clb");
    s.SettingsFileName = QStringLiteral("Bridge.ini");
    s.NetClubFileName = QStringLiteral("Bridge.net");
    s.GameId = 43;
    s.GameCode = 43;
    s.HandSize = {13, 13};
    s.OwnSeat = 4;
    s.PlayerCount = 4;
    s.DealsPerSession = 16;
    s.RatedBookingCharge = 8000;
    m_session.flow().AccountState = app::SignedOut;
    m_session.flow().TourGame = 0;

    // 3. The configuration page (news and service paths), fetched while the window comes up; a
    // failure leaves it empty and says nothing.
    m_configPage = std::make_unique<PendingConfigPage>(m_services);

    // 5. The program's private temporary folder (the title tune lives there).
    InitTempPath();

    // 4, 6. Caption and size.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(UWords::GameNames[s.Language]);
    setFixedSize(DesignWidth, DesignHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    // Made before the other children: Qt stacks later siblings above earlier ones, so this
    // window-sized picture lies under the controls instead of hiding them.
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place(QRect(0, 0, DesignWidth, DesignHeight));
    connect(Image1, &PictureBox::clicked, this, &TForm1::Image1Click);
    Image1->installEventFilter(this);

    // 7-8. Title mode; every menu and table control hidden.
    table = new TableView(m_state, m_session.deal(), this);
    createMenuControls();
    createTimersAndMenu();
    table->setGameTimer(Timer1->timer());
    app::setScreen(m_state, m_session.flow(), app::Screen::Title);
    m_session.deal().GameRunning = false;

    // The table reports what the user did.
    for (int i = 1; i <= 4; ++i) {
        // The lambdas capture p by value, so each box keeps reporting its own position. Entry 0 of
        // ImageCards is not used here.
        const auto p = static_cast<Position>(i);
        PictureBox* box = table->ImageCards[i];
        // Without tracking, Qt reports moves only while a mouse button is held.
        box->setMouseTracking(true);
        connect(box, &PictureBox::mouseReleased, this,
                [this, p](Qt::MouseButton b, QPoint at) { ImageCardsMouseUp(p, b, at); });
        connect(box, &PictureBox::mouseMoved, this, [this, p](QPoint at) { ImageCardsMouseMove(p, at); });
    }
    connect(table->ImageStol, &PictureBox::mouseReleased, this, &TForm1::ImageStolMouseUp);
    connect(table->ImageKon, &PictureBox::mouseEntered, this, &TForm1::ImageKonMouseEnter);
    connect(table->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(table->Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(table, &TableView::ChatLineEntered, this,
            [this](const QString& line) { SendChatLine(*this, line); });

    // 10. The program's own cursors, screen cursors 31..34.
    InstallCursors(platform::ResourcePack::own());

    // 12. The menu pictures of the lower corners.
    menu.PngMenu1 =
        platform::ResourcePack::own().readImage(platform::ResourceKind::Png, QStringLiteral("PngMenu1"));
    menu.PngMenu2 =
        platform::ResourcePack::own().readImage(platform::ResourceKind::Png, QStringLiteral("PngMenu2"));

    // Installs its filter on menu and table controls, so both sets must exist by now. The window
    // is its parent and deletes it.
    new app::MainHints(*this);
    m_pacer = std::make_unique<SleepingPacer>(table->overlay());
    // Until this line there is no observer, which is why cardInFlight tests the pointer first.
    m_observer = std::make_unique<GameObserver>(*this);
}

// Creates the menu's controls hidden and connects the buttons. The structure menu only points to
// the controls; the window owns them as their parent.
void TForm1::createMenuControls()
{
    menu.window = this;
    menu.Image1 = Image1;
    const auto button = [this](const QString& name) {
        auto* b = new TQorCardsButton(this);
        b->setObjectName(name);
        // A click leaves the keyboard focus where it was, so the button does not draw later key
        // events to itself.
        b->setFocusPolicy(Qt::NoFocus);
        b->setLightFont(true);
        b->hide();
        return b;
    };
    const auto picture = [this](const QString& name) {
        auto* p = new PictureBox(this);
        p->setObjectName(name);
        p->hide();
        return p;
    };
    for (int k = 1; k <= 6; ++k)
        menu.Button[static_cast<std::size_t>(k)] = button(QStringLiteral("Button%1").arg(k));
    // k is both the button's number and the slot that StartMemberMatch receives, 1 to 5; the sixth
    // button starts a new player's match instead.
    for (int k = 1; k <= 5; ++k)
        connect(menu.Button[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { MenuButtonClick(k); });
    connect(menu.Button[6], &QPushButton::clicked, this, &TForm1::MenuButton6Click);
    for (int k = 1; k <= 4; ++k) {
        menu.Panel[static_cast<std::size_t>(k)] = button(QStringLiteral("Panel%1").arg(k));
        // Qt passes mouse events through these panels as if they were not there, so a press
        // reaches the widget beneath.
        menu.Panel[static_cast<std::size_t>(k)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    menu.Button9 = button(QStringLiteral("Button9"));
    menu.Button9->setToolTip(QStringLiteral("80"));
    menu.Button10 = button(QStringLiteral("Button10"));
    menu.Button11 = button(QStringLiteral("Button11"));
    menu.BHistory = button(QStringLiteral("BHistory"));
    menu.BMode = button(QStringLiteral("BMode"));
    connect(menu.Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(menu.Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    // Exit takes the same way as the window's close box, through closeEvent and its question.
    connect(menu.Button11, &QPushButton::clicked, this, &QWidget::close);
    connect(menu.BHistory, &QPushButton::clicked, this, &TForm1::BHistoryClick);
    connect(menu.BMode, &QPushButton::clicked, this, &TForm1::BModeClick);
    menu.ImTitle = picture(QStringLiteral("ImTitle"));
    menu.ImCaption = picture(QStringLiteral("ImCaption"));
    menu.ImElite = picture(QStringLiteral("ImElite"));
    menu.ImageSvLeft = picture(QStringLiteral("ImageSvLeft"));
    menu.ImageSvRight = picture(QStringLiteral("ImageSvRight"));
    menu.ImCalL = picture(QStringLiteral("ImCalL"));
    menu.ImCalR = picture(QStringLiteral("ImCalR"));
    menu.ImAc = picture(QStringLiteral("ImAc"));
    menu.ImAc->setCursor(Qt::PointingHandCursor);
    const auto animator = [this](const QString& name, const QString& gif) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* movie = new QMovie(label);
        // A GIF that cannot be loaded leaves the label without a movie, but the pointer in menu is
        // still valid. The movie belongs to the label and goes with it.
        if (LoadGifFromLib(gif, QString(), *movie)) label->setMovie(movie);
        label->hide();
        return label;
    };
    menu.RxGIFAn1 = animator(QStringLiteral("RxGIFAn1"), QStringLiteral("GifMenu1"));
    menu.RxGIFAn2 = animator(QStringLiteral("RxGIFAn2"), QStringLiteral("GifMenu2"));
    createSideIcons();
}

void TForm1::createSideIcons()
{
    const auto picture = [this](PictureBox*& box, const char* name) {
        box = new PictureBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
    };
    picture(menu.ImageAdvL1, "ImageAdvL1");
    picture(menu.ImageAdvL2, "ImageAdvL2");
    picture(menu.ImageAdvL3, "ImageAdvL3");
    picture(menu.ImageAdvR1, "ImageAdvR1");
    picture(menu.ImageAdvR2, "ImageAdvR2");
    picture(menu.ImageAdvR3, "ImageAdvR3");
    picture(menu.ImHp, "ImHp");
    picture(menu.ImTR, "ImTR");
    picture(menu.ImRadio, "ImRadio");
    picture(menu.ImNews, "ImNews");
    const auto sign = [this](GifSign*& box, const char* name) {
        box = new GifSign(this);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
    };
    sign(menu.RxGIFAnNews, "RxGIFAnNews");
    sign(menu.RxGIFAnChat, "RxGIFAnChat");
    connectSideIcons();
}

void TForm1::connectSideIcons()
{
    const auto onClick = [this](PictureBox* box, auto handler) {
        connect(box, &PictureBox::clicked, this, handler);
    };
    onClick(menu.ImageAdvL1, [this] { app::OpenAdverts(m_state, m_extras, this); });
    onClick(menu.ImageAdvL2, [this] { ImageAdvL2Click(); });
    onClick(menu.ImageAdvL3, [this] { app::OpenStoreLink(*this); });
    onClick(menu.ImageAdvR1, [this] { ImageAdvR1Click(); });
    onClick(menu.ImageAdvR2, [this] { app::OpenWorldTopTen(*this); });
    onClick(menu.ImageAdvR3, [this] { app::OpenStatistics(*this); });
    onClick(menu.ImAc, [this] { OpenAccount(*this); });
    onClick(menu.ImHp, [this] { app::OpenOnlineHelp(*this); });
    onClick(menu.ImTR, [this] { app::OpenTournament(*this); });
    onClick(menu.ImCaption, [this] { app::NextCaptionStyle(*this); });
    // A press instead of a click, because the handler needs to know which mouse button was used.
    connect(menu.ImRadio, &PictureBox::mousePressed, this, &TForm1::ImRadioMouseDown);
    connect(menu.RxGIFAnNews, &GifSign::clicked, this, [this] { app::OpenNews(menu, m_services); });
    connect(menu.RxGIFAnChat, &GifSign::clicked, this, [this] { app::OpenChat(*this); });
    for (PictureBox* box : {menu.ImageAdvL1, menu.ImageAdvL2, menu.ImageAdvL3, menu.ImageAdvR1,
                            menu.ImageAdvR2, menu.ImageAdvR3, menu.ImHp, menu.ImTR})
        box->setCursor(Qt::PointingHandCursor);
}

void TForm1::createTimersAndMenu()
{
    Timer1 = new GameTimer(this, [this] { Timer1Timer(); });
    // At 20 ms the game loop gets at most about 50 ticks a second. This timer and Timer2 are only
    // set up here; PaintMainForm starts them after a successful start-up.
    Timer1->setInterval(20);
    Timer2 = new QTimer(this);
    Timer2->setInterval(55);
    TimerCal = new QTimer(this);
    menu.TimerCal = TimerCal;
    connect(TimerCal, &QTimer::timeout, this, &TForm1::TimerCalTimer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    PopupMenu1 = new QMenu(this);
    // The object name doubles as the first text, until ApplyLanguage puts the words of the
    // interface language in its place.
    const auto item = [this](const char* name) {
        QAction* a = PopupMenu1->addAction(QString::fromLatin1(name));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    GenCount = item("GenCount");
    Quit = item("Quit");
    ChangeName = item("ChangeName");
    MConv = item("MConv");
    MSpeed = item("MSpeed");
    Help = item("Help");
    About = item("About");
    Book = item("Book");
    MRadio = item("MRadio");
    MChat = item("MChat");
    // The match's items wait for a match, the radio and the chat for the end of the title.
    for (QAction* a : {GenCount, Quit, ChangeName, MConv, MRadio, MChat})
        a->setEnabled(false);
    connectMenuItems();
}

void TForm1::connectMenuItems()
{
    const auto onTrigger = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, handler);
    };
    onTrigger(GenCount, [this] { GenCountClick(); });
    onTrigger(Quit, [this] { QuitClick(); });
    onTrigger(ChangeName, [this] { app::ChangeName(*this); });
    onTrigger(MConv, [this] { app::OpenZoneMap(*this); });
    onTrigger(MSpeed, [this] { app::OpenSpeed(*this); });
    onTrigger(Help, [this] { HelpClick(); });
    onTrigger(About, [this] { OpenAbout(); });
    onTrigger(Book, [this] { app::OpenLocalStatistics(*this); });
    onTrigger(MRadio, [this] { app::OpenRadio(m_state, m_radioStore, this); });
    onTrigger(MChat, [this] { app::OpenChat(*this); });
}

void TForm1::setMatchMenuItems(bool enabled)
{
    for (QAction* a : {Quit, GenCount, MConv})
        a->setEnabled(enabled);
    // A change of name needs more than a running match: it is barred in network mode and during a
    // rated game. The comparison relies on the order of the enum, so a state numbered after
    // RatedGame bars it too.
    ChangeName->setEnabled(enabled && !m_state.NetworkMode && m_session.flow().AccountState < app::RatedGame);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The deferred start-up runs once, after the window is on the screen, in its middle.
    if (m_state.FirstPaintPending) {
        // Cleared at once, so showing the window again, after a hide for example, does not run the
        // start-up twice.
        m_state.FirstPaintPending = false;
        CentreOnScreen(*this);
        QTimer::singleShot(0, this, [this] { PaintMainForm(); });
    }
    FollowMenuVisibility(*this);
}

void TForm1::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    FollowMenuVisibility(*this);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimising and restoring arrive as a state change and need not bring a show or hide event of
    // their own.
    if (event->type() == QEvent::WindowStateChange) FollowMenuVisibility(*this);
}

void TForm1::PaintMainForm()
{
    app::SetHintStyle();
    // After a failure m_startupDone stays false and the timers stay off: the title ignores clicks
    // and keys, closing does not save the settings, and main returns 1.
    if (!RunDeferredStartup(*this, *m_configPage)) {
        m_startFailed = true;
        return;
    }
    m_startupDone = true;
    Timer1->start();
    Timer2->start();
}

engine::Observer& TForm1::observer()
{
    return *m_observer;
}

bool TForm1::cardInFlight() const
{
    return m_observer && m_observer->cardInFlight();
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    Book->setEnabled(!m_state.NetworkMode);
    // Only copies: the pictures are drawn by the routines into their own canvases.
    if (cardInFlight()) return;
    // Only the table screen gets a background from here. On the title and the menu nothing is
    // painted, and an image that is still null is skipped.
    if (!m_state.TitleMode && !TableBackground.isNull() && m_session.flow().screen == app::Screen::Table) {
        QPainter painter(this);
        painter.drawImage(0, 0, TableBackground);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The window's picture covers its whole client area: its paints are the window's.
    if (watched == Image1 && event->type() == QEvent::Paint) SavedCursor.save();
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    // Releasing any key that reaches the window does what a click on the title picture does;
    // before the start-up is done it has no effect.
    if (m_session.flow().screen == app::Screen::Title && m_startupDone) Image1Click();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The query does more than ask: when it returns true the timers are already stopped and the
    // pictures freed, so the close must go through. On false, ignore tells Qt to keep the window
    // open.
    if (!app::FormCloseQuery(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    // The windows opened beside the main window go with it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this) window->hide();
    // main ends the event loops on this signal, so it comes after the other windows are hidden.
    emit closed();
}

bool TForm1::overHandOrTrick(QPoint at) const
{
    // childAt gives the deepest widget at the point, which may lie inside a hand's picture, so the
    // parents are climbed until the window itself. A spot without a child gives null, and the
    // answer is false at once. The search starts at begin() + 1 because hands are numbered from 1.
    for (const QWidget* w = childAt(at); w && w != this; w = w->parentWidget())
        if (w == table->ImageStol ||
            std::find(table->ImageCards.begin() + 1, table->ImageCards.end(), w) != table->ImageCards.end())
            return true;
    return false;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // Over a hand or the trick a right click speaks a card; everywhere else it opens the menu, at
    // every moment of the match.
    if (!overHandOrTrick(event->pos())) PopupMenu1->popup(event->globalPos());
}

void TForm1::Image1Click()
{
    // The picture lies under the other screens as well, so a click outside the title, or before
    // the start-up is done, must do nothing.
    if (m_session.flow().screen != app::Screen::Title || !m_startupDone) return;
    ApplyMainFonts(*this);
    calls().ApplyWindowSize();
    MRadio->setEnabled(true);
    startRadioWithProgram();
    MChat->setEnabled(true);
    EnterMainMenu(*this);
}

void TForm1::startRadioWithProgram()
{
    SharedState& s = m_state;
    if (!s.Radio.CanUse || !s.Radio.Enabled) return;
    // The radio and the title tune do not play together.
    if (s.MusicOn) {
        // Stopping the tune alone is not enough: while MusicOn is set, Timer2Timer finds the
        // player silent at its next tick, about 55 ms later, and starts the tune again.
        s.MusicOn = false;
        app::services().sound.StopTitleTune();
    }
    calls().StartRadio();
}

void TForm1::TimerCalTimer()
{
    CalendarTick(menu, QTime::currentTime());
    // A new chat message during a match opens the chat when the player asked for it.
    app::NewsChatPoll(menu, [this] {
        if (app::GameOn(m_session.flow()) && menu.newsChat.ChatOpenOnNew && !online::ui::ChatWindowShown())
            app::OpenChat(*this);
    });
}

void TForm1::ImRadioMouseDown(Qt::MouseButton button)
{
    app::RadioMouseDown(m_state, m_radioStore, this, button);
    ShowRadioIcon(menu);
}

void TForm1::OpenAbout()
{
    app::services().sound.PlaySound(QStringLiteral("WOpenFo"));
    calls().ShowAbout(this);
}

void TForm1::ImageAdvR1Click()
{
    app::services().sound.PlaySound(QStringLiteral("WOpenFo"));
    calls().ShowThank(this);
}

void TForm1::Button9Click()
{
    app::OpenTopTen(*this);
}

void TForm1::Button10Click()
{
    OpenOptions(*this);
    SavedCursor.save();
    Book->setEnabled(!m_state.NetworkMode);
}

void TForm1::BHistoryClick()
{
    app::OpenHistory(*this);
}

void TForm1::BModeClick()
{
    app::ToggleMode(*this);
}

void TForm1::QuitClick()
{
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // argument.
    app::QuitClick(*this);
}

void TForm1::GenCountClick()
{
    app::OpenGeneralScore(*this);
}

void TForm1::HelpClick()
{
    app::HelpClick(*this);
}

void TForm1::ImageAdvL2Click()
{
    app::DownloadApp(*this, [this](const QString& name, const QString& filter, const QString& folder) {
        // folder and name are joined as they are, so folder must bring its own separator. A
        // cancelled dialog returns an empty string, which is passed back to DownloadApp.
        return QFileDialog::getSaveFileName(this, QString(), folder + name, filter);
    });
}

void TForm1::Timer1Timer()
{
    GameLoopTick(*this);
}

// The title tune loops outside play.
void TForm1::Timer2Timer()
{
    // Checked every 55 ms: a tune that has run out starts again on the title and the menu. At the
    // table the screen test fails, so the tune is not restarted during a match even with MusicOn
    // set.
    const app::Screen screen = m_session.flow().screen;
    if (m_state.MusicOn && !m_midi->isPlaying() &&
        (screen == app::Screen::Title || screen == app::Screen::Menu))
        app::services().sound.PlayTitleTune();
}

void TForm1::Button7Click()
{
    GameButton7(*this);
}

void TForm1::Button8Click()
{
    GameButton8(*this);
}

void TForm1::MenuButtonClick(int slot)
{
    // slot was fixed for each button when it was connected, so one handler serves all five.
    StartMemberMatch(*this, slot);
}

void TForm1::MenuButton6Click()
{
    StartNewPlayerMatch(*this);
}

void TForm1::ImageCardsMouseUp(Position p, Qt::MouseButton button, QPoint at)
{
    HandMouseUp(*this, p, button, at);
}

void TForm1::ImageCardsMouseMove(Position p, QPoint at)
{
    HandMouseMove(*this, p, at);
}

void TForm1::ImageStolMouseUp(Qt::MouseButton button, QPoint at)
{
    TrickMouseUp(*this, button, at);
}

// Only opens the balloon; MainHints watches ImageKon too and closes it when the mouse leaves.
void TForm1::ImageKonMouseEnter()
{
    ShowDealCounterHint(*this);
}
