#pragma once
// The about box: the program's icon, logo and caption, the version and its date, the credits,
// a thank-you to the authors of the pictures, sounds and music, and the links to the maker's
// site and mail. Modal over the main window.
#include <QDialog>
#include <QImage>
#include <QString>

class PictureBox;
class QFrame;
class QLabel;
class QTimer;
class TQorCardsButton;
struct SharedState;
namespace extras {
struct ExtrasSettings;
}

class TFormAbout : public QDialog
{
  public:
    static constexpr int ClientWidth = 440;
    static constexpr int ClientHeight = 425;

    // The sites and the mail come from the extras' settings, which outlive the box.
    explicit TFormAbout(SharedState& state, const extras::ExtrasSettings& settings,
                        QWidget* parent = nullptr);

    PictureBox *Image1 = nullptr, *ImageCap = nullptr, *Image3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *LabelPhp1 = nullptr, *LabelPhp2 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel *Label11 = nullptr, *LabelSite = nullptr, *Label12 = nullptr, *LabelMail = nullptr;
    PictureBox *RxGIFAn1 = nullptr, *RxGIFAn2 = nullptr;
    QFrame* Bevel1 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    // The address the site link opens this time.
    const QString& siteAddress() const { return m_site; }

    void LabelSiteClick();
    void LabelMailClick();
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void applyColours();
    void applyFonts();
    void drawPicture(PictureBox* box, const QImage& picture);
    void stepAnimations();

    SharedState& m_state;
    const extras::ExtrasSettings& m_settings;
    QImage m_background;
    QString m_site;
    QTimer* m_animation = nullptr;
    int m_frame = 1;
};

// Creates the box, shows it modally and frees it.
void ShowFormAbout(SharedState& state, const extras::ExtrasSettings& settings, QWidget* parent);
