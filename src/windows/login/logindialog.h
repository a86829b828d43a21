#pragma once
// The login dialog: a club member types his password, a new player a name and the password
// twice. On success the player's name, password field and standing are set and LoginOk is on.
// In network play the same dialog chooses host or guest, the host's address and the port,
// starts listening or connecting and waits in the wait-for-players window.
#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

#include "windows/login/logincaption.h"

struct MainScreenState;
struct RecordsState;
struct ServiceSettings;
struct SharedState;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TQorCardsButton;

class TFormPassword : public QDialog
{
  public:
    // A login sets the player's fields of that state.
    // screen: the member lines of the main screen, whose names the member slots take.
    // services: the address-echo page and the router help page of the network controls.
    TFormPassword(SharedState& state, const ServiceSettings& services, RecordsState& records,
                  const MainScreenState& screen, QWidget* parent);

    // The Ok action (Button1 and Enter in the three edits).
    void CheckLogin();
    // The role of network play: item 0 host, item 1 guest.
    void RadioGroup1Click();
    void Edit4Change();
    void Edit5Change();
    void Button3Click();
    void Button4Click();

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    std::array<QRadioButton*, 2> RadioItems{};
    std::array<QLineEdit*, 6> EditIP{};
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    std::unique_ptr<LoginCaption> Caption;
    // Where the controls start below the caption band.
    int ControlsTop() const { return m_top; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

  private:
    void createNetworkControls();
    void FormShow();
    void applyLook();
    void shiftControls(int top);
    void showNetworkControls(bool network);
    bool fail(const QString& message, QLineEdit* focus);
    bool acceptPlayer();
    bool startNetwork();
    void setRole(int item);
    QFont serifFont(int size) const;
    QFont decorFont(int size) const;

    SharedState& m_state;
    const ServiceSettings& m_services;
    RecordsState& m_records;
    const MainScreenState& m_screen;
    QImage m_background;
    int m_top = 0;
};

// Creates the dialog, shows it modally and frees it; LoginOk tells the result.
void ShowLoginDialog(QWidget* parent, SharedState& state, const ServiceSettings& services,
                     RecordsState& records, const MainScreenState& screen);
