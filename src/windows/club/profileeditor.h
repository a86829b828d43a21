#pragma once
// The profile editor: the fourteen contact fields of the own profile, saved on the account
// service, and the own photo, a 200 x 250 JPEG uploaded to the photo folder and read back.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

class PictureBox;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TQorCardsButton;
struct ServiceSettings;
struct SharedState;
namespace online {
struct AccountData;
}
namespace online::ui {
struct AccountDialogState;
}

class TFAcc2 : public QDialog
{
  public:
    // services: the photo folder the own photo is uploaded to and read back from.
    TFAcc2(SharedState& state, const ServiceSettings& services, online::AccountData& account,
           online::ui::AccountDialogState& dialogState, QWidget* parent, int accountState);

    PictureBox *ImageIco = nullptr, *Image0 = nullptr, *Image1 = nullptr;
    std::array<QLineEdit*, 14> Edits{};  // EditName1 .. EditYouTube
    std::array<PictureBox*, 14> Icons{}; // ImName1 .. ImYouTube
    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    TQorCardsButton *ButtonOkI = nullptr, *ButtonOKF = nullptr, *ButtonCancel = nullptr;
    QTimer* Timer48 = nullptr;

    // The picture file chosen last.
    QString chosenPhoto() const { return m_photoFile; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void placePlain(int style);
    void placeSkinned();
    void place(int iconX, int iconY, int firstRow, int image, int label, int buttons);
    void drawHeader(int style);
    void FirstPaint();
    void drawStateIcon();
    void drawIcons();
    void drawPhoto(const QImage* photo);
    void Image1Click();
    void ButtonOKFClick();
    void ButtonOkIClick();
    void ButtonCancelClick();
    void Timer48Timer();
    void touch(QWidget* button);

    SharedState& m_state;
    const ServiceSettings& m_services;
    online::AccountData& m_account;
    online::ui::AccountDialogState& m_dialogState;
    int m_accountState;
    bool m_firstPaint = true;
    int m_iconFrame = 0;
    QString m_photoFile;
    QImage m_background, m_caption, m_iconStrip;
};

// Creates the editor, shows it modally and frees it.
void ShowProfileEditor(SharedState& state, const ServiceSettings& services, online::AccountData& account,
                       online::ui::AccountDialogState& dialogState, QWidget* parent, int accountState);
