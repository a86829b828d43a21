#pragma once
// The radio window: a country and a station chosen from the station list, the power button,
// the volume and the station's logo. The stream plays on when the window closes.
#include <QDialog>
#include <QImage>
#include <QList>
#include <array>

#include "extras/radiolists.h"

class PictureBox;
class QComboBox;
class TQorCardsButton;
struct SharedState;
namespace extras {
class RadioSettingsStore;
}

class TFormRadio : public QDialog
{
    Q_OBJECT
  public:
    // The station list is read through the radio's store, which outlives the window.
    explicit TFormRadio(SharedState& state, const extras::RadioSettingsStore& store,
                        QWidget* parent = nullptr);
    ~TFormRadio() override;

    PictureBox *Image0 = nullptr, *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    TQorCardsButton *ButtonMinus = nullptr, *ButtonPlus = nullptr, *Button1 = nullptr;

    // Handlers.
    void ComboBox1Click();
    void ComboBox2Click();
    void Image1Click();
    void ButtonPlusClick();
    void ButtonMinusClick();

    // Fills the station box with the stations of country filter 1..28.
    void LoadStationList(int filter);
    void SelectStation();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void ApplyRadioFonts();
    void applyPlainLook();
    void applyPictureLook();
    void layOut(int clientHeight, int imageTop, int country, int station, int volume, int button);
    void drawHeader();
    void paintBackground(QPainter& canvas, const QRect& place) const;
    void DrawRadioPanel(int mode);
    void DrawPowerButton(int state);
    QList<extras::Station> readStationList(bool& opened) const;
    void changeVolume(int step);

    SharedState& m_state;
    const extras::RadioSettingsStore& m_store;
    QImage m_background;
    std::array<QImage, extras::RadioCountryCount> m_flags;
    QImage m_powerOn, m_powerOff;
    QList<QByteArray> m_ids;
};
