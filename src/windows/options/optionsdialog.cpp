/*
 * Builds and runs the modal options dialog, whose handlers write straight into SharedState and
 * then ask OptionsHost, the app services or the deck and back loaders to carry the change out. The
 * constructor creates the widgets tab by tab and connects them; showing the dialog then runs
 * FormShow, which moves the settings into the controls and applies texts, fonts, colours and
 * layout. Filling a control can raise the same handler as a click, so handlers must cope with
 * being given the value already stored. ApplyOptionsLook measures the rows of tab captions, so it
 * runs again whenever texts or the tab font have changed. The open tab outlives the dialog in the
 * host: the destructor stores it and the first paint restores it.
 */
#include "windows/options/optionsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "look/cardcode.h"
#include "look/carddraw.h"
#include "look/cardload.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/windowsizes.h"
#include "records/clubfile.h"
#include "state/appservices.h"
#include "state/state.h"
#include "view/calendarsetup.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/club/accountlook.h"
#include "windows/club/passportdialog.h"
#include "windows/login/waitwindow.h"
#include "windows/options/optionscontrols.h"
#include "windows/options/optionshost.h"
#include "windows/options/optionstabrows.h"
#include "words/words.h"

using namespace optionscontrols;

namespace {

constexpr int BackFamilyCount = 13;
constexpr int DeckCount = 48;
// The flag pictures' language codes (Japanese and Korean have their own).
const char* const FlagCodes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};
// The small flag of each language: its country's (continent, index) in the country tables.
constexpr std::array<std::pair<int, int>, 10> LanguageCountries{
    {{1, 48}, {1, 1}, {1, 16}, {1, 15}, {1, 43}, {2, 10}, {1, 24}, {1, 10}, {2, 20}, {2, 40}}};

// The deck list's group picture of each deck: the flag of a language, by the deck's first
// entry (0-based) from which it holds.
int deckGroupLanguage(int deck)
{
    // Must stay in descending order of first deck, because the search below takes the first entry
    // that the deck reaches. Deck 43 fails 47, 46 and 45, reaches 41 and gives language 4; deck 30
    // falls through to 29 and gives language 2.
    constexpr std::pair<int, int> Groups[] = {{47, 7}, {46, 6}, {45, 5}, {41, 4},
                                              {40, 3}, {32, 1}, {29, 2}, {0, 0}};
    for (const auto& [first, language] : Groups)
        if (deck >= first) return language;
    // The entry for deck 0 catches every deck from 0 up, so this is reached for a negative number
    // alone.
    return 0;
}

// The layout by header style 1..3 of the plain look, and of the picture look.
struct OptionsLayout
{
    // The first value is the dialog's height and the second the header picture's; the rest are y
    // positions. They assume one row of tab captions, and ApplyOptionsLook adds the height of
    // further rows.
    int clientHeight, imageHeight, panelTop, pageTop, gifTop, buttonTop;
};
// Indexed by header style minus one, so style 2 reads the row that starts with 375.
constexpr std::array<OptionsLayout, 3> Layouts{{
    {360, 48, 55, 80, 170, 315},
    {375, 64, 73, 95, 185, 330},
    {410, 90, 108, 130, 220, 365},
}};
// The zeros for imageHeight and panelTop are not read: Image0 and Panel1 are hidden in the picture
// look, and ApplyOptionsLook returns before it places them.
constexpr OptionsLayout PictureLayout{400, 0, 0, 120, 210, 355};
constexpr int PageWidth = 360;
constexpr int PageHeight = 270;
// The height of the one row of tab captions the design's page leaves room for: the pages keep
// their room whatever the face's line height and the number of rows.
constexpr int DesignTabRowHeight = 28;

// The tab's caption: the DLL tab keeps its name in every language.
QString tabCaption(int page, int language)
{
    // Tabs has no entry for the DLL page, so pages after it read one place lower: Design is page 8
    // and takes Tabs[7], while SaveGames, page 6, still takes Tabs[6].
    if (page == TFormOptions::DLL) return QStringLiteral("DLL");
    return Qor_1_Options::Tabs[page < TFormOptions::DLL ? page : page - 1][language];
}

int plainStyle(const SharedState& s)
{
    // Keeps a stored style outside 1..3 from indexing past Layouts: 0 counts as 1, and 7 as 3.
    return std::clamp<int>(s.PlainCaptionStyle, 1, 3);
}

} // namespace

