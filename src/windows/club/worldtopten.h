#pragma once
// "World Top Ten": the club's ranking tables. The picture look offers seven categories through
// seven animated buttons (account rating and score, Windows and Android scores, the on-line
// tournament, and the two local club files); the plain look three score tables through three
// icons. Every read blocks while it runs; the refresh button comes back on a free-running
// 10-second timer, so a refresh can be asked at most once per tick.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

#include "windows/club/toptentables.h"

class GifSign;
class PictureBox;
class QTimer;
class TQorCardsButton;
struct ServiceSettings;
struct SharedState;

namespace online {
struct AccountData;
}

namespace online::ui {

// The window's choices, kept by the main window so that the next opening shows the last table.
struct TopTenState
{
    std::uint8_t TopTenCategory = 0;   // picture look, 1..7
    std::uint8_t TourTopKind = 0;      // category 5: 0 score, 1 rating, 2 games
    std::uint8_t PlainTopCategory = 1; // plain look: 1 Windows, 2 Android, 3 account
};

class TFormServerRead : public QDialog
{
  public:
    TFormServerRead(SharedState& state, const ServiceSettings& services, AccountData& account,
                    TopTenState& topTen, QWidget* parent);
    ~TFormServerRead() override;

    PictureBox *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    PictureBox *Image01 = nullptr, *Image0 = nullptr;
    GifSign* RxGIFAn0 = nullptr;
    GifSign* RxGIFAn1 = nullptr;
    std::array<GifSign*, CategoryCount> RxGIFAn{}; // RxGIFAnA..RxGIFAnG
    QWidget* Panel1 = nullptr;
    TQorCardsButton *Button1 = nullptr, *Button2 = nullptr;
    QTimer *Timer1 = nullptr, *Timer48 = nullptr;

    // What the last ShowTopTables showed.
    const TopTenShown& shown() const { return m_shown; }
    bool refreshShown() const;

    void ShowTopTables();
    // A category button's click (1..7) and a release on a selector box (1..3).
    void CategoryClick(int category);
    void SelectorRelease(QPoint at);
    // A press on the plain look's table area.
    void PlainPress(QPoint at);
    void Image3Click();
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void placePlain();
    void placeSkinned();
    void drawPlainHeader(int style);
    void ApplyTopTenFonts();
    void readCategory(int category);
    void readPlainTable(int table);
    void drawSkinnedTables();
    void drawPlainTables();
    void AnimateCategory(int category);
    void DrawCategoryIcon();
    void DrawTournamentSelector();
    void LoadCategoryGifs();
    void DrawRefreshButton(const char* picture, bool pressed);
    void backgroundUnder(PictureBox* box);
    void Timer48Timer();
    void Button1Click();
    void Button2Click();

    SharedState& m_state;
    const ServiceSettings& m_services;
    AccountData& m_account;
    TopTenState& m_topTen;
    TopTenShown m_shown;
    QImage m_background, m_iconStrip;
    int m_iconFrame = 0;
    QFont m_tableFont, m_selectorFont;
};

// Creates the window, shows it modally and frees it (the window's own commands: the menu's
// World Top Ten, the local Top Ten of the picture look, the lobby's Top 10).
void ShowServerRead(SharedState& state, const ServiceSettings& services, AccountData& account,
                    TopTenState& topTen, QWidget* parent);
// The window on a category (the menu's command chooses it).
void ShowServerReadOn(SharedState& state, const ServiceSettings& services, AccountData& account,
                      TopTenState& topTen, QWidget* parent, std::uint8_t category);

} // namespace online::ui
