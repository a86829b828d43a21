#pragma once
// The advertisement dialog: four bars with the picture and the name of an advert of the maker's
// other games, picked at random from the advert list fetched at every show and refresh; a click
// on a bar opens its web link. Two looks: the picture look over the "GFormAdv" background, and
// the plain look in one of three header styles.
#include <QDialog>
#include <QImage>
#include <array>

#include "extras/advertlist.h"

class PictureBox;
class QTimer;
class TQorCardsButton;
struct SharedState;
namespace extras {
struct ExtrasSettings;
}

class TFormAdv : public QDialog
{
    Q_OBJECT
  public:
    // The list's address and limits come from the extras' settings, which outlive the dialog.
    explicit TFormAdv(SharedState& state, const extras::ExtrasSettings& settings, QWidget* parent = nullptr);
    ~TFormAdv() override;

    PictureBox *Image0 = nullptr, *Image1 = nullptr, *Image2 = nullptr;
    QWidget* Panel1 = nullptr;
    std::array<PictureBox*, 4> ImageAdv{};
    TQorCardsButton* Button1 = nullptr;
    QTimer* Timer48 = nullptr;

    std::array<QImage, 4> AdvertPictures;
    std::array<QString, 4> AdvertNames, AdvertLinks;
    bool AdvertsLoaded = false;

    // Fetches the list, chooses four adverts and draws the bars.
    void LoadAdverts();
    // The random source of the choice (the clock-seeded generator unless a test sets one).
    void setRandom(extras::RandomBelow random) { m_random = std::move(random); }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    enum class BarState { Normal, Hover, Pressed };

    void FormCreate();
    void FormShow();
    void applyPlainLook();
    void applyPictureLook();
    void applyFonts();
    void PaintAdvBackground(QPainter& canvas, const QRect& place) const;
    void DrawAdvButton(PictureBox* image, const QString& pictureName, bool pressed);
    void drawBar(int bar, BarState state);
    void drawCaption();
    void ImageAdvClick(int bar);
    void Image2Click();
    void Button1Click();
    void Timer48Timer();

    SharedState& m_state;
    const extras::ExtrasSettings& m_settings;
    QImage m_background, m_caption, m_iconStrip;
    int m_iconFrame = 0;
    extras::RandomBelow m_random;
};
