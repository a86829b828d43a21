// The options dialog's add-on downloads: the DLL tab with a button for each add-on file and the
// choice of where the radio reads its station list, and the download buttons of the Cards,
// Decks, BG and Design tabs. A button is offered only while its file is missing.
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>

#include "extras/addons.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/fontscale.h"
#include "state/appservices.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/hintballoon.h"
#include "windows/options/optionscontrols.h"
#include "windows/options/optionsdialog.h"
#include "windows/options/optionshost.h"
#include "words/words.h"

using namespace optionscontrols;

namespace {

constexpr int StandingFrame = 35;

// The balloon naming a download button's file while the mouse rests on it.
class AddonHint : public QObject
{
  public:
    // The button is passed as parent, so the filter is freed together with the button it watches.
    AddonHint(QObject* parent, const SharedState& state, QString fileName)
        : QObject(parent), m_state(state), m_fileName(std::move(fileName))
    {
    }

  protected:
    // Always returns false, so the button still receives its own enter and leave events. The cast
    // below relies on the filter being installed on widgets only.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            app::services().dialogs.ShowBalloon(static_cast<QWidget*>(watched),
                                                UWords::Download[m_state.Language], m_fileName);
        else if (event->type() == QEvent::Leave)
            CloseHintBalloons();
        return false;
    }

  private:
    const SharedState& m_state;
    QString m_fileName;
};

} // namespace

// Builds the tab and also the extra buttons on the other pages, so those pages must exist already.
// The number given to each button is its add-on code, which selects the balloon's file name, the
// download and the presence test alike.
void TFormOptions::createAddonTab()
{
    const auto button = [this](QWidget* page, const char* name, const char* caption, const QRect& at,
                               int code) {
        TQorCardsButton* b = cardsButton(page, QLatin1String(name), at);
        b->setText(QLatin1String(caption));
        b->installEventFilter(new AddonHint(b, m_state, addons::AddonFileName(code)));
        // The code is captured by value, so each button keeps its own after this method returns.
        connect(b, &QPushButton::clicked, this, [this, code] { DownloadAddon(code); });
        return b;
    };
    QWidget* page = TabSheet[DLL];
    ButtonDLLCardsA = button(page, "ButtonDLLCardsA", "QorCards06A", {10, 8, 160, 28}, 1);
    ButtonDLLCardsB = button(page, "ButtonDLLCardsB", "QorCards06B", {10, 40, 160, 28}, 2);
    ButtonDLLCardsC = button(page, "ButtonDLLCardsC", "QorCards06C", {10, 72, 160, 28}, 8);
    ButtonDLLBackG = button(page, "ButtonDLLBackG", "QorBackG03", {10, 104, 160, 28}, 3);
    ButtonDLLGraph = button(page, "ButtonDLLGraph", "QorCGraph01", {10, 136, 160, 28}, 9);
    ButtonDLLCalendar = button(page, "ButtonDLLCalendar", "QorCalendar01", {180, 8, 160, 28}, 4);
    ButtonRADRadio = button(page, "ButtonRADRadio", "QorRadio.rad", {180, 40, 160, 28}, 5);
    ButtonDLLRadio = button(page, "ButtonDLLRadio", "QorRadio02", {180, 72, 160, 28}, 6);
    ButtonDLLVoice = button(page, "ButtonDLLVoice", "QorCVoice3", {180, 104, 160, 28}, 7);
    RGRadio = new QGroupBox(page);
    RGRadio->setObjectName(QStringLiteral("RGRadio"));
    RGRadio->setGeometry(5, 168, 345, 70);
    for (std::size_t i = 0; i < RGRadioItems.size(); ++i) {
        auto* item = new QRadioButton(RGRadio);
        item->setGeometry(10, 20 + 24 * int(i), 325, 22);
        RGRadioItems[i] = item;
        connect(item, &QRadioButton::toggled, this, [this, i](bool on) {
            // Choosing one radio button toggles two, the old one off and the new one on. Only the
            // one switched on acts, so the setting is written once per change.
            if (!on) return;
            // Item 0 is the server and item 1 the disk; addonLanguage labels them in the same
            // order.
            m_state.RadioListFromServer = i == 0;
            app::services().sound.LoadRadioSettings();
        });
    }
    // Shortcuts to files that also have a button on the DLL tab. They carry the same codes, so a
    // file can have several buttons: code 2 has three.
    ButtonDLLCardsA_1 = button(TabSheet[Cards], "ButtonDLLCardsA_1", "06A", {15, 154, 100, 28}, 1);
    ButtonDLLCardsB_1 = button(TabSheet[Cards], "ButtonDLLCardsB_1", "06B", {125, 154, 100, 28}, 2);
    ButtonDLLCardsC_1 = button(TabSheet[Cards], "ButtonDLLCardsC_1", "06C", {235, 154, 100, 28}, 8);
    ButtonDLLCardsB_2 = button(TabSheet[Decks], "ButtonDLLCardsB_2", "QorCards06B", {15, 170, 160, 28}, 2);
    ButtonDLLBackG_1 = button(TabSheet[BG], "ButtonDLLBackG_1", "QorBackG03", {15, 125, 160, 28}, 3);
    ButtonDLLGraph_1 = button(TabSheet[Design], "ButtonDLLGraph_1", "QorCGraph01", {15, 202, 160, 26}, 9);
    // One connection per page that has download buttons. Each compares the shown index with its
    // own page, so a tab change refreshes at most once, and the presence of the files is looked up
    // again at that moment.
    for (const int page : {Cards, Decks, BG, DLL, Design})
        connect(PageControl1, &QTabWidget::currentChanged, this, [this, page](int shown) {
            if (shown == page) RefreshAddonButtons();
        });
}

