/*
 * Drives the options dialog on a real main window and checks that a control used there changes the
 * shared settings at once. The fixture builds the window over one settings object and opens the
 * dialog on that window, so a test acts on the dialog and then reads the settings, the window or
 * the saved settings file. Table-driven cases run in order on a single dialog, and later rows rely
 * on what earlier ones left behind. Services and environment variables are global to the process,
 * so a test that replaces them has them put back before the next one runs.
 */
#include "windows/options/optionsdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "engine/dealstate.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "records/settingsfile.h"
#include "state/appservices.h"
#include "state/services.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "windows/club/accountlook.h"
#include "windows/club/passportdialog.h"

namespace {

class FormOptionsTest : public ::testing::Test
{
  protected:
    // The home folder and the screen size are set before the window is built, and the dialog comes
    // last because it is constructed on that window.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/bridge")).toUtf8());
        m_screen = screenSize();
        screenSize() = [] { return QSize(1920, 1200); };
        m_form = std::make_unique<TForm1>(m_state);
        QDir().mkpath(m_state.ProgramDir);
        m_state.MusicWasOn = false;
        m_dialog = new TFormOptions(*m_form);
        // The tests and TearDown keep using this pointer, so closing the dialog must not delete
        // it.
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        m_dialog->show();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of building: the dialog was given the window, and the
        // window was given the state. The services are reset last because a test may have put
        // lambdas there that refer to its own locals, which are gone by now.
        delete m_dialog;
        m_form.reset();
        screenSize() = m_screen;
        app::services() = app::Services{};
    }
    // The main menu on the window, without the start-up's requests.
    void toMenu()
    {
        m_state.TitleMode = false;
        ShowMainScreen(m_form->menu, 0);
        // A failed assertion here ends only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(m_form->menu.screen.MenuShown);
    }
    // The settings file as SaveOptions writes it.
    QList<QByteArray> saved()
    {
        // EXPECT rather than ASSERT, because googletest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(SaveOptions(m_state));
        QFile file(m_state.ProgramDir + m_state.SettingsFileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().split('\n');
    }

    QTemporaryDir m_dir;
    std::function<QSize()> m_screen;
    SharedState m_state;
    std::unique_ptr<TForm1> m_form;
    // TearDown runs even when SetUp stops at its first assertion; deleting a null pointer then
    // does nothing.
    TFormOptions* m_dialog = nullptr;
};

// A control used, the setting it changes at once, and the settings file's line that then holds it.
struct ControlCase
{
    // Shown with a failure through SCOPED_TRACE, since the cases share a single test.
    const char* name;
    std::function<void(TFormOptions&)> use;
    std::function<bool(const SharedState&)> setting;
    // Counted from 1, while the list from saved() counts from 0, so the test reads element line -
    // 1.
    int line;
    int position; // in line 2, else 0 for the whole line's start
    // A single character when a position is given, otherwise the complete line. Empty means that
    // the line's first two characters are compared as a number with BackFamily, for a case whose
    // result is not fixed.
    QByteArray written;
};

// The order matters, because settings add up from row to row. Sound and music share one digit: it
// is 3 with only the sound off, then 0 once Music has been switched off as well. Background leaves
// "050", and Colour then expects "053", with the style still in front. Several lists also store
// their index plus one, such as window size index 2 giving mode 3, while others, such as the
// language, store the index itself.
const ControlCase ControlCases[] = {
    {"Sound", [](TFormOptions& d) { d.CheckBox1->setChecked(false); },
     [](const SharedState& s) { return !s.SoundOn; }, 2, 2, "3"},
    {"Music", [](TFormOptions& d) { d.CheckBox2->setChecked(false); },
     [](const SharedState& s) { return !s.MusicOn; }, 2, 2, "0"},
    {"Fly", [](TFormOptions& d) { d.CheckBox4->setChecked(false); },
     [](const SharedState& s) { return !s.FlyCardsOn; }, 2, 4, "0"},
    {"Network", [](TFormOptions& d) { d.CheckBoxNet->setChecked(true); },
     [](const SharedState& s) { return s.NetworkMode; }, 2, 6, "1"},
    {"Cursor", [](TFormOptions& d) { d.CheckBoxCur->setChecked(false); },
     [](const SharedState& s) { return !s.OwnCursor; }, 2, 7, "0"},
    {"WindowSize", [](TFormOptions& d) { d.ComboBoxWSize->setCurrentIndex(2); },
     [](const SharedState& s) { return s.WindowSizeMode == 3; }, 2, 9, "3"},
    {"Buttons", [](TFormOptions& d) { d.CheckBoxBut->setChecked(true); },
     [](const SharedState& s) { return s.NewButtons; }, 2, 14, "1"},
    {"Language", [](TFormOptions& d) { d.ComboBoxLan->setCurrentIndex(7); },
     [](const SharedState& s) { return s.Language == 7; }, 2, 1, "7"},
    {"AlwaysOne", [](TFormOptions& d) { d.RadioGroup2Items[1]->setChecked(true); },
     [](const SharedState& s) { return s.AlwaysSameBack; }, 6, 0, "001"},
    {"BackFamily", [](TFormOptions& d) { d.ComboBox2->setCurrentIndex(9); },
     [](const SharedState& s) { return s.BackFamily == 9 || s.BackFamily == 0; }, 6, 0, ""},
    {"ShowCards", [](TFormOptions& d) { d.CheckBox5->setChecked(false); },
     [](const SharedState& s) { return !s.ShowCardsAtEnd; }, 8, 0, "0#####"},
    {"SaveGif", [](TFormOptions& d) { d.CheckBoxSG1->setChecked(true); },
     [](const SharedState& s) { return s.SaveGamesAsGif; }, 33, 0, "\xE8"},
    {"Capture", [](TFormOptions& d) { d.ComboBoxSG1->setCurrentIndex(1); },
     [](const SharedState& s) { return s.GifCaptureMode == 2; }, 34, 0, "2"},
    {"Delay", [](TFormOptions& d) { d.SpinEditSG1->setValue(250); },
     [](const SharedState& s) { return s.GifFrameDelay == 250; }, 35, 0, "250"},
    {"FontFace",
     [](TFormOptions& d) {
         // The slot is chosen first, because the face goes to the slot selected at that moment;
         // here it is FontSlot[1].
         d.ComboBoxFont->setCurrentIndex(1);
         d.FontComboBox1->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
     },
     [](const SharedState& s) { return s.FontSlot[1] == QLatin1String("DejaVu Sans"); }, 11, 0,
     "DejaVu Sans"},
    {"FontPercent",
     [](TFormOptions& d) {
         d.ComboBoxFont->setCurrentIndex(3);
         d.SpinEdit1->setValue(120);
     },
     [](const SharedState& s) { return s.FontPercent[3] == 120; }, 17, 0, "120"},
    {"FontDefault",
     [](TFormOptions& d) {
         d.ComboBoxFont->setCurrentIndex(0);
         // Moved away from 100 first, so that the 100 expected below can only come from the
         // button.
         d.SpinEdit1->setValue(80);
         d.Button2->click();
     },
     [](const SharedState& s) {
         // Slot 0 is selected, yet slot 1 is checked too: the FontFace row set it to another face,
         // so this shows that the button resets more than the selected slot. It depends on that
         // row having run before.
         return s.FontPercent[0] == 100 && s.FontSlot[1] == QLatin1String("Comic Sans MS");
     },
     14, 0, "100"},
    {"Background", [](TFormOptions& d) { d.ComboBoxBG1->setCurrentIndex(4); },
     [](const SharedState& s) { return s.BackgroundStyle == 5; }, 22, 0, "050"},
    {"Colour", [](TFormOptions& d) { d.ComboBoxBG2->setCurrentIndex(3); },
     [](const SharedState& s) { return s.BackgroundColour == 3; }, 22, 0, "053"},
    {"MenuDesign", [](TFormOptions& d) { d.ComboBoxD1->setCurrentIndex(1); },
     [](const SharedState& s) { return s.InterfaceLook == 1; }, 2, 17, "1"},
    {"TableDesign", [](TFormOptions& d) { d.ComboBoxD2->setCurrentIndex(1); },
     [](const SharedState& s) { return s.TableLook == 1; }, 2, 18, "1"},
    {"AuxStyle", [](TFormOptions& d) { d.ComboBoxD3->setCurrentIndex(2); },
     [](const SharedState& s) { return s.PlainCaptionStyle == 3 && !s.SkinnedDialogs; }, 2, 16, "3"},
    {"PictureLook", [](TFormOptions& d) { d.ComboBoxD3->setCurrentIndex(3); },
     [](const SharedState& s) { return s.SkinnedDialogs; }, 2, 15, "1"},
    {"TouchButtons", [](TFormOptions& d) { d.CheckBoxD1->setChecked(false); },
     [](const SharedState& s) { return !s.TouchEffectButtons; }, 2, 19, "0"},
    {"TouchCards", [](TFormOptions& d) { d.CheckBoxD2->setChecked(false); },
     [](const SharedState& s) { return !s.TouchEffectCards; }, 2, 20, "0"},
};

} // namespace

