#pragma once
// The club account dialog: create an account, log in and sign out, remember the login in the
// account file, and the tabs of results, the club's Top 10, the Qors balance with refill and
// transfer, the own profile and photo and the club President's. Every web operation blocks the
// window until it returns; a failure leaves the old values and clears its flag.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMovie;
class QSpinBox;
class QTabWidget;
class QTimer;
class TQorCardsButton;
struct ServiceSettings;
struct SharedState;

namespace online {
struct AccountData;
}

namespace online::ui {

struct AccountUiSettings;

// The flags and transfer values of the dialog's unit, kept by the main window between openings.
struct AccountDialogState
{
    int TransferAmount = 0;
    QString TransferTarget;
    bool GameRecordOk = false, Top10Ok = false, MemberCountOk = false;
    bool OwnPhotoOk = false, PresidentPhotoOk = false;
};

// What the opener hands the dialog: the main window's account state, which the dialog changes,
// whether the rated-game box may be ticked, and whether a rated match is booked or under way.
struct AccountOpening
{
    std::uint8_t& AccountState;
    bool RatedChoiceAllowed = false;
    bool RatedLocked = false;
};

} // namespace online::ui

class TFAcc1 : public QDialog
{
  public:
    // services: the photo address of the own and the president's photo.
    TFAcc1(SharedState& state, const ServiceSettings& services, online::AccountData& account,
           online::ui::AccountDialogState& dialogState, const online::ui::AccountUiSettings& settings,
           QWidget* parent, const online::ui::AccountOpening& opening);
    ~TFAcc1() override;

    PictureBox *ImageIco = nullptr, *ImageCap = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 7> TabSheet{};  // 1..6
    std::array<PictureBox*, 7> ImageN{}; // 1..6
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QLabel *RxGIFAn1 = nullptr, *RxGIFAnD = nullptr;
    TQorCardsButton *ButtonRef2 = nullptr, *ButtonRef3 = nullptr, *ButtonRef4 = nullptr;
    TQorCardsButton *ButtonQorsAddMe = nullptr, *ButtonQorsAddUs = nullptr, *ButtonAva1 = nullptr;
    QSpinBox* SpinQorsAddUs = nullptr;
    QLineEdit* EditQorsAddUs = nullptr;
    TQorCardsButton* ButtonOk = nullptr;
    QTimer* Timer48 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void createControls();
    void connectHandlers();
    void FormCreate();
    void FormShow();
    void placeFrame();
    void drawCaption(int style);
    void applyFonts();

    // Reads of the account service (FormCreate's steps).
    void readTop10();
    void readGame();
    void readMemberCount();
    void readOwnProfile();
    void readPresident();

    void DrawStateIcon();
    void ShowStar();
    void FillControls();
    void FillCountryList();
    void TabSheet1Show();
    void TabSheet2Show();
    void TabSheet3Show();
    void TabSheet4Show();
    void TabSheet5Show();
    void TabSheet6Show();
    void showTab(int index);
    void enableAccountButtons();
    void enableAccountFileButtons();
    void redrawLamp(int field);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ButtonOkClick();
    void EditChange(int field);
    void CheckBox1Click();
    void CheckBox2Click();
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void ComboBox3Change(int index);
    void ButtonRef2Click();
    void ButtonRef3Click();
    void ButtonRef4Click();
    void SpinQorsAddUsChange(int value);
    void EditQorsAddUsChange(const QString& text);
    void ButtonQorsAddMeClick();
    void ButtonQorsAddUsClick();
    void ButtonAva1Click();
    void ImageN6MouseMove(QPoint at);
    void ImageN6MouseUp(Qt::MouseButton button, QPoint at);
    void Timer48Timer();

    void signIn();
    void signOut();
    void createAccount();
    void transfer();
    void touch(QWidget* button);
    bool signedIn() const;

    SharedState& m_state;
    const ServiceSettings& m_services;
    online::AccountData& m_account;
    online::ui::AccountDialogState& m_dialogState;
    const online::ui::AccountUiSettings& m_settings;
    std::uint8_t& m_accountState;
    bool m_ratedChoiceAllowed = false;
    bool m_ratedLocked = false;
    bool m_filling = true;
    int m_iconFrame = 0;
    QImage m_background, m_caption, m_iconStrip, m_plainBackground;
    std::unique_ptr<QMovie> m_star, m_qors;
};

// Creates the dialog, shows it modally and frees it.
void ShowAccountDialog(SharedState& state, const ServiceSettings& services, online::AccountData& account,
                       online::ui::AccountDialogState& dialogState,
                       const online::ui::AccountUiSettings& settings, QWidget* parent,
                       const online::ui::AccountOpening& opening);
