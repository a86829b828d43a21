#pragma once
// The wait-for-players window of network play, created at start and kept for the whole run. The
// login dialog prepares it for the host or the guest before each show; the network side reports
// the guests that join, the welcome and a failed connection. Ok starts the match, Cancel closes
// the sockets and goes back to the login dialog.
#include <QDialog>
#include <QImage>

struct RecordsState;
struct SharedState;
class QLabel;
class QMovie;
class QTimer;
class TQorCardsButton;

class TFormWait : public QDialog
{
  public:
    explicit TFormWait(SharedState& state, RecordsState& records, QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* RxGIFAnimator1 = nullptr;
    // Set only when a guest's connection has failed; the next tick says so.
    bool NetErrorFlag = false;

    // The host waits for guests; the guest for the host's welcome.
    void PrepareHost();
    void PrepareGuest();
    // The host's guests so far (GuestCount 0..2): the joined lines, and Ok only with one or three.
    void ShowGuestCount(int guestCount);
    void ConnectionFailed();
    // The host's welcome reached this guest: the match can begin.
    void Welcomed();

    void Button1Click();
    void Button2Click();
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;
    // Escape and the window's close box do what Cancel does, and only when Cancel may.
    void reject() override;

  private:
    void FormShow();
    void prepare(const QString& status);

    SharedState& m_state;
    RecordsState& m_records;
    QMovie* m_animation = nullptr;
    QImage m_background;
};

// The one window, made by the program block.
TFormWait* FormWait();
void CreateFormWait(SharedState& state, RecordsState& records);
void DestroyFormWait();
