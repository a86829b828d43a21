#pragma once
// The options dialog: the settings on their tabs, each control changing its setting the moment it
// is used (no Apply, no Cancel; Ok and Esc only close). Nothing is written here: the settings file
// is written at its own moments. Two looks: the picture look over "GFormOpt" of the graphics
// pack, and the plain look in one of three header styles.
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPair>
#include <array>

class GifSign;
class OptionsHost;
class OptionsTabRows;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class TQorCardsButton;
struct SharedState;

class TFormOptions : public QDialog
{
    Q_OBJECT
  public:
    explicit TFormOptions(OptionsHost& main);
    ~TFormOptions() override;

    PictureBox *Image0 = nullptr, *ImFlag = nullptr, *Image1 = nullptr;
    QWidget* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    enum Page : int { General, Cards, Decks, Game, Fonts, BG, SaveGames, DLL, Design, PageCount };
    std::array<QWidget*, PageCount> TabSheet{};
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QTimer* Timer48 = nullptr;
    // General.
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    QCheckBox *CheckBoxCur = nullptr, *CheckBoxBut = nullptr, *CheckBoxNet = nullptr;
    QComboBox *ComboBoxWSize = nullptr, *ComboBoxLan = nullptr;
    // Cards and Decks.
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    std::array<QRadioButton*, 3> RadioGroup2Items{};
    // Game.
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    // Save games.
    QGroupBox* GroupBoxSG = nullptr;
    QCheckBox* CheckBoxSG1 = nullptr;
    QComboBox* ComboBoxSG1 = nullptr;
    QLabel* LabelSG1 = nullptr;
    QSpinBox* SpinEditSG1 = nullptr;
    // Fonts.
    QComboBox* ComboBoxFont = nullptr;
    QFontComboBox* FontComboBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    // BG.
    QGroupBox* GroupBoxBG = nullptr;
    QComboBox *ComboBoxBG1 = nullptr, *ComboBoxBG2 = nullptr;
    // Design.
    QGroupBox *GroupBoxD1 = nullptr, *GroupBoxD2 = nullptr, *GroupBoxD3 = nullptr, *GroupBoxD4 = nullptr;
    QComboBox *ComboBoxD1 = nullptr, *ComboBoxD2 = nullptr, *ComboBoxD3 = nullptr;
    QCheckBox *CheckBoxD1 = nullptr, *CheckBoxD2 = nullptr;
    // DLL, and the download buttons of the other tabs (by add-on code).
    TQorCardsButton *ButtonDLLCardsA = nullptr, *ButtonDLLCardsB = nullptr, *ButtonDLLBackG = nullptr;
    TQorCardsButton *ButtonDLLCalendar = nullptr, *ButtonRADRadio = nullptr, *ButtonDLLRadio = nullptr;
    TQorCardsButton *ButtonDLLVoice = nullptr, *ButtonDLLCardsC = nullptr, *ButtonDLLGraph = nullptr;
    TQorCardsButton *ButtonDLLCardsA_1 = nullptr, *ButtonDLLCardsB_1 = nullptr, *ButtonDLLCardsC_1 = nullptr;
    TQorCardsButton *ButtonDLLCardsB_2 = nullptr, *ButtonDLLBackG_1 = nullptr, *ButtonDLLGraph_1 = nullptr;
    QGroupBox* RGRadio = nullptr;
    std::array<QRadioButton*, 2> RGRadioItems{};
    // The options' little animation.
    GifSign* RxGIFAn1 = nullptr;
    // The tab captions in as many rows as they need.
    OptionsTabRows* TabRows = nullptr;

    // The settings into the controls (raising the boxes' handlers as they change).
    void SettingsToControls();
    // The layout and colours of the look and header style in use.
    void ApplyOptionsLook();
    // The texts of the interface language, then the lists' selections and the flag.
    void ApplyLanguage();
    void ShowLanguageFlag();
    // The dialog's half of ApplyCursors.
    void ApplyOptionsCursors();

    // Each download button enabled (and unfaded) exactly while its file is missing.
    void RefreshAddonButtons();
    // Fetches add-on file `code` (1..9) under the busy cursor, then refreshes the buttons.
    void DownloadAddon(int code);
    void ShowOptionsGif();
    // The download buttons with the add-on code each fetches.
    QList<QPair<TQorCardsButton*, int>> addonButtons() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Esc: the animation cleared, then closed.
    void reject() override;

  private:
    void createGeneralTab();
    void createCardsTabs();
    void createGameTabs();
    void createFontsTab();
    void createDisplayTabs();
    void createAddonTab();
    void addonLanguage();
    // The tab rows' height beyond one row, which the dialog grows by.
    int extraTabHeight() const;
    void fitCheckBoxCaptions();
    void displaySettingsToControls();
    void displayLanguage();
    // False (the look switched off and the notice shown) when the graphics pack is missing.
    bool probeGraphicsPack();
    void enableBackgroundLists();
    void FormShow();
    void drawHeader();
    void drawPreviewCards();
    void refreshSpeedCaption();
    void TabSheet7Show();
    // Handlers.
    void CheckBox2Click(bool on);
    void CheckBox3Click(bool on);
    void CheckBoxCurClick(bool on);
    void CheckBoxButClick(bool on);
    void CheckBoxNetClick(bool on);
    void ComboBoxWSizeChange(int index);
    void ComboBoxLanChange(int index);
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void CheckBoxSG1Click(bool on);
    void ComboBoxFontChange(int index);
    void FontComboBox1Change(const QFont& font);
    void SpinEdit1Change(int value);
    void Button2Click();
    void ComboBoxBG1Change(int index);
    void ComboBoxBG2Change(int index);
    void ComboBoxD1Change(int index);
    void ComboBoxD2Change(int index);
    void ComboBoxD3Change(int index);
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Timer48Timer();

    OptionsHost& m_main;
    SharedState& m_state;
    QImage m_background, m_caption, m_iconStrip;
    // The small flag of each language, for the language list and the deck list.
    std::array<QIcon, 10> m_flags;
    int m_iconFrame = 0;
    bool m_firstPaint = true;
    bool m_windowSizeApplyArmed = true;
};

// Opens the dialog modally over the main window.
void OpenOptions(OptionsHost& main);
