#pragma once
// The support dialog: an appeal for the game's support and the account ids of four payment
// channels in read-only fields, from which they can be copied. Modal over the main window; it
// keeps nothing.
#include <QDialog>
#include <QImage>
#include <array>

class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class TQorCardsButton;
struct SharedState;
namespace extras {
struct ExtrasSettings;
}

class TFormThank : public QDialog
{
  public:
    static constexpr int ClientWidth = 480;

    // The payment ids come from the extras' settings, which outlive the dialog.
    explicit TFormThank(SharedState& state, const extras::ExtrasSettings& settings,
                        QWidget* parent = nullptr);

    // A payment channel: its title plate, its field plate and its field.
    struct Channel
    {
        PictureBox* title = nullptr;
        PictureBox* plate = nullptr;
        QLineEdit* field = nullptr;
    };

    PictureBox *Image1 = nullptr, *Image0 = nullptr, *ImageBg = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* LabelBg = nullptr;
    std::array<Channel, 4> Channels; // ЮMoney, Sberbank, Tinkoff, PayPal
    TQorCardsButton* Button1 = nullptr;
    QTimer* Timer48 = nullptr;

    void Timer48Timer();
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void placeControls(int style);
    void drawPlainHeader(int style);
    void drawPlates();
    void drawSurface();
    // Paints the form's background under a control at that place into its picture.
    void PaintThankBackground(QImage& canvas, const QRect& at) const;

    SharedState& m_state;
    const extras::ExtrasSettings& m_settings;
    QImage m_background, m_caption, m_icons;
    QImage m_surface; // the form's own drawing; paintEvent only copies it
    int m_iconFrame = 0;
};

// Creates the dialog, shows it modally and frees it.
void ShowFormThank(SharedState& state, const extras::ExtrasSettings& settings, QWidget* parent);