// Repeats the codes given in createAddonTab, and both places must agree. A button left out here
// would keep working but would get no font from addonLanguage and would never be disabled by
// RefreshAddonButtons.
QList<QPair<TQorCardsButton*, int>> TFormOptions::addonButtons() const
{
    return {{ButtonDLLCardsA, 1},   {ButtonDLLCardsA_1, 1}, {ButtonDLLCardsB, 2},  {ButtonDLLCardsB_1, 2},
            {ButtonDLLCardsB_2, 2}, {ButtonDLLBackG, 3},    {ButtonDLLBackG_1, 3}, {ButtonDLLCalendar, 4},
            {ButtonRADRadio, 5},    {ButtonDLLRadio, 6},    {ButtonDLLVoice, 7},   {ButtonDLLCardsC, 8},
            {ButtonDLLCardsC_1, 8}, {ButtonDLLGraph, 9},    {ButtonDLLGraph_1, 9}};
}

void TFormOptions::addonLanguage()
{
    const int l = m_state.Language;
    RGRadio->setTitle(Qor_1_Options::RadioListSource[l]);
    RGRadioItems[0]->setText(Qor_1_Options::RadioListFromServer[l]);
    RGRadioItems[1]->setText(Qor_1_Options::RadioListFromDisk[l]);
    // Starts from the decor font slot and changes only the pixel size, scaled by the user's font
    // percentage.
    QFont font(m_state.FontSlot[FontDecor]);
    font.setPixelSize(ScaleFontSize(16, QStringLiteral("decor"), m_state.FontPercent));
    for (const auto& [b, code] : addonButtons())
        b->setFont(font);
}

// Brings the buttons, the touch effect settings and the radio into line with the files now on
// disk. It runs after each download attempt and when one of the pages with add-on buttons is
// opened.
void TFormOptions::RefreshAddonButtons()
{
    // 1, 3. A present file's buttons disabled and faded.
    for (const auto& [b, code] : addonButtons()) {
        const bool missing = !addons::AddonPresent(code);
        b->setEnabled(missing);
        b->setKLightSB(missing ? 0 : 50);
    }
    // 2. The touch effects are drawn from the graphics pack.
    const bool graphics = addons::AddonPresent(9);
    // Without the pack the boxes are unticked and then disabled. Once it is present they are only
    // enabled again, so the user has to tick them anew.
    for (QCheckBox* box : {CheckBoxD1, CheckBoxD2}) {
        if (!graphics) box->setChecked(false);
        box->setEnabled(graphics);
    }
    // The state is cleared directly as well, so the effects are off whatever the boxes' own
    // handlers do.
    if (!graphics) {
        m_state.TouchEffectButtons = false;
        m_state.TouchEffectCards = false;
    }
    // 4. Whether the radio can be used.
    app::services().sound.LoadRadioSettings();
}

void TFormOptions::DownloadAddon(int code)
{
    const SharedState& s = m_state;
    // The clicked button, found through the signal being handled. It is null when the method is
    // called in any other way, and the touch effect is then skipped.
    TQorCardsButton* pressed = qobject_cast<TQorCardsButton*>(sender());
    if (s.TouchEffectButtons && pressed) app::services().dialogs.TouchEffect(pressed);
    // Stays until restoreOverrideCursor below. Override cursors form a stack, so a return added
    // between the two would leave the busy cursor on for the whole application.
    QApplication::setOverrideCursor(StillCursorOf(m_state, CursorKind::Busy));
    // A big pack takes longer than a web request: the longest total time allowed.
    const ServiceSettings& services = m_main.webServices();
    platform::HttpClient client({services.Timeouts.connectMs, platform::HttpTimeouts::MaxMs});
    client.setUserAgent(services.UserAgent);
    // Any result other than Done counts as failure and gets the other sound.
    const bool done =
        addons::DownloadAddonFile(services, code, s.ProgramDir, client) == addons::DownloadResult::Done;
    app::services().sound.PlaySound(done ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"));
    QApplication::restoreOverrideCursor();
    // Runs after failures too. After a success every button of that file turns disabled: with code
    // 2, one on each of the DLL, Cards and Decks tabs.
    RefreshAddonButtons();
}

void TFormOptions::ShowOptionsGif()
{
    RxGIFAn1->setGeometry(390, RxGIFAn1->y(), 90, 120);
    // If the picture cannot be loaded, the label keeps its new place and the animation setting is
    // not applied.
    if (!RxGIFAn1->loadGif(QStringLiteral("GOpt"))) return;
    RxGIFAn1->setAnimated(m_state.GifAnimationOn, StandingFrame);
}