// The order matters: the pages in TabSheet must exist before the create functions run, since those
// use them as parents. Texts, list entries and the final size are not set here but when the dialog
// is shown.
TFormOptions::TFormOptions(OptionsHost& main)
    : QDialog(&main.optionsParent()), m_main(main), m_state(main.state())
{
    setObjectName(QStringLiteral("FormOptions"));
    // With this attribute exec() deletes the dialog as it returns, and that runs the destructor
    // which stores the open tab.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(500, 400);
    Image0 = new PictureBox(this);
    Image0->setObjectName(QStringLiteral("Image0"));
    Image0->place({5, 5, 490, 48});
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 55, 490, 6);
    Panel1->setStyleSheet(QStringLiteral("background:red"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(10, 120, PageWidth, PageHeight);
    // The pages are made without a parent because addTab takes them over. Their captions stay
    // empty until ApplyLanguage sets them.
    for (std::size_t i = 0; i < TabSheet.size(); ++i) {
        TabSheet[i] = new QWidget;
        TabSheet[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(TabSheet[i], QString());
    }
    TabRows = new OptionsTabRows(PageControl1, this);
    ImFlag = new PictureBox(this);
    ImFlag->setObjectName(QStringLiteral("ImFlag"));
    ImFlag->place({390, 120, 100, 68});
    RxGIFAn1 = new GifSign(this);
    RxGIFAn1->setObjectName(QStringLiteral("RxGIFAn1"));
    RxGIFAn1->setGeometry(390, 210, 90, 120);
    Button1 = cardsButton(this, QStringLiteral("Button1"), {390, 355, 90, 30});
    connect(Button1, &QPushButton::clicked, this, &TFormOptions::Button1Click);
    Timer48 = new QTimer(this);
    // One icon frame every 60 ms, so the ten frames take 600 ms. The timer is started by
    // ApplyOptionsLook, and in the picture look alone.
    Timer48->setInterval(60);
    connect(Timer48, &QTimer::timeout, this, &TFormOptions::Timer48Timer);
    createGeneralTab();
    createCardsTabs();
    createGameTabs();
    createFontsTab();
    createDisplayTabs();
    createAddonTab();
    // Choosing another window size can switch game saving off while a different page is open, so
    // the Save games page is matched with the state again whenever it becomes current.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == SaveGames) TabSheet7Show();
    });
    // The picture look's pictures; without the background the program turns to the plain look.
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormOpt"));
    m_caption = GraphicsPng(QStringLiteral("GFormOpt") + PictureLanguage(m_state));
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Opt"));
    // The index is the language number. The icons are kept as a member because ApplyLanguage fills
    // the lists anew and has to set them again each time.
    for (std::size_t i = 0; i < LanguageCountries.size(); ++i)
        m_flags[i] = QIcon(QPixmap::fromImage(
            online::ui::countryFlag(LanguageCountries[i].first, LanguageCountries[i].second)));
    for (QComboBox* list : {ComboBoxLan, ComboBox1})
        list->setIconSize(QSize(14, 12));
}

// The child widgets are deleted later, by the base class destructor, so PageControl1 can still be
// asked for its page here.
TFormOptions::~TFormOptions()
{
    m_main.optionsPageIndex() = PageControl1->currentIndex();
}

void TFormOptions::createGeneralTab()
{
    QWidget* page = TabSheet[0];
    GroupBox1 = new QGroupBox(page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(5, 5, 345, 140);
    CheckBox1 = checkBox(GroupBox1, QStringLiteral("CheckBox1"), {10, 20});
    CheckBox2 = checkBox(GroupBox1, QStringLiteral("CheckBox2"), {10, 44});
    CheckBox3 = checkBox(GroupBox1, QStringLiteral("CheckBox3"), {10, 68});
    CheckBox4 = checkBox(GroupBox1, QStringLiteral("CheckBox4"), {10, 92});
    CheckBoxCur = checkBox(GroupBox1, QStringLiteral("CheckBoxCur"), {175, 20});
    CheckBoxBut = checkBox(GroupBox1, QStringLiteral("CheckBoxBut"), {175, 44});
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        box->resize(160, 22);
    for (QCheckBox* box : {CheckBoxCur, CheckBoxBut})
        box->resize(165, 22);
    Button3 = cardsButton(GroupBox1, QStringLiteral("Button3"), {175, 72, 160, 28});
    Button4 = cardsButton(GroupBox1, QStringLiteral("Button4"), {175, 104, 160, 28});
    CheckBoxNet = checkBox(page, QStringLiteral("CheckBoxNet"), {15, 152});
    CheckBoxNet->resize(330, 22);
    ComboBoxWSize = comboBox(page, QStringLiteral("ComboBoxWSize"), {15, 180, 330, 24});
    ComboBoxLan = comboBox(page, QStringLiteral("ComboBoxLan"), {15, 210, 330, 24});
    // The boxes use toggled rather than clicked, so setChecked in SettingsToControls raises these
    // handlers too, but just when the box really changes.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { m_state.SoundOn = on; });
    connect(CheckBox2, &QCheckBox::toggled, this, &TFormOptions::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TFormOptions::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) { m_state.FlyCardsOn = on; });
    connect(CheckBoxCur, &QCheckBox::toggled, this, &TFormOptions::CheckBoxCurClick);
    connect(CheckBoxBut, &QCheckBox::toggled, this, &TFormOptions::CheckBoxButClick);
    connect(CheckBoxNet, &QCheckBox::toggled, this, &TFormOptions::CheckBoxNetClick);
    connect(Button4, &QPushButton::clicked, this, &TFormOptions::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TFormOptions::Button3Click);
    connect(ComboBoxWSize, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxWSizeChange);
    connect(ComboBoxLan, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxLanChange);
}

