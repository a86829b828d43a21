#pragma once
// The statistics window of single play: the nine deal counters of the local statistics file, or
// the same nine summed over all players by the deal-statistics service, with the totals and the
// shares of the three declarer groups. Modal over the main window; it frees itself when closed.
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <array>
#include <cstdint>

struct ServiceSettings;
struct SharedState;
class PictureBox;
class QLabel;
class StatGrid;
class TQorCardsButton;

// 0 the local counters, 1 the global ones; kept between openings within one run.
extern std::uint8_t StatGlobalView;

// Column 1 of the fourteen rows for nine shown figures: the figures, the total of games, the
// total score and the three groups' shares of the score with their sign.
QStringList StatSummary(const std::array<int, 9>& figures);

class TFormStat : public QDialog
{
  public:
    static constexpr int ClientWidth = 420;
    static constexpr int ClientHeight = 520;
    static constexpr int Rows = 14;

    explicit TFormStat(const SharedState& state, const ServiceSettings& services, QWidget* parent = nullptr);

    PictureBox* Image1 = nullptr; // the heading
    StatGrid* SG = nullptr;
    QLabel* Label1 = nullptr;
    TQorCardsButton* Button1 = nullptr; // "Ok"
    TQorCardsButton* Button2 = nullptr; // the other view

    void Button1Click();
    void Button2Click();
    // Fills the grid in the current view.
    void StatFill();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void drawHeading();
    void drawSurface();
    bool pictureLook() const;

    const SharedState& m_state;
    const ServiceSettings& m_services;
    QImage m_background; // "GFormLStat"; the plain look when it is missing
    QImage m_surface;
};

// The main window's "Statistics" command: the window, modally.
void ShowStatistics(QWidget* parent, const SharedState& state, const ServiceSettings& services);