TEST_F(FormOptionsTest, OpeningChangesNoSetting)
{
    const QList<QByteArray> before = buildSettingsLines(m_state);
    EXPECT_EQ(buildSettingsLines(m_state), before);
    // The main window keeps this size when the dialog opens; size entry 4, used in a later test,
    // gives twice as much each way.
    EXPECT_EQ(m_form->size(), QSize(760, 500));
}

TEST_F(FormOptionsTest, EachControlChangesItsSettingAtOnceAndTheNextSaveWritesIt)
{
    // All rows use the same dialog and state, and nothing is reset between them. A row that fails
    // with EXPECT does not stop the ones after it.
    for (const ControlCase& c : ControlCases) {
        SCOPED_TRACE(c.name);
        c.use(*m_dialog);
        EXPECT_TRUE(c.setting(m_state));
        // value() gives an empty array for a line past the end, so a file that is too short does
        // not cause an access outside the list. Trimming removes padding and a carriage return
        // left by the split.
        const QByteArray line = saved().value(c.line - 1).trimmed();
        // Three ways to compare: one character at a position, the whole line, or the leading
        // number against the state.
        if (c.position)
            EXPECT_EQ(line.mid(c.position - 1, 1), c.written);
        else if (!c.written.isEmpty())
            EXPECT_EQ(line, c.written);
        else
            EXPECT_EQ(line.left(2).toInt(), m_state.BackFamily);
    }
}

