// The display tabs of the options dialog: the interface fonts, the table background and the
// designs with the touch effects. Like the rest of the dialog, each control acts at once.
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "engine/dealstate.h"
#include "look/dialoglook.h"
#include "look/graphics.h"
#include "look/pictures.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/notice.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/options/optionscontrols.h"
#include "windows/options/optionsdialog.h"
#include "windows/options/optionshost.h"
#include "words/words.h"

using namespace optionscontrols;

namespace {

// One face for each font slot, in slot order. Button2Click indexes this list up to the size of
// FontSlot, so a new slot needs a new entry here.
const char* const DefaultFaces[] = {"Comic Sans MS", "Comic Sans MS", "FixedSys", "Courier New"};

QGroupBox* groupBox(QWidget* parent, const QString& name, const QRect& place)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

// The design list's entry for a picture look and a header style.
int auxDesignEntry(const SharedState& s)
{
    // This undoes the table in ComboBoxD3Change and must change with it: style 2 gives entry 0,
    // style 1 entry 1, style 3 entry 2. Skinned dialogs win over whatever caption style is stored,
    // and an unknown style falls to entry 0.
    if (s.SkinnedDialogs) return 3;
    return s.PlainCaptionStyle == 1 ? 1 : s.PlainCaptionStyle == 3 ? 2 : 0;
}

} // namespace

// Builds the controls without their texts, which displayLanguage sets, and without their values,
// which come from displaySettingsToControls.
void TFormOptions::createFontsTab()
{
    QWidget* page = TabSheet[Fonts];
    ComboBoxFont = comboBox(page, QStringLiteral("ComboBoxFont"), {15, 10, 330, 24});
    FontComboBox1 = new QFontComboBox(page);
    FontComboBox1->setObjectName(QStringLiteral("FontComboBox1"));
    FontComboBox1->setGeometry(15, 44, 330, 24);
    Label2 = new QLabel(page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(15, 80, 95, 24);
    SpinEdit1 = new QSpinBox(page);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(110, 79, 70, 26);
    // The range lifts the box's initial 0 to 50 and so changes its value. As the signals are
    // connected further down, that change does not reach the settings.
    SpinEdit1->setRange(50, 150);
    Button2 = cardsButton(page, QStringLiteral("Button2"), {190, 77, 155, 30});
    Label1 = new QLabel(page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(15, 118, 330, 110);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setStyleSheet(QStringLiteral("color:maroon"));
    connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxFontChange);
    connect(FontComboBox1, &QFontComboBox::currentFontChanged, this, &TFormOptions::FontComboBox1Change);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TFormOptions::SpinEdit1Change);
    connect(Button2, &QPushButton::clicked, this, &TFormOptions::Button2Click);
}