void TFormOptions::createCardsTabs()
{
    Image1 = new PictureBox(TabSheet[1]);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place({45, 10, 260, 96});
    ComboBox1 = comboBox(TabSheet[1], QStringLiteral("ComboBox1"), {15, 120, 330, 24});
    ComboBox2 = comboBox(TabSheet[2], QStringLiteral("ComboBox2"), {15, 15, 330, 24});
    RadioGroup2 = new QGroupBox(TabSheet[2]);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(15, 50, 330, 110);
    for (std::size_t i = 0; i < RadioGroup2Items.size(); ++i) {
        auto* item = new QRadioButton(RadioGroup2);
        // Puts the three buttons at y = 22, 50 and 78 inside the group.
        item->setGeometry(10, 22 + 28 * int(i), 310, 22);
        RadioGroup2Items[i] = item;
        // Moving the choice raises toggled twice, for the button going off and the one going on;
        // acting on the latter stores the value once. The second button alone means true, so
        // checking the third also clears AlwaysSameBack.
        connect(item, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_state.AlwaysSameBack = i == 1;
        });
    }
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBox2Change);
}

void TFormOptions::createGameTabs()
{
    GroupBox2 = new QGroupBox(TabSheet[3]);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(10, 40, 335, 100);
    CheckBox5 = checkBox(GroupBox2, QStringLiteral("CheckBox5"), {10, 45});
    CheckBox5->resize(315, 22);
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) { m_state.ShowCardsAtEnd = on; });
    GroupBoxSG = new QGroupBox(TabSheet[SaveGames]);
    GroupBoxSG->setObjectName(QStringLiteral("GroupBoxSG"));
    GroupBoxSG->setGeometry(5, 5, 345, 200);
    CheckBoxSG1 = checkBox(GroupBoxSG, QStringLiteral("CheckBoxSG1"), {10, 25});
    CheckBoxSG1->resize(325, 22);
    ComboBoxSG1 = comboBox(GroupBoxSG, QStringLiteral("ComboBoxSG1"), {10, 60, 325, 24});
    LabelSG1 = new QLabel(GroupBoxSG);
    LabelSG1->setObjectName(QStringLiteral("LabelSG1"));
    LabelSG1->setGeometry(10, 100, 325, 22);
    SpinEditSG1 = new QSpinBox(GroupBoxSG);
    SpinEditSG1->setObjectName(QStringLiteral("SpinEditSG1"));
    SpinEditSG1->setGeometry(10, 126, 120, 26);
    SpinEditSG1->setRange(10, 5000);
    connect(CheckBoxSG1, &QCheckBox::toggled, this, &TFormOptions::CheckBoxSG1Click);
    // Capture modes count from 1 and list entries from 0, hence the + 1 here and the - 1 wherever
    // the list is selected from the state.
    connect(ComboBoxSG1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_state.GifCaptureMode = static_cast<std::uint8_t>(index + 1); });
    // Connected after setRange on purpose: a new spin box stands at 0, setRange lifts it to 10,
    // and with the handler already attached that 10 would overwrite the stored delay.
    connect(SpinEditSG1, &QSpinBox::valueChanged, this, [this](int value) { m_state.GifFrameDelay = value; });
}

// A spontaneous show comes from the window system, such as a restore after minimising; it must not
// load the settings and place the dialog a second time.
void TFormOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// The steps depend on each other: the settings bring in the language texts, the fonts change how
// much room those texts take, and the second look pass lays the dialog out with the result.
void TFormOptions::FormShow()
{
    // 1. The look and the settings.
    ApplyOptionsLook();
    SettingsToControls();
    m_main.applyCursors(false);
    // 3. The current size, without resizing the main window.
    m_windowSizeApplyArmed = false;
    // The handler is called by hand so that the deck and the backs are loaded and the preview
    // drawn even if the selection did not change. The flag around it holds back applyWindowSize
    // for this one call.
    ComboBoxWSizeChange(ComboBoxWSize->currentIndex());
    m_windowSizeApplyArmed = true;
    // 4. Fonts of the buttons and the tabs.
    QFont buttons(m_state.FontSlot[FontDecor]);
    buttons.setPixelSize(ScaleFontSize(20, QStringLiteral("decor"), m_state.FontPercent));
    buttons.setBold(true);
    for (TQorCardsButton* b : {Button1, Button3, Button4})
        b->setFont(buttons);
    // The font tab's button is smaller, to hold its longest caption.
    QFont small(m_state.FontSlot[FontDecor]);
    small.setPixelSize(ScaleFontSize(16, QStringLiteral("decor"), m_state.FontPercent));
    Button2->setFont(small);
    QFont tabs(m_state.FontSlot[FontSerif]);
    tabs.setPixelSize(ScaleFontSize(16, QStringLiteral("serif"), m_state.FontPercent));
    PageControl1->setFont(tabs);
    // Needs the tab font set just above, because each box starts from that font before it is made
    // smaller.
    fitCheckBoxCaptions();
    // The first pass measured the tab rows in the old font; this one sets the dialog's height from
    // the new one.
    ApplyOptionsLook();
    // 5-8. The animation, the speed caption, the preview, the cursors and the button style.
    ShowOptionsGif();
    refreshSpeedCaption();
    drawPreviewCards();
    RefreshAddonButtons();
    m_main.applyCursors(true);
    for (TQorCardsButton* b : {Button1, Button2, Button3, Button4})
        b->setNewStyle(m_state.NewButtons);
    for (const auto& [b, code] : addonButtons())
        b->setNewStyle(m_state.NewButtons);
    // Comes last, once the look has fixed the dialog's final height.
    PlaceDialog(*this);
}

