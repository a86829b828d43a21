#pragma once
// The local Top Ten: the ten best cycle scores of the active club records file (single or
// network play), drawn on a scroll with a trophy and the club's emblem below. Modal.
#include <QDialog>

struct SharedState;
class GifSign;
class PictureBox;
class TQorCardsButton;

class TFormTopTen : public QDialog
{
  public:
    static constexpr int ClientWidth = 460;
    static constexpr int ClientHeight = 700;

    explicit TFormTopTen(const SharedState& state, QWidget* parent = nullptr);

    PictureBox* Image1 = nullptr;
    GifSign *RxGIFAn1 = nullptr, *RxGIFAn2 = nullptr;
    TQorCardsButton* Button1 = nullptr;

    // Reads the club file and draws the list on Image1.
    void DrawTopTen();
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void FormShow();
    void FormActivate();

    const SharedState& m_state;
};

// One place of the list as the club file holds it (code page 1251, as it stands).
struct TopTenPlace
{
    QByteArray name;  // characters 1-20
    QByteArray score; // characters 21-26
};
// Places 1..10: lines 6-15 of the club file; an unreadable file or short line gives empty rows.
QList<TopTenPlace> ReadTopTen(const QString& clubFile);

// Creates the window over `parent`, shows it modally and frees it.
void ShowTopTen(QWidget* parent, const SharedState& state);