// Builds the background and design pages. The lists are still empty here; displayLanguage fills
// them, and the order of their entries is what the change handlers turn into settings.
void TFormOptions::createDisplayTabs()
{
    GroupBoxBG = groupBox(TabSheet[BG], QStringLiteral("GroupBoxBG"), {5, 5, 345, 110});
    ComboBoxBG1 = comboBox(GroupBoxBG, QStringLiteral("ComboBoxBG1"), {10, 28, 325, 24});
    ComboBoxBG2 = comboBox(GroupBoxBG, QStringLiteral("ComboBoxBG2"), {10, 68, 325, 24});
    QWidget* page = TabSheet[Design];
    // The groups stand close, leaving room below them for the graphics pack's download button.
    GroupBoxD1 = groupBox(page, QStringLiteral("GroupBoxD1"), {5, 2, 345, 49});
    GroupBoxD2 = groupBox(page, QStringLiteral("GroupBoxD2"), {5, 52, 345, 49});
    GroupBoxD3 = groupBox(page, QStringLiteral("GroupBoxD3"), {5, 102, 345, 49});
    GroupBoxD4 = groupBox(page, QStringLiteral("GroupBoxD4"), {5, 152, 345, 46});
    ComboBoxD1 = comboBox(GroupBoxD1, QStringLiteral("ComboBoxD1"), {10, 20, 325, 24});
    ComboBoxD2 = comboBox(GroupBoxD2, QStringLiteral("ComboBoxD2"), {10, 20, 325, 24});
    ComboBoxD3 = comboBox(GroupBoxD3, QStringLiteral("ComboBoxD3"), {10, 20, 325, 24});
    CheckBoxD1 = checkBox(GroupBoxD4, QStringLiteral("CheckBoxD1"), {10, 20});
    CheckBoxD2 = checkBox(GroupBoxD4, QStringLiteral("CheckBoxD2"), {175, 20});
    for (QCheckBox* box : {CheckBoxD1, CheckBoxD2})
        box->resize(160, 22);
    connect(ComboBoxBG1, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxBG1Change);
    connect(ComboBoxBG2, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxBG2Change);
    connect(ComboBoxD1, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxD1Change);
    connect(ComboBoxD2, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxD2Change);
    connect(ComboBoxD3, &QComboBox::currentIndexChanged, this, &TFormOptions::ComboBoxD3Change);
    // The two touch effects need no redraw, so their boxes write straight to the settings.
    connect(CheckBoxD1, &QCheckBox::toggled, this, [this](bool on) { m_state.TouchEffectButtons = on; });
    connect(CheckBoxD2, &QCheckBox::toggled, this, [this](bool on) { m_state.TouchEffectCards = on; });
}

// Brings the controls into line with the settings. The lists must already have their entries,
// since a setting is shown by its entry number.
void TFormOptions::displaySettingsToControls()
{
    const SharedState& s = m_state;
    // Called directly, as the slot list itself does not change here. An empty list reports -1,
    // which is taken as the first slot.
    ComboBoxFontChange(std::max(0, ComboBoxFont->currentIndex()));
    // Styles count from 1 and entries from 0: style 2 is shown as entry 1, and ComboBoxBG1Change
    // adds the 1 back.
    select(ComboBoxBG1, s.BackgroundStyle - 1);
    select(ComboBoxBG2, s.BackgroundColour);
    select(ComboBoxD1, s.InterfaceLook);
    select(ComboBoxD2, s.TableLook);
    select(ComboBoxD3, auxDesignEntry(s));
    // The touch effects are drawn from the graphics pack: without it they stay off.
    const bool pack = !m_iconStrip.isNull();
    CheckBoxD1->setChecked(pack && s.TouchEffectButtons);
    CheckBoxD2->setChecked(pack && s.TouchEffectCards);
    CheckBoxD1->setEnabled(pack);
    CheckBoxD2->setEnabled(pack);
    enableBackgroundLists();
}

// Puts every caption and list of these tabs into the current language; it can run again whenever
// the language changes.
void TFormOptions::displayLanguage()
{
    const int l = m_state.Language;
    {
        // Clearing and refilling moves the current index to -1 and then to 0. With the signals
        // blocked, the font controls do not jump to another slot meanwhile.
        const QSignalBlocker block(ComboBoxFont);
        // Read before the clearing, which would lose it, so that the same slot stays chosen in the
        // new language.
        const int index = std::max(0, ComboBoxFont->currentIndex());
        ComboBoxFont->clear();
        ComboBoxFont->addItem(Qor_1_Options::FontSlots[0][l]);
        ComboBoxFont->addItem(Qor_1_Options::FontSlots[1][l]);
        // The third and fourth slots share one word and are told apart by the number after it.
        ComboBoxFont->addItem(Qor_1_Options::FontSlots[2][l] + QStringLiteral(" 1"));
        ComboBoxFont->addItem(Qor_1_Options::FontSlots[2][l] + QStringLiteral(" 2"));
        ComboBoxFont->setCurrentIndex(index);
    }
    Label2->setText(Qor_1_Options::FontScale[l]);
    Button2->setText(Qor_1_Options::FontDefault[l]);
    Label1->setText(Qor_1_Options::FontAttention[l] + QLatin1Char('\n') + Qor_1_Options::FontWarning[l]);
    GroupBoxBG->setTitle(Qor_1_Options::Background[l]);
    setItems(ComboBoxBG1, Qor_1_Options::Backgrounds, l);
    setItems(ComboBoxBG2, Qor_1_Options::Colours, l);
    GroupBoxD1->setTitle(Qor_1_Options::MainMenuDesign[l]);
    GroupBoxD2->setTitle(Qor_1_Options::GameTableDesign[l]);
    GroupBoxD3->setTitle(Qor_1_Options::AuxWindowDesign[l]);
    GroupBoxD4->setTitle(Qor_1_Options::Salute[l]);
    setItems(ComboBoxD1, Qor_1_Options::Designs, l);
    setItems(ComboBoxD2, Qor_1_Options::Designs, l);
    setItems(ComboBoxD3, Qor_1_Options::AuxDesigns, l);
    CheckBoxD1->setText(Qor_1_Options::SaluteButtons[l]);
    CheckBoxD2->setText(Qor_1_Options::SaluteCards[l]);
}