void TFormOptions::SettingsToControls()
{
    SharedState& s = m_state;
    // 1. The boxes raise their handlers when they change, storing the same values again.
    CheckBox1->setChecked(s.SoundOn);
    CheckBox2->setChecked(s.MusicOn);
    CheckBox3->setChecked(s.GifAnimationOn);
    CheckBox4->setChecked(s.FlyCardsOn);
    CheckBoxCur->setChecked(s.OwnCursor);
    CheckBoxBut->setChecked(s.NewButtons);
    // Fills the lists and selects their entries from the state, so the lists need no selection of
    // their own here, apart from those set again below.
    ApplyLanguage();
    CheckBoxNet->setChecked(s.NetworkMode);
    // 2. The back modification.
    const bool tenBacks = s.BackFamily >= 8 && s.BackFamily <= 11;
    // Back families 8 to 11 go with the third mode and no other. Family 9 checks item 2 whatever
    // AlwaysSameBack says; family 3 checks item 1 if AlwaysSameBack is set and item 0 if not.
    RadioGroup2Items[tenBacks ? 2 : (s.AlwaysSameBack ? 1 : 0)]->setChecked(true);
    // Enables the third button alone for families 8 to 11, and the first two alone for the rest.
    for (std::size_t i = 0; i < 3; ++i)
        RadioGroup2Items[i]->setEnabled((i == 2) == tenBacks);
    // 4. Saving games.
    CheckBoxSG1->setChecked(s.SaveGamesAsGif);
    // Called directly as well, because setChecked raises nothing when the box already has that
    // value, and the list, label and spin box would then keep a wrong enabled state.
    CheckBoxSG1Click(s.SaveGamesAsGif);
    select(ComboBoxSG1, s.GifCaptureMode - 1);
    // The spin box holds the value within 10..5000, so a stored delay of 6000 shows as 5000.
    SpinEditSG1->setValue(s.GifFrameDelay);
    // 6. The game rule.
    CheckBox5->setChecked(m_state.ShowCardsAtEnd);
    displaySettingsToControls();
    // 5. Where the radio reads its station list.
    RGRadioItems[s.RadioListFromServer ? 0 : 1]->setChecked(true);
}

// Called both when the dialog opens and when another language is chosen. It rereads everything
// from the state, so Language must be stored before the call.
void TFormOptions::ApplyLanguage()
{
    const SharedState& s = m_state;
    const int l = m_state.Language;
    ApplyOptionsLook();
    setWindowTitle(UWords::Options[l]);
    for (int i = 0; i < PageCount; ++i)
        PageControl1->setTabText(i, tabCaption(i, l));
    GroupBox1->setTitle(Qor_1_Options::Multimedia[l]);
    CheckBox1->setText(Qor_1_Options::Sound[l]);
    CheckBox2->setText(Qor_1_Options::Music[l]);
    CheckBox3->setText(Qor_1_Options::GifAnimation[l]);
    CheckBox4->setText(Qor_1_Options::FlyCards[l]);
    CheckBoxCur->setText(Qor_1_Options::RedMouseCursor[l]);
    CheckBoxBut->setText(Qor_1_Options::NewButtons[l]);
    CheckBoxNet->setText(Qor_1_Options::Multiplayer[l]);
    refreshSpeedCaption();
    Button4->setText(Qor_1_Options::Passport[l]);
    Button1->setText(Qor_1_WordsAll::Ok[l]);
    RadioGroup2->setTitle(Qor_1_Options::Modification[l]);
    for (std::size_t i = 0; i < RadioGroup2Items.size(); ++i)
        RadioGroup2Items[i]->setText(Qor_1_Options::BackModes[i][l]);
    GroupBox2->setTitle(Qor_1_Options::Minor[l]);
    CheckBox5->setText(Qor_1_Options::ShowCardsAtEnd[l]);
    GroupBoxSG->setTitle(Qor_1_Options::Tabs[SaveGames][l]);
    CheckBoxSG1->setText(Qor_1_Options::SaveGamesAsGifs[l]);
    LabelSG1->setText(Qor_1_Options::FrameDelay[l]);
    // 3. The lists: only the window sizes the screen holds (they go from the end, so the rest
    // keep their indexes).
    int sizes = WindowSizeCount;
    // Sizes are dropped from the largest index down, but the first two stay in the list even on a
    // screen they do not fit.
    while (sizes > 2 && !WindowSizeFits(sizes, screenSize()()))
        --sizes;
    setItems(ComboBoxWSize, Qor_1_Options::WindowSizes, l, sizes);
    // A stored size that is no longer offered selects the last one that is: mode 5 with three
    // sizes left gives min(5, 3) - 1 = 2, the third entry.
    select(ComboBoxWSize, std::min<int>(s.WindowSizeMode, sizes) - 1);
    setItems(ComboBoxLan, Qor_1_Options::LanguageNames, l);
    // The names and m_flags run in parallel, so the language list must not have more entries than
    // the ten flags.
    for (int i = 0; i < ComboBoxLan->count(); ++i)
        ComboBoxLan->setItemIcon(i, m_flags[static_cast<std::size_t>(i)]);
    select(ComboBoxLan, s.Language);
    setItems(ComboBox1, Qor_1_Options::DeckNames, l);
    // deckGroupLanguage gives 0 to 7, which stays inside the ten flags for a list of any length.
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemIcon(i, m_flags[static_cast<std::size_t>(deckGroupLanguage(i))]);
    select(ComboBox1, s.DeckIndex);
    setItems(ComboBox2, Qor_1_Options::BackFamilies, l);
    select(ComboBox2, s.BackFamily);
    setItems(ComboBoxSG1, Qor_1_Options::CaptureModes, l);
    select(ComboBoxSG1, s.GifCaptureMode - 1);
    displayLanguage();
    addonLanguage();
    // The new tab captions may need a different number of rows, so the layout is worked out again.
    ApplyOptionsLook();
    // Must follow the layout, since the flag's backdrop is cut from the background at the position
    // ImFlag has just been given.
    ShowLanguageFlag();
    fitCheckBoxCaptions();
    m_main.applyLanguage();
}

