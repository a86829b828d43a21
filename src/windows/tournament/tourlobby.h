#pragma once
// The tournament lobby: the ten four-seat tables with the player in each seat, the state of the
// table servers with the server's welcome, and the player's own tournament card. It refreshes
// itself every 10 seconds; its seat buttons take a seat (and connect to the table server) or
// give it back. Modal over the main window; it refuses to close while it holds a seat and closes
// by itself when the first deal of the match arrives.
#include <QDialog>
#include <QImage>
#include <array>

struct ServiceSettings;
struct SharedState;
namespace online {
struct AccountData;
}
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class TQorCardsButton;

namespace app {

class TourSeat;
struct TourLobbyState;

class TFTour4 : public QDialog
{
  public:
    static constexpr int Tables = 10;

    // lobby and topKind (the Top Ten's ranking) are kept between openings by the owner.
    TFTour4(SharedState& state, const ServiceSettings& services, const online::AccountData& account,
            TourSeat& tour, TourLobbyState& lobby, int& topKind, QWidget* parent = nullptr);
    ~TFTour4() override;

    PictureBox *Image0 = nullptr, *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *SG = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel *LabelWe = nullptr, *LabelPl = nullptr;
    std::array<TQorCardsButton*, Tables> TableLabels{};
    // [table - 1][seat - 1]
    std::array<std::array<TQorCardsButton*, 4>, Tables> SeatButtons{};
    QLineEdit* Edit1 = nullptr;
    TQorCardsButton *ButtonUp = nullptr, *ButtonOk = nullptr, *ButtonTop = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer48 = nullptr;

    void Timer1Timer();
    void Timer2Timer();
    void Timer48Timer();
    void ButtonUpClick();
    void ButtonOkClick();
    void ButtonTopClick();
    // A seat button's click: take the seat, or give the held seat back.
    void TakeOrLeaveSeat(int table, int seat);
    void RefreshTables();
    void RefreshPlayerCard();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void ApplyLobbyFonts();
    void layOutPlain(int style);
    void layOutPictures();
    void drawBanner(int style);
    void fillOwnSeat();
    void drawLamp();
    void drawCardPlain(const std::array<QString, 6>& values);
    void drawCardPictures(const std::array<QString, 6>& values);
    void drawSurface();
    // A held seat given back without the player: the server is off or unread.
    void releaseForServerOff();
    void clearOwnSeat(const QString& sex);
    bool isDeveloper() const;

    SharedState& m_state;
    const ServiceSettings& m_services;
    const online::AccountData& m_account; // whose nick and password take a seat
    TourSeat& m_tour;
    TourLobbyState& m_lobby;
    int& m_topKind;
    QImage m_background, m_icons;
    QImage m_surface; // the form's own drawing; paintEvent only copies it
};

// Opens the lobby modally over the main window (the window that holds the tournament table).
void ShowTournamentLobby(QWidget* parent, SharedState& state, const ServiceSettings& services,
                         const online::AccountData& account, TourLobbyState& lobby, int& topKind);

} // namespace app