// Shows the face and the percentage of one slot. It only reads the settings, so Button2Click and
// displaySettingsToControls also use it to refresh the two controls.
void TFormOptions::ComboBoxFontChange(int index)
{
    if (index < 0) return;
    const SharedState& s = m_state;
    const auto slot = static_cast<std::size_t>(index);
    // Without these blocks, showing a slot would count as the user's change: each control would
    // write its value back and have the main window's fonts applied again.
    const QSignalBlocker fontBlock(FontComboBox1);
    const QSignalBlocker spinBlock(SpinEdit1);
    FontComboBox1->setCurrentFont(QFont(s.FontSlot[slot]));
    // The box holds a value to its range: a stored 40 would be shown as 50, while the setting
    // stays 40 until the user changes the box.
    SpinEdit1->setValue(s.FontPercent[slot]);
}

void TFormOptions::FontComboBox1Change(const QFont& font)
{
    // Just the family is taken from the chosen font; the size is governed by the slot's
    // percentage. The setting is written before the main window is told to apply its fonts.
    m_state.FontSlot[static_cast<std::size_t>(std::max(0, ComboBoxFont->currentIndex()))] = font.family();
    m_main.applyMainFonts();
    engine::OptionsChanged();
}

void TFormOptions::SpinEdit1Change(int value)
{
    // The limits are read from the box itself, so the range set in createFontsTab is the one place
    // to change them.
    if (value < SpinEdit1->minimum() || value > SpinEdit1->maximum()) return;
    m_state.FontPercent[static_cast<std::size_t>(std::max(0, ComboBoxFont->currentIndex()))] = value;
    m_main.applyMainFonts();
    engine::OptionsChanged();
}

// Resets every slot, not just the one shown, and then applies the fonts once for all of them.
void TFormOptions::Button2Click()
{
    SharedState& s = m_state;
    if (s.TouchEffectButtons) app::services().dialogs.TouchEffect(Button2);
    for (std::size_t i = 0; i < s.FontSlot.size(); ++i) {
        s.FontSlot[i] = QLatin1String(DefaultFaces[i]);
        s.FontPercent[i] = 100;
    }
    m_main.applyMainFonts();
    engine::OptionsChanged();
    // The two controls still show the old values of the current slot; this reloads them with their
    // signals blocked, so nothing is applied a second time.
    ComboBoxFontChange(std::max(0, ComboBoxFont->currentIndex()));
}

void TFormOptions::ComboBoxBG1Change(int index)
{
    // A list that is cleared or has no choice reports -1, which would otherwise be stored as style
    // 0.
    if (index < 0) return;
    m_state.BackgroundStyle = index + 1;
    // With interface look 1 the choice is stored but nothing is loaded or redrawn. This can happen
    // because the lists stay enabled while the table look is not 1.
    if (m_state.InterfaceLook == 1) return;
    if (!LoadGraphics(m_state, false)) {
        // When the pictures cannot be loaded, style and colour fall back together to 2 and 0, and
        // the lists follow to entries 1 and 0.
        m_state.BackgroundStyle = 2;
        m_state.BackgroundColour = 0;
        select(ComboBoxBG1, 1);
        select(ComboBoxBG2, 0);
    }
    m_main.redrawWithNewPictures();
}