// A check box whose caption is wider than the box takes a smaller type rather than cut it.
void TFormOptions::fitCheckBoxCaptions()
{
    // Every box goes back to the tab font first, so a box made small for a long caption regains
    // its size in a language with a shorter one.
    for (QCheckBox* box : PageControl1->findChildren<QCheckBox*>()) {
        QFont font = PageControl1->font();
        box->setFont(font);
        // Shrinks a pixel at a time and stops at 9, even if the caption is still too wide. A font
        // sized in points reports a pixel size of -1 and is therefore left as it is.
        while (box->sizeHint().width() > box->width() && font.pixelSize() > 9) {
            font.setPixelSize(font.pixelSize() - 1);
            box->setFont(font);
        }
    }
}

// Sets colours first, then positions, and can be repeated at any moment after construction because
// it works from the state and the current tab rows, not from its own earlier results.
void TFormOptions::ApplyOptionsLook()
{
    const bool pictureLook = m_state.SkinnedDialogs;
    PaintFormColour(this, pictureLook);
    Image0->setVisible(!pictureLook);
    Panel1->setVisible(!pictureLook);
    const QColor text = pictureLook ? SkinButtonFontColor(m_state) : QColor(Qt::white);
    for (TQorCardsButton* b : {Button1, Button2, Button3, Button4}) {
        b->setColorSB(pictureLook ? DCards : DRed);
        b->setFontColour(text);
    }
    for (const auto& [b, code] : addonButtons()) {
        b->setColorSB(pictureLook ? DCards : DRed);
        b->setFontColour(pictureLook ? QColor(Qt::yellow) : QColor(Qt::white));
    }
    Button1->setColorMouse(Qt::yellow);
    for (QWidget* page : TabSheet) {
        // In the plain look the page is not filled by itself, so the gradient left in its palette
        // by the picture look is not painted as its background.
        page->setAutoFillBackground(pictureLook);
        if (!pictureLook) continue;
        QLinearGradient g(0, 0, 0, 240);
        g.setColorAt(0, QColor(200, 180, 255));
        g.setColorAt(1, QColor(240, 220, 255));
        QPalette pal = page->palette();
        pal.setBrush(QPalette::Window, g);
        page->setPalette(pal);
    }
    const OptionsLayout& l =
        pictureLook ? PictureLayout : Layouts[static_cast<std::size_t>(plainStyle(m_state) - 1)];
    // The tab captions take as many rows as they need; the dialog grows by their height beyond
    // the one row of the design.
    TabRows->relayout(PageWidth);
    const int extra = extraTabHeight();
    // If the rows of captions are 56 high, extra is 56 - 28 = 28 and the dialog of header style 1
    // becomes 360 + 28 = 388 high.
    setFixedSize(500, l.clientHeight + extra);
    TabRows->move(10, l.pageTop);
    // The pages start one pixel inside the caption rows and are 270 - 28 + 1 = 243 high. In style
    // 1 with a single 28 pixel row they run from 107 to 350, which is pageTop plus PageHeight;
    // further rows push them down without making them smaller.
    PageControl1->setGeometry(10, l.pageTop + TabRows->height() - 1, PageWidth,
                              PageHeight - DesignTabRowHeight + 1);
    ImFlag->move(390, l.pageTop);
    RxGIFAn1->move(390, l.gifTop);
    // The flag and the animation keep their places beside the pages; the Ok button alone moves
    // down with the dialog's lower edge.
    Button1->move(390, l.buttonTop + extra);
    // The picture look has no header to draw: paintEvent paints the background and caption, and
    // the timer keeps the icon moving.
    if (pictureLook) {
        Timer48->start();
        return;
    }
    Timer48->stop();
    // The header's height differs by style, so the box is placed anew before drawHeader paints
    // into it.
    Image0->place({5, 5, 490, l.imageHeight});
    Panel1->move(5, l.panelTop);
    drawHeader();
}