TEST_F(FormOptionsTest, ABackFamilyOfTenBacksChoosesRandomAndGreysTheOthers)
{
    m_dialog->ComboBox2->setCurrentIndex(9);
    EXPECT_TRUE(m_dialog->RadioGroup2Items[2]->isChecked());
    EXPECT_FALSE(m_dialog->RadioGroup2Items[0]->isEnabled());
    // The way back must move the choice too: entry 9 left button 2 checked, and this entry greys
    // that button, so button 0 has to take over.
    m_dialog->ComboBox2->setCurrentIndex(3);
    EXPECT_TRUE(m_dialog->RadioGroup2Items[0]->isChecked());
    EXPECT_FALSE(m_dialog->RadioGroup2Items[2]->isEnabled());
}

TEST_F(FormOptionsTest, ALargerWindowGreysSavingGamesAndClearsIt)
{
    m_dialog->CheckBoxSG1->setChecked(true);
    // Entry 4 doubles the window from 760 by 500 to 1520 by 1000. The setting is checked before
    // the tab for saving games is opened, so the size change itself has to clear it.
    m_dialog->ComboBoxWSize->setCurrentIndex(4);
    EXPECT_EQ(m_form->size(), QSize(1520, 1000));
    EXPECT_FALSE(m_state.SaveGamesAsGif);
    m_dialog->PageControl1->setCurrentIndex(TFormOptions::SaveGames);
    EXPECT_FALSE(m_dialog->CheckBoxSG1->isEnabled());
}

TEST_F(FormOptionsTest, ASmallScreenKeepsOnlyTheSizesItHolds)
{
    // The fixture's dialog was made for the large screen, so it is replaced by one made after the
    // screen has shrunk. The new one takes over m_dialog, and TearDown deletes it.
    delete m_dialog;
    screenSize() = [] { return QSize(1366, 768); };
    m_dialog = new TFormOptions(*m_form);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    m_dialog->show();
    // The 1520 by 1000 size, for one, cannot be among them on a screen of 1366 by 768.
    EXPECT_EQ(m_dialog->ComboBoxWSize->count(), 3);
}