void TFormOptions::ComboBoxBG2Change(int index)
{
    if (index < 0) return;
    m_state.BackgroundColour = index;
    if (m_state.InterfaceLook == 1) return;
    // The same fallback as for the style, since either choice can lead to pictures that do not
    // load.
    if (!LoadGraphics(m_state, false)) {
        m_state.BackgroundStyle = 2;
        m_state.BackgroundColour = 0;
        select(ComboBoxBG1, 1);
        select(ComboBoxBG2, 0);
    }
    // The colour is applied after the fallback, so the table gets the colour that was finally
    // kept, and before the redraw.
    m_main.applyTableColor();
    m_main.redrawWithNewPictures();
}

void TFormOptions::ComboBoxD1Change(int index)
{
    if (index < 0) return;
    SharedState& s = m_state;
    s.InterfaceLook = static_cast<std::uint8_t>(index);
    // Entry 1 is the one that asks for the load with true. If the load fails, the look returns to
    // 0 and the list shows it.
    if (!LoadGraphics(s, index == 1)) {
        s.InterfaceLook = 0;
        select(ComboBoxD1, 0);
    }
    m_main.redrawWithNewPictures();
    // Comes last because a failed load may have changed the look on which the lists depend.
    enableBackgroundLists();
}

void TFormOptions::ComboBoxD2Change(int index)
{
    if (index < 0) return;
    m_state.TableLook = static_cast<std::uint8_t>(index);
    // The result is not needed: on failure the probe has already put the design lists back to
    // their first entries. The background lists are enabled afterwards, from what is left.
    probeGraphicsPack();
    enableBackgroundLists();
}

void TFormOptions::ComboBoxD3Change(int index)
{
    if (index < 0) return;
    SharedState& s = m_state;
    // Caption styles for entries 0 to 2. Entry 3 has its own branch and would lie past the end of
    // this table, as would any entry added later.
    constexpr std::uint8_t Styles[] = {2, 1, 3};
    if (index == 3)
        s.SkinnedDialogs = true;
    else {
        // Choosing a plain entry ends the skinned look. The other branch leaves the caption style
        // as it was, so it survives a spell of skinned dialogs.
        s.SkinnedDialogs = false;
        s.PlainCaptionStyle = Styles[index];
    }
    // Plain style 2 is the one choice made without a probe. The look is applied after it, so that
    // a failed probe is already reflected in the dialog.
    if (s.SkinnedDialogs || s.PlainCaptionStyle != 2) probeGraphicsPack();
    ApplyOptionsLook();
    ShowLanguageFlag();
    TabSheet[Design]->update();
}

bool TFormOptions::probeGraphicsPack()
{
    // This one picture stands for the whole pack. It is kept even when null, for
    // displaySettingsToControls tests it to enable the touch effects.
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Opt"));
    if (!m_iconStrip.isNull()) {
        // The pack may have come since the dialog opened: its pictures are read again.
        m_background = LoadFormBackground(m_state, QStringLiteral("GFormOpt"));
        m_caption = GraphicsPng(QStringLiteral("GFormOpt") + PictureLanguage(m_state));
        return true;
    }
    // The settings give way first, then the three lists go to entry 0, and the user is told last,
    // with the dialog already consistent.
    DropPictureLook(m_state);
    for (QComboBox* box : {ComboBoxD1, ComboBoxD2, ComboBoxD3})
        select(box, 0);
    noticeMissingFile(m_state.Language, QLatin1String(cards::GraphicsLibrary));
    return false;
}

void TFormOptions::enableBackgroundLists()
{
    const SharedState& s = m_state;
    // The background lists are off just when both looks are 1. With interface look 1 and table
    // look 0 they stay on.
    const bool on = !(s.InterfaceLook == 1 && s.TableLook == 1);
    ComboBoxBG1->setEnabled(on);
    ComboBoxBG2->setEnabled(on);
}