int TFormOptions::extraTabHeight() const
{
    // Captions lower than the design's row must not shrink the dialog: a height of 24 gives 0, not
    // -4.
    return std::max(0, TabRows->height() - DesignTabRowHeight);
}

// The plain look's header, by header style.
void TFormOptions::drawHeader()
{
    QImage& canvas = Image0->canvas();
    // Clears the whole canvas, because the pictures drawn below start at an offset and would leave
    // parts of the previous style or language visible beside them.
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    switch (plainStyle(m_state)) {
    case 1:
        p.drawImage(95, 0, GraphicsPng(QStringLiteral("Options") + PictureLanguage(m_state)));
        break;
    case 2: {
        p.drawImage(95, 0, OwnPng(QStringLiteral("GCap300")));
        QFont font(m_state.FontSlot[FontSerif]);
        font.setPixelSize(ScaleFontSize(40, QStringLiteral("serif"), m_state.FontPercent));
        font.setBold(true);
        p.setFont(font);
        const QString caption = UWords::Options[m_state.Language].toUpper();
        const QRect place(0, 10, canvas.width(), 50);
        // The black copy, two pixels right and down, is drawn first so that the yellow text lies
        // over it and it reads as a shadow.
        p.setPen(Qt::black);
        p.drawText(place.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, caption);
        p.setPen(Qt::yellow);
        p.drawText(place, Qt::AlignHCenter | Qt::AlignTop, caption);
        break;
    }
    // plainStyle returns 1 to 3, so this branch is style 3.
    default:
        p.drawImage(105, 0, OwnPng(QStringLiteral("GLenta280x090")));
        p.drawImage(-5, -7, m_caption);
    }
    // The painter has to let go of the image before the box shows it.
    p.end();
    Image0->refresh();
}

void TFormOptions::ShowLanguageFlag()
{
    QImage& canvas = ImFlag->canvas();
    QPainter p(&canvas);
    // The background is scaled to the dialog's size, as paintEvent stretches it, and read from
    // ImFlag's own position, so the area around the flag continues the picture behind it without a
    // visible edge.
    if (m_state.SkinnedDialogs && !m_background.isNull())
        p.drawImage(0, 0, m_background.scaled(size()), ImFlag->x(), ImFlag->y());
    else
        p.fillRect(canvas.rect(), palette().color(QPalette::Button));
    // Language indexes FlagCodes directly and must lie within 0..9.
    p.drawImage(0, 0, OwnPng(QStringLiteral("FlagO") + QLatin1String(FlagCodes[m_state.Language])));
    p.end();
    ImFlag->refresh();
}

// Touches widgets of all the tabs, so it may be called only once the constructor has created them.
// OpenOptions registers it as the service's hook while the dialog exists.
void TFormOptions::ApplyOptionsCursors()
{
    SetCursorKind(m_state, this, CursorKind::Plain);
    for (QWidget* page : TabSheet)
        SetCursorKind(m_state, page, CursorKind::Plain);
    for (QWidget* w :
         std::initializer_list<QWidget*>{GroupBox1, GroupBox2, RadioGroup2, GroupBoxSG, GroupBoxBG,
                                         GroupBoxD1, GroupBoxD2, GroupBoxD3, GroupBoxD4})
        SetCursorKind(m_state, w, CursorKind::Plain);
    SetCursorKind(m_state, SpinEdit1, CursorKind::Text);
    for (const auto& [b, code] : addonButtons())
        SetCursorKind(m_state, b, CursorKind::Clickable);
    for (QRadioButton* item : RGRadioItems)
        SetCursorKind(m_state, item, CursorKind::Clickable);
    SetCursorKind(m_state, TabRows, CursorKind::Clickable);
    SetCursorKind(m_state, RGRadio, CursorKind::Plain);
    // The element type is written out because the entries are of different widget classes, which a
    // plain braced list could not bring to one type.
    const std::initializer_list<QWidget*> clickable{
        Button1,     Button2,      Button3,      Button4,       CheckBox1,   CheckBox2,
        CheckBox3,   CheckBox4,    CheckBoxCur,  CheckBoxBut,   CheckBoxNet, ComboBoxWSize,
        ComboBoxLan, ComboBox1,    ComboBox2,    CheckBox5,     CheckBoxSG1, ComboBoxSG1,
        SpinEditSG1, PageControl1, ComboBoxFont, FontComboBox1, ComboBoxBG1, ComboBoxBG2,
        ComboBoxD1,  ComboBoxD2,   ComboBoxD3,   CheckBoxD1,    CheckBoxD2};
    for (QWidget* w : clickable)
        SetCursorKind(m_state, w, CursorKind::Clickable);
    for (QRadioButton* item : RadioGroup2Items)
        SetCursorKind(m_state, item, CursorKind::Clickable);
}