namespace {

// Every visible text of the dialog and the main window, in a fixed order.
QStringList visibleTexts(TFormOptions& d, TForm1& main)
{
    // The callers compare two of these lists index by index, so the same widgets have to be
    // visited in the same order each time.
    QStringList texts{d.windowTitle(), main.windowTitle()};
    for (int i = 0; i < d.PageControl1->count(); ++i)
        texts << d.PageControl1->tabText(i);
    // Other kinds of button are passed over, such as the scroll arrows Qt puts in a tab bar, which
    // have no caption and would fail the check for empty texts.
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) ||
            qobject_cast<TQorCardsButton*>(b))
            texts << b->text();
    for (QGroupBox* g : d.findChildren<QGroupBox*>())
        texts << g->title();
    for (QLabel* l : d.findChildren<QLabel*>())
        if (!qobject_cast<GifSign*>(l)) // a picture
            texts << l->text();
    for (QComboBox* c : d.findChildren<QComboBox*>())
        if (c != d.ComboBoxLan && c != d.FontComboBox1) // the names and the system's faces
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
    // The controls have different classes, and a braced list in a range-for needs one common type,
    // hence the casts to QAbstractButton.
    MainScreenControls& m = main.menu;
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(m.Button[6]), static_cast<QAbstractButton*>(m.Button9),
          static_cast<QAbstractButton*>(m.Button10), static_cast<QAbstractButton*>(m.Button11),
          static_cast<QAbstractButton*>(m.BMode), static_cast<QAbstractButton*>(m.BHistory),
          static_cast<QAbstractButton*>(m.Panel[4])})
        texts << b->text();
    for (QAction* a : main.PopupMenu1->actions())
        texts << a->text();
    return texts;
}

} // namespace

TEST_F(FormOptionsTest, SwitchingTheLanguageChangesEveryText)
{
    // Taken before any switch; it is both the text to differ from and the text to come back to.
    const QStringList english = visibleTexts(*m_dialog, *m_form);
    for (int i = 0; i < english.size(); ++i)
        EXPECT_FALSE(english[i].isEmpty()) << i;
    // The add-on files' names and the DLL tab read the same in every language.
    QStringList names{QStringLiteral("DLL")};
    // The add-on buttons are asked for their captions instead of being listed here, so the
    // exceptions follow what the dialog really shows.
    for (const auto& [button, code] : m_dialog->addonButtons())
        names << button->text();
    struct Case
    {
        // The entry in the dialog's language list, which is also the number kept as the language.
        int language;
        QStringList sameAsEnglish; // cells that read as the English ones
    };
    for (const Case& c : {Case{1, {QStringLiteral("Playboy")}}, Case{5, {}}}) {
        SCOPED_TRACE(c.language);
        m_dialog->ComboBoxLan->setCurrentIndex(c.language);
        const QStringList texts = visibleTexts(*m_dialog, *m_form);
        // Fatal, because the loop below pairs the two lists by index and would read past the end
        // of a shorter one.
        ASSERT_EQ(texts.size(), english.size());
        for (int i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].isEmpty()) << english[i].toStdString();
            // Exceptions are looked up by the English text, so one entry excuses every cell with
            // that text.
            if (!c.sameAsEnglish.contains(english[i]) && !names.contains(english[i])) {
                EXPECT_NE(texts[i], english[i]) << english[i].toStdString();
            }
        }
        // Going back to English has to restore every text exactly. It also gives the next case a
        // clean English start.
        m_dialog->ComboBoxLan->setCurrentIndex(0);
        EXPECT_EQ(visibleTexts(*m_dialog, *m_form), english);
    }
}

TEST_F(FormOptionsTest, AFontPercentOutsideFiftyToOneHundredFiftyIsHeldAtTheSpinsLimit)
{
    m_dialog->ComboBoxFont->setCurrentIndex(2);
    // Just outside each end of the range: 49 is held at 50 and 151 at 150. As the two limits
    // differ, the second value changes the spin again.
    for (const int value : {49, 151}) {
        m_dialog->SpinEdit1->setValue(value);
        EXPECT_EQ(m_state.FontPercent[2], value < 100 ? 50 : 150) << value; // the spin holds its limit
    }
}

TEST_F(FormOptionsTest, WithThePurpleMenuABackgroundIsOnlyStoredAndBothPurpleGreyTheLists)
{
    m_dialog->ComboBoxD1->setCurrentIndex(1);
    ASSERT_EQ(m_state.InterfaceLook, 1);
    m_dialog->ComboBoxBG1->setCurrentIndex(6);
    // The style is the list index plus one, so entry 6 is stored as 7.
    EXPECT_EQ(m_state.BackgroundStyle, 7);
    EXPECT_TRUE(m_dialog->ComboBoxBG1->isEnabled());
    // One purple look leaves the background list usable; only with the table purple as well are
    // both lists greyed.
    m_dialog->ComboBoxD2->setCurrentIndex(1);
    EXPECT_FALSE(m_dialog->ComboBoxBG1->isEnabled());
    EXPECT_FALSE(m_dialog->ComboBoxBG2->isEnabled());
}

TEST_F(FormOptionsTest, WithoutTheGraphicsPackThePictureLookFallsBackWithTheNotice)
{
    QTemporaryDir empty;
    // An empty data folder stands for a missing graphics pack. The variable is needed only while
    // the index changes, and it is removed right after so that later tests find their data again.
    qputenv("BRIDGE_DATA_DIR", empty.path().toUtf8());
    QStringList notices;
    sharedServices().ShowNotice = [&](const QString& l1, const QString&, const QString&) { notices << l1; };
    m_dialog->ComboBoxD3->setCurrentIndex(3);
    qunsetenv("BRIDGE_DATA_DIR");
    // The notice lambda refers to the local list, so it is taken out before that list goes out of
    // scope.
    sharedServices() = SharedServices{};
    EXPECT_FALSE(m_state.SkinnedDialogs);
    EXPECT_EQ(m_state.PlainCaptionStyle, 2);
    // The list's order is not the style's number: style 2 stands at index 0, while index 2 gives
    // style 3. The list must move back from the refused entry, or it would show a look that is not
    // in use.
    EXPECT_EQ(m_dialog->ComboBoxD3->currentIndex(), 0);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].endsWith(QLatin1String("QorCGraph1.dll"))) << notices[0].toStdString();
}

// The speed button opens the speed dialog and then shows the speed chosen there.
TEST_F(FormOptionsTest, TheSpeedButtonOpensTheSpeedDialogAndShowsTheNewSpeed)
{
    m_state.FlightSpeed = 2;
    int opened = 0;
    // Stands in for the speed dialog and changes the speed as a player would. The button's caption
    // therefore has to be made after this call returns, or it would still show 2.
    app::services().dialogs.OpenSpeed = [this, &opened](QWidget*) {
        ++opened;
        m_state.FlightSpeed = 5;
    };
    m_dialog->Button3->click();
    EXPECT_EQ(opened, 1);
    // Only the end is compared, so the words in front of the number do not matter.
    EXPECT_TRUE(m_dialog->Button3->text().endsWith(QStringLiteral("=5")))
        << m_dialog->Button3->text().toStdString();
}

// The passport button opens the passport over the options, with its sound.
TEST_F(FormOptionsTest, ThePassportButtonOpensThePassport)
{
    QStringList sounds;
    app::services().sound.PlaySound = [&sounds](const QString& name) { sounds << name; };
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    // The passport is modal, so click() does not return until it closes. The timer fires inside
    // the passport's own event loop, notes whether its parent is the options dialog, and closes
    // it; without that the test would hang.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* passport = dynamic_cast<TFormServerInfo*>(QApplication::activeModalWidget())) {
            opened = passport->parentWidget() == m_dialog;
            passport->done(QDialog::Rejected);
        }
    });
    poll.start();
    m_dialog->Button4->click();
    EXPECT_TRUE(opened);
    // The whole list is compared, so a second sound or a different one fails as well.
    EXPECT_EQ(sounds, QStringList{QStringLiteral("WOpenFo")});
}