void TFormOptions::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The stored tab is opened at the first paint, after FormShow has loaded the settings. The
    // flag limits this to one time; otherwise each repaint would throw the user back to that tab.
    // If the tab is Save games, the change also runs TabSheet7Show.
    if (m_firstPaint) {
        m_firstPaint = false;
        PageControl1->setCurrentIndex(m_main.optionsPageIndex());
    }
    if (!m_state.SkinnedDialogs) return;
    QPainter p(this);
    // The background stretched over the rows of tab captions beyond the first.
    p.drawImage(rect(), m_background);
    p.drawImage(0, 0, m_caption);
    // The strip holds its frames side by side, 48 pixels each: frame 3 is cut from x = 144. The
    // place (35, 22) must match the area that Timer48Timer repaints.
    if (!m_iconStrip.isNull()) p.drawImage(35, 22, m_iconStrip, 48 * m_iconFrame, 0, 48, 48);
}

void TFormOptions::Timer48Timer()
{
    // Runs 0 to 9 and back to 0, so the strip must hold ten frames.
    m_iconFrame = (m_iconFrame + 1) % 10;
    // Asks for the icon's square alone, which spares a repaint of the whole dialog at every tick.
    update(35, 22, 48, 48);
}

void TFormOptions::refreshSpeedCaption()
{
    Button3->setText(Qor_1_Options::Speed[m_state.Language] + QLatin1Char('=') +
                     QString::number(m_state.FlightSpeed));
}

// The four preview cards at the small size, whatever the window size.
void TFormOptions::drawPreviewCards()
{
    SharedState& s = m_state;
    // The drawing call gets its card size through the shared state, so the real values are set
    // aside here and put back below. A return added between the two would leave the rest of the
    // program with the small size.
    const auto kept = std::make_tuple(s.CardWidth, s.CardHeight, s.WindowScale);
    // At 71 wide and a step of 63 the cards overlap by 8 pixels; the fourth starts at 189 and ends
    // at 260, just the width of Image1.
    s.CardWidth = 71;
    s.CardHeight = 96;
    s.WindowScale = 1.0;
    QImage& canvas = Image1->canvas();
    // The page's colour under the cards, so that nothing of another page shows through.
    canvas.fill(TabSheet[Cards]->palette().color(QPalette::Window));
    // The jack of hearts, the queen of diamonds, the king of clubs and the ace of spades.
    for (int i = 0; i < 4; ++i)
        DrawCardOnImage(s, 63 * i, 0, CardCodeOf(i + 1, 10 + i), canvas);
    std::tie(s.CardWidth, s.CardHeight, s.WindowScale) = kept;
    Image1->refresh();
}

void TFormOptions::TabSheet7Show()
{
    const SharedState& s = m_state;
    // Games can be saved as GIFs at window size mode 1 alone; ComboBoxWSizeChange clears the
    // setting for the other sizes.
    CheckBoxSG1->setEnabled(s.WindowSizeMode == 1);
    CheckBoxSG1->setChecked(s.SaveGamesAsGif);
    CheckBoxSG1Click(s.SaveGamesAsGif);
}

void TFormOptions::CheckBox2Click(bool on)
{
    SharedState& s = m_state;
    // While MusicWasOn is set, one change of the box is swallowed: the flag is cleared, and
    // neither MusicOn nor the tune is touched.
    if (s.MusicWasOn) {
        s.MusicWasOn = false;
        return;
    }
    s.MusicOn = on;
    if (on)
        app::services().sound.PlayTitleTune();
    else
        app::services().sound.StopTitleTune();
}

void TFormOptions::CheckBox3Click(bool on)
{
    // Without the menu on screen the handler leaves before storing anything, so GifAnimationOn
    // keeps its value.
    if (!m_main.menuControls().screen.MenuShown) return;
    m_state.GifAnimationOn = on;
    ShowOptionsGif();
    // The menu's corner animations run again from their start, or stand on it.
    for (QLabel* corner : {m_main.menuControls().RxGIFAn1, m_main.menuControls().RxGIFAn2}) {
        QMovie* movie = CornerMovie(corner);
        if (!movie) continue;
        movie->stop();
        movie->jumpToFrame(0);
        if (on) movie->start();
    }
}

void TFormOptions::CheckBoxCurClick(bool on)
{
    m_state.OwnCursor = on;
    m_main.applyCursors(true);
}

// The menu's medals and the main window's buttons are brought up to date through the host's side;
// the dialog's four numbered buttons are switched here.
void TFormOptions::CheckBoxButClick(bool on)
{
    m_state.NewButtons = on;
    mainScreenServices().ShowMedals();
    m_main.applyButtonStyle();
    for (TQorCardsButton* b : {Button1, Button2, Button3, Button4})
        b->setNewStyle(on);
}

void TFormOptions::CheckBoxNetClick(bool on)
{
    SharedState& s = m_state;
    s.NetworkMode = on;
    DrawEliteBanner(m_main.menuControls(), on);
    // The path is picked with the same flag, so the menu's records come from the club file of the
    // mode just chosen.
    ShowRecords(m_main.menuControls(), s.ClubListMode, clubFilePath(s, on));
}