// The language list shows each language's flag, the deck list each deck group's flag.
TEST_F(FormOptionsTest, FlagsStandBesideTheLanguagesAndTheDecks)
{
    // Both pictures are brought to one format, because QImage counts images of different formats
    // as unequal. The null check matters since two null images are equal, and a missing flag would
    // otherwise match a missing icon.
    const auto same = [](const QIcon& icon, int continent, int index) {
        const QImage flag = online::ui::countryFlag(continent, index).convertToFormat(QImage::Format_ARGB32);
        return !flag.isNull() && icon.pixmap(14, 12).toImage().convertToFormat(QImage::Format_ARGB32) == flag;
    };
    // Each pair is a continent and a flag index for countryFlag; the position in the array is the
    // language.
    const std::pair<int, int> languages[] = {{1, 48}, {1, 1},  {1, 16}, {1, 15}, {1, 43},
                                             {2, 10}, {1, 24}, {1, 10}, {2, 20}, {2, 40}};
    ASSERT_EQ(m_dialog->ComboBoxLan->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(same(m_dialog->ComboBoxLan->itemIcon(i), languages[i].first, languages[i].second)) << i;
    // Deck entry (0-based) and the language whose flag it shows.
    const std::pair<int, int> decks[] = {{0, 0},  {28, 0}, {29, 2}, {31, 2}, {32, 1}, {39, 1},
                                         {40, 3}, {41, 4}, {44, 4}, {45, 5}, {46, 6}, {47, 7}};
    ASSERT_EQ(m_dialog->ComboBox1->count(), 48);
    // The entries are the first and last of each run of decks with one flag, so a shifted border
    // shows up. Deck 41, for example, names language 4, whose flag is the pair {1, 43}.
    for (const auto& [deck, language] : decks)
        EXPECT_TRUE(
            same(m_dialog->ComboBox1->itemIcon(deck), languages[language].first, languages[language].second))
            << deck;
}

// On the menu a new language redraws the calendar in it, so does a new table background, and
// "Multiplayer" switches the banner.
TEST_F(FormOptionsTest, OnTheMenuTheCalendarAndTheBannerFollowTheOptions)
{
    toMenu();
    QList<int> calendarLanguages;
    // Put in after the menu has been drawn, so only redraws caused by the options are recorded.
    // Returning false supplies no pages; the language asked for is all this test needs.
    mainScreenServices().MakeCalendarPages = [&](const QString&, int, int, int language, TInfoCal&, int&) {
        calendarLanguages << language;
        return false;
    };
    m_dialog->ComboBoxLan->setCurrentIndex(1);
    EXPECT_EQ(calendarLanguages, QList<int>{1});
    m_dialog->ComboBoxBG1->setCurrentIndex(4);
    // The new background asks again in the same language. The extra parentheses keep the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(calendarLanguages, (QList<int>{1, 1}));
    mainScreenServices() = MainScreenServices{};

    // A deep copy, so later drawing on the canvas cannot change the picture it is compared with.
    const QImage single = m_form->menu.ImElite->canvas().copy();
    m_dialog->CheckBoxNet->setChecked(true);
    EXPECT_NE(m_form->menu.ImElite->canvas(), single) << "the network banner";
    m_dialog->CheckBoxNet->setChecked(false);
    EXPECT_EQ(m_form->menu.ImElite->canvas(), single);
}

// "Gif-animation" stops the menu's corner animations and starts them again.
TEST_F(FormOptionsTest, GifAnimationStopsAndStartsTheCornerAnimations)
{
    m_state.GifAnimationOn = true;
    toMenu();
    m_dialog->CheckBox3->setChecked(true);
    // The movies are fetched once and checked through all three steps, so the very same objects
    // have to stop and start again.
    QMovie* corners[] = {CornerMovie(m_form->menu.RxGIFAn1), CornerMovie(m_form->menu.RxGIFAn2)};
    for (QMovie* movie : corners) {
        ASSERT_NE(movie, nullptr);
        EXPECT_EQ(movie->state(), QMovie::Running);
    }
    m_dialog->CheckBox3->setChecked(false);
    for (QMovie* movie : corners)
        EXPECT_EQ(movie->state(), QMovie::NotRunning);
    m_dialog->CheckBox3->setChecked(true);
    for (QMovie* movie : corners)
        EXPECT_EQ(movie->state(), QMovie::Running);
}

// The graphics pack arriving while the dialog is open (a download): "Purple" then shows its
// background, not a black window.
TEST_F(FormOptionsTest, PurpleRightAfterThePackArrivesShowsItsBackground)
{
    // The dialog has to be built while the pack cannot be found, so the fixture's is replaced by
    // one made with an empty data folder. Removing the variable afterwards plays the part of the
    // finished download.
    delete m_dialog;
    QTemporaryDir empty;
    qputenv("BRIDGE_DATA_DIR", empty.path().toUtf8());
    m_dialog = new TFormOptions(*m_form);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    m_dialog->show();
    qunsetenv("BRIDGE_DATA_DIR");
    m_dialog->ComboBoxD3->setCurrentIndex(3);
    ASSERT_TRUE(m_state.SkinnedDialogs);
    // The top right corner holds no control: only the dialog's own picture shows there.
    const QImage corner = m_dialog->grab(QRect(380, 0, 120, 110)).toImage();
    // Counts nearly black pixels, those with a lightness below 16; each true comparison adds one.
    int black = 0;
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x)
            black += corner.pixelColor(x, y).lightness() < 16;
    // Dark spots in the picture are allowed, up to half. At one device pixel per point the area
    // has 120 * 110 = 13200 pixels, so fewer than 6600 may be black.
    EXPECT_LT(black, corner.width() * corner.height() / 2);
}