void TFormOptions::ComboBoxWSizeChange(int index)
{
    SharedState& s = m_state;
    // A list without a selection reports -1, which would otherwise be stored as size mode 0; the
    // modes start at 1.
    if (index < 0) return;
    s.WindowSizeMode = static_cast<std::uint8_t>(index + 1);
    ComboBoxWSize->setToolTip(s.WindowSizeMode == 2
                                  ? QString()
                                  : QStringLiteral("%1 x %2")
                                        .arg(WindowSizeGeometry(s.WindowSizeMode, {}, true).width)
                                        .arg(WindowSizeGeometry(s.WindowSizeMode, {}, true).height));
    // False just while FormShow runs this handler to load the cards, so opening the dialog leaves
    // the main window's size alone.
    if (m_windowSizeApplyArmed) m_main.applyWindowSize();
    // Runs after the new size is stored. A deck that cannot be loaded gives way to deck 0 in both
    // the state and the list, so the two agree; the backs are treated the same way below.
    if (!LoadDeck(s)) {
        s.DeckIndex = 0;
        select(ComboBox1, 0);
    }
    drawPreviewCards();
    if (!LoadBacks(s)) {
        s.BackFamily = 0;
        select(ComboBox2, 0);
    }
    // Going from mode 1 to another size switches saving off, and coming back to mode 1 does not
    // switch it on again.
    if (s.WindowSizeMode != 1) s.SaveGamesAsGif = false;
}

void TFormOptions::ComboBoxLanChange(int index)
{
    // A -1 cast to eight bits would become language 255, far past the end of the text tables.
    if (index < 0) return;
    m_state.Language = static_cast<std::uint8_t>(index);
    ApplyLanguage();
    if (m_main.menuControls().screen.MenuShown) SetupCalendar(m_main.menuControls());
    // The caption picture contains text in the interface language, so it is loaded again and the
    // dialog repainted with it.
    m_caption = GraphicsPng(QStringLiteral("GFormOpt") + PictureLanguage(m_state));
    update();
}

// Stores the deck before LoadDeck, which is given nothing but the state, and draws the preview
// last so that it shows the deck really in use after a fallback.
void TFormOptions::ComboBox1Change(int index)
{
    SharedState& s = m_state;
    if (index < 0) return;
    s.DeckIndex = static_cast<std::uint8_t>(index);
    if (!LoadDeck(s)) {
        s.DeckIndex = 0;
        select(ComboBox1, 0);
    }
    drawPreviewCards();
}

void TFormOptions::ComboBox2Change(int index)
{
    SharedState& s = m_state;
    if (index < 0) return;
    s.BackFamily = static_cast<std::uint8_t>(index);
    const bool tenBacks = index >= 8 && index <= 11;
    // Going from family 3 to 9 checks the third mode; going back checks the first, so an earlier
    // choice of the second mode is not restored. A change between two ordinary families, such as 3
    // to 4, leaves the mode alone.
    if (tenBacks)
        RadioGroup2Items[2]->setChecked(true);
    else if (RadioGroup2Items[2]->isChecked())
        RadioGroup2Items[0]->setChecked(true);
    for (std::size_t i = 0; i < 3; ++i)
        RadioGroup2Items[i]->setEnabled((i == 2) == tenBacks);
    if (!LoadBacks(s)) {
        s.BackFamily = 0;
        select(ComboBox2, 0);
    }
}

// Also called directly by SettingsToControls and TabSheet7Show to set the enabled states, in which
// case it stores the value it was given from the state.
void TFormOptions::CheckBoxSG1Click(bool on)
{
    m_state.SaveGamesAsGif = on;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxSG1, LabelSG1, SpinEditSG1})
        w->setEnabled(on);
}

// The flight speed in its own dialog; the caption then shows the new speed.
void TFormOptions::Button3Click()
{
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button3);
    // The caption is read from FlightSpeed as soon as this returns, so the call has to last until
    // the speed dialog is closed.
    app::services().dialogs.OpenSpeed(this);
    refreshSpeedCaption();
}

void TFormOptions::Button4Click()
{
    app::services().sound.PlaySound(QStringLiteral("WOpenFo"));
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button4);
    ShowPassport(m_state, this);
}

void TFormOptions::Button1Click()
{
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button1);
    // The settings are already in the state, so Ok has nothing to accept; it closes through reject
    // to share the clean-up there.
    reject();
}

// Ok, Esc and the window's own close button all end here, since QDialog turns a close into a
// reject, so the animation is cleared in each case.
void TFormOptions::reject()
{
    RxGIFAn1->clearGif();
    QDialog::reject();
}

void OpenOptions(OptionsHost& main)
{
    app::services().sound.PlaySound(QStringLiteral("WOpenFo"));
    if (main.state().TouchEffectButtons) app::services().dialogs.TouchEffect(main.menuControls().Button10);
    auto* dialog = new TFormOptions(main);
    // Set before exec(), because FormShow already asks the host to apply the cursors. The hook
    // holds a bare pointer and so must not outlive the dialog.
    app::services().dialogs.ApplyOptionsCursors = [dialog] { dialog->ApplyOptionsCursors(); };
    // An empty function, not a null one, is put back when the dialog is destroyed, so later calls
    // find something to call and do not reach the deleted dialog.
    QObject::connect(dialog, &QObject::destroyed,
                     [] { app::services().dialogs.ApplyOptionsCursors = [] {}; });
    // Blocks until the dialog is closed. The dialog deletes itself on the way out, so the pointer
    // must not be used after this line.
    dialog->exec();
}
